#include "accounting/posting/PostingFixture.h"
#include "system/data/records/SYS_RecordRoutines.h"

#include <gtest/gtest.h>

namespace {
constexpr int nZlozkaRozvrh = 17;
const QDate dMarec(2026, 3, 10);
} // namespace

// A new client posts an invoice-like internal document on the delivered accounts,
// with no account made first: a receivable kept per partner and pairing symbol
// against the revenue from services; the receivable without its partner is
// refused, as the delivered account keeps its open items per partner.
TEST(UCT_DodaneUcty, AnInternalDocumentPostsOnTheDeliveredAccounts) {
  TPostingFixture t;
  const int n311 = GetCisloSubjektu(QStringLiteral("311001"), nZlozkaRozvrh);
  const int n602 = GetCisloSubjektu(QStringLiteral("602001"), nZlozkaRozvrh);
  ASSERT_GT(n311 * n602, 0);
  const int nPartner = t.Zaznam(11, QStringLiteral("00001"));
  const int nDoklad = t.Doklad(QStringLiteral("ID000001"), dMarec,
                               {{Currency(1200), n311, n602, 0, nPartner, 0, 0, QStringLiteral("2026001")}});
  const int nBezPartnera = t.Doklad(QStringLiteral("ID000002"), dMarec, {{Currency(50), n311, n602}});
  ASSERT_TRUE(nDoklad > 0 && nBezPartnera > 0) << t.session.Messages().toStdString();
  t.Spusti(TPostingFixture::nHromadne, {QStringLiteral("ID000001"), QStringLiteral("ID000002")});
  EXPECT_EQ(t.Stav(nDoklad), QStringLiteral("R")) << t.Log().join('\n').toStdString();
  EXPECT_EQ(t.Dennik(nDoklad), QStringList{QStringLiteral("311001|602001|1200.00|1|Z|3")});
  EXPECT_EQ(t.Stav(nBezPartnera), QStringLiteral("Z"));
  EXPECT_TRUE(t.Log().join('\n').contains(QStringLiteral("\"ID000002 r. 1\" - pre stranu MD ")))
      << t.Log().join('\n').toStdString();
}
