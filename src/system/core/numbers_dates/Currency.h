#pragma once
#include <QString>
#include <QStringView>
#include <compare>
#include <concepts>
#include <iosfwd>
#include <optional>

// An exact amount of money: a 64-bit count of ten-thousandths. No amount passes
// through double. Products and quotients keep a 128-bit intermediate and round to
// four decimals, halves to even; a result outside the 64-bit range and a division
// by zero raise EKolmar. Whole numbers convert implicitly, so `c * 3` and `c / 3`
// are the products and quotients with an integer.
class Currency {
public:
  static constexpr qint64 nScale = 10000;

  enum class TRound {
    HalfEven, // halves to the even neighbour
    HalfUp,   // halves away from zero
    Up,       // away from zero
    Down,     // towards zero
  };

  constexpr Currency() = default;
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  Currency(T nWhole) : nRaw(Checked(static_cast<__int128>(nWhole) * nScale)) {}
  // Ten-thousandths as they are.
  static constexpr Currency FromRaw(qint64 n) {
    Currency c;
    c.nRaw = n;
    return c;
  }
  // Numeric text as PostgreSQL writes it ("-1234.5678"); decimals beyond the fourth
  // round halves to even. Raises EKolmar for any other text.
  explicit Currency(QStringView sNumeric);
  // The same parse; nullopt for a text that is no number or out of range.
  static std::optional<Currency> Parse(QStringView sNumeric);
  static std::optional<Currency> Parse(QLatin1StringView sNumeric);

  constexpr qint64 Raw() const { return nRaw; }
  // Four decimals, "." as separator, no grouping: the inverse of Parse.
  QString ToNumeric() const;
  // For display and non-money computations only.
  double ToDouble() const { return double(nRaw) / nScale; }

  // Rounded to nDecimals (0..4) by the given rule.
  Currency Round(int nDecimals, TRound mode) const;
  // Rounded to nDecimals, halves away from zero (cents: RoundHalfUp(2)).
  Currency RoundHalfUp(int nDecimals) const { return Round(nDecimals, TRound::HalfUp); }
  // a ÷ b at full precision, rounded once to nDecimals (0..4) by mode: a conversion
  // to cents never rounds twice. EKolmar for b = 0.
  static Currency Divide(const Currency& a, const Currency& b, int nDecimals, TRound mode);
  // a × b exactly, rounded once to nDecimals (0..4) by mode.
  static Currency Multiply(const Currency& a, const Currency& b, int nDecimals, TRound mode);
  // a × b ÷ c at full precision, rounded once to nDecimals (0..4) by mode. EKolmar for c = 0.
  static Currency MultiplyDivide(const Currency& a, const Currency& b, const Currency& c, int nDecimals, TRound mode);
  Currency Abs() const { return nRaw < 0 ? -*this : *this; }

  friend constexpr auto operator<=>(const Currency&, const Currency&) = default;

  Currency operator-() const { return FromRaw(Checked(-static_cast<__int128>(nRaw))); }
  Currency& operator+=(const Currency& c);
  Currency& operator-=(const Currency& c);
  friend Currency operator+(Currency a, const Currency& b) { return a += b; }
  friend Currency operator-(Currency a, const Currency& b) { return a -= b; }
  friend Currency operator*(const Currency& a, const Currency& b);
  friend Currency operator/(const Currency& a, const Currency& b);

private:
  template <class TView>
  static std::optional<Currency> ParseText(TView s);
  // nNum / nDen rounded to a whole number by mode; EKolmar for nDen 0 or a result
  // outside the 64-bit range.
  static qint64 Quotient(__int128 nNum, __int128 nDen, TRound mode);
  static qint64 Checked(__int128 n);
  qint64 nRaw = 0;

public:
  // a ÷ b + c ÷ d at full precision, rounded once to nDecimals (0..4) by mode: the
  // sum of two averages is never rounded twice. EKolmar for b or d = 0, and for an
  // operand of 10^11 or more, whose exact sum would not fit the intermediate.
  static Currency DivideSum(const Currency& a, const Currency& b, const Currency& c, const Currency& d, int nDecimals,
                            TRound mode);
};

// Test and debug output: the ToNumeric text.
std::ostream& operator<<(std::ostream& os, const Currency& c);
