// The annual payroll sheet of 2026 for 1 000 employees, computed into its temporary
// table, without earlier payroll years and then with five earlier years of computed
// months: each employee with his main contract and its wage data, twelve computed
// months and their contract results, an income line and a deduction line a month.
// For each run the build time, its round trips and statements (per employee: goal at
// most 10, the same in both), the ratio of the two times (goal: with the years
// within 1.3x of without), the 1 000 sheets' time (goal within 60 s) and the ratio
// to one set-based INSERT ... SELECT of as many rows (no goal).
//   bench_mzdovy_list [employees]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchTrips.h"
#include "reports/payroll/REP_MZDMzdovyListForm.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_DataSet.h"

#include <QElapsedTimer>
#include <cstdio>

namespace {

// Prepares 2026 and n employees. The temporary table b_zam holds their numbers and Mesacne reads
// it, so this must run before any Rok and on the same connection, because a temporary table is
// visible only to the session that created it. The ON CONFLICT clauses let rows that are already
// there stand.
void Zamestnanci(TBenchSession& s, int n) {
  s.owner.ExecScript(QStringLiteral(
      "INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N') ON CONFLICT DO NOTHING;"
      "INSERT INTO ksz.lokal_param (rok) VALUES (2026) ON CONFLICT DO NOTHING;"
      "UPDATE ksz.lokal_param SET mzdy_mesiac = '13' WHERE rok = 2026;"
      "INSERT INTO ksz.mzd_konfig_modul (rok, tyz_uvazok) VALUES (2026, 40) ON CONFLICT (rok) DO NOTHING;"));
  s.owner.Exec(QStringLiteral(
                   "CREATE TEMPORARY TABLE b_zam AS WITH p AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, "
                   "vytvoril, zmenil) SELECT 902, 2021, 'Z' || lpad(g::text, 6, '0'), 'Zamestnanec ' || g, 0, 0 "
                   "FROM generate_series(1, :n) g RETURNING cislo_subjektu) SELECT * FROM p"),
               {{QStringLiteral("n"), n}});
  // Each record needs its register row first, whose generated number becomes its key. RETURNING
  // can give back only columns of the inserted row, so the employee's number travels in refer and
  // is cast back to integer as p.
  s.owner.ExecScript(QStringLiteral(
      "INSERT INTO ksz.mzd_zakladne_udaje (cislo_subjektu, priezvisko, rodne_cislo) SELECT cislo_subjektu, 'Z', "
      "'8001011234' FROM b_zam;"
      "WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 924, 2021, "
      "  cislo_subjektu, 'Zmluvy', 0, 0 FROM b_zam RETURNING cislo_subjektu, CAST(refer AS integer) AS p), "
      "hh AS (INSERT INTO ksz.mzd_zmluvy_hlavicka (cislo_subjektu, pracovnik, neukoncene, hlavna) SELECT cislo_subjektu, "
      "  p, 0, 0 FROM h RETURNING cislo_subjektu) "
      "INSERT INTO ksz.mzd_zmluvy_polozka (cislo_subjektu, riadok, zmluva, hlavna, zac_ppv, uvazok) SELECT "
      "  cislo_subjektu, 1, 1, 'A', DATE '2020-01-01', 40 FROM hh;"
      "WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 922, 2021, "
      "  cislo_subjektu, 'Mzdové údaje', 0, 0 FROM b_zam RETURNING cislo_subjektu, CAST(refer AS integer) AS p), "
      "hh AS (INSERT INTO ksz.mzd_mzdove_udaje_hlavicka (cislo_subjektu, pracovnik) SELECT cislo_subjektu, p FROM h "
      "  RETURNING cislo_subjektu) "
      "INSERT INTO ksz.mzd_mzdove_udaje_polozka (cislo_subjektu, riadok, zmluva, pocitat_mzdu, mesacna_mzda) SELECT "
      "  cislo_subjektu, 1, 1, 'A', 1500 FROM hh;"));
}

// Twelve records a year of every employee in folder nZlozka: their register rows of
// year nRok as h (refer "employee/month"), then sZapis over them.
void Mesacne(TBenchSession& s, int nRok, int nZlozka, const char* sNazov, const char* sZapis) {
  // For employee 17 and month 3 the refer is "17/3", and split_part takes it apart again into p =
  // 17 and m = 3. The text ends inside an open WITH list: sZapis either starts with its INSERT or
  // continues the list with ", hh AS (...)", as the records with header and line do.
  s.owner.Exec(QStringLiteral("WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT "
                              ":zlozka, :rok, z.cislo_subjektu || '/' || m, :nazov, 0, 0 FROM b_zam z, "
                              "generate_series(1, 12) m RETURNING cislo_subjektu, "
                              "CAST(split_part(refer, '/', 1) AS integer) AS p, "
                              "CAST(split_part(refer, '/', 2) AS integer) AS m) ") +
                   QString::fromUtf8(sZapis),
               {{QStringLiteral("zlozka"), nZlozka}, {QStringLiteral("rok"), nRok},
                {QStringLiteral("nazov"), QString::fromUtf8(sNazov)}});
}

// Twelve computed months of year nRok for every employee, with an income line and a
// deduction line a month.
void Rok(TBenchSession& s, int nRok) {
  // The amounts agree with each other: 1500 gross less 201 and 120 leaves 1179.
  Mesacne(s, nRok, 931, "Výpočet",
          "INSERT INTO ksz.mzd_vypocet (cislo_subjektu, mesiac, pracovnik, zmluva, mzda_z, mzda_p, brutto_d, fondy_d, "
          "dan, plat, d_p, d_pk) SELECT cislo_subjektu, m, p, 1, 1500, 1500, 1500, 201, 120, 1179, 2, 3 FROM h");
  Mesacne(s, nRok, 930, "Úväzok",
          "INSERT INTO ksz.mzd_uvazok (cislo_subjektu, mesiac, pracovnik, zmluva, hlavna, uvazok, d_odp, h_odp, "
          "rozsahsp, zakfond_nem, fond_nem, mesacna_mzda) SELECT cislo_subjektu, m, p, 1, 'A', 40, 20, 160, '1111', "
          "1500, 21, 1500 FROM h");
  // The line's key is the header's, so hh inserts the header and hands its number on. ORDER BY
  // with LIMIT 1 keeps the wage-type subquery to a single row even if '110' occurs in both
  // folders; a scalar subquery returning two rows would fail the statement.
  Mesacne(s, nRok, 925, "Hrubé mzdy",
          ", hh AS (INSERT INTO ksz.mzd_prijem_hlavicka (cislo_subjektu, pracovnik, zmluva, mesiac, stale) SELECT "
          "cislo_subjektu, p, 1, m, 'N' FROM h RETURNING cislo_subjektu) "
          "INSERT INTO ksz.mzd_prijem_polozka (cislo_subjektu, riadok, dm, dni, suma) SELECT cislo_subjektu, 1, "
          "(SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka IN (905, 906) AND rtrim(refer) = '110' ORDER BY 1 "
          "LIMIT 1), 20, 1500 FROM hh");
  // Here the subquery has no LIMIT, so it relies on folder 908 holding at most one '401'.
  Mesacne(s, nRok, 933, "Zrážky",
          ", hh AS (INSERT INTO ksz.mzd_zrazky_hlavicka (cislo_subjektu, pracovnik, mesiac, stale) SELECT "
          "cislo_subjektu, p, m, 'N' FROM h RETURNING cislo_subjektu) "
          "INSERT INTO ksz.mzd_zrazky_polozka (cislo_subjektu, riadok, dm, suma) SELECT cislo_subjektu, 1, "
          "(SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 908 AND refer = '401'), 20 FROM hh");
  // Refreshes the planner's statistics after each bulk load; otherwise the measured queries could
  // be planned from estimates made before these rows existed.
  s.owner.ExecScript(QStringLiteral("ANALYZE ksz.subjekty; ANALYZE ksz.mzd_vypocet; ANALYZE ksz.mzd_uvazok; "
                                    "ANALYZE ksz.mzd_prijem_hlavicka; ANALYZE ksz.mzd_prijem_polozka; "
                                    "ANALYZE ksz.mzd_zrazky_hlavicka; ANALYZE ksz.mzd_zrazky_polozka"));
}

// The figures of one build. Beh fills them by position, so the order of the fields matters.
struct TBeh {
  double nMs = 0;
  qint64 nTrips = 0, nPrikazy = 0;
  int nRiadky = 0;
};

// Builds the sheets once on a fresh form and measures only Vypocitaj: the clock starts after
// FormCreate and FInit. A refused FInit or a wrong number of sheets throws, which ends the whole
// benchmark in main.
TBeh Beh(TSYS_Connection& work, int n) {
  TREP_MZDMzdovyListForm d;
  d.FormCreate();
  if (!d.FInit(902, 902))
    throw EKolmar(QStringLiteral("FInit refused"));
  TBenchTrips trips(work);
  QElapsedTimer cas;
  cas.start();
  d.Vypocitaj();
  // The figures are taken before the checks below, whose count query runs on the same connection.
  // Braced initializers are evaluated left to right, so the time is read first.
  TBeh b{Ms(cas), trips.Trips(), trips.Statements(), 0};
  // One record per employee is expected; with any other number the per-employee figures would
  // describe different work.
  if (d.qData->RecordCount() != n)
    throw EKolmar(QStringLiteral("%1 sheets instead of %2").arg(d.qData->RecordCount()).arg(n));
  // Must be asked on the working connection, since another session cannot see its temporary table.
  b.nRiadky = work.Value(QStringLiteral("SELECT count(*) FROM mzd_mzdovy_list")).toInt();
  d.Zahod();
  return b;
}

void Vypis(const char* sCo, const TBeh& b, int n) {
  std::printf("  %s: %.0f ms, %lld round trips (%.2f per employee, goal at most 10), %lld statements, %d grid rows\n",
              sCo, b.nMs, b.nTrips, double(b.nTrips) / n, b.nPrikazy, b.nRiadky);
}

} // namespace

// Measures one build with only 2026 loaded, adds the earlier years to the same database and
// measures again, so the employees and their 2026 data are the same in both. Each state is built
// once, without a median.
int main(int argc, char** argv) {
  TBenchApp app(argc, argv);
  // Text that is not a number, zero and negative values all become 1, so the divisions by n are
  // never by zero.
  const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
  try {
    TBenchSession s;
    SYS_Global->SetCurDate(QDate(2026, 12, 31));
    Zamestnanci(s, n);
    Rok(s, 2026);
    TSYS_Connection& work = SYS_ConnectionForm->SQLConnect;
    std::printf("annual payroll sheet 2026, %d employees\n", n);
    const TBeh bez = Beh(work, n);
    Vypis("without earlier years", bez, n);
    // Each year adds 12 register rows per employee in four folders: for 1 000 employees 48 000 a
    // year and 240 000 over the five.
    for (int nRok = 2021; nRok <= 2025; ++nRok)
      Rok(s, nRok);
    const TBeh s5 = Beh(work, n);
    Vypis("with five earlier years", s5, n);
    // The 60 s limit scales with the number of employees: for 100 it is 60000 * 100 / 1000 = 6000
    // ms.
    std::printf("  with the years / without: %.2f (goal at most 1.3); 1 000 sheets within 60 s: %s\n",
                bez.nMs > 0 ? s5.nMs / bez.nMs : 0.0, s5.nMs <= 60000.0 * n / 1000 ? "yes" : "no");
    // This time covers both creating the table and filling it.
    QElapsedTimer cas;
    cas.start();
    // WHERE false creates the table empty, taking only the column types from the query.
    work.ExecScript(QStringLiteral(
        "CREATE TEMP TABLE b_list AS SELECT v.pracovnik, g AS riadok, 'text'::varchar(60) AS text, "
        "CAST(v.mzda_p AS varchar(15)) AS m1 FROM ksz.mzd_vypocet v JOIN ksz.subjekty sv ON sv.cislo_subjektu = "
        "v.cislo_subjektu AND sv.rok = 2026 CROSS JOIN generate_series(1, 1) g WHERE false;"));
    // 2026 has 12 * n computed months, and each is repeated g times to approach the sheet's row
    // count. The integer division rounds down: 30 000 grid rows for 1 000 employees give g = 2, so
    // 24 000 rows. The outer max keeps at least one copy of each.
    work.Exec(QStringLiteral("INSERT INTO b_list SELECT v.pracovnik, g, 'text', CAST(v.mzda_p AS varchar(15)) "
                             "FROM ksz.mzd_vypocet v JOIN ksz.subjekty sv ON sv.cislo_subjektu = v.cislo_subjektu "
                             "AND sv.rok = 2026 CROSS JOIN generate_series(1, :g) g"),
              {{QStringLiteral("g"), std::max(1, s5.nRiadky / std::max(1, n * 12))}});
    const double nSada = Ms(cas);
    // The ratio is taken against the build with the five earlier years, not the first one.
    std::printf("  one set-based INSERT ... SELECT of as many rows: %.0f ms, ratio %.1f\n", nSada,
                nSada > 0 ? s5.nMs / nSada : 0.0);
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_mzdovy_list: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
