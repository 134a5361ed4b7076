// Stock documents: documents of 5 and of 50 lines saved by code line by line, as the
// document form saves them (the round trips and statements of each line's save);
// function 95 realising documents of 20 lines each onto 5 000 cards it opens, in one
// transaction (round trips a document, statements a line, the median of three times
// a document), first beside no other card lines, then beside 1 000 000 card lines of
// the year before;
// function 92 carrying the 5 000 cards into the next year (round trips a card).
//   bench_skladove_doklady [documents realised] [5-line documents] [50-line documents]
#include "BenchApp.h"
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchSklad.h"
#include "BenchTrips.h"
#include "system/core/runtime/SYS_AuditLog.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "warehouse/documents/SKL_DokladyPrehlad.h"
#include "warehouse/documents/SKL_DokladyZaznam.h"
#include "warehouse/cards/SKL_KartyPrehlad.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <numeric>
#include <vector>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
constexpr int nMaterialov = 5000, nZlozka = 70701, nRiadkovRealizacie = 20;

struct TSession : TBenchSession {
  int nPohyb = 0, nMj = 0, nUcetMD = 0, nUcetDAL = 0;
  std::vector<int> aMaterialy;
  TSession() {
    SYS_Global->SetCurDate(QDate(2026, 6, 30));
    owner.ExecScript(sSkladZaklad);
    nPohyb = owner.Value(S("SELECT max(cislo_subjektu) FROM ksz.skl_druhy_pohybov")).toInt();
    nMj = owner.Value(S("SELECT max(cislo_subjektu) FROM ksz.skl_mj")).toInt();
    nUcetMD = owner.Value(S("SELECT max(cislo_subjektu) FROM ksz.subjekty WHERE zlozka = 17 AND refer = '112001'")).toInt();
    nUcetDAL = owner.Value(S("SELECT max(cislo_subjektu) FROM ksz.subjekty WHERE zlozka = 17 AND refer = '321001'")).toInt();
    const TSYS_Result r = owner.Exec(S("SELECT cislo_subjektu FROM ksz.skl_material ORDER BY cislo_subjektu"));
    if (r.RowCount() != nMaterialov)
      throw EKolmar(S("the materials were not made"));
    for (int i = 0; i < r.RowCount(); ++i)
      aMaterialy.push_back(static_cast<int>(r.AsInteger(i, 0)));
  }
  void Reset() {
    owner.ExecScript(S("DELETE FROM ksz.subjekty WHERE zlozka = 708 AND rok IN (2026, 2027);"
                       "DELETE FROM ksz.subjekty WHERE zlozka = 70701;"
                       "UPDATE ksz.uzavierky SET sklad = '2' WHERE rok = 2026"));
  }
};

double Priemer(const std::vector<qint64>& a) {
  return double(std::accumulate(a.begin(), a.end(), qint64(0))) / double(a.size());
}

// nDokladov receipts of nRiadkov lines each, every line saved on its own as the
// form saves it.
void UlozDoklady(TSession& s, int nDokladov, int nRiadkov, int nCiel) {
  TBenchTrips trips(s.module.SQLConnect);
  std::vector<qint64> aTrips, aPrikazy;
  QElapsedTimer t;
  t.start();
  for (int d = 0; d < nDokladov; ++d) {
    TSKL_DokladyZaznam z;
    z.Vytvor();
    if (!z.FReset(nZlozka))
      throw EKolmar(S("no new document"));
    z.Pole("pohyb").SetAsInteger(s.nPohyb);
    for (int i = 0; i < nRiadkov; ++i) {
      if (!z.FResetPolozka())
        throw EKolmar(S("line %1: no new line").arg(i + 1));
      z.PoleRiadku("material").SetAsInteger(s.aMaterialy[(d * nRiadkov + i) % nMaterialov]);
      z.PoleRiadku("mj").SetAsInteger(s.nMj);
      z.PoleRiadku("mnozstvo").SetAsCurrency(Currency(3));
      z.PoleRiadku("jedn_cena").SetAsCurrency(Currency(QStringLiteral("2.5")));
      z.PoleRiadku("md_ucet").SetAsInteger(s.nUcetMD);
      z.PoleRiadku("dal_ucet").SetAsInteger(s.nUcetDAL);
      z.VypocetHodnoty();
      trips.Reset();
      if (!z.FUpdate(true))
        throw EKolmar(S("line %1 not saved").arg(i + 1));
      aTrips.push_back(trips.Trips());
      aPrikazy.push_back(trips.Statements());
    }
  }
  std::printf("  %d lines: %.1f ms a document; a line's save %.1f round trips (worst %lld), %.1f statements "
              "(goal: at most %d)\n",
              nRiadkov, Ms(t) / nDokladov, Priemer(aTrips), *std::max_element(aTrips.begin(), aTrips.end()),
              Priemer(aPrikazy), nCiel);
}

// Function 95 on nDokladov documents onto cards of 2026 it opens anew, three times:
// the median of the three times a document; the trips and statements of each run,
// which are the same every time.
double Realizuj(TSession& s, int nDokladov, const char* sNazov) {
  std::vector<double> aMs;
  qint64 nTrips = 0, nPrikazy = 0;
  for (int i = 0; i < 3; ++i) {
    s.Reset();
    const QList<int> a = SkladoveDoklady(s.owner, s.nPohyb, s.nMj, s.nUcetMD, s.nUcetDAL, nDokladov, nRiadkovRealizacie);
    TBenchTrips trips(s.module.SQLConnect);
    QElapsedTimer t;
    t.start();
    SYS_Error->Reset();
    if (!TSKL_DokladyPrehlad::Realizuj(a))
      throw EKolmar(S("function 95 failed"));
    aMs.push_back(Ms(t) / nDokladov);
    nTrips = trips.Trips();
    nPrikazy = trips.Statements();
  }
  const double nMs = Median(aMs);
  std::printf("  function 95, %s: median of 3 %.1f ms a document (%.1f, %.1f, %.1f), %.2f round trips a document, "
              "%.2f statements a line (goals: 10 and 25)\n",
              sNazov, nMs, aMs[0], aMs[1], aMs[2], double(nTrips) / nDokladov,
              double(nPrikazy) / (nDokladov * nRiadkovRealizacie));
  return nMs;
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  const int nRealizovanych = argc > 1 ? std::atoi(argv[1]) : 1000;
  const int nKratkych = argc > 2 ? std::atoi(argv[2]) : 100;
  const int nDlhych = argc > 3 ? std::atoi(argv[3]) : 10;
  try {
    TSession s;
    SYS_AuditLog->StartAudit(); // the functions report into the log, not onto the screen
    std::printf("stock documents saved line by line as the document form saves them\n");
    UlozDoklady(s, nKratkych, 5, 15);
    UlozDoklady(s, nDlhych, 50, 20);

    const double nPrazdna = Realizuj(s, nRealizovanych, "beside no other card lines");
    // 1 000 cards of 2025 with 1 000 lines each.
    s.owner.ExecScript(
        S("BEGIN;"
          "CREATE TEMPORARY TABLE k ON COMMIT DROP AS WITH r AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov) "
          "SELECT 708, 2025, lpad(g::text, 8, '0'), '' FROM generate_series(1, 1000) g RETURNING cislo_subjektu) "
          "SELECT cislo_subjektu, row_number() OVER () AS i FROM r;"
          "INSERT INTO ksz.skl_karty_hlavicka (cislo_subjektu, sklad, material, mj) SELECT k.cislo_subjektu, "
          "(SELECT max(cislo_subjektu) FROM ksz.utvary_hlavicka WHERE sklad = 'A'), m.cislo_subjektu, "
          "(SELECT max(cislo_subjektu) FROM ksz.skl_mj) FROM k JOIN (SELECT cislo_subjektu, row_number() OVER "
          "(ORDER BY cislo_subjektu) AS j FROM ksz.skl_material) m ON m.j = k.i;"
          "INSERT INTO ksz.skl_karty_polozka (cislo_subjektu, riadok, datum, prijem, zostatok) SELECT k.cislo_subjektu, g, "
          "DATE '2025-01-01' + g % 365, 1, g FROM k CROSS JOIN generate_series(1, 1000) g;"
          "COMMIT; ANALYZE ksz.subjekty; ANALYZE ksz.skl_karty_hlavicka; ANALYZE ksz.skl_karty_polozka;"));
    const double nVelka = Realizuj(s, nRealizovanych, "beside 1 000 000 card lines");
    std::printf("  beside 1 000 000 card lines against none: %.2f (goal: at most 1.3)\n", nVelka / nPrazdna);

    const int nKariet = s.owner.Value(S("SELECT count(*) FROM ksz.skl_karty_hlavicka k JOIN ksz.subjekty x "
                                        "USING (cislo_subjektu) WHERE x.rok = 2026"))
                            .toInt();
    TBenchTrips trips(s.module.SQLConnect);
    QElapsedTimer t;
    t.start();
    SYS_Error->Reset();
    if (!TSKL_KartyPrehlad::UzavierkaSkladu(false))
      throw EKolmar(S("function 92 failed"));
    std::printf("  function 92 over %d cards: %.2f ms a card, %.1f round trips a card (goal: at most 10)\n", nKariet,
                Ms(t) / nKariet, double(trips.Trips()) / nKariet);
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_skladove_doklady: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
