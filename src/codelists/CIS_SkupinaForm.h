#pragma once
#include "codelists/CIS_ZoznamForm.h"

// The record form of the partner groups; a group may go without a name.
class TCIS_SkupinaForm : public TCIS_ZoznamForm {
  Q_OBJECT
public:
  TCIS_SkupinaForm();
};
