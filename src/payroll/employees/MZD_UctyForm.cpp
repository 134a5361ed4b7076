/*
 * Builds the window in which an employee's existing bank accounts are edited. The constructor
 * binds the editors to the record's header and line descriptions and then calls FormCreate, which
 * turns off the actions that would add records or lines.
 */
#include "payroll/employees/MZD_UctyForm.h"

#include "payroll/employees/MZD_UctyZaznam.h"

#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "system/ui/editors/SYS_IbanEdit.h"

#include <QAction>
#include <QScrollArea>

using namespace SYS_Layout;

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

TMZD_UctyForm::TMZD_UctyForm() : TSYS_DokladForm(nullptr, std::make_unique<TMZD_UctyZaznam>()) {
  setObjectName(S("MZD_UctyForm"));
  setWindowTitle(S("Bankové účty"));
  TSYS_FormLayout(tsMain, Hlavicka, &Zaznam().Popis)
      .Row("Osobné číslo:", Edit(S("pracovnik_refer")).ReadOnly(), "Zamestnanec:",
           Edit(S("pracovnik_nazov")).ReadOnly());
  TSYS_DBEdit* pKod = nullptr;
  TSYS_FormLayout(ScrollBoxR->widget(), Polozka, &ZaznamRiadkov)
      .Row("Kód:", Edit(S("kod")).Dlzka(2).Do(pKod), "Číslo účtu:", Edit(S("cislo_uctu")).Dlzka(17).Do(DBCislo_uctu))
      .Row("Banka:", Lookup(S("kod_banky_refer")), Lookup(S("kod_banky_nazov")))
      .Row("IBAN:", Edit(S("iban")).Do(DBIban))
      .Row("Variabilný symbol:", Edit(S("varsym")).Dlzka(10), "Špecifický symbol:", Edit(S("specsym")).Dlzka(10))
      .Row("Popis účtu:", Edit(S("popis")).Dlzka(100));
  // The code decides what the account is used for, so it is visible but locked.
  pKod->setEnabled(false);
  pKod->setMaximumWidth(40);
  // The IBAN is typed and shown in groups of four and stored without the blanks.
  NastavIbanEdit(DBIban);
  IbanyVSkupinach(Polozka, {S("iban")});
  // Called last, once the editors exist.
  FormCreate();
}

void TMZD_UctyForm::FormCreate() {
  TSYS_DokladForm::FormCreate();
  // Disabled after the base set-up, so that nothing it does to these actions can come later.
  mniNovy->setEnabled(false);
  mniKopia->setEnabled(false);
  mniR_Novy->setEnabled(false);
  btnNewRow->setEnabled(false);
}

// The account number takes the focus because the code before it is disabled.
void TMZD_UctyForm::VFocusPolozka() { VSetFocus(DBCislo_uctu); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TMZD_UctyForm);
