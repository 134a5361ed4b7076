/*
 * Sets up employees, contract lines and wage-data lines through TMzdyZamestnanci, calls
 * TMZD_HlavnaZmluva::NastavHlavnuZmluvu with the number of one contracts record, and reads the
 * result back by SQL. The first test walks a table of cases in one shared session, comparing the
 * marks on the lines and the two totals on the record. The second makes the write to the record
 * fail and looks at the return value, the message and the line.
 */
#include "payroll/employees/MZD_HlavnaZmluva.h"
#include "support/ClientSession.h"
#include "support/MzdyZamestnanci.h"
#include "support/QStringPrint.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

struct TRiadok {
  int nZmluva;
  const char* sDruh;
  QDate dZac, dKon;
  const char* sPocitat; // of the wage-data line; "" without one
};

} // namespace

// The main contract after every marking, payroll month March 2026: one line marked,
// the contracts record repeating its number and counting the open lines. Another
// employee computes contracts 1 to 3, which is none of the marked employee's
// business.
TEST(MZD_HlavnaZmluva, MarksExactlyOneLineByTheTieOrder) {
  TClientSession t;
  TMzdyZamestnanci m(t, 3);
  const auto iny = m.Zamestnanec(S("INY"));
  // These computed lines would mislead a marking that matched wage data by contract number alone:
  // contract 1 set to "N" would then pass as computed and win by its kind code 001.
  for (int n = 1; n <= 3; ++n)
    m.MzdoveUdaje(iny, n, S("A"));
  // A null date stands for a contract without an end.
  const QDate dOtvorena;
  // The cases add up to this order: computed first, then open before ended. Open lines go by kind
  // code, later start, lower number; ended ones by later end, kind code, lower number. With three
  // ended the same day, 001 rules out contract 2, and 1 beats 3 although 3 started later.
  const struct {
    const char* sPripad;
    std::vector<TRiadok> aRiadky;
    // An end on 2026-02-28 is not counted as open, one on 2026-03-31 is; nHlavna is 0 when there
    // is no line.
    int nHlavna, nNeukoncene;
  } cases[] = {
      {"open before ended",
       {{1, "001", QDate(2020, 1, 1), QDate(2026, 2, 28), "A"}, {2, "003", QDate(2021, 1, 1), dOtvorena, "A"}}, 2, 1},
      {"an end in the payroll month is open",
       {{1, "001", QDate(2020, 1, 1), QDate(2026, 3, 31), "A"}, {2, "003", QDate(2021, 1, 1), dOtvorena, "A"}}, 1, 2},
      {"kind code", {{1, "003", QDate(2025, 1, 1), dOtvorena, "A"}, {2, "001", QDate(2020, 1, 1), dOtvorena, "A"}}, 2, 2},
      {"later start", {{1, "001", QDate(2019, 1, 1), dOtvorena, "A"}, {2, "001", QDate(2024, 5, 1), dOtvorena, "A"}}, 2, 2},
      {"two 001 lines starting the same day: the lower contract number",
       {{3, "001", QDate(2024, 5, 1), QDate(2026, 12, 31), "A"}, {2, "001", QDate(2024, 5, 1), dOtvorena, "A"}}, 2, 2},
      {"computed before not computed",
       {{1, "001", QDate(2020, 1, 1), dOtvorena, "N"}, {2, "003", QDate(2025, 1, 1), dOtvorena, "A"}}, 2, 2},
      {"without a wage-data line not computed",
       {{1, "001", QDate(2020, 1, 1), dOtvorena, ""}, {2, "004", QDate(2025, 1, 1), dOtvorena, "A"}}, 2, 2},
      {"all computed ended: the later end",
       {{1, "001", QDate(2019, 1, 1), QDate(2025, 6, 30), "A"}, {2, "003", QDate(2020, 1, 1), QDate(2025, 12, 31), "A"}},
       2, 0},
      {"ended the same day: kind code, then contract number",
       {{2, "003", QDate(2020, 1, 1), QDate(2025, 12, 31), "A"},
        {3, "001", QDate(2021, 1, 1), QDate(2025, 12, 31), "A"},
        {1, "001", QDate(2019, 1, 1), QDate(2025, 12, 31), "A"}},
       1, 0},
      {"none computed: by the later end, no end below every end",
       {{1, "001", QDate(2020, 1, 1), dOtvorena, "N"}, {2, "001", QDate(2019, 1, 1), QDate(2025, 12, 31), "N"}}, 2, 1},
      {"one line", {{5, "005", QDate(2026, 3, 1), QDate(2026, 1, 31), "N"}}, 5, 0},
      {"no line", {}, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sPripad);
    // The queries below filter by this employee's contracts record alone, so each case needs a
    // record of its own.
    const auto z = m.Zamestnanec(S("Z"));
    QStringList aOcakavane;
    for (const TRiadok& r : c.aRiadky) {
      m.Zmluva(z, r.nZmluva, S(r.sDruh), r.dZac, r.dKon);
      if (*r.sPocitat)
        m.MzdoveUdaje(z, r.nZmluva, S(r.sPocitat));
      aOcakavane << QString::number(r.nZmluva) + (r.nZmluva == c.nHlavna ? u'A' : u'N');
    }
    // A mark left on the wrong line goes.
    t.owner.Exec(S("UPDATE ksz.mzd_zmluvy_polozka SET hlavna = 'A' WHERE cislo_subjektu = :z"), {{S("z"), z.nZmluvy}});
    ASSERT_TRUE(TMZD_HlavnaZmluva::NastavHlavnuZmluvu(z.nZmluvy)) << t.Messages().toStdString();
    EXPECT_EQ(t.Messages(), QString());
    // Text order, matching zmluva::text in the query; lines given as 3 and 2 are expected as "2A
    // 3N".
    aOcakavane.sort();
    EXPECT_EQ(t.owner
                  .Value(S("SELECT coalesce(string_agg(zmluva || hlavna, ' ' ORDER BY zmluva::text), '') "
                           "FROM ksz.mzd_zmluvy_polozka WHERE cislo_subjektu = :z"),
                         {{S("z"), z.nZmluvy}})
                  .toString(),
              aOcakavane.join(u' '));
    // A NULL in either column would make the whole concatenation NULL, so a record without lines
    // must hold real zeros, read as "0/0".
    EXPECT_EQ(t.owner
                  .Value(S("SELECT hlavna || '/' || neukoncene FROM ksz.mzd_zmluvy_hlavicka WHERE cislo_subjektu = :z"),
                         {{S("z"), z.nZmluvy}})
                  .toString(),
              QStringLiteral("%1/%2").arg(c.nHlavna).arg(c.nNeukoncene));
  }
  EXPECT_EQ(t.owner.Value(S("SELECT count(*) FROM ksz.mzd_zmluvy_polozka WHERE cislo_subjektu = :z"), {{S("z"), iny.nZmluvy}})
                .toInt(),
            0);
}

// A marking that cannot be written reports the failure and writes nothing.
TEST(MZD_HlavnaZmluva, AFailureIsReported) {
  TClientSession t;
  TMzdyZamestnanci m(t, 3);
  const auto z = m.Zamestnanec(S("Z"));
  m.Zmluva(z, 1, S("001"), QDate(2020, 1, 1));
  // Marking the only contract would store 1 in the record, which this constraint rejects.
  t.AsOwner(S("ALTER TABLE ksz.mzd_zmluvy_hlavicka ADD CONSTRAINT bez_hlavnej CHECK (hlavna = 0)"));
  EXPECT_FALSE(TMZD_HlavnaZmluva::NastavHlavnuZmluvu(z.nZmluvy));
  EXPECT_TRUE(t.Messages().startsWith(S("Chyba pri nastavení hlavnej zmluvy !\r\rChybové hlásenie:\r"))) << t.Messages().toStdString();
  // The line must not keep a mark that its record could not take.
  EXPECT_EQ(t.owner.Value(S("SELECT hlavna FROM ksz.mzd_zmluvy_polozka WHERE cislo_subjektu = :z"), {{S("z"), z.nZmluvy}})
                .toString(),
            S("N"));
}
