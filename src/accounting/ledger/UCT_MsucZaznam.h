#pragma once
#include "system/data/records/SYS_Zaznam.h"

#include <QStringList>

// A ledger row (class 25), wherever it is saved: an account with its analytic
// dimensions, the opening balance and the turnover of the twelve accounting months
// per side, and the closing balance per side. Typed in its form, written by the
// take-over of the opening receivables and payables, the annual closing and the euro
// conversion. Every save with validation recomputes the closing balances and keeps
// one row per account and dimensions within the year.
class TUCT_MsucZaznam : public TSYS_Zaznam {
public:
  TUCT_MsucZaznam();

  // The previous year's annual closing stands at step 7: opening balances may be typed.
  static bool JeKrok7();
  // The refusal of a ledger row on account sUcet (its code) that lacks the required
  // dimension sPole (utvar, okruh, pracovnik, partner, parznak, stroj, skpmat).
  static QString TextPovinnehoRozmeru(const QString& sUcet, const QString& sPole);
  // The sums of the row: both sides' opening balance, months and closing balance.
  static const QStringList& Sumy();
  // The ledger row, as the record, its form and its overview read it.
  static TSYS_ZaznamPopis PopisTriedy();

protected:
  // The closing balances, the account and its required dimensions (the dimensions
  // the account does not require are cleared), and no other row of the year with the
  // same account and dimensions.
  bool FKontrola() override;
  // The combination checked again under the folder's lock inside the save, so that
  // two saves cannot both pass.
  bool FBeforeUpdate() override;

private:
  bool KontrolaAnalytiky();
  bool KontrolaJedinecnosti();
};
