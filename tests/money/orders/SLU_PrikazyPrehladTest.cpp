/*
 * Stores one order with one line and reads it back through the overview, which is created by its
 * class name from the registry. The class and folder are set before FRetrieve, which loads the
 * rows from them. Captions and cell texts are then compared as the user would see them.
 */
#include "money/orders/SLU_PrikazyPrehlad.h"

#include "PrikazClient.h"
#include "money/orders/SLU_PrikazyZaznam.h"
#include "money/orders/SLU_RiadokPrikazu.h"
#include "support/QStringPrint.h"

#include <gtest/gtest.h>

// The overview lists the orders of its folder with their total, currency, dates,
// payer's account and IBAN in groups of four, under its own captions.
TEST(SLU_PrikazyPrehlad, ListsTheOrdersOfTheFolder) {
  TPrikazClient t;
  TSLU_PrikazyZaznam z;
  z.Vytvor();
  const int nPrikaz = t.Prikaz(z);
  ASSERT_GT(nPrikaz, 0) << t.s.Messages().toStdString();
  TSLU_RiadokPrikazu r = TPrikazClient::Riadok();
  r.sIBANPrijemcu = QStringLiteral("SK9811000000002612345607");
  r.nKodBankyPrijemcu = t.nTatra;
  r.nSuma = Currency(QStringLiteral("1234.5"));
  ASSERT_TRUE(UlozRiadokPrikazu(z, r)) << t.s.Messages().toStdString();
  auto prehlad = TSYS_PrehladRegistry::Instance().Create(QStringLiteral("TSLU_PrikazyPrehlad"));
  ASSERT_TRUE(prehlad);
  prehlad->nTriedaG = TSLU_PrikazyZaznam::nTrieda;
  prehlad->nZlozkaG = TPrikazClient::nZlozka;
  ASSERT_TRUE(prehlad->FRetrieve(QString(), false)) << t.s.Messages().toStdString();
  TSYS_DataSet& h = prehlad->Hlavicka;
  ASSERT_EQ(h.RecordCount(), 1);
  QStringList aRiadok, aNadpisy;
  // One pass over the visible columns gathers captions and texts in the same order, so a moved
  // column shows up in both comparisons. The grid knows its fields by name, RowText by index,
  // hence the lookup.
  for (int n : prehlad->DevGrid->VisibleColumns()) {
    const TSYS_GridColumn& c = prehlad->DevGrid->Model().Column(n);
    aNadpisy << c.sCaption;
    aRiadok << h.RowText(0, h.FieldByName(c.sField).Index());
  }
  EXPECT_EQ(aNadpisy.join(QLatin1Char(',')), QStringLiteral("Číslo,Text,Suma príkazu,Mena,D. splat.,Ihneď,D. vyst.,"
                                                            "Účet banky,IBAN,Číslo účtu,Kód banky,Sídlo banky,Doručiteľ"));
  // The due date is a new order's default, the current day, and has to be filled in at run time;
  // the issue date is the fixed working date. The total 1234.5 is shown with grouped thousands and
  // two decimals.
  EXPECT_EQ(aRiadok.join(QLatin1Char('|')),
            QStringLiteral("PP000001|Úhrady dodávateľom|1 234,50|EUR|%1|N|15.06.2026|01|SK75 0200 0000 0029 1234 "
                           "5609|2912345609|0200|Bratislava|Ján Novák")
                .arg(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))));
}
