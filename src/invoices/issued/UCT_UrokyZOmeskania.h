#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QDate>
#include <QList>

// The late-payment interest of a penalty invoice: for the partner of issued
// invoice nFaktura (its penalty invoice), every period in which one of the
// partner's other issued invoices in euro (event date dOd to dDo) stood unpaid
// after its due date, up to the computation day dKu, becomes one line of the
// penalty invoice: days × (the unpaid base × the partner's daily rate in percent).
// With bVsetky false only invoices still unpaid are looked at. An invoice charged
// once starts its next period on the day it was charged to, so no day is charged
// twice; reversed invoices are never charged.
//
// All in one transaction: the lines, saved through the penalty invoice's record
// (its totals, rounding and payment text follow), and the day charged to of every
// invoice charged. A closed year, a penalty invoice in another currency or posted,
// a partner without rate, or a line that cannot be saved: the reason is reported
// and nothing is written.
class TUCT_UrokyZOmeskania {
public:
  // A period of an invoice to charge: from, to (days between), the base.
  struct TObdobie {
    QDate dOd, dDo;
    Currency nZaklad;
  };
  // A payment of the charged invoice: its date and amount.
  struct TUhrada {
    QDate dDatum;
    Currency nSuma;
  };
  // The periods of an invoice unpaid nNeuhradene now, whose periods start at
  // dZaciatok, paid by aUhrady (dates ascending, each date once), up to dKu.
  static QList<TObdobie> Obdobia(const Currency& nNeuhradene, QDate dZaciatok, const QList<TUhrada>& aUhrady,
                                 const QDate& dKu);

  // True when the lines were written; false after a reported failure.
  static bool Spusti(int nFaktura, bool bVsetky, const QDate& dOd, const QDate& dDo, const QDate& dKu);
};
