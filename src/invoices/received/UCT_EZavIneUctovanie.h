#pragma once
#include "system/data/records/SYS_UctRiadok.h"

#include <QList>
#include <QString>

class TSYS_DataSet;

// The posting rule of an other payable (class 37): the journal lines of the loaded
// document, dated by its delivery date when the year posts by delivery
// (podla_dodania "A", any letter case), else by the date it was received. The
// payable is booked on the document's account, or on the year's account of other
// payables (ucet_zvlzav) when it has none. Every line, also one of amount 0, is
// booked through the line rule of the accounting rules as a payable: its expense (by
// its own account or its posting template) and its input VAT against the payable.
// Single-entry books post no other payable.
QList<TUctRiadok> UctujInyZavazok(TSYS_DataSet& hlavicka, TSYS_DataSet& polozky);

// The header column an other payable is posted by, as the year's podla_dodania
// value sPodlaDodania says: "D_DODANIA" or "D_EVIDENCIE".
QString UctovnyDatumInehoZavazku(const QString& sPodlaDodania);
