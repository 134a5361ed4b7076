#pragma once
#include "system/data/connection/SYS_Connection.h"

#include <QDate>
#include <QString>
#include <optional>

// VAT periods of the documents of the session's client: what the invoice, bank,
// cash, internal-document and VAT-record forms ask while saving. The year
// parameters come from ksz.lokal_param of the date's year (the working year where
// no date names one); questions go through the prompter.

// The date's year is not the working year.
bool JeMimoRoka(const QDate& dDatum);
// The document's VAT record lies in a closed VAT period; true after a failure too,
// so that the document is treated as closed. Locks the record for the caller's
// transaction: every record of the document, or for a line's save (bRiadok), which
// locks the line's own record as it writes it, only the first record, which decides.
bool JePoUzavierkeDPH(int nDoklad, bool bRiadok = false);
// The date of document nDoklad's first VAT record as JePoUzavierkeDPH read it under
// its lock in the transaction in progress (an invalid date when the document had
// none), or as the records were moved since in it (PresunutyZaznamDPH); nothing when
// it was not read in this transaction.
std::optional<QDate> PrvyZaznamDPHTransakcie(int nDoklad);
// The VAT records of document nDoklad were all moved to dDatum in the transaction in progress.
void PresunutyZaznamDPH(int nDoklad, const QDate& dDatum);
// Document nDoklad, which the transaction in progress writes first, got its VAT record
// of date dDatum: its first, unless the transaction wrote one before
// (PrvyZaznamDPHTransakcie gives it from then on).
void ZapisanyZaznamNovehoDokladu(int nDoklad, const QDate& dDatum);
// A VAT record of that period (dph_mesiac, dph_rok) and correction flag lies in a
// closed VAT period: what JePoUzavierkeDPH asks of a document's first record, for a
// caller that read the records itself.
bool JeZaznamDPHPoUzavierke(const QString& sDphMesiac, const QString& sDphRok, const QString& sOpravne);
// Documents may still be recorded (bNahravanie) or changed for the date's year:
// false, reported, once the year's last VAT period is closed.
bool KontrolaRokaDPH(const QDate& dDatum, bool bNahravanie);
// The two dates lie in different VAT periods of the working year's payer kind.
bool JeIneObdobieDPH(const QDate& dDatum1, const QDate& dDatum2);
// The date that sets the document's VAT period, asked when the delivery date and the
// other date lie in different periods; an invalid date when both are in one.
QDate UpresniDatumDPH(const QDate& dDodania, const QDate& dDatum2);
// The date that sets the VAT period of a received invoice, asked when the recording
// date falls into the year's choice window of days.
QDate UpresniDatumDPHFD(const QDate& dEvidencie, const QDate& dDodania);
// The document may be saved with this VAT date: asks before a date outside the open
// VAT period; sStrana "VYS" is output VAT, anything else input VAT.
bool KontrolaObdobiaDPH(const QDate& dDatumDPH, const QString& sStrana);
// The delivery date of record nId of any class; dDefault for no record (nId < 1), an
// invalid date when the record has none or after a reported failure.
QDate GetDatumDodania(const QDate& dDefault, int nId);

// The read JePoUzavierkeDPH(nDoklad) makes, for a window that shows the period of the
// document's first VAT record too (columns kolmar_mesiac, kolmar_dph_rok, kolmar_opravne;
// no row without a record): while the connection keeps its answers, one statement
// answers both. Outside a transaction its row also tells whether a payment is paired
// with the document (kolmar_uhrada), for a window that asks that after a save.
TSYS_Connection::TRead CitanieObdobiaDokladu(int nDoklad);

// ---- the line's check asked in its save's first trip
// The read JePoUzavierkeDPH(nDoklad, true) runs inside a transaction, for a save
// that sends it ahead of the check (TSYS_Zaznam::CitaniaUlozenia).
TSYS_Connection::TRead CitanieUzavierkyDPHRiadku(int nDoklad);
