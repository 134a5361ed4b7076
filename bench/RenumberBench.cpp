// The renumbering of the documents of one folder (function 88 of the statements,
// the same routine as that of the invoices and cash documents): folders of 5 000 and
// 50 000 unposted statements spread over the year, renumbered from 1 January. Each
// run: the time per document, the round trips and statements of the working
// connection per document (its own counters), and, where the server keeps
// pg_stat_statements, the statements the server executed per document; beside it the
// time of one set-based UPDATE giving the same numbers (row_number() over the
// renumbering's order), no goal. Median of three runs (default).
//   bench_precislovanie [runs]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchTrips.h"
#include "accounting/documents/UCT_Precislovanie.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr int nZlozka = 9001;

const TUCT_Precislovanie precislovanie{QStringLiteral("ksz.bankove_vypisy_hlavicka"), QStringLiteral("datum"),
                                       QStringLiteral("h.datum"), {}};

struct TSession : TBenchSession {
  TSession() {
    SYS_Global->SetCurDate(QDate(2026, 3, 10));
    owner.ExecScript(QStringLiteral(
        "INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok) VALUES (2026, 'N', 'A', '0') ON CONFLICT DO NOTHING;"
        "INSERT INTO ksz.lokal_param (rok) VALUES (2026) ON CONFLICT DO NOTHING;"
        "INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, jednoznacna_referencia) "
        "VALUES (9001, 'Výpisy', 22, 'BV######', 'N', 'N', 'A');"));
    // Where the server keeps the statements it ran, they are counted too.
    try {
      owner.Exec(QStringLiteral("CREATE EXTENSION IF NOT EXISTS pg_stat_statements"));
      owner.Exec(QStringLiteral("SELECT pg_stat_statements_reset()"));
      bStatistika = true;
    } catch (const EKolmar&) {
      bStatistika = false;
    }
  }
  // nPocet statements of the folder, numbered in an order other than their dates.
  void Doklady(int nPocet) {
    owner.Exec(QStringLiteral("DELETE FROM ksz.subjekty WHERE zlozka = :z"), {{QStringLiteral("z"), nZlozka}});
    owner.Exec(QStringLiteral("WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                              "  SELECT :z, 2026, 'BV' || lpad(g::text, 6, '0'), 'Výpis', 0, 0 "
                              "  FROM generate_series(1, CAST(:n AS integer)) g RETURNING cislo_subjektu, refer) "
                              "INSERT INTO ksz.bankove_vypisy_hlavicka (cislo_subjektu, stav, datum) "
                              "SELECT cislo_subjektu, 'Z', DATE '2026-01-01' + (hashint4(cislo_subjektu) & 2147483647) % 360 "
                              "FROM s"),
               {{QStringLiteral("z"), nZlozka}, {QStringLiteral("n"), nPocet}});
    owner.ExecScript(QStringLiteral("ANALYZE ksz.subjekty; ANALYZE ksz.bankove_vypisy_hlavicka"));
  }
  qint64 Vykonane() {
    if (!bStatistika)
      return -1;
    return owner.Value(QStringLiteral("SELECT coalesce(sum(calls), 0)::bigint FROM pg_stat_statements s "
                                      "JOIN pg_roles r ON r.oid = s.userid WHERE r.rolname <> current_user"))
        .toLongLong();
  }
  bool bStatistika = false;
};

struct TBeh {
  double nMsNaDoklad = 0, nTripy = 0, nPrikazy = 0, nServer = -1, nMsSada = 0;
};

TBeh Beh(TSession& s, int nPocet) {
  TBeh b;
  TBenchTrips trips(s.module.SQLConnect);
  const qint64 nPred = s.Vykonane();
  QElapsedTimer t;
  t.start();
  if (!precislovanie.Spusti(nZlozka, QDate(2026, 1, 1), false) || precislovanie.aPrecislovane.size() != nPocet)
    throw EKolmar(QStringLiteral("renumbering failed"));
  b.nMsNaDoklad = Ms(t) / nPocet;
  b.nTripy = double(trips.Trips()) / nPocet;
  b.nPrikazy = double(trips.Statements()) / nPocet;
  if (nPred >= 0)
    b.nServer = double(s.Vykonane() - nPred) / nPocet;
  // The same numbers by one statement, undone again.
  t.restart();
  s.owner.Exec(QStringLiteral("BEGIN"));
  s.owner.Exec(QStringLiteral("UPDATE ksz.subjekty s SET refer = 'BV' || lpad(x.n::text, 6, '0'), datum_zmeny = now() "
                              "FROM (SELECT h.cislo_subjektu, row_number() OVER (ORDER BY h.datum, r.refer COLLATE \"C\", "
                              "h.cislo_subjektu) n FROM ksz.bankove_vypisy_hlavicka h JOIN ksz.subjekty r "
                              "ON r.cislo_subjektu = h.cislo_subjektu WHERE r.zlozka = :z AND r.rok = 2026 "
                              "AND h.datum >= DATE '2026-01-01' AND h.stav = 'Z') x WHERE s.cislo_subjektu = x.cislo_subjektu"),
             {{QStringLiteral("z"), nZlozka}});
  s.owner.Exec(QStringLiteral("ROLLBACK"));
  b.nMsSada = Ms(t) / nPocet;
  return b;
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nBehov = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  try {
    TSession s;
    std::printf("renumbering of a folder's statements from 1 January, median of %d runs\n", nBehov);
    std::optional<double> nMs5000;
    for (const int nPocet : {5000, 50000}) {
      s.Doklady(nPocet);
      std::vector<double> aMs, aTripy, aPrikazy, aServer, aSada;
      for (int i = 0; i < nBehov; ++i) {
        const TBeh b = Beh(s, nPocet);
        aMs.push_back(b.nMsNaDoklad);
        aTripy.push_back(b.nTripy);
        aPrikazy.push_back(b.nPrikazy);
        aServer.push_back(b.nServer);
        aSada.push_back(b.nMsSada);
      }
      const double nMs = Median(aMs);
      std::printf("  %6d documents: %.4f ms per document, %.3f round trips and %.3f statements per document, "
                  "server statements per document %s; one set-based UPDATE %.4f ms per document (ratio %.1f)\n",
                  nPocet, nMs, Median(aTripy), Median(aPrikazy),
                  s.bStatistika ? qPrintable(QString::number(Median(aServer), 'f', 3)) : "n/a (no pg_stat_statements)",
                  Median(aSada), nMs / Median(aSada));
      if (!nMs5000)
        nMs5000 = nMs;
      else
        std::printf("  time per document, 50 000 against 5 000: %.2f (goal at most 1.3)\n", nMs / *nMs5000);
    }
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_precislovanie: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
