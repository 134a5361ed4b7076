#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QDate>

// The exchange rate of currency nMena (its record number) for dDatum, with the
// currency's unit count: the main currency is 1 and 1 without a lookup; another
// currency needs the rate list's row of exactly that day. A missing rate is asked
// for (unless bTicho): the user types it or fetches it from the ECB in the rate
// dialog, and it is stored in the rate list through the rate's record,
// within the caller's transaction when one is open. False with both outputs 0 when
// there is no rate: silently for bTicho, else reported as "Chyba pri doplnení
// kurzu !" with the cause.
bool GetKurz(int nMena, const QDate& dDatum, Currency& nKurz, Currency& nPocetMeny, bool bTicho);
// Currency nMena (its record number) is the main currency: its code is the main
// currency's code.
bool JeHlavnaMena(int nMena);
