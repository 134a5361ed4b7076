#pragma once
#include "system/data/records/SYS_UctRiadok.h"

#include <QList>

class TSYS_DataSet;
class TSYS_ZaznamPopis;
struct TJUDennik;

// The posting rules of the tax documents of advances, received (class 28) and
// provided (class 29). A document without VAT posts nothing in either book.
//
// Double entry: the document's VAT moves between the VAT account of the line's VAT
// code and the year's shared account of advance VAT, which carries the partner and
// the pairing symbol: a received advance debits ucet_pripred_dph and credits the VAT
// account valid on the issue date, a provided one debits the VAT account valid on
// the recording date and credits ucet_pospred_dph.
//
// Single entry: the VAT part of the advance's payment moves from the income or
// expense kind of the bank or cash line that paid it to the year's VAT kind, by two
// lines; the kind outside the tax base and the loan kind move the amount not
// affecting the tax base and the loan with it. An advance without its paying line
// (typed by hand) refuses the document.
QList<TUctRiadok> UctujPreddavok(TSYS_DataSet& hlavicka, TSYS_DataSet& polozky);
QList<TJUDennik> UctujPreddavokJU(TSYS_DataSet& hlavicka, TSYS_DataSet& polozky);

// The header as the posting reads it: the record's with the advance's paying line
// beside (its class, code, line, text, kind, unit, activity, whether found, whether
// its kind counts for the tax base).
TSYS_ZaznamPopis HlavickaPreddavkuNaUctovanie(int nTrieda);
