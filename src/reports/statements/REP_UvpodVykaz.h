#pragma once
#include "reports/statements/REP_HlavickaVykazu.h"

#include <QByteArray>

class TSYS_FdfSubor;
class TSYS_XmlRiadky;

// What the balance sheet and the profit and loss account on their official forms
// (UVPOD1-11, UVPOD2-11) write alike: the header of the e-filing XML (values in
// CDATA sections) and the header fields of the FDF, and where their files lie.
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
// Writes the FDF to sSubor and opens it in the PDF viewer, which fills the form it
// names; a viewer that cannot be started is told, the file stays. Raises EKolmar
// when the file cannot be written.
void UlozAOtvor(QString sSubor, const QByteArray& aObsah);

} // namespace REP_Uvpod
