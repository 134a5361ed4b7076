// The month closing (function 68) of March 2026 and its cancellation (function 72)
// for 1 000 computed employees, in a database holding nothing but the year and in
// one holding five closed payroll years (2021-2025: every month's inputs, contract
// results, computed pay, vacation records and posting records). Each employee has
// one contract, a gross-wage record of four lines, a standing income of two lines,
// a monthly and a standing deduction of one line each, every fourth a sick-leave
// record, and a vacation record of the year; the payroll posts into double-entry
// books, so the closing generates the month's postings and the cancellation
// reverses them, and closing March recalculates the averages for April. Each run:
// the time by phase (the captions the functions show), the round trips per employee
// (goal at most 10, alike in both databases), the statements per record written
// (goal at most 25) and, where the server keeps pg_stat_statements, the statements
// the server executed; the larger database's time against the empty one's (goal at
// most 1.3); beside it set-based statements making the same next month's headers
// and lines, no goal. Median of three runs (default); after each cancellation the
// next month's headers and the month's postings go, so that every run does the
// same work. With $KOLMARX_BENCH_STOPA=1 the first closing's statements by trip
// go to stdout, with 2 the first cancellation's; with posts 0 the payroll
// configuration does not post.
//   bench_uzavierka_mesiaca [employees] [runs] [posts]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchTrips.h"
#include "payroll/closing/MZD_UzavierkaMesiaca.h"
#include "support/TestUcet.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/ui/dialogs/SYS_Teplomer.h"

#include <QElapsedTimer>
#include <QMap>
#include <cstdio>
#include <functional>
#include <optional>
#include <tuple>
#include <vector>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

struct TSession : TBenchSession {
  TSession(int nPocet, bool bUctovat) : nPocet(nPocet) {
    SYS_Global->sUctMes = S("0");
    SYS_Global->SetPU(true);
    SYS_Global->SetCurDate(QDate(2026, 4, 2));
    owner.ExecScript(S("INSERT INTO ksz.uzavierky (rok, uzavrety, mzdy) VALUES (2026, 'N', 'N') ON CONFLICT (rok) DO "
                       "UPDATE SET mzdy = 'N';"
                       "INSERT INTO ksz.lokal_param (rok) VALUES (2026) ON CONFLICT DO NOTHING;"
                       "UPDATE ksz.lokal_param SET mzdy_mesiac = '3' WHERE rok = 2026;"
                       "INSERT INTO ksz.mzd_konfig_modul (rok, tyz_uvazok) VALUES (2026, 40) ON CONFLICT (rok) DO "
                       "UPDATE SET tyz_uvazok = 40;"
                       "INSERT INTO ksz.mzd_konfig_prikaz (rok, zrsocf) SELECT 2026, 1 WHERE NOT EXISTS "
                       "(SELECT 1 FROM ksz.mzd_konfig_prikaz WHERE rok = 2026); UPDATE ksz.mzd_konfig_prikaz SET zrsocf = 1"));
    // The payroll posts: its liabilities, the funds and the wage types' accounts.
    const auto Ucet = [this](const char* s) { return TestUcet(owner, QLatin1String(s), 2020); };
    nMzdy = Ucet("521000");
    nZrazky = Ucet("379000");
    QStringList a{S("uctovat = '%1'").arg(QLatin1Char(bUctovat ? 'A' : 'N')), S("mzd_zav = %1").arg(Ucet("331000"))};
    const int n524 = Ucet("524000"), n336 = Ucet("336000");
    for (const char* s : {"zdr", "nem", "sta", "inv", "nez", "rez", "gar", "ura", "doc"})
      a << S("%1_md = %2, %1_dal = %3").arg(QLatin1String(s)).arg(n524).arg(n336);
    a << S("tvorba_soc_fondu_md = %1, tvorba_soc_fondu_dal = %2").arg(Ucet("527000")).arg(Ucet("472000"));
    owner.ExecScript(S("UPDATE ksz.mzd_konfig_modul SET %1 WHERE rok = 2026").arg(a.join(S(", "))));
    // The computed pay's own wage types (tax, insurance, net pay) post to one account.
    owner.Exec(S("UPDATE ksz.mzd_druh_mzdy SET ucet = :u WHERE ucet IS NULL AND cislo_subjektu IN (SELECT cislo_subjektu "
                 "FROM ksz.subjekty WHERE zlozka = 907)"),
               {{S("u"), Ucet("342000")}});
    if (!VyplnKalend(S("2026")))
      throw EKolmar(S("calendar failed"));
    Zamestnanci();
  }

  // The employees (register year 2021) with their contract, wage data, an insurer,
  // a wage type of the gross wages and one of the deductions with their accounts.
  void Zamestnanci() {
    owner.ExecScript(S("BEGIN"));
    owner.Exec(S("WITH d AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) VALUES "
                 "  (905, 2021, '199', 'Mzda', 0, 0), (908, 2021, '459', 'Odbory', 0, 0), (918, 2021, '24', 'ZP', 0, 0), "
                 "  (3, 2021, 'U1', 'Dielňa', 0, 0) RETURNING cislo_subjektu, zlozka) "
                 "INSERT INTO ksz.mzd_druh_mzdy (cislo_subjektu, fzd, fne, fga, fdo, fur, ddp, ucet) "
                 "SELECT cislo_subjektu, 'A', 'A', 'A', 'A', 'A', 'N', CASE zlozka WHEN 905 THEN CAST(:m AS integer) "
                 "ELSE CAST(:z AS integer) END FROM d WHERE zlozka IN (905, 908)"),
               {{S("m"), nMzdy}, {S("z"), nZrazky}});
    owner.Exec(S("CREATE TEMPORARY TABLE b_zam AS WITH p AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, "
                 "  vytvoril, zmenil) SELECT 902, 2021, 'Z' || lpad(g::text, 6, '0'), 'Zamestnanec ' || g, 0, 0 "
                 "  FROM generate_series(1, CAST(:n AS integer)) g RETURNING cislo_subjektu, CAST(substr(refer, 2) AS "
                 "  integer) AS n) SELECT * FROM p"),
               {{S("n"), nPocet}});
    owner.ExecScript(S(
        "INSERT INTO ksz.mzd_zakladne_udaje (cislo_subjektu, priezvisko, mz_vyp) SELECT cislo_subjektu, 'Z', 'A' FROM b_zam;"
        "WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 924, 2021, "
        "  cislo_subjektu, 'Zmluvy', 0, 0 FROM b_zam RETURNING cislo_subjektu, CAST(refer AS integer) AS p), "
        "hh AS (INSERT INTO ksz.mzd_zmluvy_hlavicka (cislo_subjektu, pracovnik, neukoncene, hlavna) SELECT cislo_subjektu, "
        "  p, 1, 1 FROM h RETURNING cislo_subjektu) "
        "INSERT INTO ksz.mzd_zmluvy_polozka (cislo_subjektu, riadok, zmluva, hlavna, zac_ppv, uvazok, druh_ppv, dlho_nezam, "
        "  utvar, typ_zampom) SELECT cislo_subjektu, 1, 1, 'A', DATE '2020-01-01', 40, (SELECT cislo_subjektu FROM "
        "  ksz.subjekty WHERE zlozka = 913 AND rtrim(refer) = '001' ORDER BY cislo_subjektu LIMIT 1), 'N', (SELECT "
        "  cislo_subjektu FROM ksz.subjekty WHERE zlozka = 3 AND refer = 'U1'), '1' FROM hh;"
        "WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 922, 2021, "
        "  cislo_subjektu, 'Mzdové údaje', 0, 0 FROM b_zam RETURNING cislo_subjektu, CAST(refer AS integer) AS p), "
        "hh AS (INSERT INTO ksz.mzd_mzdove_udaje_hlavicka (cislo_subjektu, pracovnik, zdr_poist, sposob_vypl) SELECT "
        "  cislo_subjektu, p, (SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 918 AND refer = '24'), (SELECT "
        "  cislo_subjektu FROM ksz.subjekty WHERE zlozka = 917 AND refer = '001') FROM h RETURNING cislo_subjektu) "
        "INSERT INTO ksz.mzd_mzdove_udaje_polozka (cislo_subjektu, riadok, zmluva, pocitat_mzdu, mesacna_mzda, narok, "
        "  cerpanie, preplatena, kratenie, zostatok, f_rucne) SELECT cislo_subjektu, 1, 1, 'A', 1500, 25, 0, 0, 0, 25, "
        "  'N' FROM hh;"
        "COMMIT"));
  }

  // Month nMesiac of year nRok: its inputs, and with bVysledky its contract results,
  // computed pay and posting records (five a contract, dated the month's last day).
  void Mesiac(int nRok, int nMesiac, bool bVysledky) {
    const TSYS_Params p{{S("rok"), nRok}, {S("mesiac"), nMesiac}};
    // sZapis over the register rows h of folder nZlozka, one per employee (or every
    // fourth), refer the employee.
    const auto Zaznamy = [&](int nZlozka, const char* sNazov, const char* sKde, const QString& sZapis) {
      owner.Exec(S("WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT %1, "
                   "  CAST(:rok AS integer), z.cislo_subjektu, '%2', 0, 0 FROM b_zam z WHERE %3 "
                   "  RETURNING cislo_subjektu, CAST(refer AS integer) AS p) %4")
                     .arg(nZlozka)
                     .arg(S(sNazov), S(sKde), sZapis),
                 p);
    };
    const std::tuple<int, const char*, int> aPrijmy[] = {{925, "N", 4}, {926, "A", 2}};
    for (const auto& [nZlozka, sStale, nRiadkov] : aPrijmy)
      Zaznamy(nZlozka, "Príjmy", "true",
              QStringLiteral(", hh AS (INSERT INTO ksz.mzd_prijem_hlavicka (cislo_subjektu, pracovnik, zmluva, mesiac, "
                             "stale) SELECT cislo_subjektu, p, 1, CAST(:mesiac AS smallint), '%1' FROM h RETURNING "
                             "cislo_subjektu) INSERT INTO ksz.mzd_prijem_polozka (cislo_subjektu, riadok, dm, suma, dni, "
                             "utvar) SELECT hh.cislo_subjektu, g, (SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = "
                             "905 AND refer = '199'), 250 + g, 2, (SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 3 "
                             "AND refer = 'U1') FROM hh, generate_series(1, %2) g")
                  .arg(QLatin1String(sStale))
                  .arg(nRiadkov));
    for (const char* sStale : {"N", "A"})
      Zaznamy(*sStale == 'N' ? 933 : 934, "Zrážky", "true",
              QStringLiteral(", hh AS (INSERT INTO ksz.mzd_zrazky_hlavicka (cislo_subjektu, pracovnik, mesiac, stale) "
                             "SELECT cislo_subjektu, p, CAST(:mesiac AS smallint), '%1' FROM h RETURNING cislo_subjektu) "
                             "INSERT INTO ksz.mzd_zrazky_polozka (cislo_subjektu, riadok, dm, suma, vykonat) SELECT "
                             "cislo_subjektu, 1, (SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 908 AND refer = "
                             "'459'), 12, %2 FROM hh")
                  .arg(QLatin1String(sStale), QLatin1String(*sStale == 'A' ? "5" : "NULL")));
    Zaznamy(909, "DPN", "z.n % 4 = 0",
            S("INSERT INTO ksz.mzd_dnp_hlavicka (cislo_subjektu, pracovnik, typ, mesiac) SELECT cislo_subjektu, p, 1, "
            "CAST(:mesiac AS smallint) FROM h"));
    if (!bVysledky)
      return;
    Zaznamy(930, "Úväzok", "true",
            S("INSERT INTO ksz.mzd_uvazok (cislo_subjektu, mesiac, pracovnik, zmluva, hlavna, uvazok, d_odp, h_odp, "
            "zak_nah_1, zak_nah_2, d_dov, p_dov, k_dov, z_dov) SELECT cislo_subjektu, CAST(:mesiac AS smallint), p, 1, "
            "'A', 40, 20, 160, 1500, 1500, 1, 0, 0, 25 - CAST(:mesiac AS integer) FROM h"));
    Zaznamy(931, "Výpočet", "true",
            S("INSERT INTO ksz.mzd_vypocet (cislo_subjektu, mesiac, pracovnik, zmluva, zdr_poist, dan, fond_zdr, fond_nem, "
            "fond_sta, fond_inv, fond_nez, ucet, fond_zdr_pod, fond_nem_pod, fond_gar_pod, fond_sta_pod, fond_inv_pod, "
            "fond_nez_pod, fond_rez_pod, fond_ura_pod) SELECT cislo_subjektu, CAST(:mesiac AS smallint), p, 1, (SELECT "
            "cislo_subjektu FROM ksz.subjekty WHERE zlozka = 918 AND refer = '24'), 60, 40, 14, 40, 30, 10, 700, 100, "
            "14, 2.5, 140, 30, 5, 47.5, 8 FROM h"));
    if (nRok == 2026)
      return;
    // A closed year's postings, as its closings left them, coded by the folder's
    // mask: the month's item g of employee n is (month's items before it + g - 1) *
    // 10000 + n.
    owner.Exec(S("WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 923, "
                 "  CAST(:rok AS integer), lpad((((CAST(:mesiac AS integer) - 1) * 5 + g - 1) * 10000 + z.n)::text, 6, '0'), "
                 "  'Mzda', 0, 0 FROM b_zam z, generate_series(1, 5) g "
                 "  RETURNING cislo_subjektu, CAST(refer AS integer) % 10000 AS n, CAST(refer AS integer) / 10000 % 5 + 1 AS g) "
                 "INSERT INTO ksz.mzd_uctovne_pohyby (cislo_subjektu, dm, md_ucet, dal_ucet, pracovnik, utvar, okruh, stroj, "
                 "  datum, polozka, suma, stav) SELECT h.cislo_subjektu, '199', :md, :dal, z.cislo_subjektu, 0, 0, 0, "
                 "  (make_date(CAST(:rok AS integer), CAST(:mesiac AS integer), 1) + interval '1 month' - interval '1 day')::date, "
                 "  h.g, 250 + h.g, 'R' FROM h JOIN b_zam z ON z.n = h.n"),
               {{S("rok"), nRok}, {S("mesiac"), nMesiac}, {S("md"), nMzdy}, {S("dal"), nZrazky}});
  }

  // The vacation records of year nRok, one per employee.
  void Dovolenky(int nRok) {
    owner.Exec(S("WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 910, "
                 "  CAST(:rok AS integer), z.cislo_subjektu, 'Dovolenka', 0, 0 FROM b_zam z "
                 "  RETURNING cislo_subjektu, CAST(refer AS integer) AS p) "
                 "INSERT INTO ksz.mzd_dovolenka (cislo_subjektu, pracovnik, zmluva, narok, vlanajsia, cerpanie, preplatena, "
                 "  kratenie, m1, m2) SELECT cislo_subjektu, p, 1, 25, 0, 2, 0, 0, 1, 1 FROM h"),
               {{S("rok"), nRok}});
  }

  // The working year's January and February closed, March computed; with bRoky the
  // five closed years before it.
  void Data(bool bRoky) {
    if (bRoky)
      for (int nRok = 2021; nRok <= 2025; ++nRok) {
        // The payroll years closed, their books not: a closed book's register rows
        // stay as they are, also the contracts the closing saves again.
        owner.Exec(S("INSERT INTO ksz.uzavierky (rok, uzavrety, mzdy) VALUES (:r, 'N', 'A') ON CONFLICT (rok) DO "
                     "UPDATE SET mzdy = 'A'"),
                   {{S("r"), nRok}});
        owner.ExecScript(S("BEGIN"));
        for (int nMesiac = 1; nMesiac <= 12; ++nMesiac)
          Mesiac(nRok, nMesiac, true);
        Dovolenky(nRok);
        owner.ExecScript(S("COMMIT"));
      }
    owner.ExecScript(S("BEGIN"));
    for (int nMesiac = 1; nMesiac <= 3; ++nMesiac)
      Mesiac(2026, nMesiac, true);
    Dovolenky(2026);
    owner.ExecScript(S("COMMIT; ANALYZE ksz.subjekty; ANALYZE ksz.mzd_prijem_hlavicka; ANALYZE ksz.mzd_prijem_polozka; "
                       "ANALYZE ksz.mzd_zrazky_hlavicka; ANALYZE ksz.mzd_zrazky_polozka; ANALYZE ksz.mzd_dnp_hlavicka; "
                       "ANALYZE ksz.mzd_uvazok; ANALYZE ksz.mzd_vypocet; ANALYZE ksz.mzd_dovolenka; "
                       "ANALYZE ksz.mzd_uctovne_pohyby; ANALYZE ksz.mzd_zmluvy_hlavicka; ANALYZE ksz.mzd_zmluvy_polozka; "
                       "ANALYZE ksz.mzd_mzdove_udaje_hlavicka; ANALYZE ksz.mzd_mzdove_udaje_polozka"));
  }

  // Back to before the run: April's inputs and March's postings (with their
  // counter-records) go and the pay counts as computed, set-based, untimed.
  void Vycisti() {
    owner.ExecScript(S(
        "BEGIN;"
        "CREATE TEMPORARY TABLE b_prec AS SELECT s.cislo_subjektu FROM ksz.subjekty s WHERE s.rok = 2026 AND "
        "  ((s.zlozka IN (925, 926) AND EXISTS (SELECT 1 FROM ksz.mzd_prijem_hlavicka h WHERE h.cislo_subjektu = "
        "  s.cislo_subjektu AND h.mesiac = 4)) OR (s.zlozka IN (933, 934) AND EXISTS (SELECT 1 FROM "
        "  ksz.mzd_zrazky_hlavicka h WHERE h.cislo_subjektu = s.cislo_subjektu AND h.mesiac = 4)) OR (s.zlozka = 909 "
        "  AND EXISTS (SELECT 1 FROM ksz.mzd_dnp_hlavicka h WHERE h.cislo_subjektu = s.cislo_subjektu AND h.mesiac = 4)) "
        "  OR (s.zlozka = 923 AND EXISTS (SELECT 1 FROM ksz.mzd_uctovne_pohyby u WHERE u.cislo_subjektu = "
        "  s.cislo_subjektu AND u.datum >= DATE '2026-03-01')));"
        "DELETE FROM ksz.mzd_prijem_polozka WHERE cislo_subjektu IN (SELECT cislo_subjektu FROM b_prec);"
        "DELETE FROM ksz.mzd_prijem_hlavicka WHERE cislo_subjektu IN (SELECT cislo_subjektu FROM b_prec);"
        "DELETE FROM ksz.mzd_zrazky_polozka WHERE cislo_subjektu IN (SELECT cislo_subjektu FROM b_prec);"
        "DELETE FROM ksz.mzd_zrazky_hlavicka WHERE cislo_subjektu IN (SELECT cislo_subjektu FROM b_prec);"
        "DELETE FROM ksz.mzd_dnp_hlavicka WHERE cislo_subjektu IN (SELECT cislo_subjektu FROM b_prec);"
        "DELETE FROM ksz.mzd_uctovne_pohyby WHERE cislo_subjektu IN (SELECT cislo_subjektu FROM b_prec);"
        "DELETE FROM ksz.subjekty WHERE cislo_subjektu IN (SELECT cislo_subjektu FROM b_prec);"
        "DROP TABLE b_prec;"
        // The new month's inputs asked for the pay to be computed again; it is as it was.
        "UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = 'A';"
        "COMMIT"));
  }

  qint64 Zaznamov() { return owner.Value(S("SELECT count(*) FROM ksz.subjekty")).toLongLong(); }

  int nPocet = 0, nMzdy = 0, nZrazky = 0;
  TBenchServer server{db.Info(), owner};
};

// The phases a function shows, in their order: caption, milliseconds, round trips.
struct TFaza {
  QString sPopis;
  double nMs = 0;
  qint64 nTrips = 0;
};

struct TBeh {
  double nMs = 0, nTripy = 0, nPrikazy = 0, nServer = -1, nZaznamy = 0;
  std::vector<TFaza> aFazy;
};

// One run of fFunkcia, which must succeed; nZapisane the records it wrote besides
// those it added to or removed from the register (the vacation records and the
// contracts saved again).
TBeh Beh(TSession& s, bool (*fFunkcia)(int), int nZapisane) {
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  const qint64 nPred = s.Zaznamov(), nServerPred = s.server.bZapnuta ? s.server.Vykonane() : 0;
  std::vector<TFaza> aFazy;
  QElapsedTimer cas;
  const TBenchTrips trips(c);
  const auto Koniec = [&] {
    if (!aFazy.empty()) {
      aFazy.back().nMs = Ms(cas) - aFazy.back().nMs;
      aFazy.back().nTrips = trips.Trips() - aFazy.back().nTrips;
    }
  };
  // A caption begins a phase (the same one again goes on with it); the empty one,
  // a nested run's window closing, begins the rest of the phase it ran in, and the
  // outer window's closing the end of the run (its commit).
  QString sFaza;
  int nOtvorene = 1; // the function's own window
  TSYS_Teplomer::Sleduj([&](const QString& sPopis) {
    QString sNova = sPopis;
    if (sPopis.isEmpty())
      sNova = --nOtvorene > 0 ? sFaza + S(" (after the nested run)") : S("commit");
    else if (sPopis.contains(S("fáza")))
      sFaza = sPopis;
    if (!sPopis.isEmpty() && !sPopis.contains(S("fáza")) && !sPopis.startsWith(S("Storno")))
      ++nOtvorene;
    if (!aFazy.empty() && aFazy.back().sPopis == sNova)
      return;
    Koniec();
    aFazy.push_back({sNova, Ms(cas), trips.Trips()});
  });
  cas.start();
  SYS_Error->Reset();
  const bool bOk = fFunkcia(GetMzdyMesiac());
  Koniec();
  TSYS_Teplomer::Sleduj({});
  TBeh b;
  b.nMs = Ms(cas);
  b.nTripy = double(trips.Trips()) / s.nPocet;
  b.nZaznamy = double(std::abs(s.Zaznamov() - nPred) + nZapisane);
  b.nPrikazy = double(trips.Statements()) / b.nZaznamy;
  if (s.server.bZapnuta)
    b.nServer = double(s.server.Vykonane() - nServerPred) / b.nZaznamy;
  b.aFazy = std::move(aFazy);
  if (!bOk || SYS_Error->RunFailed())
    throw EKolmar(S("the function failed"));
  return b;
}

// The phases of the runs a, the same phase's figures added (the median run's).
void Vypis(const char* sCo, const std::vector<TBeh>& a, int nPocet) {
  const double nMs = Median(a, &TBeh::nMs);
  const TBeh* pMedian = &a.front();
  for (const TBeh& b : a)
    if (b.nMs == nMs)
      pMedian = &b;
  std::printf("    %s: %.0f ms (median of %zu), %.2f round trips per employee (goal at most 10), %.1f statements "
              "per record of %.0f (goal at most 25)",
              sCo, nMs, a.size(), Median(a, &TBeh::nTripy), Median(a, &TBeh::nPrikazy), pMedian->nZaznamy);
  if (pMedian->nServer >= 0)
    std::printf(", %.1f executed by the server", Median(a, &TBeh::nServer));
  std::printf("\n");
  for (const TFaza& f : pMedian->aFazy)
    std::printf("      %-72s %8.0f ms %8.2f trips/employee\n", qPrintable(f.sPopis.left(72)), f.nMs,
                double(f.nTrips) / nPocet);
}

// Set-based: the next month's headers of the five kinds and the standing lines, in
// as many statements as kinds, rolled back.
double Sada(TSession& s) {
  QElapsedTimer cas;
  cas.start();
  s.owner.ExecScript(S(
      "BEGIN;"
      "WITH src AS (SELECT h.* FROM ksz.mzd_prijem_hlavicka h JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
      "  WHERE s.rok = 2026 AND h.mesiac = 3), "
      "r AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT CASE src.stale WHEN 'A' THEN 926 "
      "  ELSE 925 END, 2026, src.cislo_subjektu, 'Príjmy', 0, 0 FROM src RETURNING cislo_subjektu, CAST(refer AS integer) AS z), "
      "hh AS (INSERT INTO ksz.mzd_prijem_hlavicka (cislo_subjektu, pracovnik, zmluva, mesiac, stale) SELECT r.cislo_subjektu, "
      "  src.pracovnik, src.zmluva, 4, src.stale FROM r JOIN src ON src.cislo_subjektu = r.z RETURNING cislo_subjektu) "
      "INSERT INTO ksz.mzd_prijem_polozka (cislo_subjektu, riadok, datum, dm, dni, sadzba, hodiny, mnozstvo, suma, utvar, "
      "  okruh, stroj) SELECT r.cislo_subjektu, l.riadok, l.datum, l.dm, l.dni, l.sadzba, l.hodiny, l.mnozstvo, l.suma, "
      "  l.utvar, l.okruh, l.stroj FROM r JOIN src ON src.cislo_subjektu = r.z AND src.stale = 'A' "
      "  JOIN ksz.mzd_prijem_polozka l ON l.cislo_subjektu = src.cislo_subjektu;"
      "WITH src AS (SELECT h.* FROM ksz.mzd_zrazky_hlavicka h JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
      "  WHERE s.rok = 2026 AND h.mesiac = 3), "
      "r AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT CASE src.stale WHEN 'A' THEN 934 "
      "  ELSE 933 END, 2026, src.cislo_subjektu, 'Zrážky', 0, 0 FROM src RETURNING cislo_subjektu, CAST(refer AS integer) AS z), "
      "hh AS (INSERT INTO ksz.mzd_zrazky_hlavicka (cislo_subjektu, pracovnik, mesiac, stale) SELECT r.cislo_subjektu, "
      "  src.pracovnik, 4, src.stale FROM r JOIN src ON src.cislo_subjektu = r.z RETURNING cislo_subjektu) "
      "INSERT INTO ksz.mzd_zrazky_polozka (cislo_subjektu, riadok, dm, mnozstvo, suma, pc, vynechat_z_prikazu, vykonat) "
      "  SELECT r.cislo_subjektu, l.riadok, l.dm, l.mnozstvo, l.suma, l.pc, l.vynechat_z_prikazu, greatest(l.vykonat - 1, 0) "
      "  FROM r JOIN src ON src.cislo_subjektu = r.z AND src.stale = 'A' JOIN ksz.mzd_zrazky_polozka l "
      "  ON l.cislo_subjektu = src.cislo_subjektu;"
      "WITH src AS (SELECT h.* FROM ksz.mzd_dnp_hlavicka h JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
      "  WHERE s.rok = 2026 AND h.mesiac = 3), "
      "r AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 909, 2026, src.cislo_subjektu, "
      "  'DPN', 0, 0 FROM src RETURNING cislo_subjektu, CAST(refer AS integer) AS z) "
      "INSERT INTO ksz.mzd_dnp_hlavicka (cislo_subjektu, pracovnik, typ, mesiac, tarif_n, tarif_v) SELECT r.cislo_subjektu, "
      "  src.pracovnik, src.typ, 4, src.tarif_n, src.tarif_v FROM r JOIN src ON src.cislo_subjektu = r.z;"
      "ROLLBACK"));
  return Ms(cas);
}

struct TDatabaza {
  std::vector<TBeh> aZatvor, aZrus;
  double nSada = 0;
};

TDatabaza Databaza(bool bRoky, int nPocet, int nBehov, bool bUctovat) {
  TSession s(nPocet, bUctovat);
  QElapsedTimer cas;
  cas.start();
  s.Data(bRoky);
  std::printf("  %s (%.0f s to make, %lld register rows)\n",
              bRoky ? "with five closed payroll years" : "without earlier payroll years", Ms(cas) / 1000, s.Zaznamov());
  TDatabaza d;
  // Run nStopa of the first pass, traced when $KOLMARX_BENCH_STOPA names it.
  const auto Stopa = [](int i, int nStopa, const std::function<void()>& fBeh) {
    QStringList aStopa;
    std::optional<TBenchStopa> stopa;
    if (i == 0 && qEnvironmentVariableIntValue("KOLMARX_BENCH_STOPA") == nStopa)
      stopa.emplace(SYS_ConnectionForm->SQLConnect, aStopa);
    fBeh();
    stopa.reset();
    for (const QString& r : std::as_const(aStopa))
      std::printf("%s\n", qPrintable(r));
  };
  for (int i = 0; i < nBehov; ++i) {
    Stopa(i, 1, [&] { d.aZatvor.push_back(Beh(s, TMZD_UzavierkaMesiaca::Uzavri, 2 * nPocet)); });
    Stopa(i, 2, [&] { d.aZrus.push_back(Beh(s, TMZD_UzavierkaMesiaca::Zrus, 2 * nPocet)); });
    if (GetMzdyMesiac() != 3)
      throw EKolmar(S("the cancellation left month %1").arg(GetMzdyMesiac()));
    s.Vycisti();
  }
  Vypis("closing (68)", d.aZatvor, nPocet);
  Vypis("cancellation (72)", d.aZrus, nPocet);
  std::vector<double> aSada;
  for (int i = 0; i < nBehov; ++i)
    aSada.push_back(Sada(s));
  d.nSada = Median(aSada);
  std::printf("    set-based next month's headers and standing lines: %.0f ms; the closing takes %.1fx as long\n",
              d.nSada, Median(d.aZatvor, &TBeh::nMs) / d.nSada);
  return d;
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nPocet = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
  const int nBehov = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
  const bool bUctovat = argc > 3 ? std::atoi(argv[3]) != 0 : true;
  try {
    std::printf("month closing of March 2026 and its cancellation, %d computed employees, %s\n", nPocet,
                bUctovat ? "posted" : "the payroll not posted");
    const TDatabaza prazdna = Databaza(false, nPocet, nBehov, bUctovat);
    const TDatabaza plna = Databaza(true, nPocet, nBehov, bUctovat);
    std::printf("  five closed years / none: closing %.2f, cancellation %.2f (goal at most 1.3)\n",
                Median(plna.aZatvor, &TBeh::nMs) / Median(prazdna.aZatvor, &TBeh::nMs),
                Median(plna.aZrus, &TBeh::nMs) / Median(prazdna.aZrus, &TBeh::nMs));
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_uzavierka_mesiaca: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
