#pragma once
#include "system/data/records/SYS_UctRiadok.h"

#include <QList>

class TSYS_DataSet;
struct TJUDennik;

// The posting rule of a bank statement (class 22): the journal lines of the loaded
// statement, line by line in line order, each dated by its turnover date. The money
// side is the ledger account of the statement's bank account.
//
// In a statement in a foreign currency, a + or - line with neither VAT code,
// template nor account is the exchange difference of the account when the year says
// so (bv_uctovat_cm_kr "A"): the bank account against the year's exchange gains or
// losses, for the line's amount without its sign. Every other line goes through the
// line rule of the accounting rules with its VAT record, its payment record and the
// document it pays, read with the statement.
QList<TUctRiadok> UctujBankovyVypis(TSYS_DataSet& hlavicka, TSYS_DataSet& polozky);

// The single-entry rule of a bank statement: per line, a row of the money it moved
// with the line's kind of income or expense, and a row of the VAT it carried (the
// VAT of its VAT record, or of an invoice paid by its payment record) under the
// year's VAT kind, outside the tax base. A transfer through money in transit (P, V)
// moves money only. A line row of a kind outside the tax base is outside it whole;
// the year's loan kinds carry it as a loan too.
QList<TJUDennik> UctujBankovyVypisJU(TSYS_DataSet& hlavicka, TSYS_DataSet& polozky);
