// The payroll computation (function 67's engine) of May of a working year: 2026 over
// 1 000 employees, and 2024 (the engine of 2023 to 2025) over 100 and over 1 000;
// half of them with an agreement beside the main contract, 8 income lines each,
// every fourth with a sick-leave line, 0 to 3 children claiming the tax bonus, a
// monthly deduction each and a standing one every fifth, a third of them paid by
// bank (the pay of every seventh does not cover its deductions): computing all of them, then only 100 whose
// inputs changed (where there are more than 100); 2026 once in a database holding
// nothing else and once in one holding five computed years (2021-2025: their inputs,
// contract results and computed pay), 2024 in one holding nothing else.
// Each: the time per employee, the round trips of the working connection per
// employee computed (goal at most 10, the same in both databases and at both sizes), its statements
// per income line (goal at most 25) and, where the server keeps pg_stat_statements,
// the statements the server executed per income line; the larger database's time
// against the empty one's (goal at most 1.3); beside it set-based statements
// summing the same income lines into each contract's components, no goal, and
// writing the employees' computed pay and log rows from the contract results (goal
// for 2024: the run within 3 times of it); the peak memory of the process. A fifth
// of the employees' agreements are paid with irregular income: the
// computation apportions their income into records of irregular incomes (class 935),
// which the five computed years hold too (one record a month and agreement); the
// records and lines it wrote are printed. Median of three runs (default); with
// $KOLMARX_BENCH_STOPA set, each run's statements by trip go to stderr.
//   bench_vypocet_miezd [runs]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchTrips.h"
#include "payroll/engine/MZD_VypocetMiezd2023.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>
#include <optional>
#include <sys/resource.h>
#include <vector>

namespace {

constexpr int nZmenenych = 100, nMaj = 5;

// One measured computation: its working year, the engine computing that year, how
// many employees, and whether five computed years before it fill the database.
struct TPripad {
  int nRok;
  std::function<void(const TMZD_VypocetMiezd2026::TParametre&)> fVypocitaj;
  int nZamestnancov;
  bool bRoky;
};

const auto fVypocet2026 = [](const TMZD_VypocetMiezd2026::TParametre& p) { TMZD_VypocetMiezd2026().Vypocitaj(p); };
const auto fVypocet2023 = [](const TMZD_VypocetMiezd2026::TParametre& p) { TMZD_VypocetMiezd2023().Vypocitaj(p); };

struct TSession : TBenchSession {
  explicit TSession(const TPripad& c)
      : nRok(c.nRok), nZamestnancov(c.nZamestnancov), nRiadkov(8 * c.nZamestnancov),
        nNepravidelnych(c.nZamestnancov / 5) {
    SYS_Global->sRok = QString::number(nRok);
    SYS_Global->SetCurDate(QDate(nRok, nMaj, 20));
    const TSYS_Params p{{QStringLiteral("rok"), nRok}};
    owner.Exec(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (:rok, 'N') ON CONFLICT DO NOTHING"), p);
    owner.Exec(QStringLiteral("INSERT INTO ksz.lokal_param (rok) VALUES (:rok) ON CONFLICT DO NOTHING"), p);
    owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET mzdy_mesiac = '5' WHERE rok = :rok"), p);
    // With the year's subsistence minimum, as a firm's configuration has it: without
    // it every employee's tax base counts as high and is warned of.
    owner.Exec(QStringLiteral("INSERT INTO ksz.mzd_konfig_modul (rok, tyz_uvazok, ziv_minimum) VALUES (:rok, 40, (SELECT "
                              "CAST(hodnota AS numeric) FROM ksz.mzd_zakonne_hodnoty WHERE rok = :rok AND kod = "
                              "'konfig.ziv_minimum')) ON CONFLICT (rok) DO UPDATE SET tyz_uvazok = 40, ziv_minimum = "
                              "EXCLUDED.ziv_minimum"),
               p);
    if (!VyplnKalend(QString::number(nRok)))
      throw EKolmar(QStringLiteral("calendar failed"));
  }
  const int nRok, nZamestnancov, nRiadkov, nNepravidelnych;
  // The employees (register year 2021), their contracts, wage data and children.
  void Zamestnanci() {
    owner.ExecScript(QStringLiteral(
        "CREATE TEMPORARY TABLE b_zam AS WITH p AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
        "  SELECT 902, 2021, 'Z' || lpad(g::text, 6, '0'), 'Zamestnanec ' || g, 0, 0 FROM generate_series(1, %1) g "
        "  RETURNING cislo_subjektu, CAST(substr(refer, 2) AS integer) AS n) SELECT * FROM p;"
        "INSERT INTO ksz.mzd_zakladne_udaje (cislo_subjektu, priezvisko, mz_vyp) SELECT cislo_subjektu, 'Z', 'N' FROM b_zam;"
        "CREATE TEMPORARY TABLE b_zml AS SELECT z.cislo_subjektu AS pracovnik, z.n, g AS zmluva FROM b_zam z, "
        "  generate_series(1, 2) g WHERE g = 1 OR z.n % 2 = 0;"
        "WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 924, 2021, 'U' || "
        "  cislo_subjektu, 'Zmluvy', 0, 0 FROM b_zam RETURNING cislo_subjektu, CAST(substr(refer, 2) AS integer) AS p) "
        "INSERT INTO ksz.mzd_zmluvy_hlavicka (cislo_subjektu, pracovnik, neukoncene, hlavna) SELECT cislo_subjektu, p, 1, 1 FROM h;"
        "INSERT INTO ksz.mzd_zmluvy_polozka (cislo_subjektu, riadok, zmluva, hlavna, zac_ppv, uvazok, druh_ppv, dlho_nezam) "
        "  SELECT zh.cislo_subjektu, k.zmluva, k.zmluva, CASE k.zmluva WHEN 1 THEN 'A' ELSE 'N' END, DATE '2020-01-01', "
        "  CASE k.zmluva WHEN 1 THEN 40 ELSE 0 END, (SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 913 AND "
        "  rtrim(refer) = CASE k.zmluva WHEN 1 THEN '001' ELSE '004' END ORDER BY cislo_subjektu LIMIT 1), 'N' "
        "  FROM b_zml k JOIN ksz.mzd_zmluvy_hlavicka zh ON zh.pracovnik = k.pracovnik;"
        "WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 922, 2021, 'M' || "
        "  cislo_subjektu, 'Mzdové údaje', 0, 0 FROM b_zam RETURNING cislo_subjektu, CAST(substr(refer, 2) AS integer) AS p) "
        "INSERT INTO ksz.mzd_mzdove_udaje_hlavicka (cislo_subjektu, pracovnik, zdr_poist, sposob_vypl) SELECT "
        "  h.cislo_subjektu, h.p, 1, (SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 917 AND refer = CASE WHEN "
        "  z.n % 3 = 0 THEN '002' ELSE '001' END) FROM h JOIN b_zam z ON z.cislo_subjektu = h.p;"
        "INSERT INTO ksz.mzd_mzdove_udaje_polozka (cislo_subjektu, riadok, zmluva, pocitat_mzdu, mesacna_mzda, zostatok, "
        "  f_rucne) SELECT mh.cislo_subjektu, k.zmluva, k.zmluva, 'A', 1500, 20, 'N' FROM b_zml k "
        "  JOIN ksz.mzd_mzdove_udaje_hlavicka mh ON mh.pracovnik = k.pracovnik;"
        "WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 904, 2021, 'D' || "
        "  cislo_subjektu, 'Deti', 0, 0 FROM b_zam RETURNING cislo_subjektu, CAST(substr(refer, 2) AS integer) AS p) "
        "INSERT INTO ksz.mzd_deti_hlavicka (cislo_subjektu, pracovnik) SELECT cislo_subjektu, p FROM h;"
        "INSERT INTO ksz.mzd_deti_polozka (cislo_subjektu, riadok, dat_nar, bonus) SELECT dh.cislo_subjektu, g, "
        "  (ARRAY[DATE '2015-03-01', DATE '2012-06-01', DATE '2009-01-01'])[g], 'A' FROM ksz.mzd_deti_hlavicka dh "
        "  JOIN b_zam z ON z.cislo_subjektu = dh.pracovnik, generate_series(1, 3) g WHERE g <= z.n % 4;"
        "UPDATE ksz.mzd_zmluvy_polozka zp SET np = 'A' FROM ksz.mzd_zmluvy_hlavicka zh, b_zml k "
        "  WHERE zh.cislo_subjektu = zp.cislo_subjektu AND k.pracovnik = zh.pracovnik AND k.zmluva = zp.zmluva "
        "  AND k.zmluva = 2 AND k.n <= %2")
                         .arg(nZamestnancov)
                         .arg(2 * nNepravidelnych));
  }
  // The inputs of month nMesiac of year nRok: each contract's income header with the
  // lines (8 per employee: 6 on the main contract and 2 on the agreement, or all 8
  // on the main one), a sick-leave line for every fourth employee; with bVysledky the
  // month's contract results and computed pay too.
  void Mesiac(int nRok, int nMesiac, bool bVysledky) {
    const TSYS_Params p{{QStringLiteral("rok"), nRok}, {QStringLiteral("mesiac"), nMesiac}};
    owner.Exec(QStringLiteral(
                   "WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 925, "
                   "  CAST(:rok AS integer), k.pracovnik || '/' || k.zmluva, 'Hrubé mzdy', 0, 0 FROM b_zml k "
                   "  RETURNING cislo_subjektu, refer), "
                   "hh AS (INSERT INTO ksz.mzd_prijem_hlavicka (cislo_subjektu, pracovnik, zmluva, mesiac, stale) "
                   "  SELECT cislo_subjektu, CAST(split_part(refer, '/', 1) AS integer), CAST(split_part(refer, '/', 2) AS "
                   "  integer), CAST(:mesiac AS smallint), 'N' FROM h RETURNING cislo_subjektu, pracovnik, zmluva) "
                   "INSERT INTO ksz.mzd_prijem_polozka (cislo_subjektu, riadok, dm, dni, hodiny, suma) "
                   "SELECT hh.cislo_subjektu, g, (SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka IN (905, 906) AND "
                   "  rtrim(refer) = (ARRAY['170', '180', '190', '261', '251', '170', '180', '190'])[g] LIMIT 1), "
                   "  CASE WHEN g IN (1, 4, 5) THEN 2 ELSE 0 END, CASE WHEN g IN (1, 4, 5) THEN 16 ELSE 0 END, 100 + g "
                   "FROM hh JOIN b_zml k ON k.pracovnik = hh.pracovnik AND k.zmluva = hh.zmluva, generate_series(1, 8) g "
                   "WHERE (k.zmluva = 1 AND (k.n % 2 = 1 OR g <= 6)) OR (k.zmluva = 2 AND g <= 2)"),
               p);
    owner.Exec(QStringLiteral(
                   "WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 909, "
                   "  CAST(:rok AS integer), z.cislo_subjektu, 'DPN', 0, 0 FROM b_zam z WHERE z.n % 4 = 0 "
                   "  RETURNING cislo_subjektu, CAST(refer AS integer) AS p), "
                   "hh AS (INSERT INTO ksz.mzd_dnp_hlavicka (cislo_subjektu, pracovnik, typ, mesiac) SELECT cislo_subjektu, "
                   "  p, 1, CAST(:mesiac AS smallint) FROM h RETURNING cislo_subjektu) "
                   "INSERT INTO ksz.mzd_dnp_polozka (cislo_subjektu, riadok, typ, datum_od, datum_do, dni_n, dni_v, "
                   "  dni_ost, dni_prac_n, dni_prac_v, dni_prac_ost, suma_n, suma_v) SELECT cislo_subjektu, 1, 1, "
                   "  make_date(CAST(:rok AS integer), CAST(:mesiac AS integer), 11), make_date(CAST(:rok AS integer), "
                   "  CAST(:mesiac AS integer), 14), 3, 1, 0, 3, 1, 0, 40, 20 FROM hh"),
               p);
    owner.Exec(QStringLiteral(
                   "WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT k.zlozka, "
                   "  CAST(:rok AS integer), z.cislo_subjektu, 'Zrážky', 0, 0 FROM b_zam z, (VALUES (933), (934)) k (zlozka) "
                   "  RETURNING cislo_subjektu, zlozka, CAST(refer AS integer) AS p), "
                   "hh AS (INSERT INTO ksz.mzd_zrazky_hlavicka (cislo_subjektu, pracovnik, mesiac, stale) SELECT "
                   "  cislo_subjektu, p, CAST(:mesiac AS smallint), CASE zlozka WHEN 934 THEN 'A' ELSE 'N' END FROM h "
                   "  RETURNING cislo_subjektu, pracovnik, stale) "
                   "INSERT INTO ksz.mzd_zrazky_polozka (cislo_subjektu, riadok, dm, suma, vykonat) SELECT hh.cislo_subjektu, "
                   "  1, (SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 908 AND refer = CASE hh.stale WHEN 'A' "
                   "  THEN '484' ELSE '401' END), CASE WHEN hh.stale = 'A' THEN 50 WHEN z.n % 7 = 0 THEN 5000 ELSE 30 END, "
                   "  CASE hh.stale WHEN 'A' THEN 5 END FROM hh JOIN b_zam z ON z.cislo_subjektu = hh.pracovnik "
                   "  WHERE hh.stale = 'N' OR z.n % 5 = 0"),
               p);
    if (!bVysledky)
      return;
    if (nMesiac == 12)
      owner.Exec(QStringLiteral(
                     "WITH d AS (SELECT dh.pracovnik, dp.riadok FROM ksz.mzd_deti_hlavicka dh JOIN ksz.mzd_deti_polozka dp "
                     "  ON dp.cislo_subjektu = dh.cislo_subjektu), "
                     "h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 903, "
                     "  CAST(:rok AS integer), d.pracovnik || '/' || d.riadok, 'Bonus', 0, 0 FROM d "
                     "  RETURNING cislo_subjektu, refer) "
                     "INSERT INTO ksz.mzd_danovy_bonus (cislo_subjektu, pracovnik, riadok_deti, m1, m2, m3, m4, m5, m6, m7, "
                     "  m8, m9, m10, m11, m12) SELECT cislo_subjektu, CAST(split_part(refer, '/', 1) AS integer), "
                     "  CAST(split_part(refer, '/', 2) AS integer), 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, "
                     "  100 FROM h"),
                 p);
    owner.Exec(QStringLiteral(
                   "WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 930, "
                   "  CAST(:rok AS integer), k.pracovnik || '/' || k.zmluva, 'Úväzok', 0, 0 FROM b_zml k "
                   "  RETURNING cislo_subjektu, refer) "
                   "INSERT INTO ksz.mzd_uvazok (cislo_subjektu, mesiac, pracovnik, zmluva, uvazok, d_odp, h_odp, d_kal, "
                   "  zakfond_zdr, zakfond_nem, zakfond_sta, hlavna) SELECT cislo_subjektu, CAST(:mesiac AS smallint), "
                   "  CAST(split_part(refer, '/', 1) AS integer), CAST(split_part(refer, '/', 2) AS integer), 40, 20, 160, "
                   "  30, 800, 800, 800, CASE split_part(refer, '/', 2) WHEN '1' THEN 'A' ELSE 'N' END FROM h"),
               p);
    owner.Exec(QStringLiteral(
                   "WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 931, "
                   "  CAST(:rok AS integer), z.cislo_subjektu, 'Výpočet', 0, 0 FROM b_zam z RETURNING cislo_subjektu, "
                   "  CAST(refer AS integer) AS p) "
                   "INSERT INTO ksz.mzd_vypocet (cislo_subjektu, mesiac, pracovnik) SELECT cislo_subjektu, "
                   "  CAST(:mesiac AS smallint), p FROM h"),
               p);
    owner.Exec(QStringLiteral(
                   "WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 936, "
                   "  CAST(:rok AS integer), k.pracovnik, 'NP', 0, 0 FROM b_zml k WHERE k.zmluva = 2 AND k.n <= :n "
                   "  RETURNING cislo_subjektu, CAST(refer AS integer) AS p), "
                   "hh AS (INSERT INTO ksz.mzd_np_hlavicka (cislo_subjektu, pracovnik, zmluva, mesiac) SELECT "
                   "  cislo_subjektu, p, 2, CAST(:mesiac AS smallint) FROM h RETURNING cislo_subjektu) "
                   "INSERT INTO ksz.mzd_np_polozka (cislo_subjektu, riadok, rok_roz, mesiac_roz, dni, typ_zam, "
                   "  zakfond_sta, pocet_hodin) SELECT cislo_subjektu, g, CAST(:rok AS integer), g, 30, 'ZECD2N', 50, 2 "
                   "FROM hh, generate_series(1, CAST(:mesiac AS integer)) g"),
               {{QStringLiteral("rok"), nRok}, {QStringLiteral("mesiac"), nMesiac}, {QStringLiteral("n"), 2 * nNepravidelnych}});
  }
  void Analyzuj() {
    owner.ExecScript(QStringLiteral(
        "ANALYZE ksz.subjekty; ANALYZE ksz.mzd_zakladne_udaje; ANALYZE ksz.mzd_zmluvy_hlavicka; "
        "ANALYZE ksz.mzd_zmluvy_polozka; ANALYZE ksz.mzd_mzdove_udaje_hlavicka; ANALYZE ksz.mzd_mzdove_udaje_polozka; "
        "ANALYZE ksz.mzd_prijem_hlavicka; ANALYZE ksz.mzd_prijem_polozka; ANALYZE ksz.mzd_dnp_hlavicka; "
        "ANALYZE ksz.mzd_dnp_polozka; ANALYZE ksz.mzd_uvazok; ANALYZE ksz.mzd_vypocet; ANALYZE ksz.mzd_chyba; "
        "ANALYZE ksz.mzd_np_hlavicka; ANALYZE ksz.mzd_np_polozka; ANALYZE ksz.mzd_zrazky_hlavicka; "
        "ANALYZE ksz.mzd_zrazky_polozka; ANALYZE ksz.mzd_deti_hlavicka; ANALYZE ksz.mzd_deti_polozka; "
        "ANALYZE ksz.mzd_danovy_bonus"));
  }
  TBenchServer server{db.Info(), owner};
};

struct TBeh {
  double nMsNaZamestnanca = 0, nTripy = 0, nPrikazy = 0, nServer = -1, nMsSada = 0, nZaznamyNP = 0, nRiadkyNP = 0,
         nMsZapis = 0, nMzdy = 0, nChyby = 0, nBonusy = 0;
};

// The set-based reading of the same month: each contract's income lines summed into
// its components (days and hours worked, the base of average earnings, the fund
// bases) in one statement.
const QString sSada = QStringLiteral(
    "SELECT h.pracovnik, h.zmluva, sum(CASE WHEN dm.hod = 'A' AND rtrim(ds.refer) LIKE '1%' THEN p.dni END), "
    "  sum(CASE WHEN dm.hod = 'A' AND rtrim(ds.refer) LIKE '1%' THEN p.hodiny END), "
    "  sum(CASE WHEN dm.nah = 'A' AND rtrim(ds.refer) LIKE '1%' THEN p.suma END), "
    "  sum(CASE WHEN dm.fzd = 'A' THEN p.suma END), sum(CASE WHEN dm.fne = 'A' THEN p.suma END), "
    "  sum(CASE WHEN dm.fdo = 'A' THEN p.suma END) "
    "FROM ksz.mzd_prijem_polozka p JOIN ksz.mzd_prijem_hlavicka h ON h.cislo_subjektu = p.cislo_subjektu "
    "JOIN ksz.subjekty hs ON hs.cislo_subjektu = h.cislo_subjektu JOIN ksz.mzd_druh_mzdy dm ON dm.cislo_subjektu = p.dm "
    "JOIN ksz.subjekty ds ON ds.cislo_subjektu = dm.cislo_subjektu WHERE hs.rok = :rok AND h.mesiac = 5 "
    "GROUP BY h.pracovnik, h.zmluva");

// The set-based writing of what the computation writes for each employee: his
// computed pay's register row and record with his funds summed over his contract
// results, and a log line for each of his deduction lines; rolled back.
const QString aSadaZapis[] = {QStringLiteral(
    "WITH u AS (SELECT u.pracovnik, min(u.zmluva) AS zmluva, sum(u.zakfond_zdr) AS zdr, sum(u.fond_zdr) AS fzdr, "
    "  sum(u.zakfond_nem) AS nem, sum(u.fond_nem) AS fnem, sum(u.zakfond_sta) AS sta, sum(u.fond_sta) AS fsta "
    "  FROM ksz.mzd_uvazok u JOIN ksz.subjekty s ON s.cislo_subjektu = u.cislo_subjektu WHERE s.rok = :rok AND "
    "  u.mesiac = 5 GROUP BY u.pracovnik), "
    "r AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 931, :rok, u.pracovnik, "
    "  'Výpočet', 0, 0 FROM u RETURNING cislo_subjektu, CAST(refer AS integer) AS p) "
    "INSERT INTO ksz.mzd_vypocet (cislo_subjektu, mesiac, pracovnik, zmluva, zakfond_zdr, fond_zdr, zakfond_nem, "
    "  fond_nem, zakfond_sta, fond_sta) SELECT r.cislo_subjektu, 5, u.pracovnik, u.zmluva, u.zdr, u.fzdr, u.nem, "
    "  u.fnem, u.sta, u.fsta FROM r JOIN u ON u.pracovnik = r.p"),
                               QStringLiteral(
    "WITH z AS (SELECT h.pracovnik, p.riadok, p.suma, ds.nazov FROM ksz.mzd_zrazky_polozka p JOIN "
    "  ksz.mzd_zrazky_hlavicka h ON h.cislo_subjektu = p.cislo_subjektu JOIN ksz.subjekty hs ON hs.cislo_subjektu = "
    "  h.cislo_subjektu JOIN ksz.subjekty ds ON ds.cislo_subjektu = p.dm WHERE hs.rok = :rok AND h.mesiac = 5), "
    "r AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 912, :rok, z.pracovnik || '/' "
    "  || z.riadok, z.nazov, 0, 0 FROM z RETURNING cislo_subjektu, refer, nazov) "
    "INSERT INTO ksz.mzd_chyba (cislo_subjektu, pracovnik, riadok, zraz, nezraz, text, popis) SELECT r.cislo_subjektu, "
    "  CAST(split_part(r.refer, '/', 1) AS integer), CAST(split_part(r.refer, '/', 2) AS integer), 0, 0, r.nazov, "
    "  'preplatok' FROM r")};

// One run over the employees whose flag is "N" (nPocet of them, with nRiadky income
// lines); the month's earlier results of the others stay.
TBeh Beh(TSession& s, const TPripad& c, int nPocet, int nRiadky) {
  TBeh b;
  // With $KOLMARX_BENCH_STOPA set, the statements of each run by trip go to stderr.
  QStringList aStopa;
  std::optional<TBenchStopa> stopa;
  if (qEnvironmentVariableIsSet("KOLMARX_BENCH_STOPA"))
    stopa.emplace(s.module.SQLConnect, aStopa);
  TBenchTrips trips(s.module.SQLConnect);
  const qint64 nPred = s.server.bZapnuta ? s.server.Vykonane() : 0;
  QElapsedTimer t;
  t.start();
  c.fVypocitaj({nMaj, 0, true});
  b.nMsNaZamestnanca = Ms(t) / nPocet;
  if (SYS_Error->Failed())
    throw EKolmar(QStringLiteral("the computation failed"));
  b.nTripy = double(trips.Trips()) / nPocet;
  stopa.reset();
  for (const QString& sRiadok : std::as_const(aStopa))
    std::fprintf(stderr, "%s\n", qPrintable(sRiadok));
  b.nPrikazy = double(trips.Statements()) / nRiadky;
  if (s.server.bZapnuta)
    b.nServer = double(s.server.Vykonane() - nPred) / nRiadky;
  t.restart();
  const TSYS_Params p{{QStringLiteral("rok"), s.nRok}};
  s.owner.Exec(sSada, p);
  b.nMsSada = Ms(t) / nPocet;
  t.restart();
  s.owner.ExecScript(QStringLiteral("BEGIN"));
  for (const QString& sZapis : aSadaZapis)
    s.owner.Exec(sZapis, p);
  s.owner.ExecScript(QStringLiteral("ROLLBACK"));
  b.nMsZapis = Ms(t) / s.nZamestnancov;
  const TSYS_Result w = s.owner.Exec(QStringLiteral(
      "SELECT (SELECT count(*) FROM ksz.mzd_vypocet v JOIN ksz.subjekty s ON s.cislo_subjektu = v.cislo_subjektu WHERE "
      "s.rok = :rok AND v.mesiac = 5), (SELECT count(*) FROM ksz.mzd_chyba), (SELECT count(*) FROM ksz.mzd_danovy_bonus "
      "b JOIN ksz.subjekty s ON s.cislo_subjektu = b.cislo_subjektu WHERE s.rok = :rok AND b.m5 > 0)"), p);
  b.nMzdy = double(w.AsInteger(0, 0));
  b.nChyby = double(w.AsInteger(0, 1));
  b.nBonusy = double(w.AsInteger(0, 2));
  const int nVysledkov = s.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.mzd_uvazok u JOIN ksz.subjekty s ON "
                                                      "s.cislo_subjektu = u.cislo_subjektu WHERE s.rok = :rok AND u.mesiac = 5"), p)
                             .toInt();
  if (nVysledkov != s.nZamestnancov * 3 / 2)
    throw EKolmar(QStringLiteral("%1 contract results instead of %2").arg(nVysledkov).arg(s.nZamestnancov * 3 / 2));
  const TSYS_Result np = s.owner.Exec(QStringLiteral(
      "SELECT count(DISTINCT h.cislo_subjektu), count(p.cislo_objektu) FROM ksz.mzd_np_hlavicka h JOIN ksz.subjekty s "
      "ON s.cislo_subjektu = h.cislo_subjektu LEFT JOIN ksz.mzd_np_polozka p ON p.cislo_subjektu = h.cislo_subjektu "
      "WHERE s.rok = :rok AND h.mesiac = 5"), p);
  b.nZaznamyNP = double(np.AsInteger(0, 0));
  b.nRiadkyNP = double(np.AsInteger(0, 1));
  return b;
}

long PeakKb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss;
}

void Vypis(const char* sCo, const std::vector<TBeh>& a, const TSession& s) {
  std::printf("    %s: %.3f ms per employee, %.2f round trips per employee (goal at most 10), %.2f statements per "
              "income line (goal at most 25), server statements per income line %s; set-based sums %.4f ms per "
              "employee (ratio %.1f); irregular incomes' records %.0f with %.0f lines; computed pay %.0f, log lines %.0f, "
              "tax-bonus records of May above 0 %.0f; set-based writing of the pay and log rows of all employees %.4f "
              "ms per employee (ratio %.1f)\n",
              sCo, Median(a, &TBeh::nMsNaZamestnanca), Median(a, &TBeh::nTripy), Median(a, &TBeh::nPrikazy),
              s.server.bZapnuta ? qPrintable(QString::number(Median(a, &TBeh::nServer), 'f', 2)) : "n/a",
              Median(a, &TBeh::nMsSada), Median(a, &TBeh::nMsNaZamestnanca) / Median(a, &TBeh::nMsSada),
              Median(a, &TBeh::nZaznamyNP), Median(a, &TBeh::nRiadkyNP), Median(a, &TBeh::nMzdy), Median(a, &TBeh::nChyby),
              Median(a, &TBeh::nBonusy), Median(a, &TBeh::nMsZapis),
              Median(a, &TBeh::nMsNaZamestnanca) / Median(a, &TBeh::nMsZapis));
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nBehov = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const TPripad aPripady[] = {
      {2026, fVypocet2026, 1000, false},
      {2026, fVypocet2026, 1000, true},
      {2024, fVypocet2023, 100, false},
      {2024, fVypocet2023, 1000, false},
  };
  try {
    double nMsPrazdna = 0;
    for (const TPripad& c : aPripady) {
      TSession s(c);
      std::printf("payroll computation of May %d, %d employees (%d contracts, %d income lines), median of %d runs\n",
                  c.nRok, s.nZamestnancov, s.nZamestnancov * 3 / 2, s.nRiadkov, nBehov);
      s.Zamestnanci();
      if (c.bRoky) {
        for (int nRok = c.nRok - 5; nRok < c.nRok; ++nRok) {
          s.owner.Exec(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety, mzdy) VALUES (:r, 'A', 'A') "
                                      "ON CONFLICT (rok) DO UPDATE SET mzdy = 'A'"),
                       {{QStringLiteral("r"), nRok}});
          for (int m = 1; m <= 12; ++m)
            s.Mesiac(nRok, m, true);
        }
      }
      s.Mesiac(c.nRok, nMaj, false);
      s.Analyzuj();
      std::printf("  %s:\n", c.bRoky ? "five computed years before it besides" : "nothing else in the database");
      const std::vector<TBeh> aVsetci = Behy(nBehov, [&] {
        s.owner.Exec(QStringLiteral("DELETE FROM ksz.subjekty WHERE zlozka IN (930, 931, 912) AND rok = :rok"),
                     {{QStringLiteral("rok"), c.nRok}});
        s.owner.Exec(QStringLiteral("UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = 'N'"));
        return Beh(s, c, s.nZamestnancov, s.nRiadkov);
      });
      Vypis("all employees", aVsetci, s);
      if (s.nZamestnancov > nZmenenych) {
        const std::vector<TBeh> aZmenene = Behy(nBehov, [&] {
          s.owner.Exec(QStringLiteral("UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = 'N' WHERE cislo_subjektu IN (SELECT "
                                      "cislo_subjektu FROM ksz.mzd_zakladne_udaje ORDER BY cislo_subjektu LIMIT :n)"),
                       {{QStringLiteral("n"), nZmenenych}});
          return Beh(s, c, nZmenenych, s.nRiadkov / s.nZamestnancov * nZmenenych);
        });
        Vypis("100 changed", aZmenene, s);
      }
      const double nMs = Median(aVsetci, &TBeh::nMsNaZamestnanca);
      if (!c.bRoky && c.nRok == 2026)
        nMsPrazdna = nMs;
      else if (c.bRoky)
        std::printf("  time with the five years against without: %.2f (goal at most 1.3)\n", nMs / nMsPrazdna);
    }
    std::printf("  peak memory %ld kB\n", PeakKb());
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_vypocet_miezd: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
