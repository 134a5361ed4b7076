#pragma once
#include "codelists/CIS_ZoznamForm.h"

// The record form of the invoice types.
class TCIS_TypfaForm : public TCIS_ZoznamForm {
  Q_OBJECT
public:
  TCIS_TypfaForm();
};
