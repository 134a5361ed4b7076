#include "accounting/rules/UCT_StavJU.h"

#include "support/JUZavierkaFixture.h"
#include "system/core/runtime/SYS_Error.h"

#include <gtest/gtest.h>

namespace {

std::string Text(const TObratyJU& o) {
  return QStringList{o.phot.ToNumeric(), o.vhot.ToNumeric(), o.pban.ToNumeric(), o.vban.ToNumeric(),
                     o.ppri.ToNumeric(), o.vpri.ToNumeric(), o.uver.ToNumeric()}
      .join(u'/')
      .toStdString();
}

std::string Text(const Currency& c) { return c.ToNumeric().toStdString(); }

} // namespace

// The residual value of the fixed assets at a date: a card retired on the date is
// left out, one retired the day after counts; a card of a later year never counts;
// the depreciation of the whole working year is subtracted whatever the date, a
// card without rows counts with its entry price.
TEST(UCT_StavJU, ResidualValueOfFixedAssets) {
  TJUZavierkaFixture t;
  t.Karta(2025, QStringLiteral("2000"), {}, {});
  t.Karta(2023, QStringLiteral("700"), QDate(2025, 6, 30), QStringLiteral("2023=100"));
  t.Karta(2026, QStringLiteral("900"), {}, {});
  const struct {
    QDate dDatum;
    const char* sHodnota;
  } aPripady[] = {{QDate(2025, 6, 29), "10933.3000"}, {QDate(2025, 6, 30), "10333.3000"},
                  {QDate(2025, 1, 1), "10933.3000"}};
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.dDatum.toString().toStdString());
    Currency n(7);
    ASSERT_TRUE(GetHodnotaDM(p.dDatum, n));
    EXPECT_EQ(Text(n), p.sHodnota);
  }
  // A failed read is silent and leaves the caller's value.
  t.s.owner.Exec(QStringLiteral("ALTER TABLE ksz.maj_odpisy RENAME COLUMN odpis TO odpis_x"));
  Currency n(7);
  EXPECT_FALSE(GetHodnotaDM(QDate(2025, 12, 31), n));
  EXPECT_EQ(n, Currency(7));
  EXPECT_FALSE(SYS_Error->Failed());
  EXPECT_EQ(t.s.Messages(), QString());
}

// The journal of the working year up to the date; rows of other years never count.
TEST(UCT_StavJU, JournalTurnoverUpToTheDate) {
  TJUZavierkaFixture t;
  t.Riadok(2025, QDate(2025, 12, 31), 0, QStringLiteral("ppri=1.5,vpri=0.25,uver=30"));
  t.Riadok(2026, QDate(2025, 12, 30), 0, QStringLiteral("phot=99,ppri=99"));
  EXPECT_EQ(Text(GetObratyJUDennika(QDate(2025, 12, 31))),
            "1200.5000/800.0000/9000.0000/3500.4900/1.5000/0.2500/30.0000");
  EXPECT_EQ(Text(GetObratyJUDennika(QDate(2025, 6, 1))), "1200.5000/0.0000/9000.0000/3500.4900/0.0000/0.0000/0.0000");
  EXPECT_EQ(Text(GetObratyJUDennika(QDate(2025, 2, 28))), "0.0000/0.0000/0.0000/0.0000/0.0000/0.0000/0.0000");
}

// What was unpaid at a date: an invoice issued on the date counts, one after it not;
// a payment on the date is not added back, one the day after is, less its exchange
// difference; advance invoices never count; an invoice of an earlier year still
// unpaid counts.
TEST(UCT_StavJU, UnpaidInvoicesAtADate) {
  TJUZavierkaFixture t;
  t.Faktura(true, QStringLiteral("Z"), QDate(2025, 1, 5), QStringLiteral("80"), QStringLiteral("80"));
  t.Faktura(true, QStringLiteral("F"), QDate(2024, 5, 1), QStringLiteral("40"), QStringLiteral("40"));
  const int nCudzia = t.Faktura(true, QStringLiteral("F"), QDate(2025, 12, 1), QStringLiteral("500"), QStringLiteral("0"));
  t.Uhrada(nCudzia, QDate(2025, 12, 31), QStringLiteral("105"), QStringLiteral("5"));
  t.Uhrada(nCudzia, QDate(2026, 1, 2), QStringLiteral("420"), QStringLiteral("20"));
  t.Faktura(false, QStringLiteral("F"), QDate(2026, 1, 3), QStringLiteral("70"), QStringLiteral("70"));
  const struct {
    QDate dDatum;
    const char *sPohladavky, *sZavazky;
  } aPripady[] = {{QDate(2025, 12, 31), "1440.0000", "300.0000"},
                  {QDate(2025, 12, 20), "1540.0000", "300.0000"},
                  {QDate(2025, 12, 19), "540.0000", "300.0000"},
                  {QDate(2026, 1, 10), "640.0000", "370.0000"},
                  {QDate(2025, 11, 4), "40.0000", "0.0000"}};
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.dDatum.toString().toStdString());
    EXPECT_EQ(Text(GetNeuhradenePohladavky(p.dDatum)), p.sPohladavky);
    EXPECT_EQ(Text(GetNeuhradeneZavazky(p.dDatum)), p.sZavazky);
  }
}
