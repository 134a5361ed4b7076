#pragma once
#include "codelists/money/CIS_PenaznyUcetForm.h"

// The record form of an own bank account (class 20), which owns the folder of its
// bank statements; one account per currency may be the default. The account names
// its bank, whose SWIFT code it takes, and carries its IBAN.
class TCIS_UctyForm : public TCIS_PenaznyUcetForm {
  Q_OBJECT
public:
  TCIS_UctyForm();

  // The bank account, as the form and the overview read it.
  static TSYS_ZaznamPopis Popis();

  bool FAfterReset() override;
  bool FKontrola() override;
  // A picked bank gives its SWIFT code; no bank, no SWIFT code.
  void AfterCiselnik(const QString& sField, int nCS) override;
  void AfterClearCiselnik(const QString& sField) override;

private:
  TSYS_DBEdit *DBCisloUctu = nullptr, *DBIban = nullptr;
  TSYS_ButtonEdit* DBBanka = nullptr;
};
