/*
 * Drives the accounting-month card against a client database. A test writes the 2026 row of
 * ksz.lokal_param by SQL, loads it with FRetrieve, changes it through the card's own widgets,
 * saves it with FUpdate and reads the columns back by SQL. So both what the card shows and the
 * text it stores are checked.
 */
#include "accounting/ledger/UCT_NastavMesForm.h"
#include "support/ClientSession.h"
#include "support/QStringPrint.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <gtest/gtest.h>

namespace {

class UCT_NastavMesFormTest : public ::testing::Test {
protected:
  // Without coalesce one NULL column would make the whole joined text NULL. Month 3 with the box
  // ticked gives "3|A".
  QString Stored() {
    return session.owner
        .Value(QStringLiteral("SELECT coalesce(uctovny_mesiac, 'NULL') || '|' || coalesce(podla_dodania, 'NULL') "
                              "FROM ksz.lokal_param WHERE rok = 2026"))
        .toString();
  }
  // In Qt setCurrentIndex does not emit activated, which stands for a user's choice, so the helper
  // emits it to imitate one.
  static void Choose(TUCT_NastavMesForm& card, int n) {
    card.DBUctovny_mesiac->setCurrentIndex(n);
    emit card.DBUctovny_mesiac->activated(n);
  }
  TClientSession session;
};

// The check box is offered only for the month of the recording date, and follows
// the choice at once; its value stays whatever the month.
TEST_F(UCT_NastavMesFormTest, MonthChoiceAndSupplyDate) {
  session.AsOwner(QStringLiteral("INSERT INTO ksz.lokal_param (rok, uctovny_mesiac, podla_dodania) VALUES (2026, '0', 'A')"));
  TUCT_NastavMesForm card;
  ASSERT_TRUE(card.FRetrieve(2026));
  EXPECT_EQ(card.DBUctovny_mesiac->currentText(), QStringLiteral("podľa evidenčného dátumu"));
  // Twelve months plus the recording date at index 0, so the index equals the stored number: index
  // 3 is saved as "3".
  EXPECT_EQ(card.DBUctovny_mesiac->count(), 13);
  EXPECT_TRUE(card.DBPodla_dodania->isEnabled());
  EXPECT_TRUE(card.DBPodla_dodania->isChecked());

  Choose(card, 3);
  EXPECT_EQ(card.DBUctovny_mesiac->currentText(), QStringLiteral("marec"));
  EXPECT_FALSE(card.DBPodla_dodania->isEnabled());
  ASSERT_TRUE(card.FUpdate(true)) << session.Messages().toStdString();
  EXPECT_EQ(Stored(), QStringLiteral("3|A"));
  EXPECT_FALSE(card.DBPodla_dodania->isEnabled());

  Choose(card, 12);
  EXPECT_FALSE(card.DBPodla_dodania->isEnabled());
  Choose(card, 0);
  EXPECT_TRUE(card.DBPodla_dodania->isEnabled());
  card.DBPodla_dodania->click();
  ASSERT_TRUE(card.FUpdate(true)) << session.Messages().toStdString();
  EXPECT_EQ(Stored(), QStringLiteral("0|N"));

  // A second card shows that the choices come from the database, not from widgets left set.
  TUCT_NastavMesForm again;
  ASSERT_TRUE(again.FRetrieve(2026));
  EXPECT_EQ(again.DBUctovny_mesiac->currentIndex(), 0);
  EXPECT_FALSE(again.DBPodla_dodania->isChecked());
  EXPECT_EQ(session.Messages(), QString());
}

// A month kept as an empty text or as NULL reads as no month chosen rather than
// failing; choosing one stores it as text.
TEST_F(UCT_NastavMesFormTest, EmptyMonthTextReads) {
  // The months are SQL literals with their own quotes, so that NULL can go in unquoted. Index -1
  // is Qt's empty selection; the blank before 7 does not hinder reading.
  const struct {
    const char* sMesiac;
    int nShown;
  } aCases[] = {{"''", -1}, {"NULL", -1}, {"' 7'", 7}};
  for (const auto& [sMesiac, nShown] : aCases) {
    SCOPED_TRACE(sMesiac);
    session.AsOwner(QStringLiteral("DELETE FROM ksz.lokal_param; INSERT INTO ksz.lokal_param (rok, uctovny_mesiac, "
                                   "podla_dodania) VALUES (2026, %1, 'N')")
                        .arg(QString::fromLatin1(sMesiac)));
    TUCT_NastavMesForm card;
    ASSERT_TRUE(card.FRetrieve(2026)) << session.Messages().toStdString();
    EXPECT_EQ(card.DBUctovny_mesiac->currentIndex(), nShown);
    Choose(card, 11);
    ASSERT_TRUE(card.FUpdate(true)) << session.Messages().toStdString();
    EXPECT_EQ(Stored(), QStringLiteral("11|N"));
  }
}

} // namespace
