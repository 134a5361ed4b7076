#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QString>

// The number rounded to a whole number, halves away from zero (2.5 → 3, −2.5 → −3).
// For non-money numbers; amounts use Currency::RoundHalfUp.
qint64 RoundHalfUp(double nValue);
// The number in ten-thousandths, ties to even.
Currency DoubleToCurr(double nValue);
// Exactly nDecimals decimals (halves away from zero), "." as separator, no grouping:
// the form of SQL text and XML.
QString CurrToStrDot(const Currency& nValue, int nDecimals);
// An invoice total rounded by the three-character invoice-rounding setting: character 1
// "1" = round, character 2 the precision ("1" 0.10, "2" 1.00, otherwise 0.50),
// character 3 the method ("1" mathematically, "2" up, "3" down).
Currency RoundFaktura(const Currency& nSuma, const QString& sSetting);
// The number in Slovak words written together ("dvadsaťjeden"); "*********" beyond
// nine digits.
QString GetCisloSlovom(int n);
// The amount in words for a print: rounded to cents first, the whole part (towards
// zero) as GetCisloSlovom writes it, "/" and the cents as two digits, without sign
// ("stodvadsaťtri/45").
QString GetSumaSlovom(const Currency& nSuma);
