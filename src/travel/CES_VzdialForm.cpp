/*
 * Edits a route through the TCES_VzdialZaznam handed to the base form, with editors for its code,
 * both places and the distance; the record does the checking and updates the way back.
 */
#include "travel/CES_VzdialForm.h"

#include "travel/CES_VzdialZaznam.h"

#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/editors/SYS_FormLayout.h"

using namespace SYS_Layout;

TCES_VzdialForm::TCES_VzdialForm() : TSYS_SubjektForm(nullptr, std::make_unique<TCES_VzdialZaznam>()) {
  setObjectName(QStringLiteral("CES_VzdialForm"));
  setWindowTitle(QStringLiteral("Vzdialenosti obcí"));
  TSYS_FormLayout(tsMain, Hlavicka)
      .Row("Kód:", Edit("refer").Dlzka(30).Do(DBRefer))
      .Row("Miesto odchodu:", Edit("odchod").Dlzka(100).Do(DBOdchod))
      .Row("Miesto príchodu:", Edit("prichod").Dlzka(100))
      .Row("Vzdialenosť v km:", Calc("km"));
  FormCreate();
}

// Typing starts at the departure, not at the code in the first row.
void TCES_VzdialForm::VFocus() { VSetFocus(DBOdchod); }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCES_VzdialForm);
