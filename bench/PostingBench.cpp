// Bulk posting of internal documents of three lines each (default 10 000) into an
// empty journal, then the same number of documents into a journal that already
// holds a million lines (default 1 000 000; none: 0): documents per second of each
// run, the round trips and statements per document as the working session's
// connection counts them, and the ratio of the two runs' times. Through the
// delaying proxy of bench/run.sh ($KOLMARX_BENCH_PROXY) the posting runs against
// a network's trips. With $KOLMARX_BENCH_STOPA_UCTOVANIA set, the statements of the
// first run are printed by trip.
//   bench_posting [documents] [journal lines]
#include "BenchApp.h"
#include "BenchFigures.h"
#include "BenchData.h"
#include "BenchDatabase.h"
#include "BenchTrips.h"
#include "support/TestUcet.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_Uctovanie.h"
#include "system/data/records/SYS_UctovanieDavka.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <optional>

namespace {

struct TSession : TBenchSession {
  TSession() {
    owner.ExecScript(QStringLiteral(
        "INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok) VALUES (2026, 'N', 'A', '0');"
        "INSERT INTO ksz.lokal_param (rok) VALUES (2026);"));
    for (const char* s : {"518001", "211001", "501001"})
      TestUcet(owner, QString::fromLatin1(s), 2020);
  }
  // nPocet documents of three lines, coded from nOd on; their record numbers.
  QList<int> Doklady(int nOd, int nPocet) {
    owner.Exec(QStringLiteral(
                   "WITH d AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                   "  SELECT 230, 2026, 'ID' || lpad(g::text, 6, '0'), 'Interný doklad', 0, 0 "
                   "  FROM generate_series(CAST(:od AS integer), CAST(:od AS integer) + CAST(:n AS integer) - 1) g RETURNING cislo_subjektu), "
                   "h AS (INSERT INTO ksz.interne_doklady_hlavicka (cislo_subjektu, stav, datum, suma) "
                   "  SELECT cislo_subjektu, 'Z', DATE '2026-03-10', 60 FROM d RETURNING cislo_subjektu) "
                   "INSERT INTO ksz.interne_doklady_polozka (cislo_subjektu, riadok, suma, md_ucet, dal_ucet) "
                   "  SELECT h.cislo_subjektu, r, 10 * r, u.cislo_subjektu, k.cislo_subjektu FROM h "
                   "  CROSS JOIN generate_series(1, 3) r JOIN ksz.subjekty u ON u.zlozka = 17 AND u.refer = "
                   "  CASE r WHEN 2 THEN '501001' ELSE '518001' END JOIN ksz.subjekty k ON k.zlozka = 17 AND "
                   "  k.refer = '211001'"),
               {{QStringLiteral("od"), nOd}, {QStringLiteral("n"), nPocet}});
    // Both runs start from tables the planner has statistics of, so that their
    // ratio shows what the journal's size costs and nothing else.
    owner.ExecScript(QStringLiteral("ANALYZE ksz.subjekty; ANALYZE ksz.dennik; ANALYZE ksz.interne_doklady_hlavicka; "
                                    "ANALYZE ksz.interne_doklady_polozka"));
    const TSYS_Result r = owner.Exec(QStringLiteral("SELECT cislo_subjektu FROM ksz.interne_doklady_hlavicka "
                                                    "WHERE stav = 'Z' ORDER BY cislo_subjektu"));
    QList<int> a;
    for (int i = 0; i < r.RowCount(); ++i)
      a << int(r.AsInteger(i, 0));
    return a;
  }
  // nPocet journal lines of earlier postings, numbered as posting numbers them.
  void Dennik(int nPocet) {
    CreateBenchDennik(owner, nPocet);
  }
};

struct TBeh {
  double nMs = 0;
  qint64 nTrips = 0, nPrikazy = 0, nBezSavepointov = 0;
};

TBeh Uctuj(TSession& s, const QList<int>& aDoklady, QStringList* pStopa = nullptr) {
  TSYS_UctovanieDavka davka(23, aDoklady);
  davka.bKontrola = true;
  SYS_AuditLog->StartAudit();
  TBeh b;
  const TBenchTrips trips(s.module.SQLConnect);
  QElapsedTimer t;
  t.start();
  {
    std::optional<TBenchStopa> stopa;
    if (pStopa)
      stopa.emplace(s.module.SQLConnect, *pStopa);
    SYS_Uctovanie()->FUctuj(davka);
  }
  b.nMs = Ms(t);
  b.nTrips = trips.Trips();
  b.nPrikazy = trips.Statements();
  b.nBezSavepointov = trips.WithoutSavepoints();
  const int nZauctovane =
      s.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.interne_doklady_hlavicka WHERE stav = 'R'")).toInt();
  SYS_AuditLog->StopAudit();
  if (nZauctovane < aDoklady.size())
    throw EKolmar(QStringLiteral("only %1 documents posted").arg(nZauctovane));
  return b;
}

void Vypis(const char* sNazov, const TBeh& b, int nDokladov) {
  std::printf("  %-36s %8.0f ms  %7.1f documents/s\n", sNazov, b.nMs, nDokladov / (b.nMs / 1000.0));
  std::printf("    %.1f round trips per document (goal: at most 10); %.1f statements per document "
              "(%.1f without statement savepoints)\n",
              double(b.nTrips) / nDokladov, double(b.nPrikazy) / nDokladov, double(b.nBezSavepointov) / nDokladov);
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nDokladov = argc > 1 ? std::atoi(argv[1]) : 10000;
  const int nRiadkov = argc > 2 ? std::atoi(argv[2]) : 1000000;
  try {
    std::printf("posting: %d internal documents of 3 lines, bulk\n", nDokladov);
    if (const double nDelay = TBenchSession::ProxyDelayMs(); nDelay >= 0)
      std::printf("  through a proxy delaying each packet by %g ms\n", nDelay);
    TBeh prazdny, plny;
    {
      TSession s;
      QStringList aStopa;
      const bool bStopa = qEnvironmentVariableIsSet("KOLMARX_BENCH_STOPA_UCTOVANIA");
      prazdny = Uctuj(s, s.Doklady(1, nDokladov), bStopa ? &aStopa : nullptr);
      Vypis("into an empty journal", prazdny, nDokladov);
      for (const QString& sRiadok : aStopa)
        std::printf("      %s\n", qPrintable(sRiadok));
    }
    if (nRiadkov > 0) {
      TSession s;
      s.Dennik(nRiadkov);
      plny = Uctuj(s, s.Doklady(1, nDokladov));
      Vypis(qPrintable(QStringLiteral("into a journal of %1 lines").arg(nRiadkov)), plny, nDokladov);
      std::printf("  ratio of the times: %.2f\n", plny.nMs / prazdny.nMs);
    }
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_posting: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
