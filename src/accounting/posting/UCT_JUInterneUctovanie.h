#pragma once
#include <QList>

class TSYS_DataSet;
struct TJUDennik;

// The single-entry rule of an internal document (class 52): per line in line order,
// dated by the document's date, its income or expense under its kind, with the row
// of its VAT record before it or of the VAT its payment record paid after it, as
// RiadkyJU makes them without moving any money. The class has no double-entry rule.
QList<TJUDennik> UctujJUInternyDoklad(TSYS_DataSet& hlavicka, TSYS_DataSet& polozky);
