#pragma once
#include "codelists/partners/FNC_ZoznamDPHForm.h"

// The dialog of function 131, the check of VAT numbers against the list of VAT payers.
class TFNC_KontrolaPlatDPHForm : public TFNC_ZoznamDPHForm {
  Q_OBJECT
public:
  TFNC_KontrolaPlatDPHForm();
};
