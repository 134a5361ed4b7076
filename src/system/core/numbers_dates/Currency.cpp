/*
 * Does exact money arithmetic on a 64-bit count of ten-thousandths, so 1.5 is held as 15000.
 * Products and scaled numerators are formed in 128 bits, rounded once in Quotient and brought back
 * to 64 bits through Checked, which raises EKolmar rather than wrap. The functions that take a
 * number of decimals divide straight to units of the last decimal kept and then multiply by the
 * step, which avoids rounding twice. Parsing reports bad text as an empty optional; the
 * constructor from text turns that into an exception.
 */
#include "system/core/numbers_dates/Currency.h"

#include "system/core/runtime/SYS_Error.h"

#include <algorithm>
#include <limits>
#include <ostream>

namespace {

constexpr qint64 nPow10[] = {1, 10, 100, 1000, 10000};

bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

qint64 Currency::Checked(__int128 n) {
  if (n > std::numeric_limits<qint64>::max() || n < std::numeric_limits<qint64>::min())
    throw EKolmar(QStringLiteral("Suma je mimo povoleného rozsahu."));
  return static_cast<qint64>(n);
}

// Rounds on the magnitude, so both signs behave alike: 25/10 gives 2 with HalfEven and Down, 3
// with HalfUp and Up, and -25/10 gives the same with a minus.
qint64 Currency::Quotient(__int128 nNum, __int128 nDen, TRound mode) {
  if (nDen == 0)
    throw EKolmar(QStringLiteral("Delenie nulou."));
  // With the divisor made positive, the sign of the result is that of nNum alone.
  if (nDen < 0) {
    nNum = -nNum;
    nDen = -nDen;
  }
  __int128 nQuot = nNum / nDen; // truncated towards zero
  const __int128 nRest = nNum % nDen;
  if (nRest == 0)
    return Checked(nQuot);
  const __int128 nTwice = (nRest < 0 ? -nRest : nRest) * 2; // compared with nDen: the half
  bool bAway = false;
  switch (mode) {
  case TRound::HalfEven:
    bAway = nTwice > nDen || (nTwice == nDen && nQuot % 2 != 0);
    break;
  case TRound::HalfUp:
    bAway = nTwice >= nDen;
    break;
  case TRound::Up:
    bAway = true;
    break;
  case TRound::Down:
    break;
  }
  // The direction comes from nNum, since the truncated quotient may be 0 and have no sign: -7/10
  // with Up gives -1.
  if (bAway)
    nQuot += nNum < 0 ? -1 : 1;
  return Checked(nQuot);
}

// Numeric text of either kind of view; a template so that the server's Latin-1
// text is read without a conversion to QString.
template <class TView>
std::optional<Currency> Currency::ParseText(TView s) {
  // Accepts an optional sign, digits and a point with digits on at least one side of it: "5." and
  // ".5" pass, while "-", "." and "1e3" do not.
  s = s.trimmed();
  qsizetype i = 0;
  const bool bNeg = !s.isEmpty() && QChar(s[0]) == u'-';
  if (!s.isEmpty() && (QChar(s[0]) == u'-' || QChar(s[0]) == u'+'))
    ++i;
  __int128 nWhole = 0;
  int nDigits = 0;
  for (; i < s.size() && IsDigit(QChar(s[i])); ++i, ++nDigits) {
    nWhole = nWhole * 10 + (QChar(s[i]).unicode() - u'0');
    // Tested at each digit, so that text of any length cannot overflow the 128-bit accumulator.
    if (nWhole > std::numeric_limits<qint64>::max())
      return std::nullopt;
  }
  // Four decimals kept; of the rest, the first digit and whether any later one is non-zero.
  qint64 nFrac = 0;
  int nFracDigits = 0, nNext = 0;
  bool bSticky = false;
  if (i < s.size() && QChar(s[i]) == u'.') {
    for (++i; i < s.size() && IsDigit(QChar(s[i])); ++i, ++nFracDigits) {
      const int d = QChar(s[i]).unicode() - u'0';
      if (nFracDigits < 4)
        nFrac = nFrac * 10 + d;
      else if (nFracDigits == 4)
        nNext = d;
      else
        bSticky = bSticky || d != 0;
    }
  }
  if (i != s.size() || nDigits + nFracDigits == 0)
    return std::nullopt;
  // Missing decimals are filled up: "1.5" has nFrac 5 and one digit, so 5 * 1000 is added to
  // 10000.
  __int128 nRaw = nWhole * nScale + nFrac * nPow10[4 - std::min(nFracDigits, 4)];
  // Half to even on the fifth decimal: "0.00005" gives 0, "0.00015" gives 0.0002, and "0.000051"
  // gives 0.0001 because a later digit is non-zero.
  if (nNext > 5 || (nNext == 5 && (bSticky || nRaw % 2 != 0)))
    ++nRaw;
  // The sign is applied after rounding, which keeps it symmetric, and before the range test, which
  // lets the lowest 64-bit value through.
  if (bNeg)
    nRaw = -nRaw;
  if (nRaw > std::numeric_limits<qint64>::max() || nRaw < std::numeric_limits<qint64>::min())
    return std::nullopt;
  return FromRaw(static_cast<qint64>(nRaw));
}

std::optional<Currency> Currency::Parse(QStringView s) { return ParseText(s); }

std::optional<Currency> Currency::Parse(QLatin1StringView s) { return ParseText(s); }

Currency::Currency(QStringView sNumeric) {
  const std::optional<Currency> c = Parse(sNumeric);
  if (!c)
    throw EKolmar(QStringLiteral("'%1' nie je platné číslo").arg(sNumeric));
  nRaw = c->nRaw;
}

QString Currency::ToNumeric() const {
  // The magnitude as unsigned, so that the lowest value has one too.
  const quint64 nAbs = nRaw < 0 ? 0 - static_cast<quint64>(nRaw) : static_cast<quint64>(nRaw);
  // At least five digits leave one before the point: raw 5 becomes "00005", then "0.0005".
  QString s = QString::number(nAbs).rightJustified(5, u'0');
  s.insert(s.size() - 4, u'.');
  return nRaw < 0 ? QLatin1Char('-') + s : s;
}

Currency Currency::Round(int nDecimals, TRound mode) const {
  if (nDecimals >= 4)
    return *this;
  // Negative nDecimals count as 0. With 2 the step is 100: raw 12345 gives 123 units with
  // HalfEven, so 12300, which is 1.23.
  const qint64 nStep = nPow10[4 - std::max(nDecimals, 0)];
  // Rounding away from zero near the limit can leave the 64-bit range, hence the second check.
  return FromRaw(Checked(static_cast<__int128>(Quotient(nRaw, nStep, mode)) * nStep));
}

Currency& Currency::operator+=(const Currency& c) {
  // Checked throws before the assignment, so a failed addition leaves the amount unchanged.
  nRaw = Checked(static_cast<__int128>(nRaw) + c.nRaw);
  return *this;
}

Currency& Currency::operator-=(const Currency& c) {
  nRaw = Checked(static_cast<__int128>(nRaw) - c.nRaw);
  return *this;
}

Currency operator*(const Currency& a, const Currency& b) {
  // The raw product has eight decimals; dividing by the scale brings it back to four.
  return Currency::FromRaw(Currency::Quotient(static_cast<__int128>(a.nRaw) * b.nRaw,
                                              Currency::nScale, Currency::TRound::HalfEven));
}

Currency operator/(const Currency& a, const Currency& b) {
  // The raw scales would cancel in the division, so the numerator is scaled up first; a zero
  // divisor raises EKolmar in Quotient.
  return Currency::FromRaw(Currency::Quotient(static_cast<__int128>(a.nRaw) * Currency::nScale,
                                              b.nRaw, Currency::TRound::HalfEven));
}

Currency Currency::MultiplyDivide(const Currency& a, const Currency& b, const Currency& c, int nDecimals,
                                  TRound mode) {
  const int n = std::clamp(nDecimals, 0, 4);
  const qint64 nStep = nPow10[4 - n];
  // a·b carries eight decimals, c four: the quotient of the raw values has four.
  const __int128 nProduct = static_cast<__int128>(a.nRaw) * b.nRaw;
  if (c.nRaw == 0)
    throw EKolmar(QStringLiteral("Delenie nulou."));
  // For 10 * 1 / 3 with two decimals this is 1000000000 / 3000000, so 333 units with HalfEven and
  // 3.33 as the result.
  const qint64 nUnits = Quotient(nProduct, static_cast<__int128>(c.nRaw) * nStep, mode);
  return FromRaw(Checked(static_cast<__int128>(nUnits) * nStep));
}

std::ostream& operator<<(std::ostream& os, const Currency& c) {
  return os << c.ToNumeric().toStdString();
}

Currency Currency::Divide(const Currency& a, const Currency& b, int nDecimals, TRound mode) {
  const int n = std::clamp(nDecimals, 0, 4);
  const qint64 nStep = nPow10[4 - n];
  // The scales cancel, so the factor 10^n alone sets the unit: 1 / 3 with two decimals is 1000000
  // / 30000, so 33 units or 0.33.
  const qint64 nUnits = Quotient(static_cast<__int128>(a.nRaw) * nPow10[n], b.nRaw, mode);
  return FromRaw(Checked(static_cast<__int128>(nUnits) * nStep));
}

Currency Currency::Multiply(const Currency& a, const Currency& b, int nDecimals, TRound mode) {
  const int n = std::clamp(nDecimals, 0, 4);
  const qint64 nStep = nPow10[4 - n];
  // 1.25 * 0.5 with two decimals is 62500000 / 1000000 = 62.5 units: 0.62 with HalfEven, 0.63 with
  // HalfUp.
  const qint64 nUnits = Quotient(static_cast<__int128>(a.nRaw) * b.nRaw, static_cast<__int128>(nScale) * nStep, mode);
  return FromRaw(Checked(static_cast<__int128>(nUnits) * nStep));
}

Currency Currency::DivideSum(const Currency& a, const Currency& b, const Currency& c, const Currency& d, int nDecimals,
                             TRound mode) {
  // Amounts of a hundred thousand million or more, either sign, are refused. Raw values thus stay
  // below 10^15, the sum of two products below 2 * 10^30 and the scaled numerator below 2 * 10^34,
  // which fits 128 bits.
  constexpr qint64 nMedza = qint64(100000000000) * nScale;
  for (const Currency* p : {&a, &b, &c, &d})
    if (p->nRaw >= nMedza || p->nRaw <= -nMedza)
      throw EKolmar(QStringLiteral("Suma je mimo povoleného rozsahu."));
  if (b.nRaw == 0 || d.nRaw == 0)
    throw EKolmar(QStringLiteral("Delenie nulou."));
  const int n = std::clamp(nDecimals, 0, 4);
  const qint64 nStep = nPow10[4 - n];
  // (a·d + c·b) ÷ (b·d): the raw scales cancel, the quotient is whole; scaled to
  // units of the decimals kept.
  const __int128 nCitatel = (static_cast<__int128>(a.nRaw) * d.nRaw + static_cast<__int128>(c.nRaw) * b.nRaw) * nPow10[n];
  // One rounding for the whole sum: 1/3 + 1/3 with two decimals and HalfUp gives 0.67, where two
  // rounded quotients would add up to 0.66.
  const qint64 nUnits = Quotient(nCitatel, static_cast<__int128>(b.nRaw) * d.nRaw, mode);
  return FromRaw(Checked(static_cast<__int128>(nUnits) * nStep));
}
