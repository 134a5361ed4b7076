#include "invoices/advances/UCT_EZavZalForm.h"

#include "invoices/advances/UCT_EZavZalZaznam.h"
#include "ZavZalClient.h"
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
  if (auto* pLookup = qobject_cast<TSYS_ButtonEdit*>(p))
    return !TSYS_BaseForm::IsCiselnikEnabled(pLookup);
  return dynamic_cast<TSYS_DataEditor&>(*p).Link().ReadOnly();
}

// "partner VS issue-date" as 1 (locked) or 0.
QString Zamky(TUCT_EZavZalForm& f) {
  QStringList a;
  for (QWidget* p : QList<QWidget*>{f.DBPartner_refer, f.DBParznak, f.DBD_vyhotovenia})
    a << (Zamknuty(p) ? QStringLiteral("1") : QStringLiteral("0"));
  return a.join(QLatin1Char(' '));
}

TSYS_Field& Riadok(TUCT_EZavZalForm& f, const char* s) { return f.Polozka.FieldByName(QString::fromLatin1(s)); }

} // namespace

// A received advance invoice typed into its shown form: the supplier chosen brings
// its bank data and the warning of its invalid account but not its payment term;
// the quantity's editor sets the amount (0.00 for a zero quantity, which the line
// check refuses); a line whose receipt falls into the window of days in another VAT
// period than its delivery asks for the period and gets no VAT record. Shown again,
// the IBAN stands in groups, the payment state and the currency captions are there,
// the editors fit their panels; a paired payment locks supplier and symbol, not the
// dates.
TEST(UCT_EZavZalForm, TypedShownAndLockedByAPayment) {
  TZavZalClient t;
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET fd_od = 1, fd_do = 10 WHERE rok = 2026"));
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.obchodni_partneri SET ucet_platny = 'N', ucet_datum_kontroly = "
                                "timestamp '2026-06-01 08:00' WHERE cislo_subjektu = :p"),
                 {{QStringLiteral("p"), t.nPartner}});
  TUCT_EZavZalForm f;
  ASSERT_TRUE(f.FReset(TZavZalClient::nZlozkaZal)) << t.s.Messages().toStdString();
  f.AfterCiselnik(QStringLiteral("partner"), t.nPartner);
  EXPECT_EQ(t.s.Messages(), QStringLiteral("Bankový účet č. \"SK3511000000002612345674\" pre partnera s IČ DPH "
                                           "\"SK2020123456\" nie je platný podľa evidencie FRSR !"));
  const auto hlavicka = [&f](const char* s) -> TSYS_Field& { return f.Hlavicka.FieldByName(QString::fromLatin1(s)); };
  EXPECT_EQ(hlavicka("p_kod_b_refer").AsString().trimmed(), QStringLiteral("1100"));
  EXPECT_EQ(hlavicka("d_splatnosti").AsDate(), QDate(2026, 6, 29));
  hlavicka("parznak").SetAsString(QStringLiteral("DF-77"));
  hlavicka("nazov").SetAsString(QStringLiteral("Záloha na stroj"));
  hlavicka("d_dodania").SetAsDate(QDate(2026, 5, 28));
  hlavicka("d_vyhotovenia").SetAsDate(QDate(2026, 6, 5));
  f.DBD_vyhotoveniaExit();
  EXPECT_EQ(hlavicka("d_evidencie").AsDate(), QDate(2026, 6, 5));
  EXPECT_EQ(hlavicka("d_splatnosti").AsDate(), QDate(2026, 6, 19));

  ASSERT_TRUE(f.FResetPolozka()) << t.s.Messages().toStdString();
  Riadok(f, "mnozstvo").SetAsCurrency(Currency());
  Riadok(f, "jedn_cena").SetAsCurrency(Currency(10));
  Riadok(f, "suma_r").SetAsCurrency(Currency(30));
  f.DBMnozstvoExit();
  EXPECT_EQ(Riadok(f, "suma_r").AsCurrency(), Currency());
  t.s.prompter.aMessages.clear();
  t.s.prompter.aPeriods = {true};
  EXPECT_FALSE(f.FUpdate(true));
  EXPECT_TRUE(t.s.Messages().contains(QStringLiteral("Suma riadku je povinný údaj !"))) << t.s.Messages().toStdString();
  Riadok(f, "mnozstvo").SetAsCurrency(Currency(4));
  Riadok(f, "jedn_cena").SetAsCurrency(Currency(QStringLiteral("125.10")));
  f.DBMnozstvoExit();
  EXPECT_EQ(Riadok(f, "suma_r").AsCurrency(), Currency(QStringLiteral("500.40")));
  t.s.prompter.aPeriods = {false};
  ASSERT_TRUE(f.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.s.prompter.aPeriodQuestions.size(), 2);
  EXPECT_EQ(f.Faktura().DatumDPH(), QDate(2026, 6, 5));
  const int n = f.nCislo_subjektu;
  EXPECT_EQ(t.Stav(n), QStringLiteral("Z Z 500.40 500.40 500.40 500.40 0"));

  ASSERT_TRUE(f.FRetrieve(n)) << t.s.Messages().toStdString();
  f.resize(1100, 700);
  f.show();
  QApplication::processEvents();
  EXPECT_EQ(f.windowTitle(), QStringLiteral("Dodávateľské faktúry zálohové"));
  EXPECT_EQ(f.DBP_iban->text(), QStringLiteral("SK35 1100 0000 0026 1234 5674"));
  EXPECT_EQ(f.lblStavUhrady->text(), QStringLiteral("Neuhradený"));
  EXPECT_EQ(f.lblCM->text(), QStringLiteral("Fakturovaná suma EUR:"));
  EXPECT_EQ(CutWidgets(*f.ScrollBoxR), QStringList());
  EXPECT_EQ(Zamky(f), QStringLiteral("0 0 0"));
  EXPECT_TRUE(f.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-zalohova-faktura-dodavatela.png"))));

  ASSERT_TRUE(t.Uhrada(n, "100")) << t.s.Messages().toStdString();
  ASSERT_TRUE(f.FRetrieve(n));
  QApplication::processEvents();
  EXPECT_EQ(f.lblStavUhrady->text(), QStringLiteral("Čiastočne uhradený"));
  EXPECT_EQ(Zamky(f), QStringLiteral("1 1 0"));
}

// Clearing the supplier clears its VAT number, which is the supplier's, not the
// document's.
TEST(UCT_EZavZalForm, ClearingTheSupplierClearsItsVatNumber) {
  TZavZalClient t;
  TUCT_EZavZalForm f;
  ASSERT_TRUE(f.FReset(TZavZalClient::nZlozkaZal)) << t.s.Messages().toStdString();
  f.AfterCiselnik(QStringLiteral("partner"), t.nPartner);
  EXPECT_EQ(f.Hlavicka.FieldByName(QStringLiteral("p_icdph")).AsString(), QStringLiteral("SK2020123456"));
  f.Hlavicka.FieldByName(QStringLiteral("partner")).Clear();
  f.AfterClearCiselnik(QStringLiteral("partner"));
  EXPECT_TRUE(f.Hlavicka.FieldByName(QStringLiteral("p_icdph")).AsString().isEmpty());
}
