#pragma once
#include "system/data/records/SYS_ZaznamPopis.h"

#include <QDateTime>
#include <QList>
#include <QString>

class TSYS_DataSet;
struct TJUDennik;

// The single-entry journal rows of a money line ("I", "+", "U", "-", and the transfers
// "P", "V" of bank and cash lines), as the cash documents, bank statements and the
// single-entry internal documents post them.

// What a line moves besides its income or expense: cash of a cash desk, bank money of
// an account, or nothing (an internal document). A bank line's amount includes its
// VAT; a cash or internal line's amount is the tax base, its VAT on top.
enum class TPeniazeJU { Ziadne, Hotovost, Banka };

// The value of column sStlpec (an expression over its row r) of the register sTabulka
// (suma_dph, uhrady) row of the current line of table sPolozka.
QString RegisterRiadkuJU(const QString& sPolozka, const char* sTabulka, const char* sStlpec);
// The lines' description p with what the rows read beside the line: the VAT part of
// its payment record (uct_uhrada_dph) and whether its kind counts into the tax base
// (uct_danovy_zaklad). The line's VAT (dph) and its paired document's code
// (parovy_refer) are the description's own.
TSYS_ZaznamPopis RiadkyNaUctovanieJU(TSYS_ZaznamPopis p);

// The rows of the current line of p (read by that description) of document h, dated
// dDatum: a row of the line's amount under its kind, and a row of its VAT ("D")
// under the year's VAT kind outside the tax base: before it, of the line's VAT
// record, or after it, of the VAT its payment record paid; a payment of nothing but
// VAT that row alone, named after the paid document. A row of a kind outside the
// tax base is outside it whole, and a loan too under the year's loan kind of its
// direction. An extraordinary tax document (mimoriadny "A", "+" or "-") is only its
// VAT, one row under the line's kind. A transfer "P" or "V" moves money only.
QList<TJUDennik> RiadkyJU(TSYS_DataSet& h, TSYS_DataSet& p, const QDateTime& dDatum, TPeniazeJU peniaze);
