#include "support/QStringPrint.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/forms/SYS_SubjektForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "vat/SuhrnnyClient.h"

#include <QAction>
#include <QDir>
#include <gtest/gtest.h>

// A row opened in its record form can be looked at, never saved: the shown save is
// refused and the row stays; new rows and copies are not offered.
TEST(UCT_SuhrnnyForm, AShownSaveIsRefused) {
  TSuhrnnyClient t;
  const int nDoklad = t.Faktura(QDate(2026, 4, 10));
  ASSERT_TRUE(t.Funkcia52(nDoklad, "1", "100", "0", "1"));
  const int nRiadok = t.s.owner.Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.suhrnny_vykaz WHERE prv_doklad = :d"),
                                      {{QStringLiteral("d"), nDoklad}})
                          .toInt();
  std::unique_ptr<TSYS_SubjektForm> p;
  ASSERT_TRUE(CreateTriedaForm(47, p));
  ASSERT_TRUE(p->FRetrieve(nRiadok));
  EXPECT_FALSE(p->mniNovy->isEnabled());
  EXPECT_FALSE(p->mniKopia->isEnabled());
  EXPECT_EQ(p->Hlavicka.FieldByName(QStringLiteral("prv_doklad_refer")).AsString(), GetReferSubjektu(nDoklad));
  p->resize(640, 260);
  p->show();
  EXPECT_TRUE(p->grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-suhrnny-vykaz-zaznam.png"))));
  p->Hlavicka.Edit();
  p->Hlavicka.FieldByName(QStringLiteral("suma")).SetAsCurrency(Currency(8));
  t.s.prompter.aMessages.clear();
  EXPECT_FALSE(p->FUpdate(true));
  EXPECT_EQ(t.s.Messages(), QStringLiteral("Ručné nahrávanie a oprava záznamov súhrnného výkazu nie je povolené !"));
  p->FCancel(false);
  EXPECT_EQ(t.Riadky(nDoklad), QStringList({QStringLiteral("1|100.00|2020123456|SK2020123456|2120000001|DE123456789")}));
}

// The overview lists the rows with their document's code and offers no new row and
// no deletion.
TEST(UCT_SuhrnnyPrehlad, ListsTheRowsWithTheirDocuments) {
  TSuhrnnyClient t;
  const int nDoklad = t.Faktura(QDate(2026, 4, 10));
  ASSERT_TRUE(t.Funkcia52(nDoklad, "1", "100", "25", ""));
  auto p = CreatePrehladTriedy(47);
  ASSERT_TRUE(p);
  EXPECT_FALSE(p->mniNovy->isEnabled());
  EXPECT_FALSE(p->mniVymaz->isEnabled());
  p->nZlozkaG = 48;
  ASSERT_TRUE(p->FRetrieve(QString(), false)) << t.s.Messages().toStdString();
  ASSERT_EQ(p->Hlavicka.RecordCount(), 2);
  p->Hlavicka.First();
  EXPECT_EQ(p->Hlavicka.FieldByName(QStringLiteral("prv_doklad_refer")).AsString(), GetReferSubjektu(nDoklad));
}
