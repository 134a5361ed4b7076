// One-line internal documents (default 5 000) saved one by one through their
// record form and posted by the thousand through their overview, on the local
// server, into an empty register and into one of 100 000 rows (default; journal
// lines of earlier postings): documents per second, the time of each thousand saved
// and posted and the last thousand's against the first's, the median of three runs
// (default), with the round trips per document saved and posted.
// KOLMARX_BENCH_STOPA=n prints the statements of the first run's save of document n,
// KOLMARX_BENCH_STOPA_UCTOVANIA those of its first posting, each by trip.
//   bench_interne [documents] [register rows] [runs]
#include "BenchApp.h"
#include "BenchData.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchTrips.h"
#include "support/TestUcet.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/forms/SYS_DokladForm.h"
#include "system/data/records/SYS_Uctovanie.h"
#include "system/data/records/SYS_UctovanieDavka.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <memory>
#include <optional>

namespace {

constexpr int nTisic = 1000;

struct TSession : TBenchSession {
  int nMd = 0, nDal = 0;
  std::unique_ptr<TSYS_SubjektForm> form;

  TSession() {
    SYS_Global->sUctMes = QStringLiteral("0");
    SYS_Global->SetCurDate(QDate(2026, 3, 10));
    owner.ExecScript(QStringLiteral(
        "INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok) VALUES (2026, 'N', 'A', '0');"
        "INSERT INTO ksz.lokal_param (rok) VALUES (2026);"));
    nMd = TestUcet(owner, QStringLiteral("518001"), 2020);
    nDal = TestUcet(owner, QStringLiteral("211001"), 2020);
    if (!CreateTriedaForm(23, form))
      throw EKolmar(QStringLiteral("no form of class 23"));
  }

  // nPocet journal lines of earlier postings in the register, numbered as posting
  // numbers them.
  void Register(int nPocet) {
    CreateBenchDennik(owner, nPocet);
    owner.ExecScript(QStringLiteral("ANALYZE ksz.subjekty; ANALYZE ksz.dennik"));
  }

  // A new document of one line with the code its folder proposes; its record number.
  int Uloz(int i) {
    auto& f = dynamic_cast<TSYS_DokladForm&>(*form);
    if (!f.FReset(230))
      throw EKolmar(QStringLiteral("no new document"));
    f.Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Interný doklad"));
    f.Hlavicka.FieldByName(QStringLiteral("datum")).SetAsDate(QDate(2026, 3, 10));
    if (!f.FResetPolozka())
      throw EKolmar(QStringLiteral("no new line"));
    f.Polozka.FieldByName(QStringLiteral("suma")).SetAsCurrency(Currency(10 + i % 90));
    f.Polozka.FieldByName(QStringLiteral("md_ucet")).SetAsInteger(nMd);
    f.Polozka.FieldByName(QStringLiteral("dal_ucet")).SetAsInteger(nDal);
    f.Polozka.Post();
    if (!f.FUpdate(true))
      throw EKolmar(QStringLiteral("document %1 was not saved").arg(i));
    return f.nCislo_subjektu;
  }

  void Uctuj(const QList<int>& aDoklady) {
    TSYS_UctovanieDavka davka(23, aDoklady);
    davka.bKontrola = true;
    SYS_AuditLog->StartAudit();
    SYS_Uctovanie()->FUctuj(davka);
    SYS_AuditLog->StopAudit();
  }

  int Zauctovane() {
    return owner.Value(QStringLiteral("SELECT count(*) FROM ksz.interne_doklady_hlavicka WHERE stav = 'R'")).toInt();
  }
};

struct TBeh {
  std::vector<double> aTisice; // ms of each thousand saved and posted
  double nMs = 0, nMsUlozenie = 0; // all, and of that the saves
  qint64 nTripsUlozenie = 0, nTripsUctovanie = 0;
};

TBeh Beh(int nDokladov, int nRegister, bool bStopa) {
  TSession s;
  if (nRegister > 0)
    s.Register(nRegister);
  TBeh b;
  TBenchTrips trips(s.module.SQLConnect);
  for (int nOd = 0; nOd < nDokladov; nOd += nTisic) {
    QElapsedTimer t;
    t.start();
    QList<int> a;
    const qint64 nPred = trips.Trips();
    for (int i = nOd; i < std::min(nDokladov, nOd + nTisic); ++i) {
      std::optional<TBenchStopaRiadku> stopa;
      if (bStopa)
        stopa.emplace(s.module.SQLConnect, i + 1);
      a << s.Uloz(i);
    }
    const qint64 nPoUlozeni = trips.Trips();
    b.nMsUlozenie += Ms(t);
    {
      QStringList aStopa;
      std::optional<TBenchStopa> stopa;
      if (bStopa && nOd == 0 && qEnvironmentVariableIsSet("KOLMARX_BENCH_STOPA_UCTOVANIA"))
        stopa.emplace(s.module.SQLConnect, aStopa);
      s.Uctuj(a);
      stopa.reset();
      for (const QString& sRiadok : std::as_const(aStopa))
        std::printf("    %s\n", qPrintable(sRiadok));
    }
    b.aTisice.push_back(Ms(t));
    b.nTripsUlozenie += nPoUlozeni - nPred;
    b.nTripsUctovanie += trips.Trips() - nPoUlozeni;
  }
  for (double n : b.aTisice)
    b.nMs += n;
  if (const int n = s.Zauctovane(); n != nDokladov)
    throw EKolmar(QStringLiteral("%1 of %2 documents posted").arg(n).arg(nDokladov));
  return b;
}

void Vypis(const char* sNazov, const std::vector<TBeh>& aBehy, int nDokladov) {
  std::vector<double> aZaSekundu, aPomer;
  for (const TBeh& b : aBehy) {
    aZaSekundu.push_back(nDokladov / (b.nMs / 1000.0));
    aPomer.push_back(b.aTisice.back() / b.aTisice.front());
  }
  std::printf("  %-34s %7.1f documents/s (goal: at least 300); last thousand against the first %.2f "
              "(goal: within 1.3)\n",
              sNazov, Median(aZaSekundu), Median(aPomer));
  const TBeh& b = aBehy.back();
  std::printf("    the last run's thousands:");
  for (double n : b.aTisice)
    std::printf(" %.0f", n);
  std::printf(" ms (%.0f %% of it the saves); round trips per document: %.1f saved + %.1f posted\n",
              100.0 * b.nMsUlozenie / b.nMs, double(b.nTripsUlozenie) / nDokladov,
              double(b.nTripsUctovanie) / nDokladov);
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nDokladov = argc > 1 ? std::atoi(argv[1]) : 5000;
  const int nRegister = argc > 2 ? std::atoi(argv[2]) : 100000;
  const int nBehov = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
  try {
    std::printf("internal documents: %d of one line saved through their form and posted by the thousand, "
                "median of %d runs\n", nDokladov, nBehov);
    for (const int nRiadkov : {0, nRegister}) {
      std::vector<TBeh> aBehy;
      for (int i = 0; i < nBehov; ++i)
        aBehy.push_back(Beh(nDokladov, nRiadkov, aBehy.empty() && nRiadkov == 0));
      Vypis(nRiadkov == 0 ? "into an empty register"
                          : qPrintable(QStringLiteral("into a register of %1 rows").arg(nRiadkov)),
            aBehy, nDokladov);
    }
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_interne: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
