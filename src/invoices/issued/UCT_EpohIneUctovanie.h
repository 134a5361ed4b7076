#pragma once
#include "system/data/records/SYS_UctRiadok.h"

#include <QList>
#include <QString>

class TSYS_DataSet;

// The posting rule of an other receivable (class 36): the journal lines of the loaded
// document, dated as an issued invoice (UctovnyDatumFaktury). The receivable is
// booked on the document's account, or on the year's other-receivables account when
// it has none, against each line's account (or its posting template) and its VAT. A
// line of amount 0 books nothing.
QList<TUctRiadok> UctujInuPohladavku(TSYS_DataSet& hlavicka, TSYS_DataSet& polozky);
