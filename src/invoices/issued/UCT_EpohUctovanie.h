#pragma once
#include "system/data/records/SYS_UctRiadok.h"

#include <QList>
#include <QString>

class TSYS_DataSet;

// The posting rule of an issued invoice (class 31): the journal lines of the loaded
// invoice, dated by its delivery date when the year posts receivables by delivery
// (podla_dodania "A", any letter case), else by its event date. The receivable is
// booked on the invoice's account, or on the year's customer account when the
// invoice has none.
//
// An ordinary line is booked through the line rule of the accounting rules, the
// receivable debited against its posting template (or its own account) and its VAT.
// A zero line books nothing. A line drawing a received advance reverses the VAT
// charged on the advance (when it has any), clears the advance against the
// receivable and books the main-currency residue of the drawing as an exchange gain
// or loss, through the advances account when the year says so (cerpanie_kr_ucet
// "A"), else through the receivable.
QList<TUctRiadok> UctujVydanuFakturu(TSYS_DataSet& hlavicka, TSYS_DataSet& polozky);

// The header column an issued invoice is posted by, as the year's podla_dodania
// value sPodlaDodania says: "D_DODANIA" or "D_VYHOTOVENIA".
QString UctovnyDatumFaktury(const QString& sPodlaDodania);
