#pragma once
#include "codelists/CIS_ZoznamForm.h"

// The record form of the customs tariff entries, named on invoice lines.
class TCIS_ColnySadzobnikForm : public TCIS_ZoznamForm {
  Q_OBJECT
public:
  TCIS_ColnySadzobnikForm();
};
