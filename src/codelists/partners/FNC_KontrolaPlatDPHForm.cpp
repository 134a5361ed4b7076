/*
 * Hands the list of VAT payers and a window title to TFNC_ZoznamDPHForm, which builds and fills
 * the dialog.
 */
#include "codelists/partners/FNC_KontrolaPlatDPHForm.h"

#include "codelists/partners/CIS_ZoznamDPHKontrola.h"

TFNC_KontrolaPlatDPHForm::TFNC_KontrolaPlatDPHForm() : TFNC_ZoznamDPHForm(TCIS_ZoznamDPHKontrola::Platitelia(), QStringLiteral("Kontrola platiteľa DPH")) {
  setObjectName(QStringLiteral("FNC_KontrolaPlatDPHForm"));
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_KontrolaPlatDPHForm);
