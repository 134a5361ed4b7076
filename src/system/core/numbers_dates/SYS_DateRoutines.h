#pragma once
#include <QDate>
#include <QString>
#include <array>

// Months, quarters, VAT periods and date masks. A year text left empty is the session
// year (SYS_Global->sRok). A VAT period code is the quarter digit and the two-digit
// month ("101" … "412"); month fields hold 13 and period fields 500 once the year's last
// month or period is closed.

// The last day of month 0..12 of the year (month 0: 31 December of the year before);
// invalid for any other month or a year that is no number.
QDate GetKoniecMesiaca(int nMesiac, const QString& sRok = QString());
// "január" … "december" for 1..12, "január" for 13; a number from 100 is a period code
// whose second and third digits give the month; "none" for anything else.
QString GetNazovMesiaca(int n);
// 1..12 for a month name (exact letters), 0 for any other text.
int GetCisloMesiaca(const QString& sNazov);
// "101" … "412" for months 1..12, "000" for any other.
QString GetKodObdobiaDPH(int nMesiac);
// "1. štvrťrok" … "4. štvrťrok" for a month, a period code or 500; '' for anything else.
QString GetNazovStvrtroka(const QString& sObdobie);
// Months from dDatum1 to dDatum2, the days ignored; negative when dDatum2 is earlier.
int GetPocetMesiacov(const QDate& dDatum1, const QDate& dDatum2);
// First and last day of the payroll month 1..12 of the year; 13 is January of the
// following year.
QDate GetMzdyMesiacOd(int nMzdyMesiac, const QString& sRok = QString());
QDate GetMzdyMesiacDo(int nMzdyMesiac, const QString& sRok = QString());
// The weekday of the date, Monday 1 to Sunday 7; 0 for an invalid date.
int GetDenTyzdna(const QDate& dDatum);
// The first year token of "RRRR", "RRR", "RR", "R" that occurs replaced, every
// occurrence, by the year or its last three, two or one digits: "FA-RR-####" → "FA-26-####".
QString ExpandRokMaska(const QString& sMaska, const QString& sRok = QString());
// The mask with "\D" day, "\M" month and "\R" year of the date, "\m" the month
// argument, "\r" the session year and "\Q" the quarter of the month argument (two
// digits each; "\D" and "\Q" in either letter case).
QString ExpandMaska(const QDate& dDatum, int nMesiac, const QString& sMaska);
// The flagged months (January first) as runs: "1-3,5,7-12"; '' for none.
QString GetMesiaceText(const std::array<bool, 12>& aMesiace);
// A time of up to four characters, hours then minutes ("0759", "7"), each part
// zero-padded: hour 00-23 and minutes 00-59.
bool IsPlatnyCas(const QString& sCas);
// A date as a user types it: day, month and year separated by dots ("5.1.2026",
// leading zeros optional); "d.m." and "d.m" take the working year, "d" and "d." the working
// month of the working year. Invalid for any other text and an impossible date.
QDate DoplnDatum(const QString& sText);
// The working year (the session year, else this year) and the working month: the
// session's accounting month when it is one of 1..12, else the month of the
// session's working date (of today without a session).
int PracovnyRok();
int PracovnyMesiac();
// The warehouse movement types 5 to 8 are issues.
bool IsVydajovyPohyb(const QString& sTyp);
