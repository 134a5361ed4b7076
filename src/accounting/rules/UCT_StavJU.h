#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QDate>

// The balance-sheet items of single-entry books at a date, each one aggregate over
// the client database, never rounded (the callers round as their forms require),
// read-only and outside any transaction of their own. The journal turnover counts
// the rows of the working year; the rest look at every year up to the date.

// The sums of the money journal of the working year dated up to dDatum.
struct TObratyJU {
  Currency phot, vhot, pban, vban, ppri, vpri, uver;
};

// The residual tax value of the fixed assets at dDatum: every card recorded in the
// working year or earlier and not retired on or before dDatum, its tax entry price
// less its tax depreciation of the working year and the years before (a card
// without such rows counts with its whole entry price). False after an error, which
// is not reported: the caller keeps what it showed.
bool GetHodnotaDM(const QDate& dDatum, Currency& nHodnota);
// The same for the year nRok, raising the database's error.
Currency HodnotaDM(const QDate& dDatum, int nRok);
// The SQL condition that the fixed-asset cards sKarta (ksz.maj_karty) with their
// subjects sSubjekt are in use in the year sRok (an SQL parameter or a macro):
// recorded in that year or earlier and not retired before it.
QString KartyMajetkuRoka(const QString& sSubjekt, const QString& sKarta, const QString& sRok);
// Raise the database's error to the caller.
TObratyJU GetObratyJUDennika(const QDate& dDatum);
TObratyJU ObratyJUDennika(const QDate& dDatum, int nRok);
// What was unpaid at dDatum of the issued invoices (no advance invoices) dated up to
// it: today's unpaid amount plus the payments dated after it, each less its
// exchange difference.
Currency GetNeuhradenePohladavky(const QDate& dDatum);
// The same of the received invoices, dated by their registration.
Currency GetNeuhradeneZavazky(const QDate& dDatum);
