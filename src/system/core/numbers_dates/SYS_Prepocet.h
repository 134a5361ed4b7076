#pragma once
#include "system/core/numbers_dates/Currency.h"

// The one conversion between a foreign currency and the main currency, and its
// inverse, that every document, payment, advance, statement and revaluation uses.
// A rate is quoted as the ECB publishes it: nKurz units of the foreign currency per
// one unit of the main currency, for the currency's unit count nPocetMeny. The
// conversion divides at full precision and rounds once: a rounded reciprocal of the
// rate would be 1.5 % off near a rate of 400 and give nothing above 20 000. A rate
// or a unit count of 0 raises EKolmar with the user's text; nothing is divided by it.

// Raises EKolmar with the user's text for a rate or a unit count of 0, which no
// conversion may divide by: what a record that stores a rate is refused with.
void KontrolaKurzu(const Currency& nKurz, const Currency& nPocetMeny);
// nSuma of the foreign currency in the main currency: nSuma ÷ (nKurz × nPocetMeny),
// rounded to nDec decimals, halves away from zero (cents unless said).
Currency PrepocetNaHlavnuMenu(const Currency& nSuma, const Currency& nKurz, const Currency& nPocetMeny, int nDec = 2);
// The way back: nSuma of the main currency in the foreign one, nSuma × nKurz ×
// nPocetMeny, rounded the same way.
Currency PrepocetZHlavnejMeny(const Currency& nSuma, const Currency& nKurz, const Currency& nPocetMeny, int nDec = 2);
// The rate that turns nSumaCM into nSumaTM: nSumaCM × nPocetMeny ÷ nSumaTM to four
// decimals, halves away from zero; what the conversion dialogs show. EKolmar for a
// main-currency amount of 0.
Currency KurzZoSum(const Currency& nSumaCM, const Currency& nPocetMeny, const Currency& nSumaTM);
