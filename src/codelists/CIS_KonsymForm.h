#pragma once
#include "codelists/CIS_ZoznamForm.h"

// The record form of the constant symbols of payments.
class TCIS_KonsymForm : public TCIS_ZoznamForm {
  Q_OBJECT
public:
  TCIS_KonsymForm();
};
