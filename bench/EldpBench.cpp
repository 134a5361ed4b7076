// The pension insurance record sheets: function 132 over one contract of 15 years
// (2011 to 2025, every month computed, two absences a year, one of them an
// interruption), and function 133's file of 500 sheets of ten lines each. Time and
// statements per year and per export, the median of three, each beside one
// set-based query of the same data.
//   bench_eldp [sheets]
// With $KOLMARX_BENCH_STOPA set, every statement of one more run of function 132 by
// round trip goes to the output.
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchTrips.h"
#include "payroll/pension_records/MZD_ExportELDP.h"
#include "payroll/pension_records/MZD_VytvorenieELDP.h"
#include "payroll/pension_records/MZD_ZmluvaText.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

#include <QElapsedTimer>
#include <cstdio>

namespace {

// The two years give the count of years for the heading and for the statements per year: 2025 -
// 2011 + 1 = 15. The SQL below writes the same years out by itself, in the contract's dates, in
// the series of months and in the BETWEEN of the set-based query, so a change of the span has to
// be made there too.
constexpr int nOd = 2011, nDo = 2025;

// One employee with a contract from 2011 to 2025, his computed months, a sickness
// in March and unpaid leave in October of every year; nHarkov sheets of ten lines.
const char* const sData = R"(
INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N') ON CONFLICT DO NOTHING;
INSERT INTO ksz.mzd_konfig_modul (rok) VALUES (2026) ON CONFLICT DO NOTHING;
INSERT INTO ksz.firma (rok, firma_nazov, ico) VALUES (2026, 'Alfa s.r.o.', '36123456') ON CONFLICT (rok) DO NOTHING;
WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  VALUES (902, 2011, 'Z00001', 'Zamestnanec', 0, 0) RETURNING cislo_subjektu)
INSERT INTO ksz.mzd_zakladne_udaje (cislo_subjektu, priezvisko, meno, rodne_cislo, datum_nar)
  SELECT cislo_subjektu, 'Zamestnanec', 'Ján', '7001011234', DATE '1970-01-01' FROM s;
CREATE TEMP TABLE p AS SELECT cislo_subjektu AS p FROM ksz.subjekty WHERE zlozka = 902 AND refer = 'Z00001';
WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, vytvoril, zmenil) VALUES (922, 2011, 'Z00001', 0, 0)
  RETURNING cislo_subjektu)
INSERT INTO ksz.mzd_mzdove_udaje_hlavicka (cislo_subjektu, pracovnik) SELECT cislo_subjektu, (SELECT p FROM p) FROM s;
WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, vytvoril, zmenil) VALUES (924, 2011, 'Z00001', 0, 0)
  RETURNING cislo_subjektu)
INSERT INTO ksz.mzd_zmluvy_hlavicka (cislo_subjektu, pracovnik, neukoncene, hlavna) SELECT cislo_subjektu, (SELECT p FROM p), 0, 0 FROM s;
INSERT INTO ksz.mzd_zmluvy_polozka (cislo_subjektu, riadok, zmluva, hlavna, zac_ppv, ukon_ppv, druh_ppv)
  SELECT cislo_subjektu, 1, 1, 'A', DATE '2011-01-01', DATE '2025-12-31',
         (SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 913 AND refer = '001') FROM ksz.mzd_zmluvy_hlavicka;
CREATE TEMP TABLE m AS SELECT r, mm FROM generate_series(2011, 2025) r, generate_series(1, 12) mm;
WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  SELECT 930, r, mm::text, 'u', 0, 0 FROM m RETURNING cislo_subjektu, rok, refer)
INSERT INTO ksz.mzd_uvazok (cislo_subjektu, mesiac, pracovnik, zmluva, druh_ppv, rozsahsp, zakfond_sta, d_kal)
  SELECT cislo_subjektu, refer::int, (SELECT p FROM p), 1, NULL, '1111111', 1000 + refer::int,
         extract(day FROM make_date(rok, refer::int, 1) + interval '1 month' - interval '1 day') FROM s;
WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  SELECT 931, r, mm::text, 'v', 0, 0 FROM m RETURNING cislo_subjektu, refer)
INSERT INTO ksz.mzd_vypocet (cislo_subjektu, mesiac, pracovnik, zmluva) SELECT cislo_subjektu, refer::int, (SELECT p FROM p), 1 FROM s;
WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  SELECT 909, r, mm::text, 'd', 0, 0 FROM m WHERE mm IN (3, 10) RETURNING cislo_subjektu, rok, refer)
INSERT INTO ksz.mzd_dnp_hlavicka (cislo_subjektu, pracovnik, mesiac) SELECT cislo_subjektu, (SELECT p FROM p), refer::int FROM s;
INSERT INTO ksz.mzd_dnp_polozka (cislo_subjektu, riadok, typ, datum_od, datum_do, dni_n, dni_v, dni_ost)
  SELECT h.cislo_subjektu, 1, CASE h.mesiac WHEN 3 THEN 1 ELSE 7 END, make_date(s.rok, h.mesiac, 5),
         make_date(s.rok, h.mesiac, 18), 3, 7, 0
    FROM ksz.mzd_dnp_hlavicka h JOIN ksz.subjekty s USING (cislo_subjektu);
CREATE TEMP TABLE e AS SELECT g AS i FROM generate_series(1, %1) g;
WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  SELECT 937, 2026, lpad(i::text, 6, '0'), 'ELDP', 0, 0 FROM e RETURNING cislo_subjektu)
INSERT INTO ksz.mzd_eldp_hlavicka (cislo_subjektu, pracovnik, zmluva, opravny, datum_odoslania, zam_icz, zam_ico,
    zam_nazov, zam_ulica, zam_or_cislo, zam_obec, zam_psc, zec_rc, zec_priezvisko, zec_meno, zec_datum_nar, zec_ulica,
    zec_or_cislo, zec_obec, zec_psc, zec_zac_ppv, kontakt_priezvisko, kontakt_meno, kontakt_email, kontakt_telefon)
  SELECT cislo_subjektu, (SELECT p FROM p), 1, 'N', DATE '2026-01-15', '1234567890', '36123456', 'Alfa & syn',
         'Hlavná', '1', 'Žilina', '01001', '7001011234', 'Zamestnanec', 'Ján', DATE '1970-01-01', 'Krátka', '2',
         'Martin', '03601', DATE '2011-01-01', 'Malá', 'Eva', 'a@b.sk', '0905' FROM s;
INSERT INTO ksz.mzd_eldp_polozka (cislo_subjektu, riadok, rok, znak, obdobie_od, obdobie_do, vz, vz_vyluc, dni_vyluc)
  SELECT h.cislo_subjektu, 50 + 20 * k, 2015 + k, 'A', make_date(2015 + k, 1, 1), make_date(2015 + k, 12, 31),
         12000.5 + k, 0, k FROM ksz.mzd_eldp_hlavicka h, generate_series(0, 9) k;
ANALYZE ksz.subjekty; ANALYZE ksz.mzd_uvazok; ANALYZE ksz.mzd_vypocet; ANALYZE ksz.mzd_dnp_hlavicka;
ANALYZE ksz.mzd_dnp_polozka; ANALYZE ksz.mzd_eldp_hlavicka; ANALYZE ksz.mzd_eldp_polozka;
)";

// What function 132 reads, asked at once: the contract's months and the absences of the years.
const char* const sJednaTvorba = R"(
SELECT s.rok, u.mesiac, u.zakfond_sta, u.d_kal, d.typ, d.datum_od, d.datum_do
  FROM ksz.mzd_uvazok u JOIN ksz.subjekty s ON s.cislo_subjektu = u.cislo_subjektu
  LEFT JOIN (SELECT sh.rok, p.typ, p.datum_od, p.datum_do FROM ksz.mzd_dnp_polozka p
             JOIN ksz.mzd_dnp_hlavicka h ON h.cislo_subjektu = p.cislo_subjektu
             JOIN ksz.subjekty sh ON sh.cislo_subjektu = h.cislo_subjektu WHERE h.pracovnik = :p) d
    ON d.rok = s.rok AND extract(month FROM d.datum_od) = u.mesiac
 WHERE u.pracovnik = :p AND u.zmluva = 1 AND s.rok BETWEEN 2011 AND 2025 ORDER BY s.rok, u.mesiac)";

// What function 133 reads, asked at once: every sheet with its lines.
const char* const sJedenExport = R"(
SELECT h.*, p.rok, p.znak, p.obdobie_od, p.obdobie_do, p.vz, p.vz_vyluc, p.dni_vyluc
  FROM ksz.mzd_eldp_hlavicka h LEFT JOIN ksz.mzd_eldp_polozka p ON p.cislo_subjektu = h.cislo_subjektu
 ORDER BY h.cislo_subjektu, p.riadok)";

} // namespace

// Fills the database, then runs four rounds. A round makes one record sheet by function 132, times
// the set-based query of its data, exports the script's sheets by function 133 and times the query
// beside that. The figures are printed after the last round, so a failed round prints none of
// them, just a message, and ends with exit code 1.
int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  // The script gives a sheet ten lines (k from 0 to 9), so the default of 500 sheets means 5,000
  // lines for function 133.
  const int nHarkov = argc > 1 ? std::atoi(argv[1]) : 500;
  try {
    std::printf("Pension record sheets: function 132 over %d years of one contract, function 133 of %d sheets\n",
                nDo - nOd + 1, nHarkov);
    TBenchSession s;
    // The sheet count replaces %1, the end of the series behind temporary table e. The months do
    // not depend on it: 15 years of 12 months are 180 rows each of mzd_uvazok and mzd_vypocet,
    // with 30 absences, in March and October. The ANALYZE statements at the script's end give the
    // planner the sizes of the filled tables before anything is timed.
    s.owner.ExecScript(QString::fromUtf8(sData).arg(nHarkov));
    // The working year is 2026, the one for which the script adds the closing, configuration and
    // company rows, and not the contract's last year.
    SYS_Global->sRok = QStringLiteral("2026");
    TSYS_Connection& c = s.module.SQLConnect;
    // Both conditions are needed: the script gives the folder Z00001 to the wage data (922) and to
    // the contracts record (924) as well, and only 902 is the employee.
    const int nPracovnik = c.Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 902 AND "
                                                  "refer = 'Z00001'"))
                               .toInt();
    // Function 132 takes the contract as a text, so the first one offered for the employee is
    // used; the script gives him a single contract line.
    const QString sZmluva = MZD_ZmluvaText::Texty(nPracovnik).value(0);
    QList<int> aHarky;
    // The list is read once, before the first round, so function 133 exports the script's sheets
    // alone and the same number in every round, whatever function 132 adds meanwhile.
    const TSYS_Result r = c.Exec(QStringLiteral("SELECT cislo_subjektu FROM ksz.mzd_eldp_hlavicka ORDER BY 1"));
    for (int i = 0; i < r.RowCount(); ++i)
      aHarky << int(r.AsInteger(i, 0));
    const TSYS_Params params{{QStringLiteral("p"), nPracovnik}};

    std::vector<double> aTvorba, aJednaTvorba, aExport, aJedenExport;
    // These counts, like nRiadkov, are overwritten in every round, so the printed ones come from
    // the last round and are no medians, unlike the times.
    qint64 nPrikazovTvorba = 0, nPrikazovExport = 0;
    int nRiadkov = 0;
    // Four rounds leave three times for the median, since the first is not recorded.
    for (int i = 0; i < 4; ++i) {
      // Clears what an earlier round may have left, so that the Failed() test below speaks of this
      // round.
      SYS_Error->Reset();
      TBenchTrips trips(c);
      QElapsedTimer t;
      t.start();
      const int nHarok = TMZD_VytvorenieELDP::Vytvor(nPracovnik, sZmluva, QDate(2026, 1, 15));
      const double nTvorba = Ms(t);
      // Read before the next query on the same connection; otherwise the count of the sheet's
      // lines would be added to function 132's statements.
      nPrikazovTvorba = trips.WithoutSavepoints();
      nRiadkov = c.Value(QStringLiteral("SELECT count(*) FROM ksz.mzd_eldp_polozka WHERE cislo_subjektu = :n"),
                         {{QStringLiteral("n"), nHarok}})
                     .toInt();
      // Starts the clock again so that the counting query above stays out of the set-based query's
      // time.
      t.restart();
      c.Exec(QString::fromUtf8(sJednaTvorba), params);
      const double nJedna = Ms(t);
      // Drops the counting query and the set-based query from the count, which leaves function
      // 133's statements alone in nPrikazovExport.
      trips.Reset();
      t.restart();
      const QStringList aRiadky = TMZD_ExportELDP::Riadky(QStringLiteral("http://socpoist.sk/xsd/eldpzec"), aHarky);
      const double nExport = Ms(t);
      nPrikazovExport = trips.WithoutSavepoints();
      t.restart();
      c.Exec(QString::fromUtf8(sJedenExport));
      const double nJeden = Ms(t);
      // A quick failure would look like a good time, so a round has to show its result: no error,
      // a sheet number other than 0 and at least 30 lines of the file per sheet, which is 15,000
      // for 500 sheets. The test comes before the first round is passed over, so that round can
      // fail the run too.
      if (SYS_Error->Failed() || nHarok == 0 || aRiadky.size() < 30 * nHarkov) {
        std::fprintf(stderr, "bench_eldp: the run failed (%d lines of the sheet, %lld lines of the file)\n", nRiadkov,
                     qlonglong(aRiadky.size()));
        return 1;
      }
      if (i == 0) // the first run reads the pages into the cache
        continue;
      // Reached only by a round that passed the test, and all four times are added together, so
      // the lists stay of equal length.
      aTvorba.push_back(nTvorba);
      aJednaTvorba.push_back(nJedna);
      aExport.push_back(nExport);
      aJedenExport.push_back(nJeden);
    }
    // It is enough that the variable is set; its value is not looked at. The extra run comes after
    // the measured rounds, so following its statements costs their times nothing.
    if (qEnvironmentVariableIsSet("KOLMARX_BENCH_STOPA")) {
      // Where function 132 spends its round trips: every statement of one more run.
      QStringList aRiadky;
      {
        // The trace writes into aRiadky, which is declared outside the block so that it outlives
        // the trace. The block ends the trace before the lines are printed.
        const TBenchStopa stopa(c, aRiadky);
        TMZD_VytvorenieELDP::Vytvor(nPracovnik, sZmluva, QDate(2026, 1, 15));
      }
      for (const QString& sRiadok : aRiadky)
        std::printf("    %s\n", qPrintable(sRiadok));
    }
    const int nRokov = nDo - nOd + 1;
    // The cast keeps the fraction that a whole-number division would lose: 40 statements over 15
    // years print as 2.67, not 2.
    std::printf("  function 132 (%d lines)          %8.1f ms (median of 3), %lld statements (%.2f per year)\n", nRiadkov,
                Median(aTvorba), nPrikazovTvorba, double(nPrikazovTvorba) / nRokov);
    // The factor in brackets is the function's median over its query's median: 30 ms beside 10 ms
    // prints 3.0 x.
    std::printf("  one query of its data            %8.1f ms (%.1f x)\n", Median(aJednaTvorba),
                Median(aTvorba) / Median(aJednaTvorba));
    // The statements here are those of the whole export and are not divided by the sheets, so a
    // count that grows with the argument shows a query asked sheet by sheet.
    std::printf("  function 133 (%d sheets)        %8.1f ms (median of 3), %lld statements per export\n", nHarkov,
                Median(aExport), nPrikazovExport);
    std::printf("  one query of its data            %8.1f ms (%.1f x)\n", Median(aJedenExport),
                Median(aExport) / Median(aJedenExport));
    return 0;
  } catch (const EKolmar& e) {
    // A failure thrown while the session starts, the script runs or a query is asked ends here,
    // with its text on the error output and exit code 1.
    std::fprintf(stderr, "bench_eldp: %s\n", qPrintable(e.Text()));
    return 1;
  }
}
