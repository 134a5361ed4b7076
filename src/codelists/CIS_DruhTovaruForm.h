#pragma once
#include "codelists/CIS_ZoznamForm.h"

// The record form of the kinds of goods, named on invoice lines; the table holds no column of its own.
class TCIS_DruhTovaruForm : public TCIS_ZoznamForm {
  Q_OBJECT
public:
  TCIS_DruhTovaruForm();
};
