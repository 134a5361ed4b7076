#pragma once
#include "system/data/records/SYS_UctRiadok.h"

#include <QList>

class TSYS_DataSet;
struct TJUDennik;

// The posting rule of a cash document (class 21): the journal lines of the loaded
// document, line by line in line order, each dated by the document's date, through
// the line rule of the accounting rules with its VAT record, its payment record and
// the document it pays, read with the document. The money side is the ledger
// account of the document's cash desk, the counter side carries the header's
// partner and the line's symbol.
QList<TUctRiadok> UctujPokladnicnyDoklad(TSYS_DataSet& hlavicka, TSYS_DataSet& polozky);

// The single-entry rule of a cash document: per line, a row of the cash it moved
// with the line's kind of income or expense, and before it a row of the VAT on top of
// the line's base (or after it, of the VAT an invoice payment paid) under the year's
// VAT kind, outside the tax base.
QList<TJUDennik> UctujPokladnicnyDokladJU(TSYS_DataSet& hlavicka, TSYS_DataSet& polozky);
