#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QDate>
#include <QString>

// Shared routines that answer from the client database of the session. Each
// reports its own failure through SYS_Error and gives its neutral result.

class TSYS_Connection;

// The session year is the client's first year (its balances are opening balances).
bool JeRokPocStavu();
// The login of connection c (by default the session's) is a member of the
// administrators' role; a database error raises.
bool JeAdministrator(TSYS_Connection& c);
bool JeAdministrator();
// The warehouse module is switched on for the client.
bool IsSkladInstalled();
// The translation of a Slovak text for a print in sJazyk; the text itself for "SK",
// for no translation and for an empty one.
QString GetPreklad(const QString& sText, const QString& sJazyk);
// The pairing symbols of the lines of cash document nDoklad, each once, joined by
// ", " in line order; with bDoklady each followed by "/" and the code of the document
// it pays, when that has one. '' for no symbols and on any failure (not reported:
// the text is a print's).
QString GetVarSymboly(int nDoklad, bool bDoklady);
// The name of the single-entry income kind number nPorcis (folder 50) valid in the
// working year; '' when there is none and on any failure (not reported: the text
// is a print's). GetDruhNazovV: the same of an expense kind (folder 51).
QString GetDruhNazov(int nPorcis);
QString GetDruhNazovV(int nPorcis);
// The income or expense kind (its record number) that carries VAT marker sDph ("Y"
// output, "V" input VAT) and is valid in the working year; 0 when there is none and
// after a reported failure.
int GetDruhPVPreDPH(const QString& sDph);
// The crown/euro note of an amount on a document of that date, or ''.
QString GetDualSuma(const QDate& dDatum, const Currency& nSuma, const QString& sMena);
// The rate line of the dual display, or ''.
QString GetDualKurz(const QDate& dDatum, const QString& sMena);
// The company data of the session year allow a tax statement.
bool KontrolaTypuOrganizacie();
// An invoice total rounded by the session year's invoice-rounding setting.
Currency RoundFaktura(const Currency& nSuma);
// First and last day of the current payroll month of the session year.
QDate GetMzdyMesiacOd();
QDate GetMzdyMesiacDo();
