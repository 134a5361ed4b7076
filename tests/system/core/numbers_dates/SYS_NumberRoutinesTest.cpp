/*
 * Checks the rounding of invoice totals, the conversion of doubles to whole numbers and to
 * Currency, the writing of amounts with a decimal point, and the spelling of numbers in Slovak
 * words. Amounts in the tables are built from text, not from doubles, so a tie such as 12.35 is
 * exact. The routines do not share one rule for ties: RoundHalfUp and CurrToStrDot go away from
 * zero, DoubleToCurr goes to even.
 */
#include "system/core/numbers_dates/SYS_NumberRoutines.h"

#include <gtest/gtest.h>
#include <climits>

namespace {

Currency C(const char* s) { return Currency(QString::fromLatin1(s)); }

} // namespace

// The first character of the setting switches rounding on, the second picks the precision and the
// third the method, so 142 rounds up to five cents and makes 10.01 into 10.05. Anything that does
// not resolve to a known method returns the amount unchanged. Negative amounts mirror positive
// ones, which means that up is away from zero.
TEST(SYS_NumberRoutines, RoundFakturaByMethodAndPrecision) {
  // For 131, exactly 12.20 still falls to 12.00 and 12.2001 rises to 12.50; likewise 12.70 stays
  // at 12.50 and 12.71 goes to 13.00. All four decimals take part, so cutting the amount to cents
  // first would break such rows.
  struct {
    const char* sSetting;
    const char* sSuma;
    const char* sExpected;
  } cases[] = {
      // tens of cents: mathematically, up, down
      {"111", "12.35", "12.40"},   {"111", "12.34", "12.30"},   {"111", "-12.35", "-12.40"},
      {"111", "12.3499", "12.30"}, {"112", "12.31", "12.40"},   {"112", "-12.31", "-12.40"},
      {"112", "12.30", "12.30"},   {"112", "12.3001", "12.40"}, {"113", "12.39", "12.30"},
      {"113", "-12.39", "-12.30"},
      // whole euros
      {"121", "12.50", "13.00"},   {"121", "-12.50", "-13.00"}, {"121", "12.4999", "12.00"},
      {"122", "12.01", "13.00"},   {"122", "-12.01", "-13.00"}, {"122", "12.00", "12.00"},
      {"123", "-12.99", "-12.00"}, {"123", "12.99", "12.00"},
      // fifty cents, rule M: thresholds 0.20 and 0.70
      {"131", "12.20", "12.00"},   {"131", "12.2001", "12.50"}, {"131", "12.21", "12.50"},
      {"131", "12.50", "12.50"},   {"131", "12.70", "12.50"},   {"131", "12.71", "13.00"},
      {"131", "-12.71", "-13.00"}, {"131", "-12.20", "-12.00"}, {"131", "12.00", "12.00"},
      // rule H: one half goes up to the whole
      {"132", "12.00", "12.00"},   {"132", "12.0001", "12.50"}, {"132", "12.01", "12.50"},
      {"132", "12.4999", "12.50"}, {"132", "12.50", "13.00"},   {"132", "-12.49", "-12.50"},
      // rule D
      {"133", "12.49", "12.00"},   {"133", "12.50", "12.50"},   {"133", "12.99", "12.50"},
      {"133", "-12.50", "-12.50"}, {"133", "-12.4999", "-12.00"},
      // five cents, as cash is paid: mathematically (2.5 cents go up), up, down
      {"141", "10.03", "10.05"},   {"141", "10.02", "10.00"},   {"141", "10.025", "10.05"},
      {"141", "10.0249", "10.00"}, {"141", "10.07", "10.05"},   {"141", "10.08", "10.10"},
      {"141", "-10.03", "-10.05"}, {"141", "10.05", "10.05"},   {"142", "10.01", "10.05"},
      {"142", "10.0001", "10.05"}, {"142", "-10.01", "-10.05"}, {"142", "10.10", "10.10"},
      {"143", "10.09", "10.05"},   {"143", "-10.09", "-10.05"}, {"143", "10.0499", "10.00"},
      // "3" and any other precision character count as fifty cents
      {"131", "10.03", "10.00"},   {"1x1", "12.21", "12.50"},   {"151", "12.21", "12.50"},
      {"101", "10.03", "10.00"},
      // not rounding: off, unknown method, short setting
      {"031", "12.71", "12.71"},   {"134", "12.71", "12.71"},   {"", "12.71", "12.71"},
      {"11", "12.71", "12.71"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RoundFaktura(C(c.sSuma), QString::fromLatin1(c.sSetting)), C(c.sExpected))
        << c.sSetting << " " << c.sSuma;
}

TEST(SYS_NumberRoutines, RoundingOfNumbersAndTextWithPoint) {
  // The large values lie beyond 32 bits, so the result has to be computed and returned as a 64-bit
  // number.
  struct {
    double nValue;
    qint64 nExpected;
  } halfUp[] = {{0.5, 1},      {-0.5, -1},     {1.4999, 1},
                {2.5, 3},      {-2.5, -3},     {2147483648.5, 2147483649LL},
                {-1099511627776.5, -1099511627777LL}};
  for (const auto& c : halfUp)
    EXPECT_EQ(RoundHalfUp(c.nValue), c.nExpected) << c.nValue;

  // Exact binary fractions: 1/32 is 312.5 ten-thousandths, a tie.
  EXPECT_EQ(DoubleToCurr(0.03125).Raw(), 312);
  // 0.09375 is 937.5 ten-thousandths and goes up to 938, while the tie at 312.5 goes down to 312:
  // both land on the even neighbour.
  EXPECT_EQ(DoubleToCurr(0.09375).Raw(), 938);
  EXPECT_EQ(DoubleToCurr(-0.03125).Raw(), -312);
  // This value has no exact binary form, so the scaled number has to be rounded to the nearest
  // unit; cutting it off could lose one.
  EXPECT_EQ(DoubleToCurr(1234.5678).Raw(), 12345678);

  // A negative amount that rounds to zero loses its minus sign: -0.004 gives 0.00. Decimals beyond
  // the four that are stored are filled with zeros. In the last row -17.12345 has already become
  // -17.1234 when the text was parsed, a tie to even, so the output shows no rounding of its own.
  struct {
    const char* sValue;
    int nDecimals;
    const char* sExpected;
  } dot[] = {{"1234.5", 2, "1234.50"},      {"-0.005", 2, "-0.01"}, {"-0.004", 2, "0.00"},
             {"2.5", 0, "3"},               {"-2.5", 0, "-3"},      {"0.1234", 6, "0.123400"},
             {"1234567.891", 1, "1234567.9"}, {"-17.12345", 4, "-17.1234"}};
  for (const auto& c : dot)
    EXPECT_EQ(CurrToStrDot(C(c.sValue), c.nDecimals), QString::fromLatin1(c.sExpected))
        << c.sValue;
}

// Words are joined without spaces. One thousand is plain tisíc, but one million keeps its jeden.
// Millions change their ending: milióny for 2 to 4, miliónov from 5 on, also for 22. Numbers of
// more than nine digits give nine asterisks, without a sign when negative; INT_MIN is included
// because its negation does not fit an int.
TEST(SYS_NumberRoutines, GetCisloSlovom) {
  struct {
    int n;
    const char* sWords;
  } cases[] = {
      {0, "nula"},
      {5, "päť"},
      {10, "desať"},
      {11, "jedenásť"},
      {19, "devätnásť"},
      {20, "dvadsať"},
      {21, "dvadsaťjeden"},
      {99, "deväťdesiatdeväť"},
      {100, "sto"},
      {101, "stojeden"},
      {200, "dvesto"},
      {310, "tristodesať"},
      {1000, "tisíc"},
      {1001, "tisícjeden"},
      {2000, "dvetisíc"},
      {3500, "tritisícpäťsto"},
      {21000, "dvadsaťjedentisíc"},
      {1000000, "jedenmilión"},
      {1002003, "jedenmilióndvetisíctri"},
      {2000000, "dvamilióny"},
      {4000000, "štyrimilióny"},
      {5000000, "päťmiliónov"},
      {22000000, "dvadsaťdvamiliónov"},
      {999999999,
       "deväťstodeväťdesiatdeväťmiliónovdeväťstodeväťdesiatdeväťtisícdeväťstodeväťdesiatdeväť"},
      {-5, "mínuspäť"},
      {-1000, "mínustisíc"},
      {1234567890, "*********"},
      {-1000000000, "*********"},
      {INT_MIN, "*********"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GetCisloSlovom(c.n), QString::fromUtf8(c.sWords)) << c.n;
}
