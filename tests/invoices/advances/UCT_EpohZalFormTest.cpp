/*
 * Takes one advance invoice through its form: header and line are filled in and saved, then the
 * document is read back, shown and pictured. A payment is then paired with it and the same form
 * reads it again, so the status label and the editor locks can be compared before and after. The
 * two helpers turn the locks into a short string for that comparison.
 */
#include "invoices/advances/UCT_EpohZalForm.h"

#include "invoices/EpohClient.h"
#include "invoices/advances/UCT_EpohZalZaznam.h"
#include "support/QStringPrint.h"
#include "support/ScrollAreaCut.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <gtest/gtest.h>

namespace {

bool Zamknuty(QWidget* p) {
  // A lookup editor is asked through IsCiselnikEnabled, so this test comes before the general one
  // on the data link.
  if (auto* pLookup = qobject_cast<TSYS_ButtonEdit*>(p))
    return !TSYS_BaseForm::IsCiselnikEnabled(pLookup);
  // The cast to a reference throws for a widget that is no data editor, so a wrong one fails the
  // test instead of counting as unlocked.
  return dynamic_cast<TSYS_DataEditor&>(*p).Link().ReadOnly();
}

// "partner VS pripad" as 1 (locked) or 0.
QString Zamky(TUCT_EpohZalForm& f) {
  QStringList a;
  for (QWidget* p : QList<QWidget*>{f.DBPartner_refer, f.DBParznak, f.DBD_vyhotovenia})
    a << (Zamknuty(p) ? QStringLiteral("1") : QStringLiteral("0"));
  return a.join(QLatin1Char(' '));
}

} // namespace

// An advance invoice shown in its form: the state of its payment, its editors
// inside their panels, a picture of the window; a paired payment locks partner and
// symbol and leaves the dates free. Leaving the quantity of a line sets its amount
// also when the quantity is 0.
TEST(UCT_EpohZalForm, ShowsTheAdvanceInvoiceAndLocksWhatAPaymentFixes) {
  TEpohClient t;
  TUCT_EpohZalForm f;
  ASSERT_TRUE(f.FReset(34)) << t.s.Messages().toStdString();
  t.Hlavicka(f.Faktura());
  f.Hlavicka.FieldByName(QStringLiteral("REFER")).SetAsString(QStringLiteral("ZF2600007"));
  f.Hlavicka.FieldByName(QStringLiteral("NAZOV")).SetAsString(QStringLiteral("Záloha na dodávku"));
  ASSERT_TRUE(f.FResetPolozka()) << t.s.Messages().toStdString();
  f.Polozka.FieldByName(QStringLiteral("MJ")).SetAsString(QStringLiteral("ks"));
  f.Polozka.FieldByName(QStringLiteral("MNOZSTVO")).SetAsCurrency(Currency(4));
  f.Polozka.FieldByName(QStringLiteral("JEDN_CENA")).SetAsCurrency(Currency(QStringLiteral("125.10")));
  // The exit handler is called directly, since no editor has focus to lose here: 4 x 125.10 gives
  // 500.40.
  f.DBMnozstvoExit();
  EXPECT_EQ(f.Polozka.FieldByName(QStringLiteral("SUMA_R")).AsCurrency(), Currency(QStringLiteral("500.40")));
  ASSERT_TRUE(f.FUpdate(true)) << t.s.Messages().toStdString();
  const int n = f.nCislo_subjektu;

  ASSERT_TRUE(f.FResetPolozka());
  // The amount starts at 30 so that a handler skipping quantity 0 would be noticed; 0 x 10 has to
  // overwrite it with 0.
  f.Polozka.FieldByName(QStringLiteral("SUMA_R")).SetAsCurrency(Currency(30));
  f.Polozka.FieldByName(QStringLiteral("MNOZSTVO")).SetAsCurrency(Currency());
  f.Polozka.FieldByName(QStringLiteral("JEDN_CENA")).SetAsCurrency(Currency(10));
  f.DBMnozstvoExit();
  EXPECT_EQ(f.Polozka.FieldByName(QStringLiteral("SUMA_R")).AsCurrency(), Currency());
  f.FCancel(false);

  ASSERT_TRUE(f.FRetrieve(n)) << t.s.Messages().toStdString();
  f.resize(1100, 760);
  f.show();
  // Pending layout and paint events run first, so that the cut-off check and the picture see the
  // final geometry.
  QApplication::processEvents();
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Odberateľské faktúry zálohové"));
  EXPECT_EQ(f.lblStavUhrady->text(), QStringLiteral("Neuhradený"));
  EXPECT_EQ(f.lblCM->text(), QStringLiteral("Fakturovaná suma EUR:"));
  EXPECT_EQ(CutWidgets(*f.ScrollBoxR), QStringList());
  EXPECT_EQ(Zamky(f), QStringLiteral("0 0 0"));
  EXPECT_TRUE(f.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-zalohova-faktura.png"))));

  t.ParovanaUhrada100(n);
  ASSERT_TRUE(f.FRetrieve(n));
  QApplication::processEvents();
  EXPECT_EQ(f.lblStavUhrady->text(), QStringLiteral("Čiastočne uhradený"));
  EXPECT_EQ(Zamky(f), QStringLiteral("1 1 0"));
}
