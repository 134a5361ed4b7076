#pragma once
#include "system/data/connection/SYS_Connection.h"

#include <QList>
#include <QString>

class TSYS_DataSet;

// The PAY by square text of an issued invoice whose header hlavicka holds: its
// number (REFER), own bank account 1 (UCET_BANKY), the amount to pay in the
// invoice's currency (SUMA_CM, MENA_REFER), the symbols (PARZNAK, KONST_SYM_REFER,
// SPEC_SYM) and the book text (NAZOV), paid to the firm. Empty without a bank
// account or for an amount below zero, which no payment order carries. A value the
// payment standard refuses raises EKolmar with its reason.
QString QRKodFaktury(const TSYS_DataSet& hlavicka);
// The payment payloads of issued invoices aDoklady made again from their headers as
// they stand (read in one statement), written into the headers in the caller's
// transaction; raises on a database error or a value the payment standard refuses.
void ObnovQRKody(const QList<int>& aDoklady);

// ---- the bank account read in a save's first trip
// The read of the firm's bank account QRKodFaktury(hlavicka) makes, for the first trip
// of a save that makes the payload; none without the account or its field.
QList<TSYS_Connection::TRead> CitaniaQRKodu(const TSYS_DataSet& hlavicka);
