/*
 * Checks that numbers, dates and their texts convert the same way under four locales. The fixture
 * switches both Qt's default locale and the C library's before a test body and puts them back
 * afterwards, as both are state of the whole process. The tests cover number patterns, date
 * patterns and the parsing of typed text, where refused input gives the caller's default, an
 * invalid date or an exception.
 */
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_Format.h"

#include <QLocale>
#include <clocale>
#include <limits>
#include <gtest/gtest.h>
#include <string>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
Currency C(const char* s) { return Currency(QString::fromLatin1(s)); }

// Every text must come out the same whatever the process locale is: each test runs
// with Qt's default locale and the C library's locale set to the parameter
// (scripts/install-deps.sh generates the C library's locales).
class SYS_Format : public ::testing::TestWithParam<const char*> {
protected:
  void SetUp() override {
    oldLocale = QLocale();
    // Copied into a std::string because the buffer setlocale returns may be overwritten by the
    // next call, which comes a few lines below.
    sOldCLocale = std::setlocale(LC_ALL, nullptr);
    QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
    // "sk_SK" becomes "sk_SK.UTF-8", and plain "C" becomes "C.UTF-8".
    const std::string sLocale = std::string(GetParam()) == "C" ? "C.UTF-8" : std::string(GetParam()) + ".UTF-8";
    // setlocale returns null for a locale the system lacks. The fatal failure then skips the test
    // body, which would otherwise run under the old locale, but TearDown still runs.
    ASSERT_NE(std::setlocale(LC_ALL, sLocale.c_str()), nullptr) << sLocale;
    // Only the language is compared, so Qt may settle on another territory of it.
    ASSERT_EQ(QLocale().name().left(2), QString::fromLatin1(GetParam()).left(2));
  }
  void TearDown() override {
    QLocale::setDefault(oldLocale);
    std::setlocale(LC_ALL, sOldCLocale.c_str());
  }
  QLocale oldLocale;
  std::string sOldCLocale;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Locales, SYS_Format, ::testing::Values("C", "en_US", "de_DE", "sk_SK"));

// In a pattern the comma turns on grouping and the point marks the decimals, while the output has
// a space and a comma in their place. A # digit is written only when needed: "0.##" gives 2,5 for
// 2.5 but 2 for 2.
TEST_P(SYS_Format, NumberPatterns) {
  struct {
    // Halves go away from zero on both sides, and a result of zero loses its minus, as -0.004
    // does. The lowest raw amount has no positive counterpart in qint64, so plain negation would
    // overflow on it. As a double, 1.005 is stored just below the half; rounding the binary value
    // directly would give 1,00, and reading 15 digits first gives 1,01.
    QString sGot;
    const char* sExpected;
  } cases[] = {
      {FormatCurr(S(",0.00"), C("1234.5")), "1 234,50"},
      {FormatCurr(S("#,##0.00"), C("-1234567.891")), "-1 234 567,89"},
      {FormatCurr(S(",0.0000"), C("25.5")), "25,5000"},
      {FormatCurr(S(",0"), C("1234567")), "1 234 567"},
      {FormatCurr(S("0.00"), C("1.005")), "1,01"},
      {FormatCurr(S("0.00"), C("-1.005")), "-1,01"},
      {FormatCurr(S("0.00"), C("-0.004")), "0,00"},
      {FormatCurr(S(",0.00"), C("999.995")), "1 000,00"},
      {FormatCurr(S("0.00"), C("123.456")), "123,46"},
      {FormatCurr(S("0.##"), C("2.5")), "2,5"},
      {FormatCurr(S("0.##"), C("2")), "2"},
      {FormatCurr(S(",0.00 EUR"), C("5")), "5,00 EUR"},
      {FormatCurr(S(",0.00"), Currency::FromRaw(std::numeric_limits<qint64>::min())),
       "-922 337 203 685 477,58"},
      // Doubles are read to 15 significant digits: 0.285 and 1.005 are halves.
      {FormatFloat(S("0.00"), 0.285), "0,29"},
      {FormatFloat(S("0.00"), 1.005), "1,01"},
      {FormatFloat(S(",0.00"), 1234.565), "1 234,57"},
      {FormatFloat(S("0.0000"), 0.1 + 0.2), "0,3000"},
      {FormatFloat(S("0.00"), -0.0025), "0,00"},
      {FormatFloat(S(",0.00"), 0.0), "0,00"},
      {FormatFloat(S(",0"), 1e20), "100 000 000 000 000 000 000"},
      {FormatFloat(S("0.000"), 1.5e-7), "0,000"},
      {CurrToStr(C("1234.5")), "1234,5"},
      {CurrToStr(C("-0.0001")), "-0,0001"},
      {CurrToStr(C("12")), "12"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.sGot, S(c.sExpected));
}

TEST_P(SYS_Format, DatePatterns) {
  // Month 3 and minute 7 differ so that a mix-up of the two meanings of mm shows, and the single
  // digits and 45 ms show the zero padding.
  const QDateTime d(QDate(2026, 3, 5), QTime(14, 7, 9, 45));
  struct {
    // mm means the month unless an hour comes before it: "mm hh mm" gives 03 14 07, March, 14
    // hours, 7 minutes. A slash comes out as a dot, quoted text is copied as it stands, and an
    // invalid date gives an empty text. DateTimeToStr leaves the time out at midnight.
    QString sGot;
    const char* sExpected;
  } cases[] = {
      {FormatDateTime(S("dd.mm.yyyy"), d), "05.03.2026"},
      {FormatDateTime(S("dd.mm.yyyy hh:mm:ss"), d), "05.03.2026 14:07:09"},
      {FormatDateTime(S("yyyymmdd"), d), "20260305"},
      {FormatDateTime(S("yyyymmdd_hhmmss"), d), "20260305_140709"},
      {FormatDateTime(S("ddmmyyhhmmss"), d), "050326140709"},
      {FormatDateTime(S("mm hh mm"), d), "03 14 07"},
      {FormatDateTime(S("d.m.yy h:n:s.zzz"), d), "5.3.26 14:7:9.045"},
      {FormatDateTime(S("dd.mmmm.yyyy"), d), "05.marec.2026"},
      {FormatDateTime(S("dd/mm/yyyy"), d), "05.03.2026"},
      {FormatDateTime(S("'dd' \"mm\" dd"), d), "dd mm 05"},
      {FormatDateTime(S("yyyymmdd"), QDate(2025, 12, 31)), "20251231"},
      {FormatDateTime(S("dd.mm.yyyy"), QDate()), ""},
      {DateToStr(QDate(2026, 3, 5)), "05.03.2026"},
      {DateTimeToStr(QDateTime(QDate(2026, 3, 5), QTime(0, 0))), "05.03.2026"},
      {DateTimeToStr(d), "05.03.2026 14:07:09"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.sGot, S(c.sExpected));
}

TEST_P(SYS_Format, TextsBackToValues) {
  const QDate dDefault(2000, 1, 1);
  // Day and month take one or two digits and the year four, with dots between them; outer spaces
  // are ignored. A well-formed date that isn't in the calendar, such as 29.2.2025, is refused too.
  struct {
    const char* sText;
    QDate dExpected;
  } dates[] = {
      {"5.3.2026", QDate(2026, 3, 5)},  {"05.03.2026", QDate(2026, 3, 5)},
      {" 29.2.2024 ", QDate(2024, 2, 29)}, {"29.2.2025", dDefault},
      {"5.3.26", dDefault},             {"5/3/2026", dDefault},
      {"2026-03-05", dDefault},         {"", dDefault},
      {"5.3.2026.", dDefault},          {"005.3.2026", dDefault},
  };
  for (const auto& c : dates)
    EXPECT_EQ(StrToDate(S(c.sText), dDefault), c.dExpected) << c.sText;
  EXPECT_FALSE(StrToDate(S("31.4.2026")).isValid());

  const Currency nDefault = C("-99");
  // Either a comma or a point may mark the decimals, but not both in one text. Spaces between
  // digits, the non-breaking one included, are dropped, and 0,00015 is rounded to the four
  // decimals kept, 0.0002.
  struct {
    const char* sText;
    Currency nExpected;
  } amounts[] = {
      {"1 234,56", C("1234.56")},  {"1234.56", C("1234.56")},     {"-1 234,5", C("-1234.5")},
      {"1 234 567", 1234567},      {"1\u00A0234,56", C("1234.56")}, {"0,00015", C("0.0002")},
      {" 12 ", 12},                {"abc", nDefault},             {"", nDefault},
      {"1,2,3", nDefault},         {"1.234,56", nDefault},        {"12 EUR", nDefault},
  };
  for (const auto& c : amounts)
    EXPECT_EQ(StrToCurrDef(S(c.sText), nDefault), c.nExpected) << c.sText;
  EXPECT_EQ(StrToCurr(S("2,5")), C("2.5"));
  EXPECT_THROW(StrToCurr(S("x")), EKolmar);

  // A number too large for an int gives the default and isn't wrapped or clipped.
  struct {
    const char* sText;
    int nExpected;
  } ints[] = {{" 42 ", 42}, {"-7", -7}, {"+3", 3}, {"4.2", -1}, {"", -1}, {"99999999999", -1}};
  for (const auto& c : ints)
    EXPECT_EQ(StrToIntDef(S(c.sText), -1), c.nExpected) << c.sText;
}
