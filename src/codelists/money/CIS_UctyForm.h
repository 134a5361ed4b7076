#pragma once
#include "codelists/money/CIS_PenaznyUcetForm.h"

// The record form of an own bank account (TCIS_UctyZaznam says what it is).
class TCIS_UctyForm : public TCIS_PenaznyUcetForm {
  Q_OBJECT
public:
  TCIS_UctyForm();

  // A picked bank gives its SWIFT code; no bank, no SWIFT code.
  void AfterCiselnik(const QString& sField, int nCS) override;
  void AfterClearCiselnik(const QString& sField) override;

private:
  TSYS_DBEdit *DBCisloUctu = nullptr, *DBIban = nullptr;
  TSYS_ButtonEdit* DBBanka = nullptr;
};
