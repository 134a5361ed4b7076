#pragma once
#include "system/data/records/SYS_UctRiadok.h"

#include <QList>

class TSYS_DataSet;

// The posting rules of the input and output VAT documents: each line's VAT, as its
// VAT record holds it, booked on the VAT account of the line's VAT code against the
// contra account of the line's posting template, or, for a document made for a cash
// document, of that cash document's cash desk when the line has no template, with
// the document's partner and pairing symbol. An input document puts the VAT account
// on the debit side, an output one on the credit side. A line without VAT or without
// a contra account refuses the document.
QList<TUctRiadok> UctujVstupnyDanovyDoklad(TSYS_DataSet& hlavicka, TSYS_DataSet& polozky);
QList<TUctRiadok> UctujVystupnyDanovyDoklad(TSYS_DataSet& hlavicka, TSYS_DataSet& polozky);
