// The employee certificates' data: the wage certificate of December 2025 for n
// employees (1 000 unless told), each with his main contract, its wage data and two
// computed rows and two contract results of the month; and the employment-record
// certificate of one employee with 500 absence lines in the year his contract ends
// and the one before. For each the statements of one print (goals: at most 2 and 3,
// whatever the count) and its time, the median of three, beside one set-based query
// of the same sums or lines (goal: within 3x).
//   bench_potvrdenia [employees]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchTrips.h"
#include "reports/payroll/REP_MZDParamForm.h"
#include "reports/payroll/REP_MZDPotMzdaForm.h"
#include "reports/payroll/REP_MZDZapListForm.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/datasets/SYS_DataSet.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The literals hold Slovak letters, as in 'Dlhá' or 'Mzdové údaje', so they have to be read as
// UTF-8 before they go to the server.
QString S(const char* s) { return QString::fromUtf8(s); }

// n employees of 2025 after the December closing, each with his main contract and
// its wage data (pay computed), two computed rows and two contract results of
// December; the first with 500 absences of types 1 to 5 in 2024 and 2025.
const char* const sData = R"(
INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2025, 'N') ON CONFLICT DO NOTHING;
INSERT INTO ksz.lokal_param (rok, mzdy_mesiac) VALUES (2025, '13') ON CONFLICT (rok) DO UPDATE SET mzdy_mesiac = '13';
INSERT INTO ksz.mzd_konfig_modul (rok, tyz_uvazok) VALUES (2025, 40) ON CONFLICT (rok) DO NOTHING;
INSERT INTO ksz.firma (rok, firma_nazov, ico) VALUES (2025, 'Alfa s.r.o.', '36123456') ON CONFLICT (rok) DO NOTHING;
CREATE TEMP TABLE b_zam AS WITH p AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  SELECT 902, 2025, 'Z' || lpad(g::text, 6, '0'), 'Zamestnanec ' || g, 0, 0 FROM generate_series(1, %1) g
  RETURNING cislo_subjektu) SELECT cislo_subjektu AS p FROM p;
INSERT INTO ksz.mzd_zakladne_udaje (cislo_subjektu, priezvisko, rodne_cislo, datum_nar, ulica, obec, psc)
  SELECT p, 'Z', '8001011234', DATE '1980-01-01', 'Dlhá', 'Nitra', '94901' FROM b_zam;
WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  SELECT 924, 2025, p, 'Zmluvy', 0, 0 FROM b_zam RETURNING cislo_subjektu, CAST(refer AS integer) AS p),
hh AS (INSERT INTO ksz.mzd_zmluvy_hlavicka (cislo_subjektu, pracovnik, neukoncene, hlavna)
  SELECT cislo_subjektu, p, 0, 0 FROM h RETURNING cislo_subjektu)
INSERT INTO ksz.mzd_zmluvy_polozka (cislo_subjektu, riadok, zmluva, hlavna, zac_ppv, ukon_ppv, druh_ppv)
  SELECT cislo_subjektu, 1, 1, 'A', DATE '2015-03-15', DATE '2025-06-30',
         (SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 913 AND refer = '001') FROM hh;
WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  SELECT 922, 2025, p, 'Mzdové údaje', 0, 0 FROM b_zam RETURNING cislo_subjektu, CAST(refer AS integer) AS p),
hh AS (INSERT INTO ksz.mzd_mzdove_udaje_hlavicka (cislo_subjektu, pracovnik) SELECT cislo_subjektu, p FROM h
  RETURNING cislo_subjektu)
INSERT INTO ksz.mzd_mzdove_udaje_polozka (cislo_subjektu, riadok, zmluva, pocitat_mzdu) SELECT cislo_subjektu, 1, 1, 'A' FROM hh;
WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  SELECT 931, 2025, z.p || '/' || k, 'v', 0, 0 FROM b_zam z, generate_series(1, 2) k
  RETURNING cislo_subjektu, CAST(split_part(refer, '/', 1) AS integer) AS p)
INSERT INTO ksz.mzd_vypocet (cislo_subjektu, mesiac, pracovnik, zmluva, mzda_p, fond_zdr, fond_nem, dan, zvldan, bondan, s_o)
  SELECT cislo_subjektu, 12, p, 1, 1500, 60, 21, 100, 5, 50, 10 FROM h;
WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  SELECT 930, 2025, z.p || '/' || k, 'u', 0, 0 FROM b_zam z, generate_series(1, 2) k
  RETURNING cislo_subjektu, CAST(split_part(refer, '/', 1) AS integer) AS p)
INSERT INTO ksz.mzd_uvazok (cislo_subjektu, mesiac, pracovnik, zmluva, hlavna, h_odp)
  SELECT cislo_subjektu, 12, p, 1, 'A', 80 FROM h;
CREATE TEMP TABLE b_prvy AS SELECT min(p) AS p FROM b_zam;
WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil)
  SELECT 909, r, m::text, 'd', 0, 0 FROM generate_series(2024, 2025) r, generate_series(1, 12) m
  RETURNING cislo_subjektu, rok, CAST(refer AS integer) AS m),
hh AS (INSERT INTO ksz.mzd_dnp_hlavicka (cislo_subjektu, pracovnik, mesiac)
  SELECT cislo_subjektu, (SELECT p FROM b_prvy), m FROM h RETURNING cislo_subjektu, mesiac)
INSERT INTO ksz.mzd_dnp_polozka (cislo_subjektu, riadok, typ, datum_od, datum_do)
  SELECT hh.cislo_subjektu, g, 1 + g % 5, make_date(h.rok, h.m, 1) + g - 1, make_date(h.rok, h.m, 1) + g - 1
    FROM hh JOIN h USING (cislo_subjektu) CROSS JOIN generate_series(1, 21) g
   WHERE (h.rok - 2024) * 12 + h.m <= 24 AND ((h.rok - 2024) * 12 + h.m - 1) * 21 + g <= 500;
ANALYZE ksz.subjekty; ANALYZE ksz.mzd_vypocet; ANALYZE ksz.mzd_uvazok; ANALYZE ksz.mzd_dnp_hlavicka;
ANALYZE ksz.mzd_dnp_polozka;
)";

// The set-based queries of the same sums and lines.
const char* const sSadaMzda =
    "SELECT v.pracovnik, sum(v.mzda_p), sum(v.fond_zdr + v.fond_nem), sum(v.dan + v.zvldan), sum(v.bondan), "
    "sum(v.s_o), (SELECT sum(u.h_odp) FROM ksz.mzd_uvazok u WHERE u.pracovnik = v.pracovnik AND u.mesiac = 12) "
    "FROM ksz.mzd_vypocet v JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu "
    "WHERE s.rok = 2025 AND v.mesiac = 12 GROUP BY v.pracovnik";
// Takes the employee with the smallest number, the one to whom the script gives the absences. The
// type of a line is 1 + g % 5, so types 1, 3 and 4 make up 12 of a month's 21 lines. The 500 lines
// fill 23 months (483) and 17 lines of the last, which holds 10 of these types: 23 * 12 + 10 = 286
// rows.
const char* const sSadaZapList =
    "SELECT dp.datum_od, dp.datum_do FROM ksz.mzd_dnp_polozka dp JOIN ksz.mzd_dnp_hlavicka dh "
    "ON dh.cislo_subjektu = dp.cislo_subjektu JOIN ksz.subjekty s ON s.cislo_subjektu = dh.cislo_subjektu "
    "WHERE dh.pracovnik = (SELECT min(cislo_subjektu) FROM ksz.mzd_zakladne_udaje) AND dp.typ IN (1, 3, 4) "
    "ORDER BY 1, 2";

// The median of three runs of f, in milliseconds.
double MedianBehov(const std::function<void()>& f) {
  // No run is set apart for warming the cache; a slow first run goes to the end of the sorted list
  // instead. Times of 9, 4 and 5 ms sort to 4, 5, 9 and give 5. Because f runs three times, it has
  // to be repeatable, and what it stores outside itself is left from the third run.
  std::vector<double> a;
  for (int i = 0; i < 3; ++i) {
    QElapsedTimer cas;
    cas.start();
    f();
    a.push_back(Ms(cas));
  }
  std::sort(a.begin(), a.end());
  // The middle of exactly three times; another number of runs above needs another index here.
  return a[1];
}

// Prints the goals beside the figures without enforcing them: a missed goal does not change the
// exit code. nGoal is the limit of statements, while the limit of 3 for the ratio is fixed in the
// text. A set-based time of zero prints the ratio 0.00 instead of dividing by it.
void Vypis(const char* sCo, qint64 nPrikazy, int nGoal, double nMs, double nSada) {
  std::printf("  %s: %lld statements (goal at most %d), %.1f ms, set-based %.1f ms, ratio %.2f (goal at most 3)\n", sCo,
              nPrikazy, nGoal, nMs, nSada, nSada > 0 ? nMs / nSada : 0.0);
}

} // namespace

int main(int argc, char** argv) {
  // Qt widgets need an application object first, so this stands before the session and the forms.
  TBenchApp app(argc, argv);
  // An argument that is no number reads as 0, and 0 or less is raised to 1, so there is at least
  // one employee to certify.
  const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
  try {
    TBenchSession s;
    // Year and date are set before the forms are created, and they match the script's data: rows
    // of December 2025 and a current date on its last day.
    SYS_Global->sRok = S("2025");
    SYS_Global->SetCurDate(QDate(2025, 12, 31));
    // Only the %1 of the employees' series is replaced; the % 5 of the absence types has a space
    // after the sign and stays as it is. For 1,000 employees this writes 2,000 computed rows and
    // 2,000 contract results.
    s.owner.ExecScript(S(sData).arg(n));
    // The statements are counted on this connection, while the set-based queries beside them are
    // given to s.owner.
    TSYS_Connection& work = SYS_ConnectionForm->SQLConnect;
    std::printf("employee certificates of 2025, %d employees\n", n);

    TREP_MZDPotMzdaForm mzda;
    mzda.FormCreate();
    if (!mzda.FInit(902, 902))
      throw EKolmar(S("FInit refused"));
    // With this choice the form should give one row for each of the n employees, which the test of
    // nRiadky below requires.
    mzda.rbtVsetky->setChecked(true);
    TBenchTrips trips(work);
    int nRiadky = 0;
    // The counter starts anew in every run, so what is read afterwards belongs to one print and
    // not to three. Counting the rows and releasing the dataset are part of the time.
    const double nMzda = MedianBehov([&] {
      trips.Reset();
      const auto q = mzda.Riadky();
      nRiadky = q->RecordCount();
    });
    // Certificates missing or doubled would make the time and the sums beside it incomparable, so
    // the run stops before a figure is printed.
    if (nRiadky != n)
      throw EKolmar(S("%1 certificates instead of %2").arg(nRiadky).arg(n));
    const qint64 nMzdaPrikazy = trips.Statements();
    Vypis("wage certificates", nMzdaPrikazy, 2, nMzda, MedianBehov([&] { s.owner.Exec(S(sSadaMzda)); }));

    TREP_MZDZapListForm zap;
    zap.FormCreate();
    // Set before FInit, and chosen as in sSadaZapList, so that form and query work on the same
    // employee, the one with the 500 absences.
    zap.nSubjektAkt = work.Value(S("SELECT min(cislo_subjektu) FROM ksz.mzd_zakladne_udaje")).toInt();
    // An empty list of contracts counts as a refusal too, since there would be no contract to
    // print the certificate for.
    if (!zap.FInit(902, 902) || zap.cmbZmluva->count() == 0)
      throw EKolmar(S("FInit refused"));
    const double nZap = MedianBehov([&] {
      trips.Reset();
      zap.Napln();
    });
    // Taken before the dataset below is opened, so that its three runs cannot enter the form's
    // count.
    const qint64 nZapPrikazy = trips.Statements();
    // The same query opened as a dataset shows how much of the form's time goes to fetching the
    // lines and how much to joining them into periods. It is information only and has no goal.
    std::printf("  employment record: %d joined periods of the window; the absences alone as a dataset %.1f ms\n",
                zap.tblPN.RecordCount(), MedianBehov([&] { TREP_MZDParamForm::Otvor(S(sSadaZapList), {}); }));
    // The goal of 3 statements holds whatever the number of absence lines; a query per line would
    // show here at once as hundreds.
    Vypis("employment record, 500 absence lines", nZapPrikazy, 3, nZap,
          MedianBehov([&] { s.owner.Exec(S(sSadaZapList)); }));
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_potvrdenia: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
