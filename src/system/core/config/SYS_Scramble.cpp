#include "system/core/config/SYS_Scramble.h"

const QString sScrambleKey = QStringLiteral("KolmarVexo2026");

namespace {
// Four hexadecimal digits, nothing else; anything else counts as 32.
unsigned HexGroup(QStringView sGroup) {
  unsigned u = 0;
  for (const QChar c : sGroup) {
    const int d = QStringLiteral("0123456789ABCDEF").indexOf(c.toUpper());
    if (d < 0)
      return 32;
    u = u * 16 + unsigned(d);
  }
  return u;
}

char16_t KeyUnit(const QString& sKey, qsizetype i) {
  return sKey.isEmpty() ? 0 : sKey.at(i % sKey.size()).unicode();
}
} // namespace

QString Scramble(const QString& sKey, const QString& sText) {
  QString s;
  s.reserve(sText.size() * 4);
  for (qsizetype i = 0; i < sText.size(); ++i) {
    const unsigned u = sText.at(i).unicode() ^ KeyUnit(sKey, i);
    s += QStringLiteral("%1").arg(u, 4, 16, QLatin1Char('0')).toUpper();
  }
  return s;
}

QString Unscramble(const QString& sKey, const QString& sText) {
  QString s;
  for (qsizetype g = 0; (g + 1) * 4 <= sText.size(); ++g) {
    const unsigned u = HexGroup(QStringView(sText).mid(g * 4, 4));
    s += QChar(char16_t((u ^ KeyUnit(sKey, g)) & 0xFFFF));
  }
  return s;
}
