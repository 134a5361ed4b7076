/*
 * Checks the rules that place dates and VAT records in tax periods, using plain dates and numbers
 * with no database session or fixture. A monthly period is coded by its month, 5 for May; a
 * quarter by its number times 100 plus its first month, so April to June is 204 and October to
 * December 410. Most tests walk a table of cases, and each function is called directly, so results
 * of one rule that another takes as input, such as "the periods differ" or the sign of a
 * comparison, are written by hand.
 */
#include "accounting/rules/UCT_PravidlaDPH.h"

#include <gtest/gtest.h>

namespace {

// Takes the day first, so the tables read like written dates, and turns the order round for QDate,
// which wants the year first.
QDate D(int d, int m, int y) { return QDate(y, m, d); }

// Different calendar years always differ; months for a monthly payer, quarters for
// a quarterly one.
TEST(UCT_PravidlaDPH, DifferentPeriods) {
  // The pair 15 May 2023 and 15 May 2024 has equal months and differs by year alone. With 1 April
  // and 30 June 2024 the payer's kind decides: different months, one quarter.
  const struct {
    QDate d1, d2;
    bool bMesacny, bIne;
  } aCases[] = {
      {D(31, 12, 2023), D(1, 1, 2024), true, true},   {D(31, 12, 2023), D(1, 1, 2024), false, true},
      {D(1, 4, 2024), D(30, 6, 2024), true, true},    {D(1, 4, 2024), D(30, 6, 2024), false, false},
      {D(31, 3, 2024), D(1, 4, 2024), false, true},   {D(3, 5, 2024), D(28, 5, 2024), true, false},
      {D(15, 5, 2023), D(15, 5, 2024), true, true},   {D(1, 10, 2024), D(31, 12, 2024), false, false},
  };
  for (const auto& t : aCases) {
    SCOPED_TRACE((t.d1.toString() + " / " + t.d2.toString() + (t.bMesacny ? " monthly" : " quarterly")).toStdString());
    EXPECT_EQ(JeIneObdobie(t.d1, t.d2, t.bMesacny), t.bIne);
    // Swapping the dates must not change the answer, so callers need not order them.
    EXPECT_EQ(JeIneObdobie(t.d2, t.d1, t.bMesacny), t.bIne);
  }
}

// A VAT record lies before the open period by its month; a quarter code compares its
// month with the open quarter's first month.
TEST(UCT_PravidlaDPH, RecordBeforeTheOpenPeriod) {
  // The last two digits of sDphMesiac are the month, the first the quarter or 0 for a monthly
  // payer. "205" against 307 compares 5 with 7 and lies before; "412" against 410 compares 12 with
  // 10 and does not. With 13, even December ("012") lies before.
  const struct {
    const char* sDphMesiac;
    int nObdobie;
    bool bPred;
  } aCases[] = {
      {"005", 6, true},    {"006", 6, false},   {"007", 6, false},  {"012", 13, true},
      {"001", 1, false},   {"205", 307, true},  {"307", 307, false}, {"309", 307, false},
      {"103", 204, true},  {"204", 204, false}, {"412", 410, false}, {"101", 101, false},
  };
  for (const auto& t : aCases) {
    SCOPED_TRACE(std::string(t.sDphMesiac) + " / " + std::to_string(t.nObdobie));
    EXPECT_EQ(JePredObdobim(QString::fromLatin1(t.sDphMesiac), t.nObdobie), t.bPred);
  }
  // A closed year has a code past its last period: 13 follows month 12, and 500 lies above 410,
  // the last quarter. The codes 12 and 410 themselves are still open, and so is 0.
  for (int n : {13, 500})
    EXPECT_TRUE(JeRokUzavretyDPH(n)) << n;
  for (int n : {0, 1, 12, 101, 410})
    EXPECT_FALSE(JeRokUzavretyDPH(n)) << n;
}

TEST(UCT_PravidlaDPH, PeriodNamesAndWindowDays) {
  EXPECT_EQ(NazovObdobiaDPH(D(15, 5, 2024), true), QStringLiteral("máj 2024"));
  EXPECT_EQ(NazovObdobiaDPH(D(15, 5, 2024), false), QStringLiteral("2. štvrťrok 2024"));
  EXPECT_EQ(NazovObdobiaDPH(D(1, 1, 2025), false), QStringLiteral("1. štvrťrok 2025"));
  EXPECT_EQ(NazovObdobiaDPH(D(31, 12, 2024), true), QStringLiteral("december 2024"));
  EXPECT_EQ(NazovObdobiaDPH(D(31, 12, 2024), false), QStringLiteral("4. štvrťrok 2024"));

  // The day is cut to the length of the month, while month and year stay: day 30 gives 29 February
  // in 2024 but 28 February in 2023, and day 31 gives 30 April.
  const struct {
    QDate dDatum;
    int nDen;
    QDate dDen;
  } aDni[] = {
      {D(14, 2, 2024), 30, D(29, 2, 2024)}, {D(14, 2, 2023), 30, D(28, 2, 2023)},
      {D(20, 3, 2024), 10, D(10, 3, 2024)}, {D(1, 4, 2024), 31, D(30, 4, 2024)},
      {D(1, 5, 2024), 31, D(31, 5, 2024)},
  };
  for (const auto& t : aDni)
    EXPECT_EQ(DenMesiaca(t.dDatum, t.nDen), t.dDen) << t.dDatum.toString().toStdString() << " day " << t.nDen;
}

// The VAT date of a received invoice: the law of the recording date, then the
// window of days in which the user chooses (no value = the question).
TEST(UCT_PravidlaDPH, ReceivedInvoiceDate) {
  // nOd and nDo are the first and last day of the window, and bIne tells the function that the two
  // dates lie in different periods. With a window of 1 to 10 and delivery on 28 February,
  // recording on 5 March leaves the choice open, and on 12 March gives 12 March. With 5 to 10,
  // recording on 4 March gives the delivery date. Whether the window is on depends on the days as
  // entered: 30 to 31 shrinks to 28 and 28 in February 2023, yet still asks, while 10 to 10 is
  // off.
  const struct {
    const char* sName;
    QDate dEvidencie, dDodania;
    int nOd, nDo;
    bool bIne;
    std::optional<QDate> dDatum;
  } aCases[] = {
      {"from May 2004 the delivery", D(15, 5, 2004), D(20, 4, 2004), 0, 0, true, D(20, 4, 2004)},
      {"1 May 2004 itself", D(1, 5, 2004), D(20, 4, 2004), 0, 0, true, D(20, 4, 2004)},
      {"before May 2004 the later: recording", D(10, 3, 2004), D(20, 2, 2004), 0, 0, true, D(10, 3, 2004)},
      {"before May 2004 the later: delivery", D(10, 3, 2004), D(20, 3, 2004), 0, 0, false, D(20, 3, 2004)},
      {"last day of April 2004", D(30, 4, 2004), D(20, 3, 2004), 0, 0, true, D(30, 4, 2004)},
      {"2003 the later", D(5, 1, 2003), D(20, 12, 2002), 0, 0, true, D(5, 1, 2003)},
      {"2002 the delivery", D(10, 3, 2002), D(20, 2, 2002), 0, 0, true, D(20, 2, 2002)},
      {"window: recording inside", D(5, 3, 2024), D(28, 2, 2024), 1, 10, true, std::nullopt},
      {"window: its first day", D(1, 3, 2024), D(28, 2, 2024), 1, 10, true, std::nullopt},
      {"window: its last day", D(10, 3, 2024), D(28, 2, 2024), 1, 10, true, std::nullopt},
      {"window: recording after it", D(12, 3, 2024), D(28, 2, 2024), 1, 10, true, D(12, 3, 2024)},
      {"window: recording before it", D(4, 3, 2024), D(28, 2, 2024), 5, 10, true, D(28, 2, 2024)},
      {"window: same period", D(5, 3, 2024), D(2, 3, 2024), 1, 10, false, D(2, 3, 2024)},
      {"window off: end not after start", D(5, 3, 2024), D(28, 2, 2024), 10, 10, true, D(28, 2, 2024)},
      {"window off: no start", D(5, 3, 2024), D(28, 2, 2024), 0, 10, true, D(28, 2, 2024)},
      {"window end beyond the month", D(30, 4, 2024), D(28, 3, 2024), 20, 31, true, std::nullopt},
      {"window start beyond the month", D(28, 2, 2023), D(15, 1, 2023), 30, 31, true, std::nullopt},
      {"before a clamped start", D(27, 2, 2023), D(15, 1, 2023), 30, 31, true, D(15, 1, 2023)},
  };
  for (const auto& t : aCases) {
    SCOPED_TRACE(t.sName);
    // An empty optional equals only another empty one, so a case that expects the question fails
    // if a date comes back.
    EXPECT_EQ(DatumDPHPrijatejFaktury(t.dEvidencie, t.dDodania, t.nOd, t.nDo, t.bIne), t.dDatum);
  }
}

TEST(UCT_PravidlaDPH, DateAgainstTheOpenPeriod) {
  // Code 204 covers April to June, so 30 June still gives 0 and 1 July gives 1.
  const struct {
    QDate dDatum;
    int nObdobie;
    bool bMesacny;
    int nZnamienko;
  } aCases[] = {
      {D(15, 3, 2024), 5, true, -1},     {D(15, 5, 2024), 5, true, 0},      {D(15, 6, 2024), 5, true, 1},
      {D(31, 12, 2024), 12, true, 0},    {D(15, 3, 2024), 204, false, -1},  {D(15, 5, 2024), 204, false, 0},
      {D(30, 6, 2024), 204, false, 0},   {D(1, 7, 2024), 204, false, 1},    {D(15, 12, 2024), 410, false, 0},
      {D(15, 1, 2024), 101, false, 0},
  };
  for (const auto& t : aCases) {
    const int n = PorovnajSObdobim(t.dDatum, t.nObdobie, t.bMesacny);
    // Reduces the result to -1, 0 or 1, since only its sign matters, not its size.
    EXPECT_EQ((n > 0) - (n < 0), t.nZnamienko) << t.dDatum.toString().toStdString() << " / " << t.nObdobie;
  }
}

TEST(UCT_PravidlaDPH, QuestionsOutsideTheOpenPeriod) {
  // The fourth argument picks the wording, true for "povinnosť" and false for "nárok". The last is
  // the side of the open period: -1 adds the spaced heading and offers a supplementary return.
  EXPECT_EQ(OtazkaObdobiaDPH(D(20, 3, 2024), 5, true, true, -1),
            QStringLiteral("D A Ň O V Ý   Ú N I K  !!!\r\rDaňová povinnosť vznikla v období marec 2024\r"
                           "Súčasné daňové obdobie v roku 2024 je máj\r"
                           "Chcete doklad zapísať do dodatočného daňového priznania \rza obdobie marec 2024 ?"));
  EXPECT_EQ(OtazkaObdobiaDPH(D(20, 3, 2024), 204, false, false, -1),
            QStringLiteral("D A Ň O V Ý   N Á R O K  !!!\r\rDaňový nárok vznikol v období 1. štvrťrok 2024\r"
                           "Súčasné daňové obdobie v roku 2024 je 2. štvrťrok\r"
                           "Chcete doklad zapísať do dodatočného daňového priznania \rza obdobie 1. štvrťrok 2024 ?"));
  // With 1 there is no heading, and the document is offered to the later period itself.
  EXPECT_EQ(OtazkaObdobiaDPH(D(15, 8, 2024), 204, false, false, 1),
            QStringLiteral("Daňový nárok vznikol v období 3. štvrťrok 2024\r"
                           "Súčasné daňové obdobie v roku 2024 je 2. štvrťrok\r"
                           "Chcete doklad zapísať do daňového obdobia 3. štvrťrok 2024 ?"));
  // The year in the second line comes from the document's date, as the open period 11 carries
  // none.
  EXPECT_EQ(OtazkaObdobiaDPH(D(1, 12, 2025), 11, true, true, 1),
            QStringLiteral("Daňová povinnosť vznikla v období december 2025\r"
                           "Súčasné daňové obdobie v roku 2025 je november\r"
                           "Chcete doklad zapísať do daňového obdobia december 2025 ?"));
}

} // namespace
