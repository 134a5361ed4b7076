/*
 * Shows one row of the EC sales list and keeps the user from changing the list through it. The
 * constructor lays out the editors and calls FormCreate, which turns off the actions for a new row
 * and a copy; FKontrola then refuses a save from the shown form.
 */
#include "vat/UCT_SuhrnnyForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"
#include "vat/UCT_SuhrnnyZaznam.h"

#include <QAction>

using namespace SYS_Layout;

TUCT_SuhrnnyForm::TUCT_SuhrnnyForm() : TSYS_SubjektForm(nullptr, std::make_unique<TUCT_SuhrnnyZaznam>()) {
  setObjectName(QStringLiteral("UCT_SuhrnnyForm"));
  setWindowTitle(QStringLiteral("Súhrnný výkaz"));
  // Filled by Do in the last row of the layout, so it may be used after that statement and not
  // before.
  TSYS_DBEdit* pKod = nullptr;
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Prvotný doklad:", Lookup("prv_doklad_refer").ReadOnly(), "Suma:", Calc("suma"))
      .Row("Vlastné DIČ:", Edit("v_dic"), "Vlastné IČ DPH:", Edit("v_icdph"))
      .Row("Partnerovo DIČ:", Edit("p_dic"), "Partnerovo IČ DPH:", Edit("p_icdph"))
      .Row("Kód:", Edit("trojstranny").Dlzka(1).Do(pKod));
  // The code is one character: its edit is as wide as one.
  pKod->setMaximumWidth(32);
  FormCreate();
}

void TUCT_SuhrnnyForm::FormCreate() {
  TSYS_SubjektForm::FormCreate();
  // Set after the base's FormCreate, so that its setup does not come after these two lines.
  mniNovy->setEnabled(false);
  mniKopia->setEnabled(false);
}

bool TUCT_SuhrnnyForm::FKontrola() {
  if (bVizualny) {
    SYS_Error->SetFail(QStringLiteral("Ručné nahrávanie a oprava záznamov súhrnného výkazu nie je povolené !"));
    return false;
  }
  return true;
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_SuhrnnyForm);
