#pragma once
#include "codelists/partners/FNC_ZoznamDPHForm.h"

// The dialog of function 147, the check of IBANs against the list of VAT payers' accounts.
class TFNC_KontrolaUcetPlatDPHForm : public TFNC_ZoznamDPHForm {
  Q_OBJECT
public:
  TFNC_KontrolaUcetPlatDPHForm();
};
