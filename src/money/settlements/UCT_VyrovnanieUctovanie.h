#pragma once
#include "system/data/records/SYS_UctRiadok.h"

#include <QList>

class TSYS_DataSet;

// The posting rules of the documents that settle invoices outside bank and cash,
// line by line in line order, every journal line dated by the document's date. The
// document account of a line is the receivable or payable account of its paired
// invoice's kind ("O" and the invoice's type for receivables, "D" and it for
// payables) in the working year; the exchange gain and loss accounts, with their
// unit and activity, are those of the year of the document's date. An exchange gain
// debits the document account (with the line's partner and symbol) and credits the
// gain account; a loss debits the loss account and credits the document account.
// A line without a paired invoice is refused.

// An extraordinary collection (class 42) or payment document (class 43). A line
// without template and account is an exchange difference of its whole amount: on a
// collection a negative amount is a gain and a positive one a loss, on a payment the
// reverse. Any other line moves its amount between its contra account (its own
// account with its unit and activity, else the first row of its template) and the
// document account, debiting the contra account on a collection and crediting it on
// a payment, both with the line's partner and symbol; the exchange difference of its
// payment record then adds a line: above 0 a gain on a collection and a loss on a
// payment, below 0 the reverse.
QList<TUctRiadok> UctujMimoriadnyDoklad(TSYS_DataSet& hlavicka, TSYS_DataSet& polozky);

// A compensation document (class 41), posted only when its "I" lines and its "U"
// lines add up to exactly the same amount. Each line moves its amount through the
// year's internal settlement account: a collection debits it and credits the
// receivable, a payment debits the payable and credits it; the exchange difference
// of the line's payment record adds a line as on an extraordinary document of the
// line's side.
QList<TUctRiadok> UctujKompenzacnyDoklad(TSYS_DataSet& hlavicka, TSYS_DataSet& polozky);
