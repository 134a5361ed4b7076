/*
 * Hands the list of VAT payers' accounts and a window title to TFNC_ZoznamDPHForm, which builds
 * and fills the dialog.
 */
#include "codelists/partners/FNC_KontrolaUcetPlatDPHForm.h"

#include "codelists/partners/CIS_ZoznamDPHKontrola.h"

TFNC_KontrolaUcetPlatDPHForm::TFNC_KontrolaUcetPlatDPHForm() : TFNC_ZoznamDPHForm(TCIS_ZoznamDPHKontrola::Ucty(), QStringLiteral("Kontrola bankových účtov platiteľov DPH")) {
  setObjectName(QStringLiteral("FNC_KontrolaUcetPlatDPHForm"));
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_KontrolaUcetPlatDPHForm);
