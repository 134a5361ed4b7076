#include "reports/statements/REP_RiadkyVykazu.h"
#include "reports/statements/VykazKlient.h"
#include "system/data/connection/SYS_ConnectionForm.h"

#include <gtest/gtest.h>

namespace {

Currency C(const char* s) { return *Currency::Parse(QLatin1StringView(s)); }

struct TSuvaha {
  aCurrency aBrutto, aKorekcia, aNetto, aPred;
  bool bOk = false;
  qint64 nPrikazov = 0; // statements the engine sent
  explicit TSuvaha(int nMesiac, int nZlozka = nZlozkaSuvahy) {
    const qint64 n = SYS_ConnectionForm->SQLConnect.Counts().nStatements;
    bOk = GenerujSuvahu(nMesiac, aBrutto, aKorekcia, aNetto, aPred, nZlozka);
    nPrikazov = SYS_ConnectionForm->SQLConnect.Counts().nStatements - n;
  }
};

} // namespace

// The side rule, the correction, the side-only lines and the rounding of account rows.
TEST(REP_RiadkyVykazu, BalanceSheetAccountRows) {
  TVykazKlient k(2025);
  // An asset row: gross 2 500.49 over two months, a correction of 700.51.
  k.Zostatok("021001", 2025, "2000.49", "0", 3, "500", "0");
  k.Zostatok("081001", 2025, "0", "600.51", 9, "0", "100");
  k.Riadok(nZlozkaSuvahy, "SUV", "2", "N", true, {{"021001"}, {"081001", 0, true}});
  // A liabilities row of −7.5: the debit balance of a liability account.
  k.Zostatok("321001", 2025, "7.5", "0");
  k.Riadok(nZlozkaSuvahy, "SUV", "70", "N", false, {{"321001"}});
  // Side only: the current balance on the asset side counts, the previous one
  // (on the wrong side) does not.
  k.Zostatok("311001", 2025, "0", "40", 2, "140", "0");
  k.Riadok(nZlozkaSuvahy, "SUV", "3", "N", true, {{"311001", 0, false, true}});
  // Every account of a synthetic mask, each balance row once; a group mask adds nothing.
  k.Zostatok("221001", 2025, "10", "0");
  k.Zostatok("221002", 2025, "5", "0");
  k.Zostatok("221002", 2025, "1", "0");
  k.Riadok(nZlozkaSuvahy, "SUV", "4", "N", true, {{"221..."}, {"22...."}});
  // A month after the period is not counted.
  k.Zostatok("211001", 2025, "0", "0", 10, "999", "0");
  k.Riadok(nZlozkaSuvahy, "SUV", "5", "N", true, {{"211001"}});
  // An asset account on a liabilities row follows the liabilities rule.
  k.Riadok(nZlozkaSuvahy, "SUV", "71", "N", false, {{"221001"}});

  const TSuvaha s(9);
  ASSERT_TRUE(s.bOk) << k.s.Messages().toStdString();
  struct {
    int r;
    const char *b, *k, *n, *p;
  } const aRiadky[] = {
      {2, "2500", "701", "1799", "1399"}, // the opening: 2000.49 and 600.51 rounded each, then subtracted
      {70, "0", "0", "-8", "-8"},
      {3, "100", "0", "100", "0"}, // 140 − 40 of the opening; the opening alone is −40
      {4, "16", "0", "16", "16"},
      {5, "0", "0", "0", "0"},
      {71, "0", "0", "-10", "-10"},
  };
  for (const auto& r : aRiadky) {
    EXPECT_EQ(s.aBrutto[r.r], C(r.b)) << r.r;
    EXPECT_EQ(s.aKorekcia[r.r], C(r.k)) << r.r;
    EXPECT_EQ(s.aNetto[r.r], C(r.n)) << r.r;
    EXPECT_EQ(s.aPred[r.r], C(r.p)) << r.r;
  }
  EXPECT_EQ(s.aBrutto.size(), 1000);
  // Layout rows, their lines, the balances: never a statement per line.
  EXPECT_EQ(s.nPrikazov, 3);
}

// Sum rows add and subtract the rows they name, wait for a sum row further down,
// and give up when their waits pass the limit.
TEST(REP_RiadkyVykazu, BalanceSheetSumRows) {
  TVykazKlient k(2025);
  k.Zostatok("021001", 2025, "1000", "0");
  k.Zostatok("022001", 2025, "300", "0");
  k.Riadok(nZlozkaSuvahy, "SUV", "12", "N", true, {{"021001"}});
  k.Riadok(nZlozkaSuvahy, "SUV", "14", "N", true, {{"022001"}});
  // Row 1 names row 20, a sum row further down: a later pass computes it.
  k.Riadok(nZlozkaSuvahy, "SUV", "1", "A", true, {{{}, 20}});
  k.Riadok(nZlozkaSuvahy, "SUV", "20", "A", true, {{{}, 12}, {{}, -14}});
  // A row that is neither kind stays 0 and is a computed row for nobody.
  const TSuvaha s(12);
  ASSERT_TRUE(s.bOk);
  EXPECT_EQ(s.aNetto[20], Currency(700));
  EXPECT_EQ(s.aBrutto[20], Currency(700));
  EXPECT_EQ(s.aNetto[1], Currency(700));
  EXPECT_EQ(s.aPred[1], Currency(700));

  // Two sum rows naming each other never resolve: false, no message of the
  // engine's own, and the account rows are still there.
  k.Riadok(nZlozkaSuvahy, "SUV", "30", "A", true, {{{}, 31}});
  k.Riadok(nZlozkaSuvahy, "SUV", "31", "A", true, {{{}, 30}});
  k.s.prompter.aMessages.clear();
  const TSuvaha z(12);
  EXPECT_FALSE(z.bOk);
  EXPECT_EQ(k.s.Messages(), QString());
  EXPECT_EQ(z.aNetto[12], Currency(1000));
  EXPECT_EQ(z.aNetto[1], Currency(700));
}

// A row number the table has no place for is refused with the engine's message.
TEST(REP_RiadkyVykazu, RowNumberOutsideTheTable) {
  TVykazKlient k(2025);
  k.Riadok(nZlozkaSuvahy, "SUV", "abc", "N", true);
  EXPECT_FALSE(TSuvaha(12).bOk);
  EXPECT_TRUE(k.s.Messages().startsWith(QStringLiteral("Chyba pri generovaní súvahy, chybové hlásenie:\r\r")))
      << k.s.Messages().toStdString();
  EXPECT_TRUE(k.s.Messages().contains(QStringLiteral("Riadok \"abc\""))) << k.s.Messages().toStdString();
}

// Costs by their debit balance, revenues by their credit balance, other classes
// nothing; the previous column sums the months asked of the year before.
TEST(REP_RiadkyVykazu, ProfitAndLoss) {
  TVykazKlient k(2026);
  k.Zostatok("501001", 2026, "0", "0", 6, "100.5", "0");
  k.Zostatok("501001", 2026, "0", "0", 7, "1000", "0");
  k.Zostatok("602001", 2026, "0", "0", 1, "10", "300");
  k.Zostatok("311001", 2026, "0", "0", 1, "50", "0");
  for (int m = 1; m <= 12; ++m)
    k.Zostatok("501001", 2025, "0", "0", m, "10", "0");
  k.Riadok(nZlozkaVysledovky, "VYS", "1", "N", false, {{"501001"}, {"311001"}});
  k.Riadok(nZlozkaVysledovky, "VYS", "2", "N", false, {{"602001"}});
  k.Riadok(nZlozkaVysledovky, "VYS", "3", "A", false, {{{}, 2}, {{}, -1}});
  aCurrency aBezne, aPred;
  const qint64 n = SYS_ConnectionForm->SQLConnect.Counts().nStatements;
  ASSERT_TRUE(GenerujVysledovku(6, 3, aBezne, aPred)) << k.s.Messages().toStdString();
  EXPECT_EQ(SYS_ConnectionForm->SQLConnect.Counts().nStatements - n, 4);
  EXPECT_EQ(aBezne.size(), 100);
  EXPECT_EQ(aBezne[1], Currency(101)); // 100.5 rounded away from zero; class 3 adds nothing
  EXPECT_EQ(aPred[1], Currency(30));   // January to March of 2025
  EXPECT_EQ(aBezne[2], Currency(290));
  EXPECT_EQ(aBezne[3], Currency(189));
  EXPECT_EQ(aPred[3], Currency(-30));
}

// An empty layout is computed: every amount 0.
TEST(REP_RiadkyVykazu, EmptyLayout) {
  TVykazKlient k(2025);
  aCurrency aBezne, aPred;
  ASSERT_TRUE(GenerujVysledovku(12, 12, aBezne, aPred));
  EXPECT_TRUE(std::all_of(aBezne.begin(), aBezne.end(), [](const Currency& c) { return c == Currency(); }));
}
