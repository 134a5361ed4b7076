#pragma once
#include "system/core/Currency.h"
#include "system/ui/forms/SYS_SubjektForm.h"

#include <QDate>

class TSYS_ButtonEdit;

// The record form of an exchange rate (class 15): the rate of a currency for a day,
// in units of the currency per one euro (per the currency's number of units, shown
// along and not editable).
class TCIS_KurzForm : public TSYS_SubjektForm {
  Q_OBJECT
public:
  TCIS_KurzForm();

  // The rate, as the form and the overview read it.
  static TSYS_ZaznamPopis Popis();

  // Why a rate nKurz of currency nMena (record number, 0 none) for day dDatum (null
  // none) cannot be stored; empty when it can. The form's check and the import of
  // published rates refuse by this one rule.
  static QString Odmietnutie(const QDate& dDatum, int nMena, const Currency& nKurz);

  bool FKontrola() override;
  void VFocus() override;

private:
  TSYS_DBEdit *DBDatum = nullptr, *DBKurz = nullptr;
  TSYS_ButtonEdit* DBMena = nullptr;
};
