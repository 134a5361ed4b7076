#pragma once
#include "reports/statements/REP_HlavickaVykazu.h"
#include "reports/statements/REP_RiadkyVykazu.h"
#include "system/report/SYS_FormularStrana.h"

#include <QByteArray>

class TSYS_FdfSubor;
class TSYS_XmlRiadky;

// What the balance sheet and the profit and loss account on their official forms
// (UVPOD1-11, UVPOD2-11) write alike: the header of the e-filing XML (values in
// CDATA sections) and the header fields of the FDF, and where their files lie; and
// with the financial statements, their page of our own without the official form.
namespace REP_Uvpod {

// The XML's "hlavicka", the previous period ending with month h.nMesiacPred.
void XmlHlavicka(TSYS_XmlRiadky& x, const TREP_HlavickaVykazu& h);
// The FDF's fields from "den" to "s_rok".
void FdfHlavicka(TSYS_FdfSubor& f, const TREP_HlavickaVykazu& h);

// The FDF file of form sForm ("uvpod1") printed now, in the program's FDF folder:
// "_2011" in its name from the year 2011.
QString FdfSubor(const QString& sForm, int nRok);
// The official form sForm in the program's PDF folder: from 2011 the form of the
// language sJazyk ("SK", "EN", "DE"), before it the one form there was.
QString PdfFormular(const QString& sForm, int nRok, const QString& sJazyk);
// The statements printed on a page of our own: the title sNazov, the firm with its
// numbers and address, the period; the columns "Brutto", "Korekcia", "Bežné
// obdobie" and "Minulé obdobie".
TSYS_FormularStrana Strana(const QString& sNazov, const TREP_HlavickaVykazu& h);
// The balance sheet's rows 1 to nPosledny that the layout of folder nZlozka names
// or that hold an amount, with the layout's texts: the rows up to nAktivnych (the
// assets) in all four columns, the others in the last two.
void RiadkySuvahy(TSYS_FormularStrana& s, int nZlozka, int nAktivnych, int nPosledny, const aCurrency& aBrutto,
                  const aCurrency& aKorekcia, const aCurrency& aNetto, const aCurrency& aPred);
// The profit and loss account's rows 1 to nPosledny alike, in the last two columns.
void RiadkyVysledovky(TSYS_FormularStrana& s, int nZlozka, int nPosledny, const aCurrency& aBezne,
                      const aCurrency& aPred);

} // namespace REP_Uvpod
