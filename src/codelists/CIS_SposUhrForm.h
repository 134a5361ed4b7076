#pragma once
#include "codelists/CIS_ZoznamForm.h"

// The record form of the payment methods.
class TCIS_SposUhrForm : public TCIS_ZoznamForm {
  Q_OBJECT
public:
  TCIS_SposUhrForm();
};
