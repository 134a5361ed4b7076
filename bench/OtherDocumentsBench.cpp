// Other receivables (class 36, folder 36) and other payables (class 37, folder 37):
// bulk posting of 10 000 of each (default) into an empty journal and into one that
// already holds a million lines (default), with the time, the round trips per
// document and the statements per journal line as the working session's connection
// counts them, the time ratio of the two journals and the time of set-based SQL
// writing the same journal rows; then the overview of a folder of 20 000 documents
// of each kind (default) against its bare list statement, median of three. Every
// document has three lines, each to an account of its own: 100 with 20 % VAT, 0.00
// without VAT (a receivable skips it, a payable posts it) and 30 without VAT.
//   bench_ine_doklady [documents posted] [journal lines] [documents in the listed folder]
#include "BenchApp.h"
#include "BenchData.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchPosting.h"
#include "support/TestUcet.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

#include <QApplication>
#include <cstdio>

namespace {

// One side of the other documents: where they are kept and what they post to.
struct TStrana {
  const char* sNazov;   // "other receivables"
  int nTrieda, nZlozka;
  const char* sHlavicka, *sPolozka;
  const char* sStrana;  // of the VAT code: "VYS" output, "VST" input
  const char* sOdsek;   // the deduction code of the VAT line (payables only)
  const char* sUcetDPH, *sUcetRiadku, *sUcetDokladu, *sSpolocny;
};

const TStrana aStrany[] = {
    {"other receivables", 36, 36, "ksz.pohladavky_hlavicka", "ksz.pohladavky_polozka", "VYS",
     nullptr, "343020", "648001", "378001", "ucet_zvlpoh"},
    {"other payables", 37, 37, "ksz.zavazky_hlavicka", "ksz.zavazky_polozka", "VST", "1",
     "343010", "548001", "379001", "ucet_zvlzav"},
};

struct TSession : TBenchSession {
  const TStrana& strana;
  int nKod = 0, nPartner = 0, nUcet = 0;

  explicit TSession(const TStrana& s) : strana(s) {
    SYS_Global->sUctMes = QStringLiteral("0");
    SYS_Global->SetCurDate(QDate(2026, 6, 15));
    owner.ExecScript(QStringLiteral(
        "INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok) VALUES (2026, 'N', 'A', '0');"
        "INSERT INTO ksz.lokal_param (rok, mesacny_platca, danove_obdobie, cerpanie_kr_ucet) "
        "VALUES (2026, 'A', '006', 'N')"));
    // The shared account's column is the benchmark's own name.
    owner.Exec(QStringLiteral("INSERT INTO ksz.spolocne_ucty (rok, %1) VALUES (2026, :u) "
                              "ON CONFLICT (rok) DO UPDATE SET %1 = excluded.%1")
                   .arg(QLatin1String(s.sSpolocny)),
               {{QStringLiteral("u"), TestUcet(owner, QLatin1String(s.sUcetDokladu), 2020)}});
    nKod = KodDPH(TestUcet(owner, QLatin1String(s.sUcetDPH), 2020));
    owner.Exec(QStringLiteral("UPDATE ksz.kody_dph_hlavicka SET strana = :s WHERE cislo_subjektu = :k"),
               {{QStringLiteral("s"), QLatin1String(s.sStrana)}, {QStringLiteral("k"), nKod}});
    nUcet = TestUcet(owner, QLatin1String(s.sUcetRiadku), 2020);
    nPartner = Zaznam(11, QStringLiteral("P0001"));
    owner.Exec(QStringLiteral("INSERT INTO ksz.obchodni_partneri (cislo_subjektu, sknazov, ico, dic, icdph, "
                              "dni_splatnosti) VALUES (:p, 'Partner', '12345678', '2020123456', 'SK2020123456', 14)"),
               {{QStringLiteral("p"), nPartner}});
  }

  // nPocet unposted documents as their record saves them, with the VAT records of
  // their first lines.
  void Doklady(int nPocet) {
    const TSYS_Params params{{QStringLiteral("n"), nPocet},
                             {QStringLiteral("z"), strana.nZlozka},
                             {QStringLiteral("p"), nPartner},
                             {QStringLiteral("m"), SYS_Global->GetHlavnaMenaID()},
                             {QStringLiteral("kod"), nKod},
                             {QStringLiteral("u"), nUcet},
                             {QStringLiteral("ods"), strana.sOdsek ? QVariant(QLatin1String(strana.sOdsek)) : QVariant()},
                             {QStringLiteral("strana"), QLatin1String(strana.sStrana)}};
    const QString sHlavicka = QLatin1String(strana.sHlavicka), sPolozka = QLatin1String(strana.sPolozka);
    const bool bZavazky = strana.sOdsek != nullptr;
    owner.ExecScript(QStringLiteral("BEGIN"));
    owner.Exec(QStringLiteral(
                   "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                   "  SELECT :z, 2026, 'IN' || lpad(g::text, 6, '0'), 'Iný doklad', 0, 0 "
                   "  FROM generate_series(1, CAST(:n AS integer)) g RETURNING cislo_subjektu, refer) "
                   "INSERT INTO %1 (cislo_subjektu, partner, parznak, d_dodania, d_vyhotovenia, d_evidencie, "
                   "  d_splatnosti, stav, fakt_suma, fakt_suma_cm, zaloha_suma, zaloha_suma_cm, suma, suma_cm, "
                   "  neuhr_suma, neuhr_suma_cm, kurz, pocet_meny, typ, opravny, mena) "
                   "SELECT cislo_subjektu, :p, '7' || substr(refer, 3), DATE '2026-06-10', DATE '2026-06-10', "
                   "  DATE '2026-06-10', DATE '2026-06-24', 'Z', 150, 150, 0, 0, 150, 150, "
                   "  CASE WHEN substr(refer, 3)::integer % 3 = 0 THEN 0 ELSE 150 END, "
                   "  CASE WHEN substr(refer, 3)::integer % 3 = 0 THEN 0 ELSE 150 END, 1, 1, 'I', 'N', :m FROM s")
                   .arg(sHlavicka),
               params);
    owner.Exec(QStringLiteral("INSERT INTO %1 (cislo_subjektu, riadok, text_r, sadzba, %2 ucet, suma_r, suma_r_cm) "
                              "SELECT h.cislo_subjektu, r, 'Riadok', CASE WHEN r = 1 THEN CAST(:kod AS integer) END, "
                              "  %3 :u, v.s, v.s FROM %4 h CROSS JOIN generate_series(1, 3) r, "
                              "  LATERAL (SELECT CASE r WHEN 1 THEN 100 WHEN 2 THEN 0 ELSE 30 END AS s) v")
                   .arg(sPolozka, bZavazky ? QStringLiteral("odsek,") : QString(),
                        bZavazky ? QStringLiteral("CASE WHEN r = 1 THEN CAST(:ods AS char(1)) END,") : QString(),
                        sHlavicka),
               params);
    owner.Exec(QStringLiteral(
                   "WITH p AS (SELECT cislo_objektu, cislo_subjektu, riadok FROM %1 WHERE sadzba IS NOT NULL), "
                   "s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                   "  SELECT 25, 2026, 'S' || p.cislo_objektu, p.cislo_objektu::text, 0, 0 FROM p "
                   "  RETURNING cislo_subjektu, nazov) "
                   "INSERT INTO ksz.suma_dph (cislo_subjektu, prv_doklad, prv_riadok, datum, zaklad, dph, upr_dph, "
                   "  zaklad_cm, dph_cm, upr_dph_cm, dph_mesiac, dph_rok, opravne, cerpanie, strana) "
                   "SELECT s.cislo_subjektu, p.cislo_subjektu, p.riadok, DATE '2026-06-10', 100, 20, 20, 100, 20, "
                   "  20, '006', 2026, 'N', 'N', :strana FROM s JOIN p ON p.cislo_objektu = s.nazov::integer")
                   .arg(sPolozka),
               params);
    owner.Exec(QStringLiteral("UPDATE ksz.subjekty SET nazov = '' WHERE zlozka = 25 AND rok = 2026"));
    owner.ExecScript(QStringLiteral("COMMIT"));
    owner.ExecScript(QStringLiteral("ANALYZE ksz.subjekty; ANALYZE ksz.dennik; ANALYZE ") + sHlavicka +
                     QStringLiteral("; ANALYZE ") + sPolozka + QStringLiteral("; ANALYZE ksz.suma_dph"));
  }

  TBenchPosting Uctuj() {
    return TBenchPosting::Uctuj(*this, strana.nTrieda, TBenchPosting::Zapisane(owner, QLatin1String(strana.sHlavicka)),
                                QLatin1String(strana.sHlavicka));
  }
};

void Uctovanie(const TStrana& strana, int nDokladov, int nRiadkov) {
  std::printf("posting of %s: %d documents of 3 lines (100 with VAT, 0.00, 30), bulk\n", strana.sNazov, nDokladov);
  TBenchPosting prazdny;
  {
    TSession s(strana);
    s.Doklady(nDokladov);
    prazdny = s.Uctuj();
    prazdny.Vypis("into an empty journal", nDokladov, "documents");
  }
  if (nRiadkov <= 0)
    return;
  TSession s(strana);
  CreateBenchDennik(s.owner, nRiadkov);
  s.Doklady(nDokladov);
  const TBenchPosting plny = s.Uctuj();
  plny.Vypis(qPrintable(QStringLiteral("into a journal of %1 lines").arg(nRiadkov)), nDokladov, "documents");
  std::printf("  time ratio large / empty journal: %.2f (goal: at most 1.3)\n", plny.nMs / prazdny.nMs);
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nDokladov = argc > 1 ? std::atoi(argv[1]) : 10000;
  const int nRiadkov = argc > 2 ? std::atoi(argv[2]) : 1000000;
  const int nVoZlozke = argc > 3 ? std::atoi(argv[3]) : 20000;
  try {
    if (const double nDelay = TBenchSession::ProxyDelayMs(); nDelay >= 0)
      std::printf("through a proxy delaying each packet by %g ms\n", nDelay);
    for (const TStrana& strana : aStrany) {
      if (nDokladov > 0)
        Uctovanie(strana, nDokladov, nRiadkov);
      if (nVoZlozke > 0) {
        TSession s(strana);
        s.Doklady(nVoZlozke);
        MeranieZlozky(strana.nZlozka, nVoZlozke, QLatin1String(strana.sNazov));
      }
    }
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_ine_doklady: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
