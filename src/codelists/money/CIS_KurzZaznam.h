#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "system/data/records/SYS_Zaznam.h"

#include <QDate>

// An exchange rate (class 15), wherever it is saved: typed in its form, typed where a
// document misses the day's rate, or imported from the central bank. The rate of a
// currency for a day, in units of the currency per one euro (per the currency's
// number of units, read along).
class TCIS_KurzZaznam : public TSYS_Zaznam {
public:
  TCIS_KurzZaznam();

  // The rate, as the record, its form and its overview read it.
  static TSYS_ZaznamPopis PopisTriedy();

  // Why a rate nKurz of currency nMena (record number, 0 none) for day dDatum (null
  // none) cannot be stored; empty when it can. The record's check and the import of
  // published rates refuse by this one rule.
  static QString Odmietnutie(const QDate& dDatum, int nMena, const Currency& nKurz);

protected:
  bool FKontrola() override;
};
