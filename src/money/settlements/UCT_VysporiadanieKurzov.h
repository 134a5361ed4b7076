#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QDate>

// The yearly settlement of exchange-rate differences (function 58): every unpaid
// foreign-currency receivable and payable of the working year and the years before
// (advance invoices only with bZalohove) is valued at the rate of the closing date
// dDatum; each one whose unpaid main-currency value changes gets a line of minus the
// difference on a new extraordinary document, one collection document (folder 43)
// for the receivables and one payment document (folder 44) for the payables, dated
// with the closing date and left entered. A line's payment record settles the
// difference in the main currency and nothing in the invoice's, so the invoice's
// unpaid main-currency amount becomes its unpaid foreign amount at the closing rate.
//
// One transaction, all or nothing; a second run of the year waits for the first.
// Progress, success and failure go through SYS_Error (the function log); a rate
// missing from the rate list is asked for once per currency.
void VysporiadajKurzoveRozdiely(const QDate& dDatum, bool bZalohove);

// The difference of one invoice: its unpaid foreign amount nNeuhrCM at rate nKurz
// for nPocet units, converted as every conversion is, less its unpaid main-currency
// amount nNeuhr rounded to cents.
Currency KurzovyRozdiel(const Currency& nNeuhrCM, const Currency& nNeuhr, const Currency& nKurz,
                        const Currency& nPocet);

// The routine a settlement's forms convert with in place of the conversion dialog:
// the amounts in the currencies become 0, the main-currency amount stays.
void NulujSumyCM(Currency& nSumaTM, Currency& nSumaCM, Currency& nSumaCM2);
