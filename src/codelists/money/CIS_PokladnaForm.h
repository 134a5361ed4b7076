#pragma once
#include "codelists/money/CIS_PenaznyUcetForm.h"

// The record form of a cash desk (class 19), which owns the folder of its cash
// documents; one desk of all may be the default.
class TCIS_PokladnaForm : public TCIS_PenaznyUcetForm {
  Q_OBJECT
public:
  TCIS_PokladnaForm();

private:
  TSYS_DBEdit* DBMiesto = nullptr;
};
