/*
 * Builds bank statements through a test client and checks what the statement form shows for them
 * and whether it lets them be edited. Vypis fills and saves a statement line by line and hands
 * back its number, which a form then loads with FRetrieve. Panel flattens a block of labels into
 * one string, so a whole balance panel is compared at once. The tests share no state, as each
 * makes its own client.
 */
#include "money/BankaClient.h"
#include "money/UCT_BankaForm.h"
#include "money/UCT_BankaZaznam.h"
#include "support/QStringPrint.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QDir>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

// The panel's four rows as "main|statement's" amounts, joined by " / ".
QString Panel(QLabel* (&a)[4][2]) {
  // The array is taken by reference with its size, so a panel of other than four rows by two
  // labels does not compile.
  QStringList aRiadky;
  for (auto& r : a)
    aRiadky << r[0]->text() + QLatin1Char('|') + r[1]->text();
  return aRiadky.join(QStringLiteral(" / "));
}

// Returns 0 as soon as the header, a line or its update is refused, so callers must check for a
// number above 0 before loading it.
int Vypis(TBankaClient& t, int nZlozka, const QDate& dDatum, const QList<TBankaClient::TRiadok>& aRiadky) {
  TUCT_BankaZaznam z;
  if (!t.Vypis(z, nZlozka))
    return 0;
  z.Pole("DATUM").SetAsDate(dDatum);
  // Only a foreign currency statement gets a rate: at 25, a line of 2500 koruna counts as 100
  // euro.
  if (z.Cudzia()) {
    z.Pole("DATUM_KURZU").SetAsDate(dDatum);
    z.Pole("KURZ").SetAsCurrency(Currency(25));
  }
  // Each line is copied, because its date is overwritten with the statement's while the caller's
  // list is const.
  for (TBankaClient::TRiadok r : aRiadky) {
    r.dDatum = dDatum;
    if (!t.Riadok(z, r))
      return 0;
    z.Polozka.FieldByName(QStringLiteral("DATUM_KURZU_O")).SetAsDate(dDatum);
    if (!z.FUpdate(true))
      return 0;
  }
  return z.nCislo_subjektu;
}

} // namespace

// The shown statement: its balance opens with the account's opening balance and
// the account's statements of earlier dates (not those of the same day) and closes
// with its own lines; the account's balance counts every statement of the year.
// A euro statement shows one amount edit; a statement in koruna the koruna amounts
// under the currency's code.
TEST(UCT_BankaForm, ShowsTheBalancesOfTheStatementAndOfTheAccount) {
  TBankaClient t;
  ASSERT_GT(Vypis(t, t.nZlozkaEUR, QDate(2026, 6, 10), {{"+", "50"}}), 0) << t.s.Messages().toStdString();
  ASSERT_GT(Vypis(t, t.nZlozkaEUR, QDate(2026, 6, 15), {{"P", "7"}}), 0) << t.s.Messages().toStdString();
  const int nVypis = Vypis(t, t.nZlozkaEUR, QDate(2026, 6, 15), {{"+", "1000"}, {"-", "200.5"}, {"V", "9.5"}});
  ASSERT_GT(nVypis, 0) << t.s.Messages().toStdString();

  TUCT_BankaForm f;
  ASSERT_TRUE(f.FRetrieve(nVypis)) << t.s.Messages().toStdString();
  f.resize(1200, 700);
  f.show();
  EXPECT_EQ(f.lblMenaVypisu[0]->text() + f.lblMenaUctu[1]->text(), QStringLiteral("EUREUR"));
  // Opening is 1000 + 50 from 10 June, without the 7 of the same day; 200.5 and 9.5 make 210 out,
  // so 1050 + 1000 - 210 = 1840.
  EXPECT_EQ(Panel(f.aStavVypisu), QStringLiteral("1 050,00|1 050,00 / 1 000,00|1 000,00 / 210,00|210,00 / "
                                                 "1 840,00|1 840,00"));
  // Here the 7 counts too: 50 + 7 + 1000 = 1057 in, and 1000 + 1057 - 210 = 1847.
  EXPECT_EQ(Panel(f.aStavUctu), QStringLiteral("1 000,00|1 000,00 / 1 057,00|1 057,00 / 210,00|210,00 / "
                                               "1 847,00|1 847,00"));
  EXPECT_FALSE(f.DBSuma_r->isHidden());
  EXPECT_TRUE(f.DBSuma_r_cm->isHidden());
  EXPECT_FALSE(f.RDevGrid->ColumnVisible(f.RDevGrid->FindColumn(QStringLiteral("suma_r_cm"))));
  EXPECT_TRUE(f.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-bankovy-vypis.png"))));

  const int nCZK = Vypis(t, t.nZlozkaCZK, QDate(2026, 6, 15), {{"+", "2500"}});
  ASSERT_GT(nCZK, 0) << t.s.Messages().toStdString();
  TUCT_BankaForm k;
  ASSERT_TRUE(k.FRetrieve(nCZK)) << t.s.Messages().toStdString();
  k.resize(1200, 700);
  k.show();
  EXPECT_EQ(k.lblMenaVypisu[1]->text(), QStringLiteral("CZK"));
  // The euro statements above leave this account untouched: 25 000 + 2 500 = 27 500 koruna, or 1
  // 100 euro.
  EXPECT_EQ(Panel(k.aStavVypisu), QStringLiteral("1 000,00|25 000,00 / 100,00|2 500,00 / 0,00|0,00 / "
                                                 "1 100,00|27 500,00"));
  EXPECT_TRUE(k.DBSuma_r->isHidden());
  EXPECT_EQ(TSYS_FormLayout::Stitok(k.DBSuma_r_cm)->text(), QStringLiteral("Suma riadku v CZK:"));
  const int nStlpec = k.RDevGrid->FindColumn(QStringLiteral("suma_r_cm"));
  EXPECT_TRUE(k.RDevGrid->ColumnVisible(nStlpec));
  EXPECT_EQ(k.RDevGrid->Model().Column(nStlpec).sCaption, QStringLiteral("Suma riadku v CZK"));
  EXPECT_TRUE(k.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-bankovy-vypis-czk.png"))));
}

// A posted statement cannot be edited: the form refuses with its reason.
TEST(UCT_BankaForm, PostedStatementCannotBeEdited) {
  TBankaClient t;
  const int nVypis = Vypis(t, t.nZlozkaEUR, QDate(2026, 6, 15), {{"+", "10"}});
  ASSERT_GT(nVypis, 0) << t.s.Messages().toStdString();
  TUCT_BankaForm f;
  ASSERT_TRUE(f.FRetrieve(nVypis));
  // Editable first, so the later refusal can only come from the changed state.
  EXPECT_TRUE(f.FCanEdit(false));
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.bankove_vypisy_hlavicka SET stav = 'R' WHERE cislo_subjektu = :d"),
                 {{QStringLiteral("d"), nVypis}});
  // The state was changed by SQL behind the form, so the statement is loaded again before asking.
  ASSERT_TRUE(f.FRetrieve(nVypis));
  EXPECT_FALSE(f.FCanEdit(false));
  EXPECT_EQ(f.sCanEditMessage,
            QStringLiteral("Doklad už bol účtovaný, nedá sa opravovať ! Pred opravou doklad najskôr stornujte !"));
}
