/*
 * Passes its caption and program choice to the shared import form and names the two program
 * buttons.
 */
#include "assets/cards/FNC_MajImportForm.h"

#include "system/ui/editors/SYS_DBRadioGroup.h"

#include <QAbstractButton>

TFNC_MajImportForm::TFNC_MajImportForm()
    : TFNC_ImportKolmarForm("FNC_MajImportForm", QStringLiteral("Import kariet majetku z programu KOLMAR1-2"), {},
                            &Programy(false)) {
  bLenRokPocStavu = false;
  // The base constructor must already have built both buttons, as at() needs existing positions.
  rgProgram->Buttons().at(0)->setObjectName(QStringLiteral("rbtT1"));
  rgProgram->Buttons().at(1)->setObjectName(QStringLiteral("rbtT2"));
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_MajImportForm);
