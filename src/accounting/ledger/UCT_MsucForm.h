#pragma once
#include "system/ui/forms/SYS_SubjektForm.h"

class TSYS_ButtonEdit;
class TSYS_DBEdit;

// The record form of a ledger row (class 25): an account with its analytic
// dimensions, the opening balance and the turnover of the twelve accounting months
// per side, and the closing balance per side. By hand only the opening balances and
// the dimensions are typed, and only while the previous year's annual closing
// stands at step 7; the take-over and the opening receivables and payables save
// rows through it headless. Every save with validation recomputes the closing
// balances and keeps one row per account and dimensions within the year.
class TUCT_MsucForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TUCT_MsucForm();

  // The ledger row, as the form and the overview read it.
  static TSYS_ZaznamPopis Popis();

  // The previous year's annual closing stands at step 7.
  static bool JeKrok7();
  // The refusal of a ledger row on account sUcet (its code) that lacks the required
  // dimension sPole (utvar, okruh, pracovnik, partner, parznak, stroj, skpmat).
  static QString TextPovinnehoRozmeru(const QString& sUcet, const QString& sPole);

  bool FRezim(const QString& sRezim) override;
  bool BeforeCiselnik(const QString& sField) override;
  // The closing balances, step 7 (shown forms), the account and its required
  // dimensions (the dimensions the account does not require are cleared), and no
  // other row of the year with the same account and dimensions.
  bool FKontrola() override;
  // The combination checked again under the folder's lock inside the save, so that
  // two saves cannot both pass.
  bool FBeforeUpdate() override;
  void VFocus() override;

  TSYS_ButtonEdit *DBUcet = nullptr, *DBUtvar = nullptr, *DBOkruh = nullptr, *DBPartner = nullptr;
  TSYS_ButtonEdit *DBPracovnik = nullptr, *DBStroj = nullptr, *DBSkpmat = nullptr, *DBDoklad = nullptr;
  TSYS_DBEdit* DBParznak = nullptr;

private:
  bool KontrolaAnalytiky();
  bool KontrolaJedinecnosti();
};
