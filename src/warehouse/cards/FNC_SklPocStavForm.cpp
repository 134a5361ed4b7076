/*
 * Warns that closing the opening balance is irreversible, then lets the dialog be confirmed only
 * after an explicit Yes.
 */
#include "warehouse/cards/FNC_SklPocStavForm.h"

#include "system/core/runtime/SYS_Prompter.h"

#include <QPushButton>

TFNC_SklPocStavForm::TFNC_SklPocStavForm() {
  setObjectName(QStringLiteral("FNC_SklPocStavForm"));
  setWindowTitle(QStringLiteral("Uzávierka počiatočného stavu"));
  btnCancel->setText(QStringLiteral("Skonči"));
  Upozornenie({QStringLiteral("POZOR ! NEVRATNÁ ČINNOSŤ !"),
               QStringLiteral("Táto funkcia vykoná uzávierku počiatočného stavu skladu."),
               QStringLiteral("Skutočne chcete pokračovať?")});
}

bool TFNC_SklPocStavForm::FBeforeOK() {
  // The base check runs first: if it refuses, the question is not asked. An answer other than Yes
  // keeps the function from running.
  return TFNC_ParamForm::FBeforeOK() &&
         SYS_Prompter().Question(QStringLiteral("Skutočne chcete vykonať uzávierku počiatočného stavu skladu ?")) ==
             TAnswer::Yes;
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_SklPocStavForm);
