#include "money/orders/FNC_MzdPrikazForm.h"

#include "MzdPrikazClient.h"
#include "support/QStringPrint.h"
#include "system/data/connection/SYS_Params.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

std::unique_ptr<TFNC_MzdPrikazForm> Dialog() {
  return std::unique_ptr<TFNC_MzdPrikazForm>(
      dynamic_cast<TFNC_MzdPrikazForm*>(TFNC_ParamForm::Create(QStringLiteral("TFNC_MzdPrikazForm"), 79).release()));
}

} // namespace

// The dialog opens on the payroll month being processed, due tomorrow and issued
// today, with deductions, net pay and the statutory payments chosen; the pay
// point and the unit are picked from their folders.
TEST(FNC_MzdPrikazForm, OpensOnThePayrollMonthWithItsDefaults) {
  TMzdPrikazClient t;
  // The pay point the database is delivered with, named as the firm names it.
  const int nMiesto = t.s.owner
                          .Value(QStringLiteral("UPDATE ksz.subjekty SET nazov = 'Centrála' WHERE zlozka = 919 "
                                                "AND refer = '001' RETURNING cislo_subjektu"))
                          .toInt();
  ASSERT_GT(nMiesto, 0);
  const int nUtvar = t.Zaznam(3, QStringLiteral("U01"), QStringLiteral("Výroba"));
  t.Vloz("utvary_hlavicka", {{QStringLiteral("cislo_subjektu"), nUtvar}});
  auto p = Dialog();
  ASSERT_TRUE(p);
  ASSERT_TRUE(p->FInit({})) << t.s.Messages().toStdString();
  EXPECT_EQ(p->windowTitle(), QStringLiteral("Výber položiek do príkazu"));
  EXPECT_EQ(p->btnCancel->text(), QStringLiteral("Skonči"));
  EXPECT_EQ(p->cmbMesiac->count(), 12);
  EXPECT_EQ(p->cmbMesiac->currentText(), QStringLiteral("máj"));
  EXPECT_EQ(p->Mesiac(), 5);
  EXPECT_EQ(p->Splatnost(), QDate(2026, 6, 11));
  EXPECT_EQ(p->Vystavenie(), QDate(2026, 6, 10));
  EXPECT_TRUE(p->chkZrazky->isChecked() && p->chkVyplaty->isChecked() && p->chkOstatne->isChecked());
  EXPECT_FALSE(p->chkZaloha->isChecked() || p->chkNahrada->isChecked());
  EXPECT_EQ(p->edtNahrada->text(), QStringLiteral("zamestnanec"));
  EXPECT_TRUE(p->btnOK->isDefault());
  emit p->DBVypl_refer->Pick();
  emit p->DBUtv_refer->Pick();
  EXPECT_EQ(p->tblParams.FieldByName(QStringLiteral("VYPL")).AsInteger(), nMiesto) << t.s.Messages().toStdString();
  EXPECT_EQ(p->DBVypl_nazov->text(), QStringLiteral("Centrála"));
  EXPECT_EQ(p->tblParams.FieldByName(QStringLiteral("UTV")).AsInteger(), nUtvar);
  EXPECT_EQ(p->DBUtv_refer->text(), QStringLiteral("U01"));
  p->resize(560, 320);
  EXPECT_TRUE(p->grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-mzdovy-prikaz.png"))));
}

// With December closed (month 13) no month is chosen at first.
TEST(FNC_MzdPrikazForm, ClosedDecemberChoosesNoMonth) {
  TMzdPrikazClient t;
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET mzdy_mesiac = '13' WHERE rok = 2026"));
  auto p = Dialog();
  ASSERT_TRUE(p->FInit({}));
  EXPECT_EQ(p->cmbMesiac->currentIndex(), -1);
  EXPECT_EQ(p->Mesiac(), 0);
}

// The dialog is not shown while the configuration of the year lacks the payer's
// account and IBAN, the bank or the branch, and says which.
TEST(FNC_MzdPrikazForm, RefusesAnIncompleteConfiguration) {
  const struct {
    const char *sUcet, *sIBAN;
    bool bBanka;
    const char *sPobocka, *sSprava;
  } cases[] = {
      {"", " ", true, "Bratislava", "Nie je vyplnený účet alebo IBAN v konfigurácií hromadného príkazu !"},
      {"", "SK31", false, "Bratislava", "Nie je vyplnený kód banky v konfigurácií hromadného príkazu !"},
      {"123-456789", "", true, "  ", "Nie je vyplnený sídlo pobočky v konfigurácií hromadného príkazu !"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sSprava);
    TMzdPrikazClient t;
    t.Konfig({{QStringLiteral("ucet"), QLatin1String(c.sUcet)},
              {QStringLiteral("iban"), QLatin1String(c.sIBAN)},
              {QStringLiteral("banka"), c.bBanka ? t.nBanka : 0},
              {QStringLiteral("pobocka"), QLatin1String(c.sPobocka)}});
    auto p = Dialog();
    EXPECT_FALSE(p->FInit({}));
    EXPECT_EQ(t.s.MessageTexts(), QStringList{QString::fromUtf8(c.sSprava)});
  }
  TMzdPrikazClient t;
  t.s.owner.Exec(QStringLiteral("DELETE FROM ksz.mzd_konfig_prikaz"));
  EXPECT_FALSE(Dialog()->FInit({}));
  EXPECT_EQ(t.s.MessageTexts(),
            QStringList{QStringLiteral("Nie je vyplnený účet alebo IBAN v konfigurácií hromadného príkazu !")});
}

// Advances go alone: choosing them clears the other sections, choosing any of
// those clears the advances; the replacing of names is independent.
TEST(FNC_MzdPrikazForm, AdvancesExcludeTheOtherSections) {
  TMzdPrikazClient t;
  auto p = Dialog();
  ASSERT_TRUE(p->FInit({}));
  p->chkNahrada->click();
  p->chkZaloha->click();
  EXPECT_TRUE(p->chkZaloha->isChecked());
  EXPECT_FALSE(p->chkZrazky->isChecked() || p->chkVyplaty->isChecked() || p->chkOstatne->isChecked());
  EXPECT_TRUE(p->chkNahrada->isChecked());
  for (QCheckBox* pIny : {p->chkZrazky, p->chkVyplaty, p->chkOstatne}) {
    SCOPED_TRACE(pIny->objectName().toStdString());
    p->chkZaloha->setChecked(true);
    pIny->click();
    EXPECT_TRUE(pIny->isChecked());
    EXPECT_FALSE(p->chkZaloha->isChecked());
    pIny->setChecked(false);
  }
  // "Ostatné" alone is allowed.
  p->chkOstatne->click();
  p->btnOK->click();
  EXPECT_EQ(p->result(), QDialog::Accepted) << t.s.Messages().toStdString();
}

// Confirmation needs both dates, the issue not after the due date, and a section.
TEST(FNC_MzdPrikazForm, ConfirmationChecksTheDatesAndTheSections) {
  const struct {
    QDate dSplatnost, dVystavenie;
    bool bSekcia;
    QStringList aSpravy;
  } cases[] = {
      {QDate(), QDate(2026, 6, 10), true, {QStringLiteral("Nie je vyplnený dátum splatnosti !")}},
      {QDate(2026, 6, 11), QDate(), true, {QStringLiteral("Nie je vyplnený dátum vystavenia !")}},
      {QDate(2026, 6, 9), QDate(2026, 6, 10), true, {QStringLiteral("Dátum vystavenia je väčší ako dátum splatnosti !")}},
      {QDate(2026, 6, 11), QDate(2026, 6, 10), false, {QStringLiteral("Nie je zadané, čo sa má vyberať do príkazu !")}},
      {QDate(2026, 6, 10), QDate(2026, 6, 10), true, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.aSpravy.join(QLatin1Char(' ')).toStdString());
    TMzdPrikazClient t;
    auto p = Dialog();
    ASSERT_TRUE(p->FInit({}));
    p->tblParams.FieldByName(QStringLiteral("D_SPLATNOSTI")).SetAsDate(c.dSplatnost);
    p->tblParams.FieldByName(QStringLiteral("D_VYSTAVENIA")).SetAsDate(c.dVystavenie);
    if (!c.bSekcia)
      for (QCheckBox* pSekcia : {p->chkZrazky, p->chkVyplaty, p->chkOstatne})
        pSekcia->setChecked(false);
    EXPECT_EQ(p->FBeforeOK(), c.aSpravy.isEmpty());
    EXPECT_EQ(t.s.MessageTexts(), c.aSpravy);
  }
}
