#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// The program's number and date texts, fixed and never taken from the system locale
// or QLocale: thousands separator a plain blank, decimal separator ",", dates
// "dd.mm.yyyy", time separator ":".

// Number patterns as in "#,##0.00", ",0.0000", "0.##": "0" a required digit, "#" an
// optional one, a "," anywhere before the point groups the whole part by thousands with
// a blank, "." stands for the decimal separator; text before and after the digits is
// copied. Rounded halves away from zero; a value that rounds to zero has no minus.
QString FormatCurr(const QString& sFormat, const Currency& nValue);
// The same for a non-money number, read to 15 significant digits first.
QString FormatFloat(const QString& sFormat, double nValue);

// Date and time patterns: d dd, m mm (minutes right after h or hh), mmm and more the
// month's name, yy yyyy, h hh, n nn, s ss, z zzz; "/" gives the date separator "." and
// ":" the time separator; text in quotes and every other character is copied. An
// invalid value gives ''.
QString FormatDateTime(const QString& sFormat, const QDateTime& dValue);
QString FormatDateTime(const QString& sFormat, const QDate& dValue);

// "dd.mm.yyyy"; '' for an invalid date.
QString DateToStr(const QDate& dValue);
// "dd.mm.yyyy", followed by " hh:mm:ss" when the value has a time of day.
QString DateTimeToStr(const QDateTime& dValue);
// Day, month and year separated by dots; day and month may lack the leading zero.
// dDefault for any other text or an impossible date.
QDate StrToDate(const QString& sText, const QDate& dDefault = QDate());

// The shortest text with up to four decimals: "1234,5", "-0,0001", "12".
QString CurrToStr(const Currency& nValue);
// "1 234,56", "-1234,56" and "1234.56" alike; blanks inside are ignored, decimals beyond
// the fourth round halves to even. StrToCurr raises EKolmar for a text that is no number.
Currency StrToCurr(const QString& sText);
Currency StrToCurrDef(const QString& sText, const Currency& nDefault);
// A whole number, blanks around it ignored; nDefault for anything else.
int StrToIntDef(const QString& sText, int nDefault);
