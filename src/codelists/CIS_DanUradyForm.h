#pragma once
#include "codelists/CIS_ZoznamForm.h"

// The record form of the tax offices.
class TCIS_DanUradyForm : public TCIS_ZoznamForm {
  Q_OBJECT
public:
  TCIS_DanUradyForm();
};
