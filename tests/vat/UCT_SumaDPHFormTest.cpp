#include "vat/VatClient.h"

#include "support/QStringPrint.h"
#include "system/ui/forms/SYS_SubjektForm.h"

#include <QAction>
#include <QDir>
#include <gtest/gtest.h>

// A VAT record opened from its folder and saved is refused with the Part's text and
// stays as it was; the folder offers no New and no Delete, the form no New and no
// Copy. The folder lists the record by its document with its side's text.
TEST(UCT_SumaDPHForm, TheShownRecordIsReadOnly) {
  TVatClient t;
  const int nDoklad = t.Doklad(true, QDate(2026, 6, 3), {{"100"}, {"40"}});
  ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
  const int nZaznam =
      t.Text(QStringLiteral("SELECT cislo_subjektu FROM ksz.suma_dph WHERE prv_doklad = :d AND prv_riadok = 1"), nDoklad)
          .toInt();
  std::unique_ptr<TSYS_SubjektForm> p;
  ASSERT_TRUE(CreateTriedaForm(26, p));
  p->show();
  ASSERT_TRUE(p->FRetrieve(nZaznam));
  EXPECT_FALSE(p->mniNovy->isVisible() && p->mniNovy->isEnabled());
  EXPECT_FALSE(p->mniKopia->isVisible() && p->mniKopia->isEnabled());
  p->Hlavicka.Edit();
  p->Hlavicka.FieldByName(QStringLiteral("dph")).SetAsCurrency(Currency(5));
  EXPECT_FALSE(p->FUpdate(true));
  EXPECT_EQ(t.s.prompter.aMessages.last().sText,
            QStringLiteral("Ručné nahrávanie a oprava záznamov evidencie DPH nie je povolené !"));
  EXPECT_EQ(t.Text(QStringLiteral("SELECT dph::numeric(19,2)::text FROM ksz.suma_dph WHERE cislo_subjektu = :d"), nZaznam),
            QStringLiteral("20.00"));
  p->FCancel(false);

  auto prehlad = TSYS_PrehladRegistry::Instance().Create(QStringLiteral("TUCT_SumaDPHPrehlad"));
  prehlad->nTriedaG = 26;
  prehlad->nZlozkaG = 25;
  EXPECT_FALSE(prehlad->mniNovy->isVisible());
  EXPECT_FALSE(prehlad->mniVymaz->isVisible());
  ASSERT_TRUE(prehlad->FRetrieve(QString(), false));
  TSYS_DataSet& h = prehlad->Hlavicka;
  ASSERT_EQ(h.RecordCount(), 2);
  EXPECT_EQ(h.RowText(0, h.FieldByName(QStringLiteral("prv_doklad_refer")).Index()), QStringLiteral("VDD00001"));
  EXPECT_EQ(h.RowText(1, h.FieldByName(QStringLiteral("strana")).Index()), QStringLiteral("Vstup"));
  prehlad->resize(1100, 300);
  prehlad->show();
  EXPECT_TRUE(prehlad->grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-evidencia-dph.png"))));
}
