#pragma once
#include "accounting/rules/UCT_UctovanieRiadku.h"
#include "system/data/SYS_ZaznamPopis.h"

#include <QDateTime>
#include <QList>

class TSYS_DataSet;
struct TJUDennik;

// What the posting rules of bank statements and cash documents share.

// The lines' description p with what the rules take from the registers beside, so
// that the lines come with it in one read: per line its VAT record (whether it has
// one, its base and VAT), its payment record (exchange difference, VAT paid), the
// document it pays (class, own account, type, code) and whether its kind of income
// or expense counts into the tax base.
TSYS_ZaznamPopis RiadkyPenaznehoNaUctovanie(TSYS_ZaznamPopis p);
// The current line of p (read by that description) for the line rule: document
// nDoklad, the money account nUcetPenazi, the counter side's partner nPartner,
// booked on dDatum.
TUCT_RiadokDokladu RiadokPenazneho(TSYS_DataSet& p, int nDoklad, int nUcetPenazi, int nPartner,
                                   const QDateTime& dDatum);
// The single-entry rows of the current line of p: a row of the money it moved with
// the line's kind of income or expense, and a row of the VAT it carried (the VAT of
// its VAT record, or of an invoice paid by its payment record) under the year's VAT
// kind, outside the tax base. A transfer through money in transit (P, V) moves money
// only. A line row of a kind outside the tax base is outside it whole; the year's
// loan kinds carry it as a loan too. A bank line (bPokladna false) moves bank money
// and includes its VAT; a cash line moves cash and its VAT comes on top.
QList<TJUDennik> RiadkyPenaznehoJU(TSYS_DataSet& h, TSYS_DataSet& p, const QDateTime& dDatum, bool bPokladna);
