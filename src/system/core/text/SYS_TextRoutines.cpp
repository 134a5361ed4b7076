/*
 * Pads, searches, quotes and filters short texts, and writes integer lists as SQL text. The
 * functions are independent and keep no state; the two pad routines share TrimControls and Fill.
 * The search routines work with Qt's 0-based indexes inside and add 1 on return, which leaves 0
 * free for not found.
 */
#include "system/core/text/SYS_TextRoutines.h"

#include <QFontMetrics>
#include <QStringList>
#include <algorithm>

namespace {

// Trims blanks and control characters (everything up to character 32) at both ends.
QString TrimControls(const QString& s) {
  qsizetype nBegin = 0, nEnd = s.size();
  while (nBegin < nEnd && s[nBegin] <= u' ')
    ++nBegin;
  while (nEnd > nBegin && s[nEnd - 1] <= u' ')
    --nEnd;
  return s.mid(nBegin, nEnd - nBegin);
}

// Counts copies of sFill, not characters, so the padded length is n only when sFill is one
// character. A text already longer than n is not cut.
QString Fill(const QString& sTrimmed, int n, const QString& sFill) {
  return sFill.repeated(std::max<qsizetype>(n - sTrimmed.size(), 0));
}

} // namespace

QString PadLeft(const QString& sText, int n, const QString& sFill) {
  const QString s = TrimControls(sText);
  return Fill(s, n, sFill) + s;
}

QString PadRight(const QString& sText, int n, const QString& sFill) {
  const QString s = TrimControls(sText);
  return s + Fill(s, n, sFill);
}

int PosN(const QString& sSub, const QString& sText, int n) {
  if (sSub.isEmpty())
    return 0;
  qsizetype nPos = -1;
  for (int i = 0; i < std::max(n, 1); ++i) {
    // Resuming one character further, not after the whole match, lets matches overlap: the second
    // "aa" in "aaa" is at position 2.
    nPos = sText.indexOf(sSub, nPos + 1);
    if (nPos < 0)
      return 0;
  }
  return int(nPos + 1);
}

int RPosN(QChar cSep, const QString& sText, int n) {
  qsizetype nPos = sText.size();
  for (int i = 0; i < std::max(n, 1); ++i) {
    // At index 0 nothing is left to search, and passing -1 to lastIndexOf would start again from
    // the end. For the second "_" from the end of "a_b_c", the finds are index 3, then 1, and the
    // result is 2.
    nPos = nPos == 0 ? -1 : sText.lastIndexOf(cSep, nPos - 1);
    if (nPos < 0)
      return 0;
  }
  return int(nPos + 1);
}

QString Uvodzovky(const QString& sText) { return QLatin1Char('"') + sText + QLatin1Char('"'); }

QString CitatHodnoty(const QString& sHodnota) {
  constexpr qsizetype nMax = 60;
  if (sHodnota.size() <= nMax)
    return sHodnota;
  // If the 60th unit opens a surrogate pair, the cut moves to 59 and leaves the pair out.
  const qsizetype n = sHodnota.at(nMax - 1).isHighSurrogate() ? nMax - 1 : nMax;
  return sHodnota.left(n) + QChar(0x2026);
}

QString StrRight(const QString& sText, int n) { return sText.right(n); }

bool IsFirstUpperLetter(const QString& sText) {
  return !sText.isEmpty() && sText[0] >= u'A' && sText[0] <= u'Z';
}

bool IsFirstDigit(const QString& sText) {
  return !sText.isEmpty() && sText[0] >= u'0' && sText[0] <= u'9';
}

QString GetCislice(const QString& sText, int nMaxLen) {
  QString s;
  for (QChar c : sText)
    if (c >= u'0' && c <= u'9')
      s += c;
  return s.left(nMaxLen);
}

QString IntArrayToSQLList(const QList<int>& intArray) {
  // SQL does not accept an empty IN list, so 0 fills it; a row whose value is 0 would still match.
  if (intArray.isEmpty())
    return QStringLiteral("(0)");
  QStringList list;
  for (int n : intArray)
    list << QString::number(n);
  return u'(' + list.join(u',') + u')';
}

int GetTextWidth(const QFont& font, const QString& sText) {
  return QFontMetrics(font).horizontalAdvance(sText);
}

// An empty list gives {}, which is a valid empty array, so no filler is needed here.
QString IntArrayToSQLArray(const QList<int>& intArray) {
  QStringList list;
  for (int n : intArray)
    list << QString::number(n);
  return u'{' + list.join(u',') + u'}';
}
