#pragma once
#include "accounting/rules/UCT_UctovanieRiadku.h"
#include "system/data/records/SYS_ZaznamPopis.h"

#include <QDateTime>
#include <QList>

class TSYS_DataSet;

// What the posting rules of bank statements and cash documents share.

// The lines' description p with what the rules take from the registers beside, so
// that the lines come with it in one read: per line its VAT record (whether it has
// one, its base and VAT), its payment record (exchange difference, VAT paid), the
// document it pays (class, own account, type, code) and whether its kind of income
// or expense counts into the tax base (RiadkyNaUctovanieJU).
TSYS_ZaznamPopis RiadkyPenaznehoNaUctovanie(TSYS_ZaznamPopis p);
// The current line of p (read by that description) for the line rule: document
// nDoklad, the money account nUcetPenazi, the counter side's partner nPartner,
// booked on dDatum.
TUCT_RiadokDokladu RiadokPenazneho(TSYS_DataSet& p, int nDoklad, int nUcetPenazi, int nPartner,
                                   const QDateTime& dDatum);
