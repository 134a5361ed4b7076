#pragma once
#include "system/data/records/SYS_UctRiadok.h"

#include <QList>

class TSYS_DataSet;

// The posting rule of the internal documents: every line becomes one journal line
// as entered, its debit and credit account with their dimensions and its amount, on
// the document's date. A document without lines is refused.
QList<TUctRiadok> UctujInternyDoklad(TSYS_DataSet& hlavicka, TSYS_DataSet& polozky);
