// The payroll year closing of 2026 (function 69, with the averages and the sick-pay
// tariffs of January 2027 run from inside, the calendar and fund of January, the
// vacation carried and the configuration of 2027 copied) for 1 000 employees, each
// with his main contract and wage data, a vacation record of 2026 and December's
// computed pay and contract result: in a database of nothing else and in one with
// five earlier closed payroll years of twelve computed months and a vacation record
// each. For each its time, round trips per employee (goal at most 10, the same in
// both) and statements per record written (goal at most 25; where the server keeps
// pg_stat_statements also those it executed); the ratio of the two times (goal: with
// the years within 1.3x of without); the vacation step alone against the set-based
// SQL of the same records and lines (no goal). Median of three runs, each undone by
// the owner before the next.
//   bench_rocna_uzavierka [employees]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchTrips.h"
#include "payroll/closing/MZD_UzavierkaRoka.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"

#include <QElapsedTimer>
#include <cstdio>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

struct TSession : TBenchSession {
  TBenchServer server{db.Info(), owner};

  explicit TSession(int n) {
    SYS_Global->sRok = S("2026");
    SYS_Global->SetCurDate(QDate(2026, 12, 31));
    owner.ExecScript(S(
        "INSERT INTO ksz.uzavierky (rok, uzavrety, mzdy) VALUES (2025, 'N', 'A'), (2026, 'N', 'N'), (2027, 'N', 'N') "
        "ON CONFLICT (rok) DO UPDATE SET uzavrety = excluded.uzavrety, mzdy = excluded.mzdy;"
        "INSERT INTO ksz.lokal_param (rok, mzdy_mesiac) VALUES (2026, '13'), (2027, '1') "
        "ON CONFLICT (rok) DO UPDATE SET mzdy_mesiac = excluded.mzdy_mesiac;"
        "UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok';"
        "INSERT INTO ksz.mzd_konfig_modul (rok, tyz_uvazok) VALUES (2026, 40) ON CONFLICT (rok) DO NOTHING;"
        "INSERT INTO ksz.mzd_konfig_prikaz (rok, zrsocf) SELECT 2026, 1 WHERE NOT EXISTS "
        "(SELECT 1 FROM ksz.mzd_konfig_prikaz WHERE rok = 2026)"));
    owner.Exec(S("CREATE TEMPORARY TABLE b_zam AS WITH p AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, "
                 "vytvoril, zmenil) SELECT 902, 2020, 'Z' || lpad(g::text, 6, '0'), 'Zamestnanec ' || g, 0, 0 "
                 "FROM generate_series(1, :n) g RETURNING cislo_subjektu) SELECT * FROM p"),
               {{S("n"), n}});
    owner.ExecScript(S(
        "INSERT INTO ksz.mzd_zakladne_udaje (cislo_subjektu, priezvisko, rodne_cislo, datum_nar) SELECT cislo_subjektu, "
        "'Z', '8001011234', DATE '1980-01-01' + (cislo_subjektu % 9000) FROM b_zam;"
        "WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 924, 2020, "
        "  cislo_subjektu, 'Zmluvy', 0, 0 FROM b_zam RETURNING cislo_subjektu, CAST(refer AS integer) AS p), "
        "hh AS (INSERT INTO ksz.mzd_zmluvy_hlavicka (cislo_subjektu, pracovnik, neukoncene, hlavna) SELECT cislo_subjektu, "
        "  p, 1, 1 FROM h RETURNING cislo_subjektu) "
        "INSERT INTO ksz.mzd_zmluvy_polozka (cislo_subjektu, riadok, zmluva, hlavna, zac_ppv, uvazok, druh_ppv) SELECT "
        "  cislo_subjektu, 1, 1, 'A', DATE '2020-01-01', 40, (SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 913 "
        "  AND rtrim(refer) = '001') FROM hh;"
        "WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 922, 2020, "
        "  cislo_subjektu, 'Mzdové údaje', 0, 0 FROM b_zam RETURNING cislo_subjektu, CAST(refer AS integer) AS p), "
        "hh AS (INSERT INTO ksz.mzd_mzdove_udaje_hlavicka (cislo_subjektu, pracovnik) SELECT cislo_subjektu, p FROM h "
        "  RETURNING cislo_subjektu) "
        "INSERT INTO ksz.mzd_mzdove_udaje_polozka (cislo_subjektu, riadok, zmluva, pocitat_mzdu, mesacna_mzda, narok, "
        "  vlanajsia, cerpanie, preplatena, kratenie, zostatok, sposob) SELECT cislo_subjektu, 1, 1, 'A', 1500, 20, 2, 15, 0, "
        "  0, 7, 'A' FROM hh;"
        "CREATE TEMPORARY TABLE b_riadky AS SELECT p.* FROM ksz.mzd_mzdove_udaje_polozka p;"));
    Rok(2026, 12, 12);
    Dovolenky(2026);
    // The sick-leave records of January 2027, made by December's closing.
    owner.ExecScript(S(
        "WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 909, 2027, "
        "  cislo_subjektu, 'DPN', 0, 0 FROM b_zam RETURNING cislo_subjektu, CAST(refer AS integer) AS p) "
        "INSERT INTO ksz.mzd_dnp_hlavicka (cislo_subjektu, pracovnik, mesiac, typ) SELECT cislo_subjektu, p, 1, 1 FROM h;"
        "CREATE TEMPORARY TABLE b_uzavierky AS SELECT * FROM ksz.uzavierky;"));
    Analyzuj();
  }
  // Months nOd to nDo of year nRok computed for every employee: the computed pay and
  // the main contract's result.
  void Rok(int nRok, int nOd, int nDo) {
    const TSYS_Params p{{S("rok"), nRok}, {S("od"), nOd}, {S("do"), nDo}};
    owner.Exec(S("WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 931, :rok, "
                 "z.cislo_subjektu || '/' || m, 'Výpočet', 0, 0 FROM b_zam z, generate_series(CAST(:od AS integer), "
                 "CAST(:do AS integer)) m RETURNING cislo_subjektu, CAST(split_part(refer, '/', 1) AS integer) AS p, "
                 "CAST(split_part(refer, '/', 2) AS integer) AS m) "
                 "INSERT INTO ksz.mzd_vypocet (cislo_subjektu, mesiac, pracovnik, zmluva, zakfond_nem, brutto_d, d_kal, d_pk) "
                 "SELECT cislo_subjektu, m, p, 1, 1500, 1500, 30, 1 FROM h"),
               p);
    owner.Exec(S("WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 930, :rok, "
                 "z.cislo_subjektu || '/' || m, 'Úväzok', 0, 0 FROM b_zam z, generate_series(CAST(:od AS integer), "
                 "CAST(:do AS integer)) m RETURNING cislo_subjektu, CAST(split_part(refer, '/', 1) AS integer) AS p, "
                 "CAST(split_part(refer, '/', 2) AS integer) AS m) "
                 "INSERT INTO ksz.mzd_uvazok (cislo_subjektu, mesiac, pracovnik, zmluva, hlavna, uvazok, d_odp, h_odp, "
                 "zak_nah_1, zak_nah_2, dlho_nezam) SELECT cislo_subjektu, m, p, 1, 'A', 40, 20, 160, 1500, 1500, 'N' FROM h"),
               p);
  }
  void Dovolenky(int nRok) {
    owner.Exec(S("WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 910, :rok, "
                 "cislo_subjektu, 'Dovolenka', 0, 0 FROM b_zam RETURNING cislo_subjektu, CAST(refer AS integer) AS p) "
                 "INSERT INTO ksz.mzd_dovolenka (cislo_subjektu, pracovnik, zmluva, narok, vlanajsia, cerpanie, preplatena, "
                 "kratenie) SELECT cislo_subjektu, p, 1, 20, 2, 15, 0, 0 FROM h"),
               {{S("rok"), nRok}});
  }
  // Five earlier payroll years closed: their twelve computed months, vacation records and calendars.
  void PredosleRoky() {
    for (int nRok = 2021; nRok <= 2025; ++nRok) {
      owner.Exec(S("INSERT INTO ksz.uzavierky (rok, uzavrety, mzdy) VALUES (:rok, 'A', 'A') ON CONFLICT (rok) DO UPDATE "
                   "SET uzavrety = 'A', mzdy = 'A'"),
                 {{S("rok"), nRok}});
      Rok(nRok, 1, 12);
      Dovolenky(nRok);
      owner.Exec(S("WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 909, :rok, "
                   "z.cislo_subjektu || '/' || m, 'DPN', 0, 0 FROM b_zam z, generate_series(1, 12) m RETURNING cislo_subjektu, "
                   "CAST(split_part(refer, '/', 1) AS integer) AS p, CAST(split_part(refer, '/', 2) AS integer) AS m) "
                   "INSERT INTO ksz.mzd_dnp_hlavicka (cislo_subjektu, pracovnik, mesiac, typ) SELECT cislo_subjektu, p, m, 1 FROM h"),
                 {{S("rok"), nRok}});
      owner.Exec(S("WITH h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 920, :rok, "
                   "m, 'Kalendár', 0, 0 FROM generate_series(1, 12) m RETURNING cislo_subjektu, CAST(refer AS integer) AS m) "
                   "INSERT INTO ksz.mzd_kalendar (cislo_subjektu, mesiac, dnikal, dnipr, dnisv) SELECT cislo_subjektu, m, 30, "
                   "21, 0 FROM h"),
                 {{S("rok"), nRok}});
    }
    owner.ExecScript(S("DROP TABLE b_uzavierky; CREATE TEMPORARY TABLE b_uzavierky AS SELECT * FROM ksz.uzavierky"));
    Analyzuj();
  }
  void Analyzuj() {
    owner.ExecScript(S("ANALYZE ksz.subjekty; ANALYZE ksz.mzd_vypocet; ANALYZE ksz.mzd_uvazok; ANALYZE ksz.mzd_dovolenka; "
                       "ANALYZE ksz.mzd_dnp_hlavicka; ANALYZE ksz.mzd_kalendar; ANALYZE ksz.mzd_mzdove_udaje_polozka"));
  }
  // What a closing wrote, undone by the owner (whom the closed year does not stop).
  void Vrat() {
    owner.ExecScript(S(
        "BEGIN;"
        "DELETE FROM ksz.subjekty WHERE rok = 2027 AND zlozka IN (910, 920);"
        "DELETE FROM ksz.mzd_konfig_modul WHERE rok = 2027; DELETE FROM ksz.mzd_konfig_prikaz WHERE rok = 2027;"
        "UPDATE ksz.uzavierky u SET uzavrety = b.uzavrety, mzdy = b.mzdy, faktury = b.faktury, sklad = b.sklad, "
        "  majetok = b.majetok, krok = b.krok FROM b_uzavierky b WHERE b.rok = u.rok;"
        "UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok';"
        "UPDATE ksz.mzd_mzdove_udaje_polozka p SET narok = b.narok, vlanajsia = b.vlanajsia, zostatok = b.zostatok, "
        "  cerpanie = b.cerpanie, preplatena = b.preplatena, kratenie = b.kratenie FROM b_riadky b "
        "  WHERE b.cislo_objektu = p.cislo_objektu;"
        "COMMIT"));
  }
};

struct TBeh {
  double nMs = 0, nTripy = 0, nPrikazy = 0, nServer = 0;
};

// The records a closing writes: a vacation record and a sick-leave record per
// employee and twelve calendar months.
double Zaznamy(int n) { return 2.0 * n + 12; }

TBeh Uzavierka(TSession& s, int n) {
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  const qint64 nPred = s.server.bZapnuta ? s.server.Vykonane() : 0;
  const TBenchBeh b = ZmerajBeh(c, [] {
    if (!TMZD_UzavierkaRoka::Uzavri())
      throw EKolmar(S("the closing failed"));
  });
  TBeh beh{b.nMs, double(b.nTrips) / n, double(b.nStatements) / Zaznamy(n), 0};
  if (s.server.bZapnuta)
    beh.nServer = double(s.server.Vykonane() - nPred) / Zaznamy(n);
  s.Vrat();
  return beh;
}

// The vacation step alone in a transaction of its own, undone after.
double Dovolenky(TSession& s) {
  const TBenchBeh b = ZmerajBeh(SYS_ConnectionForm->SQLConnect, [] {
    SYS_ConnectionForm->FBeginTransaction();
    const bool bOk = TMZD_UzavierkaRoka::PrepocetDovoleniekRoka();
    SYS_ConnectionForm->FEndTransaction();
    if (!bOk)
      throw EKolmar(S("the vacation step failed"));
  });
  s.Vrat();
  return b.nMs;
}

// The same vacation records and lines by set-based SQL, rolled back.
double DovolenkyMnozinovo(TSession&) {
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  QElapsedTimer t;
  t.start();
  c.Exec(S("BEGIN"));
  c.Exec(S("WITH d AS (SELECT d.pracovnik, d.zmluva, z.datum_nar, coalesce(d.narok, 0) + coalesce(d.vlanajsia, 0) "
           "- coalesce(d.cerpanie, 0) - coalesce(d.preplatena, 0) - coalesce(d.kratenie, 0) AS zostatok "
           "FROM ksz.mzd_dovolenka d JOIN ksz.subjekty s ON s.cislo_subjektu = d.cislo_subjektu "
           "JOIN ksz.mzd_zakladne_udaje z ON z.cislo_subjektu = d.pracovnik WHERE s.rok = 2026), "
           "h AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) SELECT 910, 2027, pracovnik, "
           "'Dovolenka', 0, 0 FROM d RETURNING cislo_subjektu, CAST(refer AS integer) AS p) "
           "INSERT INTO ksz.mzd_dovolenka (cislo_subjektu, pracovnik, zmluva, narok, vlanajsia) SELECT h.cislo_subjektu, "
           "d.pracovnik, d.zmluva, CASE WHEN d.datum_nar <= DATE '1994-12-31' THEN 25 ELSE 20 END, d.zostatok "
           "FROM h JOIN d ON d.pracovnik = h.p"));
  c.Exec(S("UPDATE ksz.mzd_mzdove_udaje_polozka p SET vlanajsia = coalesce(p.zostatok, 0), narok = 25, "
           "zostatok = coalesce(p.zostatok, 0) + 25, cerpanie = 0, preplatena = 0, kratenie = 0 WHERE p.pocitat_mzdu = 'A'"));
  c.Exec(S("ROLLBACK"));
  return Ms(t);
}

TBeh Median3(TSession& s, int n) {
  const std::vector<TBeh> a = Behy(3, [&] { return Uzavierka(s, n); });
  return {Median(a, &TBeh::nMs), Median(a, &TBeh::nTripy), Median(a, &TBeh::nPrikazy), Median(a, &TBeh::nServer)};
}

void Vypis(const char* sCo, const TSession& s, const TBeh& b) {
  std::printf("  %s: %.0f ms, %.2f round trips per employee (goal at most 10), %.2f statements per record (goal at "
              "most 25), server %s\n",
              sCo, b.nMs, b.nTripy, b.nPrikazy,
              s.server.bZapnuta ? qPrintable(QString::number(b.nServer, 'f', 2)) : "n/a");
}

} // namespace

int main(int argc, char** argv) {
  TBenchApp app(argc, argv);
  const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
  try {
    TSession s(n);
    std::printf("payroll year closing 2026 for %d employees, median of three runs\n", n);
    const TBeh bez = Median3(s, n);
    Vypis("without earlier years", s, bez);
    s.PredosleRoky();
    const TBeh s5 = Median3(s, n);
    Vypis("with five closed years", s, s5);
    std::printf("  with the years / without: %.2f (goal at most 1.3)\n", bez.nMs > 0 ? s5.nMs / bez.nMs : 0.0);
    std::vector<double> aDov, aSada;
    for (int i = 0; i < 3; ++i) {
      aDov.push_back(Dovolenky(s));
      aSada.push_back(DovolenkyMnozinovo(s));
    }
    std::printf("  vacation step %.0f ms, set-based SQL of the same %.0f ms, ratio %.1f (no goal)\n", Median(aDov),
                Median(aSada), Median(aSada) > 0 ? Median(aDov) / Median(aSada) : 0.0);
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_rocna_uzavierka: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
