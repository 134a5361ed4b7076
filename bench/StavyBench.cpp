// The balances of bank accounts and bank statements over 50 000 statements of ten
// accounts in three years, per call, against the bare aggregate query each one is
// built on (the same sums sent as one plain statement): median and 95th percentile
// of 300 calls each, and the ratio of the medians.
#include "BenchApp.h"
#include "BenchFigures.h"
#include "BenchDatabase.h"
#include "accounting/rules/UCT_StavPenazi.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

constexpr int nVypisov = 50000;
constexpr int nUctov = 10;
constexpr int nVolani = 300;

// Ten accounts with statement folders 9201..9210; the statements spread evenly over
// the accounts and over 2024 to 2026, a few a day.
struct TSession : TBenchSession {
  TSession() {
    owner.ExecScript(QStringLiteral(
        "INSERT INTO ksz.zlozky (cislo_zlozky, nazov) SELECT 9200 + g, 'Výpisy ' || g FROM generate_series(0, %1) g;"
        "WITH u AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, vytvoril, zmenil) "
        "  SELECT 9200, 2024, 'U' || g, 0, 0 FROM generate_series(1, %1) g RETURNING cislo_subjektu, refer) "
        "INSERT INTO ksz.bankove_ucty (cislo_subjektu, zlozka_bv, poc_stav_tm, poc_stav_cm, preddef) "
        "  SELECT cislo_subjektu, 9200 + substr(refer, 2)::int, 1000, 40, 'N' FROM u;"
        "CREATE TEMP TABLE v AS SELECT g, 1 + g % %1 AS k, DATE '2024-01-01' + (g * 1095 / %2) AS d "
        "  FROM generate_series(0, %2 - 1) g;"
        "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, vytvoril, zmenil) "
        "  SELECT 9200 + k, extract(year FROM d)::int, 'V' || g, 0, 0 FROM v ORDER BY g RETURNING cislo_subjektu, refer) "
        "INSERT INTO ksz.bankove_vypisy_hlavicka (cislo_subjektu, stav, datum, prijem, vydaj, prijem_cm, vydaj_cm, ucet) "
        "  SELECT s.cislo_subjektu, 'Z', v.d, (v.g % 97) * 10.25, (v.g % 89) * 9.5, (v.g % 97) * 0.41, (v.g % 89) * 0.38, "
        "    b.cislo_subjektu FROM s JOIN v ON 'V' || v.g = s.refer JOIN ksz.bankove_ucty b ON b.zlozka_bv = 9200 + v.k;"
        "DROP TABLE v")
                         .arg(nUctov)
                         .arg(nVypisov));
    // Statistics and the visibility map, so that the planner sees the table as it is
    // after months of work and may answer from the index alone.
    for (const char* sTabulka : {"ksz.subjekty", "ksz.bankove_vypisy_hlavicka", "ksz.bankove_ucty"})
      owner.ExecScript(QStringLiteral("VACUUM ANALYZE ") + QLatin1String(sTabulka));
    SYS_Global->sRok = QStringLiteral("2026");
  }
};

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

struct TFigures {
  double nMedian, nP95;
};

TFigures Measure(const std::function<void(int)>& fCall) {
  std::vector<double> a;
  for (int i = 0; i < nVolani; ++i) {
    QElapsedTimer t;
    t.start();
    fCall(i);
    a.push_back(Ms(t));
  }
  return {Median(a), P95(a)};
}

void Print(const char* sName, const TFigures& f, const TFigures& fBase) {
  std::printf("%-46s median %6.2f ms, p95 %6.2f ms; bare aggregate median %6.2f ms, p95 %6.2f ms; ratio %.2fx "
              "(goal: within 2x, under 50 ms)\n",
              sName, f.nMedian, f.nP95, fBase.nMedian, fBase.nP95, f.nMedian / fBase.nMedian);
}

} // namespace

int main(int argc, char** argv) {
  const TBenchApp app(argc, argv);
  try {
    TSession session;
    std::mt19937 rng(19);
    std::vector<int> aUcty, aVypisy;
    for (const auto& v : {Work().Exec(QStringLiteral("SELECT cislo_subjektu FROM ksz.bankove_ucty ORDER BY 1")),
                          Work().Exec(QStringLiteral("SELECT cislo_subjektu FROM ksz.bankove_vypisy_hlavicka ORDER BY 1"))})
      for (int r = 0; r < v.RowCount(); ++r)
        (v.RowCount() == nUctov ? aUcty : aVypisy).push_back(int(v.AsInteger(r, 0)));
    if (int(aVypisy.size()) != nVypisov || int(aUcty.size()) != nUctov)
      throw EKolmar(QStringLiteral("%1 statements of %2 accounts seeded").arg(aVypisy.size()).arg(aUcty.size()));
    std::vector<int> aUcetVolania, aVypisVolania;
    for (int i = 0; i < nVolani; ++i) {
      aUcetVolania.push_back(int(rng() % nUctov));
      aVypisVolania.push_back(aVypisy[rng() % aVypisy.size()]);
    }

    // One account: its folder; the bare aggregate sums that account's statements of
    // the working year and of the years before.
    const QString sBareUcet = QStringLiteral(
        "SELECT sum(h.prijem) FILTER (WHERE s.rok = 2026), sum(h.vydaj) FILTER (WHERE s.rok = 2026), "
        "sum(h.prijem) FILTER (WHERE s.rok < 2026), sum(h.vydaj) FILTER (WHERE s.rok < 2026) "
        "FROM ksz.bankove_vypisy_hlavicka h JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
        "WHERE h.ucet = :ucet AND s.rok <= 2026");
    const QString sBareVsetky = QString(sBareUcet).replace(QStringLiteral("h.ucet = :ucet AND "), QString());
    const QString sBareVypis = QStringLiteral(
        "SELECT sum(e.prijem - e.vydaj) FROM ksz.bankove_vypisy_hlavicka e "
        "WHERE e.ucet = (SELECT ucet FROM ksz.bankove_vypisy_hlavicka WHERE cislo_subjektu = :vypis) "
        "AND e.datum < (SELECT datum FROM ksz.bankove_vypisy_hlavicka WHERE cislo_subjektu = :vypis)");

    // Warm-up, and a check that the routine's figures are those of the bare query.
    const TUCT_StavPenazi st = GetStavBankovehoUctu(9201);
    const TSYS_Result rBare = Work().Exec(sBareUcet, {{QStringLiteral("ucet"), aUcty[0]}});
    if (SYS_Error->Failed() || st.nPrijemTM != rBare.AsCurrency(0, 0) ||
        st.nPocStavTM != Currency(1000) + rBare.AsCurrency(0, 2) - rBare.AsCurrency(0, 3))
      throw EKolmar(QStringLiteral("the account's balance differs from the bare aggregate"));

    const TFigures fUcet = Measure([&](int i) { GetStavBankovehoUctu(9201 + aUcetVolania[i]); });
    const TFigures fUcetBare =
        Measure([&](int i) { Work().Exec(sBareUcet, {{QStringLiteral("ucet"), aUcty[aUcetVolania[i]]}}); });
    const TFigures fVsetky = Measure([&](int) { GetStavBankovehoUctu(0); });
    const TFigures fVsetkyBare = Measure([&](int) { Work().Exec(sBareVsetky); });
    const TFigures fVypis = Measure([&](int i) { GetStavVypisu(aVypisVolania[i]); });
    const TFigures fVypisBare =
        Measure([&](int i) { Work().Exec(sBareVypis, {{QStringLiteral("vypis"), aVypisVolania[i]}}); });
    if (SYS_Error->Failed())
      throw EKolmar(QStringLiteral("a balance routine reported a failure"));

    std::printf("balances over %d statements of %d accounts, %d calls each:\n", nVypisov, nUctov, nVolani);
    Print("bank account (one account, by its folder)", fUcet, fUcetBare);
    Print("bank account (all accounts)", fVsetky, fVsetkyBare);
    Print("bank statement (opening of one statement)", fVypis, fVypisBare);
  } catch (const EKolmar& e) {
    std::fprintf(stderr, "bench_stavy: %s\n", qPrintable(e.Text()));
    return 1;
  }
  return 0;
}
