#pragma once
#include "system/data/records/SYS_UctRiadok.h"

#include <QList>
#include <QString>

class TSYS_DataSet;

// The posting rule of a received invoice (class 32): the journal lines of the loaded
// invoice, dated by its delivery date when the year posts by delivery (podla_dodania
// "A", any letter case), else by the date it was received. The payable is booked on
// the invoice's account, or on the year's supplier account when the invoice has none.
//
// Every ordinary line, also one of amount 0, is booked through the line rule of the
// accounting rules as a payable: its expense (by its posting template or its own
// account) and its input VAT debited against the payable. A line drawing a provided
// advance moves the VAT claimed on the advance from the VAT account to the account
// of the advances' VAT (when the line has a VAT code), clears the advance against
// the payable and books the main-currency residue of the drawing, a loss when it is
// not a cent or more, through the advances account when the year says so
// (cerpanie_kr_ucet "A"), else through the payable. Single-entry books post no
// received invoice: their expenses enter the journal with the payments.
QList<TUctRiadok> UctujPrijatuFakturu(TSYS_DataSet& hlavicka, TSYS_DataSet& polozky);

// The header column a received invoice is posted by, as the year's podla_dodania
// value sPodlaDodania says: "D_DODANIA" or "D_EVIDENCIE".
QString UctovnyDatumPrijatejFaktury(const QString& sPodlaDodania);
