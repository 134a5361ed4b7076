#pragma once
#include <QDate>
#include <QString>
#include <optional>

// The rules of VAT periods on dates and period codes, without the database. A
// monthly payer's period is a calendar month, a quarterly payer's a calendar
// quarter. The open period of a year (danove_obdobie read as a number) is 1..12 or
// 13 for a monthly payer, 101, 204, 307, 410 or 500 for a quarterly one.

// The two dates lie in different VAT periods.
bool JeIneObdobie(const QDate& dDatum1, const QDate& dDatum2, bool bMesacny);
// The year's last period is closed: the open period is 13 or 500.
bool JeRokUzavretyDPH(int nObdobie);
// The period code of a VAT record (dph_mesiac: "005" a month, "205" a quarter's
// month) lies before the open period.
bool JePredObdobim(const QString& sDphMesiac, int nObdobie);
// The period of a date as the user reads it: "máj 2024" or "2. štvrťrok 2024".
QString NazovObdobiaDPH(const QDate& dDatum, bool bMesacny);
// Day nDen of the date's month; the month's last day when the month is shorter.
QDate DenMesiaca(const QDate& dDatum, int nDen);

// The VAT date of a received invoice by its recording and delivery dates and the
// choice window of days nOd..nDo of the recording month (off when either is 0 or
// nDo <= nOd). bIneObdobie: the two dates lie in different periods. No value when
// the recording date falls into the window: then the user chooses.
std::optional<QDate> DatumDPHPrijatejFaktury(const QDate& dEvidencie, const QDate& dDodania, int nOd, int nDo,
                                             bool bIneObdobie);

// Where the period of a VAT date lies against the open period of its year: below 0
// before (closed), 0 in it, above 0 after it.
int PorovnajSObdobim(const QDate& dDatumDPH, int nObdobie, bool bMesacny);
// The question for a VAT date outside the open period (nPoradie from
// PorovnajSObdobim, not 0); bVystup for output VAT.
QString OtazkaObdobiaDPH(const QDate& dDatumDPH, int nObdobie, bool bMesacny, bool bVystup, int nPoradie);
