// Function 56 of the payment orders filling one order with every open liability of a
// client (default 10 000, then a tenth of it): the time of the run through the
// overview as its menu runs it (the dialog's list opened, every row marked, the
// rows saved through the order's record, each liability's order date written), the
// round trips per row as the working session's connection counts them; against the
// same rows written by one set-based INSERT ... SELECT (with the liabilities' dates
// by one UPDATE) and the one SELECT of the dialog's list. Ratios: the run to the
// INSERT (goal: at most 20), the large run to the small one (goal: at most 12).
// Then the filled order written as an ABO file, a 0900 file and a SEPA credit
// transfer, each read from the database and written as the export functions do,
// against one SELECT of the order's lines (goal: each at most 5 times that).
//   bench_prikazy [liabilities]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchTrips.h"
#include "money/orders/FNC_VyberZavazkovForm.h"
#include "money/orders/SLU_BankoveSubory.h"
#include "money/orders/SLU_PrikazData.h"
#include "money/orders/SLU_PrikazyPrehlad.h"
#include "money/orders/SLU_PrikazyZaznam.h"
#include "money/orders/SLU_SepaPrikaz.h"
#include "money/orders/SLU_ZdrojeExportu.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/functions/SYS_FunkciaRun.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>

namespace {

struct TSession : TBenchSession {
  int nBanka = 0, nPartner = 0;

  TSession() {
    SYS_Global->sUctMes = QStringLiteral("0");
    SYS_Global->SetCurDate(QDate(2026, 6, 15));
    owner.ExecScript(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok) VALUES (2026, 'N', 'A', '0');"
                                    "INSERT INTO ksz.lokal_param (rok) VALUES (2026);"
                                    "INSERT INTO ksz.firma (rok, firma_nazov) VALUES (2026, 'Vzorová firma s.r.o.') "
                                    "ON CONFLICT (rok) DO NOTHING"));
    nBanka = owner.Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 10 AND refer = '1100'"))
                 .toInt();
    nPartner = Zaznam(11, QStringLiteral("Dodávateľ s.r.o."));
  }

  // nPocet open received invoices in euro of the supplier, with its account, bank
  // and IBAN; their variable symbols in the order of their codes.
  void Zavazky(int nPocet) {
    owner.Exec(QStringLiteral(
                   "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                   "  SELECT 31, 2026, 'DF' || lpad(g::text, 6, '0'), 'Nákup tovaru', 0, 0 "
                   "  FROM generate_series(1, CAST(:n AS integer)) g RETURNING cislo_subjektu, refer) "
                   "INSERT INTO ksz.zavazky_hlavicka (cislo_subjektu, typ, partner, parznak, d_vyhotovenia, "
                   "  d_splatnosti, stav, suma, suma_cm, neuhr_suma, neuhr_suma_cm, mena, p_ucet, p_kod_b, p_iban) "
                   "SELECT cislo_subjektu, 'F', :p, '2' || substr(refer, 3), DATE '2026-06-01', DATE '2026-06-20', 'Z', "
                   "  100, 100, 100, 100, :m, '2612345607', :b, 'SK9811000000002612345607' FROM s"),
               {{QStringLiteral("n"), nPocet}, {QStringLiteral("p"), nPartner}, {QStringLiteral("b"), nBanka},
                {QStringLiteral("m"), SYS_Global->GetHlavnaMenaID()}});
    for (const char* sTabulka : {"ksz.subjekty", "ksz.zavazky_hlavicka"})
      owner.ExecScript(QStringLiteral("VACUUM ANALYZE ") + QLatin1String(sTabulka));
  }

  // A new order of the firm's account at the same bank, saved through its record.
  int Prikaz() {
    TSLU_PrikazyZaznam z;
    z.Vytvor();
    if (!z.FReset(49))
      throw EKolmar(QStringLiteral("the order could not be started"));
    z.Pole("NAZOV").SetAsString(QStringLiteral("Úhrady"));
    z.Pole("IBAN").SetAsString(QStringLiteral("SK9811000000002612345607"));
    z.Pole("CISLO_UCTU").SetAsString(QStringLiteral("2612345607"));
    SetOdkaz(z.Hlavicka, QStringLiteral("KOD_BANKY"), nBanka);
    z.Pole("SIDLO").SetAsString(QStringLiteral("Bratislava"));
    if (!z.FUpdate(true))
      throw EKolmar(QStringLiteral("the order could not be saved"));
    return z.nCislo_subjektu;
  }

  // The rows of the run written again into a new order by one INSERT ... SELECT, the
  // liabilities' dates by one UPDATE, rolled back: its time.
  double Mnozinovo() {
    const int nPrikaz = Prikaz();
    QElapsedTimer t;
    t.start();
    owner.ExecScript(QStringLiteral("BEGIN"));
    owner.Exec(QStringLiteral(
                   "INSERT INTO ksz.prikazy_polozka (cislo_subjektu, riadok, nazov_prijemcu, ucet_prijemcu, "
                   "  iban_prijemcu, kod_banky_prijemcu, suma_r, varsym, konsym, specsym, faktura, pracovnik, popis) "
                   "SELECT :o, row_number() OVER (ORDER BY h.parznak, h.cislo_subjektu), p.nazov, h.p_ucet, h.p_iban, "
                   "  h.p_kod_b, h.neuhr_suma_cm, h.parznak, h.konst_sym, h.spec_sym, h.cislo_subjektu, 0, s.nazov "
                   "FROM ksz.zavazky_hlavicka h JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
                   "  LEFT JOIN ksz.subjekty p ON p.cislo_subjektu = h.partner "
                   "WHERE coalesce(h.neuhr_suma_cm, 0) > 0 AND s.rok <= 2026 AND h.mena = :m"),
               {{QStringLiteral("o"), nPrikaz}, {QStringLiteral("m"), SYS_Global->GetHlavnaMenaID()}});
    owner.Exec(QStringLiteral("UPDATE ksz.prikazy_hlavicka SET suma_celkom = (SELECT sum(suma_r) FROM "
                              "ksz.prikazy_polozka WHERE cislo_subjektu = :o) WHERE cislo_subjektu = :o"),
               {{QStringLiteral("o"), nPrikaz}});
    owner.Exec(QStringLiteral("UPDATE ksz.zavazky_hlavicka SET d_prikazu = DATE '2026-06-15' WHERE "
                              "coalesce(neuhr_suma_cm, 0) > 0"));
    owner.ExecScript(QStringLiteral("ROLLBACK"));
    return Ms(t);
  }
};

struct TBeh {
  double nMs = 0, nInit = 0, nMnozinovo = 0, nSelect = 0;
  double nSelectRiadkov = 0, nABO = 0, n0900 = 0, nSEPA = 0;
  qint64 nTrips = 0;
  int nRiadkov = 0;
};

// The filled order's lines by one plain SELECT, and each export of the order from
// the database to its file: their times.
void Exporty(TSession& s, int nPrikaz, TBeh& b) {
  QElapsedTimer t;
  t.start();
  s.module.SQLConnect.Exec(QStringLiteral("SELECT * FROM ksz.prikazy_polozka WHERE cislo_subjektu = :o ORDER BY riadok"),
                           {{QStringLiteral("o"), nPrikaz}});
  b.nSelectRiadkov = Ms(t);
  const QTemporaryDir dir;
  const TSLU_ZdrojeExportu zdroje = ZdrojeProgramu();
  const auto cas = [&](const char* sNazov, const std::function<bool(const TSLU_PrikazData&)>& fZapis) {
    t.restart();
    if (!fZapis(TSLU_PrikazyZaznam::DataExportu(nPrikaz)))
      throw EKolmar(QStringLiteral("the %1 export failed").arg(QLatin1String(sNazov)));
    return Ms(t);
  };
  b.nABO = cas("ABO", [&](const TSLU_PrikazData& d) { return TSLU_BankoveSubory::ExportKPC(d, dir.path(), zdroje); });
  b.n0900 =
      cas("0900", [&](const TSLU_PrikazData& d) { return TSLU_BankoveSubory::ExportHBImport(d, dir.path(), zdroje); });
  b.nSEPA = cas("SEPA", [&](const TSLU_PrikazData& d) {
    return TSLU_SepaPrikaz::ExportSEPA(d, dir.path(), TSLU_SepaPrikaz::nKombinacia, zdroje);
  });
}

TBeh Napln(int nPocet) {
  TSession s;
  s.Zavazky(nPocet);
  const int nPrikaz = s.Prikaz();
  std::unique_ptr<TSYS_PrehladGridForm> prehlad;
  if (!CreateFunkcia(TSLU_PrikazyZaznam::nTrieda, TSLU_PrikazyPrehlad::nFunkciaVyberZavazkov, prehlad, 49))
    throw EKolmar(QStringLiteral("function 56 could not be created"));
  prehlad->aSubjekty = {nPrikaz};
  prehlad->nPocetSub = 1;
  auto& dialog = dynamic_cast<TFNC_VyberZavazkovForm&>(*prehlad->frmParam);
  TBeh b;
  QElapsedTimer t;
  t.start();
  if (!dialog.FInit(prehlad->aSubjekty))
    throw EKolmar(QStringLiteral("the dialog did not open"));
  b.nInit = Ms(t);
  dialog.DevGrid->SelectAll();
  SYS_Error->Reset();
  SYS_Error->ResetRun();
  const TBenchTrips trips(s.module.SQLConnect);
  t.restart();
  const bool bOk = prehlad->FOstatne();
  b.nMs = Ms(t);
  b.nTrips = trips.Trips();
  b.nRiadkov = s.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.prikazy_polozka WHERE cislo_subjektu = :o"),
                             {{QStringLiteral("o"), nPrikaz}})
                   .toInt();
  if (!bOk || b.nRiadkov != nPocet)
    throw EKolmar(QStringLiteral("%1 of %2 rows written").arg(b.nRiadkov).arg(nPocet));
  // The dialog's list as one plain statement.
  t.restart();
  s.module.SQLConnect.Exec(dialog.QData.SQL.join(QLatin1Char('\n')),
                           {{QStringLiteral("rok"), 2026}, {QStringLiteral("mena"), SYS_Global->GetHlavnaMenaID()}});
  b.nSelect = Ms(t);
  FreeFunkcia(prehlad);
  Exporty(s, nPrikaz, b);
  b.nMnozinovo = s.Mnozinovo();
  return b;
}

void Vypis(int nPocet, const TBeh& b) {
  std::printf("  %6d liabilities: function 56 %9.0f ms (%7.1f rows/s, list opened in %.0f ms), %.2f round trips per "
              "row\n",
              nPocet, b.nMs, nPocet / (b.nMs / 1000.0), b.nInit, double(b.nTrips) / nPocet);
  std::printf("                      INSERT ... SELECT %6.0f ms, ratio %.1f (goal: at most 20); SELECT of the list "
              "%.0f ms\n",
              b.nMnozinovo, b.nMs / b.nMnozinovo, b.nSelect);
  std::printf("                      SELECT of the order's lines %.0f ms; exports (goal: each at most 5 times it): "
              "ABO %.0f ms (%.1f), 0900 %.0f ms (%.1f), SEPA %.0f ms (%.1f)\n",
              b.nSelectRiadkov, b.nABO, b.nABO / b.nSelectRiadkov, b.n0900, b.n0900 / b.nSelectRiadkov, b.nSEPA,
              b.nSEPA / b.nSelectRiadkov);
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nVela = argc > 1 ? std::atoi(argv[1]) : 10000;
  const int nMalo = std::max(1, nVela / 10);
  try {
    std::printf("payment orders: function 56 filling one order with every open liability\n");
    if (const double nDelay = TBenchSession::ProxyDelayMs(); nDelay >= 0)
      std::printf("  through a proxy delaying each packet by %g ms\n", nDelay);
    const TBeh malo = Napln(nMalo);
    Vypis(nMalo, malo);
    const TBeh vela = Napln(nVela);
    Vypis(nVela, vela);
    std::printf("  time ratio %d / %d liabilities: %.1f (goal: at most 12)\n", nVela, nMalo, vela.nMs / malo.nMs);
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_prikazy: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
