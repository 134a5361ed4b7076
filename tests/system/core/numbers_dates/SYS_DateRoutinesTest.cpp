/*
 * Checks the calendar helpers: month ends and payroll months, weekdays, month and quarter names,
 * VAT period codes, year and date masks, month lists, times and the completion of typed dates.
 * Several of them fall back to the session kept in SYS_Global when the caller leaves the year or
 * month out. The fixture therefore pins the session year to 2026 before each test and puts the old
 * one back afterwards. The typed-date test also changes the accounting month and the working date,
 * and restores those two itself.
 */
#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Global.h"

#include <gtest/gtest.h>

namespace {

// The expected names carry Slovak letters, so the literals are read as UTF-8; Latin-1 would garble
// them.
QString S(const char* s) { return QString::fromUtf8(s); }

// The session year 2026 for the routines that default to it.
class SYS_DateRoutines : public ::testing::Test {
protected:
  // The tables in the tests call the routines while they are being initialised, which happens
  // after SetUp, so calls without a year already see 2026.
  void SetUp() override {
    sOldRok = SYS_Global->sRok;
    SYS_Global->sRok = QStringLiteral("2026");
  }
  // Runs after a failed test too, so the pinned year does not leak into other tests sharing the
  // global session.
  void TearDown() override { SYS_Global->sRok = sOldRok; }
  QString sOldRok;
};

} // namespace

TEST_F(SYS_DateRoutines, MonthEndsAndPayrollMonths) {
  // Month 0 means the December before the given year for GetKoniecMesiaca, but is invalid for
  // GetMzdyMesiacOd. Month 13 is the other way round: the payroll routines take it as January of
  // the next year, so 13 with 2025 runs from 1 to 31 January 2026, while GetKoniecMesiaca returns
  // an invalid date, as it does for a year that is no number.
  struct {
    QDate dGot;
    QDate dExpected;
  } cases[] = {
      {GetKoniecMesiaca(2, S("2024")), QDate(2024, 2, 29)},
      {GetKoniecMesiaca(2, S("2025")), QDate(2025, 2, 28)},
      {GetKoniecMesiaca(1, S("2025")), QDate(2025, 1, 31)},
      {GetKoniecMesiaca(12, S("2025")), QDate(2025, 12, 31)},
      {GetKoniecMesiaca(0, S("2025")), QDate(2024, 12, 31)},
      {GetKoniecMesiaca(4), QDate(2026, 4, 30)},
      {GetKoniecMesiaca(13, S("2025")), QDate()},
      {GetKoniecMesiaca(-1, S("2025")), QDate()},
      {GetKoniecMesiaca(3, S("rok")), QDate()},
      {GetMzdyMesiacOd(3, S("2025")), QDate(2025, 3, 1)},
      {GetMzdyMesiacDo(3, S("2025")), QDate(2025, 3, 31)},
      {GetMzdyMesiacOd(13, S("2025")), QDate(2026, 1, 1)},
      {GetMzdyMesiacDo(13, S("2025")), QDate(2026, 1, 31)},
      {GetMzdyMesiacDo(2, S("2024")), QDate(2024, 2, 29)},
      {GetMzdyMesiacOd(6), QDate(2026, 6, 1)},
      {GetMzdyMesiacDo(6), QDate(2026, 6, 30)},
      {GetMzdyMesiacOd(0, S("2025")), QDate()},
  };
  for (size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(cases[i].dGot, cases[i].dExpected) << "case " << i;

  // Calendar months are subtracted and the days ignored: 31 January to 1 February counts as 1
  // although a single day passes. The result is signed, so going from March 2026 back to January
  // 2025 gives -14.
  EXPECT_EQ(GetPocetMesiacov(QDate(2025, 1, 31), QDate(2025, 2, 1)), 1);
  EXPECT_EQ(GetPocetMesiacov(QDate(2026, 3, 15), QDate(2025, 1, 15)), -14);
}

// Monday is 1 and Sunday 7, across a week, a year's end and a leap day.
TEST_F(SYS_DateRoutines, WeekdayCountsFromMonday) {
  const struct {
    QDate dDatum;
    // An invalid date gives 0, which lies outside the range of real weekdays.
    int nDen;
  } cases[] = {
      {QDate(2027, 1, 4), 1},   {QDate(2026, 12, 29), 2}, {QDate(2027, 1, 1), 5}, {QDate(2025, 3, 1), 6},
      {QDate(2027, 1, 3), 7},   {QDate(2028, 2, 29), 2},  {QDate(), 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GetDenTyzdna(c.dDatum), c.nDen) << c.dDatum.toString(Qt::ISODate).toStdString();
}

// A period code is the quarter digit followed by the two-digit month, so month 4 gives 204 and
// month 12 gives 412. The quarter must fit the month: 104 yields no quarter name, since April is
// not in the first quarter. Month 13 is named as January by GetNazovMesiaca but has neither a
// period code nor a quarter, and 500 counts as the first quarter although it names no month.
TEST_F(SYS_DateRoutines, MonthNamesAndPeriodCodes) {
  struct {
    QString sGot;
    const char* sExpected;
  } cases[] = {
      {GetNazovMesiaca(1), "január"},       {GetNazovMesiaca(5), "máj"},
      {GetNazovMesiaca(12), "december"},    {GetNazovMesiaca(13), "január"},
      {GetNazovMesiaca(412), "december"},   {GetNazovMesiaca(206), "jún"},
      {GetNazovMesiaca(500), "none"},       {GetNazovMesiaca(0), "none"},
      {GetNazovMesiaca(14), "none"},        {GetNazovMesiaca(-3), "none"},
      {GetKodObdobiaDPH(1), "101"},         {GetKodObdobiaDPH(4), "204"},
      {GetKodObdobiaDPH(9), "309"},         {GetKodObdobiaDPH(12), "412"},
      {GetKodObdobiaDPH(0), "000"},         {GetKodObdobiaDPH(13), "000"},
      {GetNazovStvrtroka(S("3")), "1. štvrťrok"},   {GetNazovStvrtroka(S("101")), "1. štvrťrok"},
      {GetNazovStvrtroka(S("500")), "1. štvrťrok"}, {GetNazovStvrtroka(S("206")), "2. štvrťrok"},
      {GetNazovStvrtroka(S("7")), "3. štvrťrok"},   {GetNazovStvrtroka(S("412")), "4. štvrťrok"},
      {GetNazovStvrtroka(S("13")), ""},             {GetNazovStvrtroka(S("104")), ""},
      {GetNazovStvrtroka(S("x")), ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.sGot, S(c.sExpected));

  // The number and name lookups must stay inverse for the twelve real months.
  for (int i = 1; i <= 12; ++i)
    EXPECT_EQ(GetCisloMesiaca(GetNazovMesiaca(i)), i);
  // The name has to match exactly: a capital letter or a missing accent gives 0.
  EXPECT_EQ(GetCisloMesiaca(S("Máj")), 0);
  EXPECT_EQ(GetCisloMesiaca(S("maj")), 0);
}

// In ExpandMaska the upper-case day, month and year marks come from the date, while \m and both
// quarter marks follow the separate month number: 5 March with month 11 gives month 03 but quarter
// 04. Letters without a backslash stay as text. ExpandRokMaska fills a run of R with the last
// digits of the year, so RRR becomes 025 for 2025; the lone R after it stays, as does lower-case
// r.
TEST_F(SYS_DateRoutines, ExpandsMasks) {
  struct {
    QString sGot;
    const char* sExpected;
  } cases[] = {
      {ExpandMaska(QDate(2026, 3, 5), 11, S("VYPL \\D.\\M.\\R \\m/\\r Q\\Q")),
       "VYPL 05.03.2026 11/2026 Q04"},
      {ExpandMaska(QDate(2025, 12, 31), 2, S("\\d-\\q-\\R-\\M\\M")), "31-01-2025-1212"},
      {ExpandMaska(QDate(2025, 7, 1), 8, S("\\m\\Q")), "0803"},
      {ExpandRokMaska(S("FA-RR-####"), S("2026")), "FA-26-####"},
      {ExpandRokMaska(S("RRRR/RRRR"), S("2025")), "2025/2025"},
      {ExpandRokMaska(S("RRR-R"), S("2025")), "025-R"},
      {ExpandRokMaska(S("rr-R"), S("2025")), "rr-5"},
      {ExpandRokMaska(S("DF-RR")), "DF-26"},
      {ExpandRokMaska(S("DF-####"), S("2025")), "DF-####"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.sGot, S(c.sExpected));
}

TEST_F(SYS_DateRoutines, GetMesiaceTextJoinsRuns) {
  const auto months = [](std::initializer_list<int> list) {
    std::array<bool, 12> a{};
    // The list holds month numbers from 1 to 12 and the array starts at 0; a number outside that
    // range would write past the array.
    for (int n : list)
      a[n - 1] = true;
    return a;
  };
  // Two neighbouring months already form a run, so 11 and 12 give 11-12 and not 11,12, and a run
  // reaching December must still be closed at the end of the array.
  struct {
    std::array<bool, 12> aFlags;
    const char* sExpected;
  } cases[] = {
      {months({12}), "12"},
      {months({11, 12}), "11-12"},
      {months({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), "1-12"},
      {months({1, 2, 3, 5, 7, 8, 9, 10, 11, 12}), "1-3,5,7-12"},
      {months({1, 3}), "1,3"},
      {months({}), ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GetMesiaceText(c.aFlags), S(c.sExpected)) << c.sExpected;
}

// Times are digits without a colon, and short ones count as valid: 7 and 123 pass. Hours end at 23
// and minutes at 59, so 2400, 2360 and 0060 fail, as do blank text and letters. Issue types are 5
// to 8, with blanks around the digit ignored.
TEST_F(SYS_DateRoutines, TimesAndIssueTypes) {
  struct {
    const char* sCas;
    bool bValid;
  } cases[] = {{"2360", false}, {"0759", true}, {"7", true},    {"", false},
               {"   ", false}, {"2400", false}, {"2359", true}, {"12a5", false},
               {"ab", false},  {"123", true},   {"0060", false}};
  for (const auto& c : cases)
    EXPECT_EQ(IsPlatnyCas(S(c.sCas)), c.bValid) << c.sCas;

  for (const char* s : {"5", "6", "7", " 8 "})
    EXPECT_TRUE(IsVydajovyPohyb(S(s))) << s;
  for (const char* s : {"4", "9", "", "x"})
    EXPECT_FALSE(IsVydajovyPohyb(S(s))) << s;
}

// A typed date takes what it leaves out from the working year and month: the
// accounting month when the session has one, else the working date's month.
TEST_F(SYS_DateRoutines, TypedDateCompletedByTheWorkingYearAndMonth) {
  // The fixture looks after the year alone, so the accounting month and the working date are saved
  // here.
  const QString sOldMes = SYS_Global->sUctMes;
  const QDate dOld = SYS_Global->GetCurDate();
  SYS_Global->SetCurDate(QDate(2026, 7, 20));
  // Accounting month 0 or 13 is no calendar month and gives way to the working date's July; 3
  // turns a bare 5 into 5 March. The completed date must exist, so 31 fails in June, and a written
  // year needs four digits, so 5.1.26 is refused.
  struct {
    const char* sUctMes;
    const char* sText;
    QDate dExpected;
  } cases[] = {
      {"0", "5.1.", QDate(2026, 1, 5)},
      {"0", "5.1", QDate(2026, 1, 5)},
      {"0", " 05.01. ", QDate(2026, 1, 5)},
      {"0", "5", QDate(2026, 7, 5)},
      {"0", "5.", QDate(2026, 7, 5)},
      {"3", "5", QDate(2026, 3, 5)},
      {"13", "5", QDate(2026, 7, 5)},
      {"0", "5.1.2025", QDate(2025, 1, 5)},
      {"0", "29.2.", QDate()}, // 2026 is no leap year
      {"0", "31", QDate(2026, 7, 31)},
      {"6", "31", QDate()}, // June has 30 days
      {"0", "5.13.", QDate()},
      {"0", "", QDate()},
      {"0", ".1.", QDate()},
      {"0", "5.1.26", QDate()},
      {"0", "a.b.", QDate()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.sUctMes) + " '" + c.sText + "'");
    // Must be set ahead of the call, because DoplnDatum takes the month from the session and not
    // from an argument.
    SYS_Global->sUctMes = S(c.sUctMes);
    EXPECT_EQ(DoplnDatum(S(c.sText)), c.dExpected);
  }
  // Reached even after a mismatch, since EXPECT_EQ does not leave the test; an ASSERT in the loop
  // could skip this and leave the session changed.
  SYS_Global->sUctMes = sOldMes;
  SYS_Global->SetCurDate(dOld);
}
