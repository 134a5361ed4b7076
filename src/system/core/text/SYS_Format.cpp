/*
 * Writes numbers and dates by pattern with fixed separators, and reads such texts back. Both
 * number formatters first turn their value into a TDecimal, a string of decimal digits, so that
 * FormatDecimal rounds and groups characters without binary arithmetic. Both date overloads meet
 * in FormatParts, which cuts the pattern into runs of one letter and has FormatToken write them.
 * The readers check the text first and, when it does not fit, return the caller's default or, in
 * StrToCurr, throw.
 */
#include "system/core/text/SYS_Format.h"

#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

const QChar cThousands = u' ';
const QChar cDecimal = u',';
const QChar cDateSep = u'.';

// A decimal number: its magnitude's digits, the last nFrac of them decimals.
struct TDecimal {
  // The sign is kept apart from the digits, so rounding works on the magnitude and a negative
  // number rounds just like a positive one.
  bool bNeg = false;
  QString sDigits;
  int nFrac = 0;
};

TDecimal FromCurrency(const Currency& c) {
  QString s = c.ToNumeric();
  TDecimal d;
  d.bNeg = s.startsWith(u'-');
  d.sDigits = s.remove(u'-').remove(u'.');
  // The scale is fixed here, not counted, so the text from ToNumeric must carry exactly four
  // decimals or the value would shift by powers of ten.
  d.nFrac = 4;
  return d;
}

// The number to 15 significant digits, as the printed forms of a double show it.
TDecimal FromDouble(double x) {
  char buf[32];
  // Fourteen decimals after the leading digit make 15 significant digits. This hides binary noise:
  // 1.005 is stored slightly below that value, yet reads as 1.00500000000000 and rounds to 1.01.
  // NaN and infinity have no exponent to find, so FormatFloat must sort them out beforehand.
  const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, 14);
  const QString s = QString::fromLatin1(buf, res.ptr - buf); // "-1.23456789012345e+03"
  const qsizetype nE = s.indexOf(u'e');
  TDecimal d;
  d.bNeg = s.startsWith(u'-');
  d.sDigits = s.left(nE).remove(u'-').remove(u'.');
  const int nShift = s.mid(nE + 1).toInt() - 14; // the value is digits × 10^nShift
  if (nShift >= 0) {
    d.sDigits += QString(nShift, u'0');
  } else {
    d.nFrac = -nShift;
    // Zeros in front guarantee at least one whole digit, which RoundTo and FormatDecimal count on
    // when they cut. 0.05 has exponent -2, so nFrac is 16 and the 15 digits are padded to 17.
    d.sDigits = d.sDigits.rightJustified(d.nFrac + 1, u'0');
  }
  return d;
}

// Rounds to nDecimals, halves away from zero.
void RoundTo(TDecimal& d, int nDecimals) {
  if (d.nFrac <= nDecimals) {
    d.sDigits += QString(nDecimals - d.nFrac, u'0');
    d.nFrac = nDecimals;
    return;
  }
  // nCut is the number of digits kept and also the index of the first dropped one, which alone
  // decides the rounding. For 9.995 to two decimals, nCut is 3 and the dropped 5 carries: 999
  // turns into 000, then a 1 in front makes 1000, that is 10.00.
  const qsizetype nCut = d.sDigits.size() - (d.nFrac - nDecimals);
  const bool bCarry = d.sDigits[nCut] >= u'5';
  d.sDigits.truncate(nCut);
  d.nFrac = nDecimals;
  for (qsizetype i = nCut - 1; bCarry && i >= 0; --i) {
    if (d.sDigits[i] != u'9') {
      d.sDigits[i] = QChar(d.sDigits[i].unicode() + 1);
      return;
    }
    d.sDigits[i] = u'0';
  }
  if (bCarry)
    d.sDigits.prepend(u'1');
}

struct TNumPattern {
  QString sPrefix, sSuffix;
  int nMinInt = 0;
  bool bGroup = false;
  int nMinFrac = 0, nMaxFrac = 0;
};

bool IsPlaceholder(QChar c) { return c == u'0' || c == u'#' || c == u'.' || c == u','; }

// For "#,##0.00" this gives one required whole digit, grouping, and exactly two decimals; "0.##"
// gives none required and at most two. A second point ends the pattern and falls into the suffix.
TNumPattern ParsePattern(const QString& sFormat) {
  TNumPattern p;
  qsizetype i = 0;
  while (i < sFormat.size() && !IsPlaceholder(sFormat[i]))
    p.sPrefix += sFormat[i++];
  bool bPoint = false;
  for (; i < sFormat.size() && IsPlaceholder(sFormat[i]); ++i) {
    const QChar c = sFormat[i];
    if (c == u'.') {
      if (bPoint)
        break;
      bPoint = true;
    } else if (c == u',') {
      p.bGroup = p.bGroup || !bPoint;
    } else if (!bPoint) {
      p.nMinInt += c == u'0';
    } else {
      ++p.nMaxFrac;
      // The last 0 after the point sets the minimum, so a # standing before it counts as required
      // too.
      if (c == u'0')
        p.nMinFrac = p.nMaxFrac;
    }
  }
  p.sSuffix = sFormat.mid(i);
  return p;
}

QString FormatDecimal(const QString& sFormat, TDecimal d) {
  const TNumPattern p = ParsePattern(sFormat);
  RoundTo(d, p.nMaxFrac);
  QString sInt = d.sDigits.left(d.sDigits.size() - d.nFrac);
  QString sFrac = d.sDigits.right(d.nFrac);
  while (sInt.startsWith(u'0'))
    sInt.remove(0, 1);
  // Must be decided before sInt is padded, because padding puts zeros back. With "0.##", -0.004
  // rounds to 0.00, counts as zero and prints as 0 without a minus.
  const bool bZero =
      sInt.isEmpty() && std::all_of(sFrac.begin(), sFrac.end(), [](QChar c) { return c == u'0'; });
  while (sFrac.size() > p.nMinFrac && sFrac.endsWith(u'0'))
    sFrac.chop(1);
  sInt = sInt.rightJustified(p.nMinInt, u'0');
  if (p.bGroup)
    for (qsizetype k = sInt.size() - 3; k > 0; k -= 3)
      sInt.insert(k, cThousands);
  QString s = p.sPrefix + sInt;
  if (!sFrac.isEmpty())
    s += cDecimal + sFrac;
  s += p.sSuffix;
  // The minus goes before the prefix, not directly before the digits.
  return d.bNeg && !bZero ? QLatin1Char('-') + s : s;
}

QString Pad(int n, int nWidth) { return QString::number(n).rightJustified(nWidth, u'0'); }

bool IsAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// One date or time token of nCount equal letters (upper case).
QString FormatToken(char16_t cToken, qsizetype nCount, const QDate& d, const QTime& t) {
  const int nWidth = nCount == 1 ? 1 : 2;
  switch (cToken) {
  case u'D':
    return Pad(d.day(), nWidth);
  case u'M':
    return nCount >= 3 ? GetNazovMesiaca(d.month()) : Pad(d.month(), nWidth);
  case u'Y':
    return nCount <= 2 ? Pad(d.year() % 100, 2) : Pad(d.year(), 4);
  case u'H':
    return Pad(t.hour(), nWidth);
  case u'N':
    return Pad(t.minute(), nWidth);
  case u'S':
    return Pad(t.second(), nWidth);
  case u'Z':
    return Pad(t.msec(), nCount == 1 ? 1 : 3);
  default:
    // A null text tells FormatParts that the letter is no token and must be copied.
    return {};
  }
}

// Checks the characters itself because toInt would also accept a sign or surrounding blanks.
std::optional<int> ReadNumber(const QString& s, int nMinLen, int nMaxLen) {
  if (s.size() < nMinLen || s.size() > nMaxLen)
    return std::nullopt;
  for (QChar c : s)
    if (c < u'0' || c > u'9')
      return std::nullopt;
  return s.toInt();
}

std::optional<Currency> ReadCurr(const QString& sText) {
  QString s = sText;
  // The no-break space goes too, since it often separates thousands in pasted text.
  s.remove(u' ').remove(QChar(0xA0)).replace(u',', u'.');
  return Currency::Parse(s);
}

// The date and time texts of both overloads.
QString FormatParts(const QString& sFormat, const QDate& d, const QTime& t) {
  if (!d.isValid())
    return {};
  QString s;
  char16_t cLast = 0; // the last letter token: "m" right after an hour is minutes
  for (qsizetype i = 0; i < sFormat.size();) {
    const QChar c = sFormat[i];
    if (c == u'\'' || c == u'"') {
      qsizetype nEnd = sFormat.indexOf(c, i + 1);
      // A quote without its partner runs to the end of the pattern.
      if (nEnd < 0)
        nEnd = sFormat.size();
      s += sFormat.mid(i + 1, nEnd - i - 1);
      i = nEnd + 1;
      continue;
    }
    if (!IsAsciiLetter(c)) {
      s += c == u'/' ? cDateSep : c;
      ++i;
      continue;
    }
    char16_t cToken = c.toUpper().unicode();
    qsizetype nCount = 1;
    while (i + nCount < sFormat.size() && sFormat[i + nCount].toUpper() == cToken)
      ++nCount;
    // Separators and quoted text leave cLast alone, so in "hh:mm" the colon does not break the
    // link. The minutes are then stored as N, so a later mm means the month again.
    if (cToken == u'M' && cLast == u'H')
      cToken = u'N';
    cLast = cToken;
    const QString sToken = FormatToken(cToken, nCount, d, t);
    s += sToken.isNull() ? sFormat.mid(i, nCount) : sToken;
    i += nCount;
  }
  return s;
}

} // namespace

QString FormatCurr(const QString& sFormat, const Currency& nValue) {
  return FormatDecimal(sFormat, FromCurrency(nValue));
}

QString FormatFloat(const QString& sFormat, double nValue) {
  if (std::isnan(nValue))
    return QStringLiteral("NAN");
  if (std::isinf(nValue))
    return nValue < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
  return FormatDecimal(sFormat, FromDouble(nValue));
}

QString FormatDateTime(const QString& sFormat, const QDateTime& dValue) {
  return FormatParts(sFormat, dValue.date(), dValue.time());
}

QString FormatDateTime(const QString& sFormat, const QDate& dValue) {
  // Midnight stands in for the missing time, so time tokens print zeros.
  return FormatParts(sFormat, dValue, QTime(0, 0));
}

QString DateToStr(const QDate& dValue) {
  return FormatDateTime(QStringLiteral("dd.mm.yyyy"), dValue);
}

QString DateTimeToStr(const QDateTime& dValue) {
  if (dValue.isValid() && dValue.time() != QTime(0, 0))
    return FormatDateTime(QStringLiteral("dd.mm.yyyy hh:mm:ss"), dValue);
  return DateToStr(dValue.date());
}

QDate StrToDate(const QString& sText, const QDate& dDefault) {
  const QStringList parts = sText.trimmed().split(cDateSep);
  if (parts.size() != 3)
    return dDefault;
  // Blanks inside the date are refused, as in "1. 2. 2024", and so is a two-digit year. An
  // impossible day such as 31.2.2024 passes these checks and is caught by isValid.
  const std::optional<int> nDay = ReadNumber(parts[0], 1, 2);
  const std::optional<int> nMonth = ReadNumber(parts[1], 1, 2);
  const std::optional<int> nYear = ReadNumber(parts[2], 4, 4);
  if (!nDay || !nMonth || !nYear)
    return dDefault;
  const QDate d(*nYear, *nMonth, *nDay);
  return d.isValid() ? d : dDefault;
}

QString CurrToStr(const Currency& nValue) { return FormatCurr(QStringLiteral("0.####"), nValue); }

Currency StrToCurr(const QString& sText) {
  const std::optional<Currency> c = ReadCurr(sText);
  if (!c)
    throw EKolmar(QStringLiteral("'%1' nie je platné číslo").arg(sText));
  return *c;
}

Currency StrToCurrDef(const QString& sText, const Currency& nDefault) {
  return ReadCurr(sText).value_or(nDefault);
}

int StrToIntDef(const QString& sText, int nDefault) {
  bool bOk = false;
  // A number too large for int also clears bOk and gives the default.
  const int n = sText.trimmed().toInt(&bOk);
  return bOk ? n : nDefault;
}
