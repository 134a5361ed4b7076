/*
 * Checks a fixed-point money type that holds its value as a 64-bit count of ten-thousandths. Each
 * test runs a table of literals, or a few single calls, and compares results through Raw(),
 * ToNumeric() or equality. Text enters through Parse, which reports failure by an empty optional,
 * or through the text constructor, which raises EKolmar instead. The operators round to four
 * decimals with halves to even, while Round, Divide, Multiply, MultiplyDivide and DivideSum take
 * the number of decimals and the rounding rule from the caller. Leaving the 64-bit range or
 * dividing by zero raises.
 */
#include "system/core/numbers_dates/Currency.h"
#include "system/core/runtime/SYS_Error.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// Goes through the raising constructor, so a mistyped literal in a table throws out of the test
// instead of becoming some other amount.
Currency C(const char* s) { return Currency(QString::fromLatin1(s)); }

} // namespace

TEST(Currency, ParsesNumericTextRoundingHalvesToEven) {
  struct {
    const char* sText;
    // The expected count of ten-thousandths, so 12 is 120000; std::nullopt marks text that must be
    // refused.
    std::optional<qint64> nRaw;
  } cases[] = {
      {"-1234.5678", -12345678},
      {"12", 120000},
      {"+3.1", 31000},
      {" 7.25 ", 72500},
      {".5", 5000},
      {"0.00005", 0},          // half, to the even 0
      {"0.00015", 2},          // half, to the even 2
      {"-0.00015", -2},
      {"0.000050001", 1},      // above the half
      {"0.00004999", 0},
      {"2.99995", 30000},      // the carry reaches the whole part
      {"922337203685477.5807", std::numeric_limits<qint64>::max()},
      {"-922337203685477.5808", std::numeric_limits<qint64>::min()},
      {"922337203685477.5808", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"-", std::nullopt},
      {".", std::nullopt},
      {"1,5", std::nullopt},
      {"1.2.3", std::nullopt},
      {"1e3", std::nullopt},
      {"NaN", std::nullopt},
      {"12 345", std::nullopt},
  };
  for (const auto& c : cases) {
    const std::optional<Currency> n = Currency::Parse(QString::fromLatin1(c.sText));
    // ASSERT, not EXPECT: when the value is present but the expectation is not, going on would
    // dereference an empty c.nRaw.
    ASSERT_EQ(n.has_value(), c.nRaw.has_value()) << c.sText;
    if (n) {
      EXPECT_EQ(n->Raw(), *c.nRaw) << c.sText;
    }
  }
  // The same text that Parse answers with an empty optional raises when given to the constructor.
  EXPECT_THROW(C("1,5"), EKolmar);
}

// ToNumeric writes four decimals even for whole or zero amounts, so the inputs here carry four as
// well; shorter text such as 12.3 would come back as 12.3000 and not match. Both ends of the range
// are included because the minimum has no positive counterpart.
TEST(Currency, NumericTextRoundTrips) {
  for (const char* s : {"-1234.5678", "0.0000", "-0.0001", "922337203685477.5807",
                        "-922337203685477.5808", "12.3000"})
    EXPECT_EQ(C(s).ToNumeric(), QString::fromLatin1(s));
}

// The product or quotient is worked out in full and then brought back to four decimals, ties to
// even. For example 0.0005 * 0.5 is 0.00025, a tie between 0.0002 and 0.0003, and gives 0.0002.
// The sign does not shift a tie: -0.0003 * 0.5 is -0.00015 and gives -0.0002.
TEST(Currency, ProductsAndQuotientsAreExact) {
  struct {
    Currency a;
    char cOp;
    Currency b;
    const char* sExpected;
  } cases[] = {
      {3, '*', C("0.3333"), "0.9999"},
      {3, '*', C("0.335"), "1.0050"},
      {C("0.0001"), '*', C("0.5"), "0.0000"}, // 0.00005: halves to even
      {C("0.0003"), '*', C("0.5"), "0.0002"},
      {C("-0.0003"), '*', C("0.5"), "-0.0002"},
      {C("0.0005"), '*', C("0.5"), "0.0002"},
      // The intermediates exceed 64 bits.
      {C("123456789.1234"), '*', C("1000.5"), "123518517517.9617"},
      {C("922337203685477.5807"), '*', C("0.5"), "461168601842738.7904"},
      {100, '/', 3, "33.3333"},
      {2, '/', 3, "0.6667"},
      {-1, '/', 3, "-0.3333"},
      {C("0.0001"), '/', 2, "0.0000"},
      {C("0.0003"), '/', 2, "0.0002"},
      {C("-0.0003"), '/', C("-2"), "0.0002"},
      {1000, '/', C("25.5"), "39.2157"},
      {C("922337203685477.5807"), '/', C("1000000"), "922337203.6855"},
      {C("1.5"), '+', C("-2.25"), "-0.7500"},
      {C("1.5"), '-', C("-2.25"), "3.7500"},
  };
  for (const auto& c : cases) {
    // The last branch takes any character other than *, / and + as a subtraction, so a mistyped
    // operator in the table would be computed as a minus.
    const Currency n = c.cOp == '*'   ? c.a * c.b
                       : c.cOp == '/' ? c.a / c.b
                       : c.cOp == '+' ? c.a + c.b
                                      : c.a - c.b;
    EXPECT_EQ(n.ToNumeric(), QString::fromLatin1(c.sExpected)) << c.a << c.cOp << c.b;
  }
  // The line amounts of the products, rounded to cents halves away from zero.
  EXPECT_EQ((3 * C("0.3333")).RoundHalfUp(2), C("1.00"));
  // The product is exactly 1.0050, a tie at two decimals; half to even would give 1.00, so this
  // line tells the two rules apart.
  EXPECT_EQ((3 * C("0.335")).RoundHalfUp(2), C("1.01"));
}

// The limits are built with FromRaw so that a single raw unit is enough to cross them. Overflow
// has to raise, as a wrapped amount would look like a valid one.
TEST(Currency, RangeAndDivisionByZeroRaise) {
  const Currency nMax = Currency::FromRaw(std::numeric_limits<qint64>::max());
  const Currency nMin = Currency::FromRaw(std::numeric_limits<qint64>::min());
  EXPECT_THROW(nMax + Currency::FromRaw(1), EKolmar);
  EXPECT_THROW(nMin - Currency::FromRaw(1), EKolmar);
  // The negated minimum would be one raw unit above the maximum.
  EXPECT_THROW(-nMin, EKolmar);
  EXPECT_THROW(nMax * 2, EKolmar);
  // Dividing by a half doubles the value, so a quotient can overflow just as a product can.
  EXPECT_THROW(nMax / C("0.5"), EKolmar);
  // A whole number is scaled by 10000 on the way in, so an integer that fits 64 bits can still be
  // out of range as an amount.
  EXPECT_THROW(Currency(std::numeric_limits<qint64>::max()), EKolmar);
  EXPECT_THROW(C("1") / 0, EKolmar);
  EXPECT_THROW(C("1") / C("0.0000"), EKolmar);
}

// HalfUp and Up move away from zero and Down moves towards it, so negative amounts mirror positive
// ones: -2.341 with Up gives -2.3500. In the last row the parsing has already made 1.23456 into
// 1.2346 by the time Round sees it, which is why Down at four decimals still shows 1.2346.
TEST(Currency, RoundsByEachRule) {
  using R = Currency::TRound;
  struct {
    const char* sValue;
    int nDecimals;
    R mode;
    const char* sExpected;
  } cases[] = {
      {"2.345", 2, R::HalfUp, "2.3500"},    {"-2.345", 2, R::HalfUp, "-2.3500"},
      {"2.3449", 2, R::HalfUp, "2.3400"},   {"2.345", 2, R::HalfEven, "2.3400"},
      {"2.355", 2, R::HalfEven, "2.3600"},  {"-2.345", 2, R::HalfEven, "-2.3400"},
      {"2.341", 2, R::Up, "2.3500"},        {"-2.341", 2, R::Up, "-2.3500"},
      {"2.34", 2, R::Up, "2.3400"},         {"-2.349", 2, R::Down, "-2.3400"},
      {"2.5", 0, R::HalfUp, "3.0000"},      {"-2.5", 0, R::HalfUp, "-3.0000"},
      {"2.5", 0, R::HalfEven, "2.0000"},    {"12.01", 0, R::Up, "13.0000"},
      {"-12.99", 0, R::Down, "-12.0000"},   {"1.23456", 4, R::Down, "1.2346"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(C(c.sValue).Round(c.nDecimals, c.mode).ToNumeric(), QString::fromLatin1(c.sExpected))
        << c.sValue << " to " << c.nDecimals;
}

// A conversion to cents rounds once, from the exact quotient or product.
TEST(Currency, DivideAndMultiplyRoundOnce) {
  // Rounding first to four decimals and then to two can go wrong: 0.01 * 0.4999 is 0.004999, which
  // would become 0.0050 and then 0.01, though the right result in cents is 0.00.
  struct {
    const char *a, *b;
    int nDecimals;
    const char *sQuotient, *sProduct;
  } cases[] = {
      {"1000", "25.5", 2, "39.2200", "25500.0000"},
      {"100000", "390.5", 2, "256.0800", "39050000.0000"},
      {"0.0125", "1", 2, "0.0100", "0.0100"},         // exact half of a cent: away from zero
      {"-0.0125", "1", 2, "-0.0100", "-0.0100"},
      {"1.0049", "0.5", 2, "2.0100", "0.5000"},       // 2.0098 -> 2.01; 0.50245 -> 0.50
      {"30126", "30.126", 2, "1000.0000", "907575.8800"},
  };
  for (const auto& c : cases) {
    const Currency a(QString::fromLatin1(c.a)), b(QString::fromLatin1(c.b));
    EXPECT_EQ(Currency::Divide(a, b, c.nDecimals, Currency::TRound::HalfUp).ToNumeric(), QLatin1String(c.sQuotient)) << c.a << "/" << c.b;
    EXPECT_EQ(Currency::Multiply(a, b, c.nDecimals, Currency::TRound::HalfUp).ToNumeric(), QLatin1String(c.sProduct)) << c.a << "*" << c.b;
  }
  EXPECT_THROW(Currency::Divide(Currency(1), Currency(), 2, Currency::TRound::HalfUp), EKolmar);
}

// The product must not be cut to four decimals ahead of the division. With 0.0003 * 0.0001 /
// 0.0002 the product is 0.00000003, which would vanish at four decimals and give 0, while the
// exact result 0.00015 rounds to 0.0002.
TEST(Currency, MultiplyDivideRoundsOnce) {
  struct {
    const char *a, *b, *c;
    int nDecimals;
    const char* sResult;
  } cases[] = {
      {"-0.625", "20", "100", 2, "-0.1300"},    // -0.125: the half away from zero
      {"83.33", "20", "100", 4, "16.6660"},
      {"0.0001", "0.0001", "0.0002", 4, "0.0000"}, // 0.00005: the half to even
      {"0.0003", "0.0001", "0.0002", 4, "0.0002"}, // 0.00015: to even
      {"1", "1", "3", 4, "0.3333"},
  };
  for (const auto& t : cases) {
    // The table has no column for the mode: rows with two decimals run as HalfUp, the others as
    // HalfEven, so a new row gets its rule from its decimals.
    const Currency::TRound mode = t.nDecimals == 2 ? Currency::TRound::HalfUp : Currency::TRound::HalfEven;
    EXPECT_EQ(Currency::MultiplyDivide(C(t.a), C(t.b), C(t.c), t.nDecimals, mode).ToNumeric(), QLatin1String(t.sResult))
        << t.a << "*" << t.b << "/" << t.c;
  }
  EXPECT_THROW(Currency::MultiplyDivide(Currency(1), Currency(1), Currency(), 2, Currency::TRound::HalfUp), EKolmar);
}

// The sum of two quotients is rounded once: thirds that would each round down add
// up to the true sum's rounding; the half goes by the mode; operands too large for
// the exact intermediate and a zero divisor raise.
TEST(Currency, DivideSumRoundsOnce) {
  // For 100/3 + 100/3, two separately rounded quotients would give 33.3333 twice, hence 66.6666;
  // the exact sum 66.66666... rounds to 66.6667.
  struct {
    const char *a, *b, *c, *d;
    Currency::TRound mode;
    const char* sResult; // nullptr: raises
  } cases[] = {
      {"100", "3", "100", "3", Currency::TRound::HalfUp, "66.6667"},   // 33.3333... twice
      {"-100", "3", "-100", "3", Currency::TRound::HalfUp, "-66.6667"},
      {"1500", "100", "2520", "168", Currency::TRound::HalfUp, "30.0000"},
      {"0.0001", "2", "0", "1", Currency::TRound::HalfUp, "0.0001"},   // 0.00005 away from zero
      {"0.0001", "2", "0", "1", Currency::TRound::HalfEven, "0.0000"}, // to even
      {"100000000000", "1", "1", "1", Currency::TRound::HalfUp, nullptr},
  };
  for (const auto& t : cases) {
    if (!t.sResult) {
      EXPECT_THROW(Currency::DivideSum(C(t.a), C(t.b), C(t.c), C(t.d), 4, t.mode), EKolmar) << t.a;
      // The call has just been shown to raise, so the comparison below must be skipped or the
      // exception would end the test.
      continue;
    }
    EXPECT_EQ(Currency::DivideSum(C(t.a), C(t.b), C(t.c), C(t.d), 4, t.mode).ToNumeric(), QLatin1String(t.sResult))
        << t.a << "/" << t.b << "+" << t.c << "/" << t.d;
  }
  // Here the first divisor is the zero one; a default-constructed Currency counts as zero.
  EXPECT_THROW(Currency::DivideSum(Currency(1), Currency(), Currency(1), Currency(1), 4, Currency::TRound::HalfUp), EKolmar);
}
