/*
 * Converts amounts between a foreign and the main currency and derives a rate from two amounts.
 * Both conversions first pass the same check of rate and unit count, then combine these into one
 * factor to divide or multiply by.
 */
#include "system/core/numbers_dates/SYS_Prepocet.h"

#include "system/core/runtime/SYS_Error.h"

void KontrolaKurzu(const Currency& nKurz, const Currency& nPocetMeny) {
  if (nKurz == Currency())
    throw EKolmar(QStringLiteral("Kurz nemože byť nulový !"));
  if (nPocetMeny == Currency())
    throw EKolmar(QStringLiteral("Počet meny nemôže byť nulový !"));
}

Currency PrepocetNaHlavnuMenu(const Currency& nSuma, const Currency& nKurz, const Currency& nPocetMeny, int nDec) {
  KontrolaKurzu(nKurz, nPocetMeny);
  // The divisor nKurz · nPocetMeny is exact (a whole unit count); the quotient is rounded once.
  return Currency::Divide(nSuma, nKurz * nPocetMeny, nDec, Currency::TRound::HalfUp);
}

Currency PrepocetZHlavnejMeny(const Currency& nSuma, const Currency& nKurz, const Currency& nPocetMeny, int nDec) {
  // Multiplying by 0 would not fail by itself; the check keeps a missing rate from yielding an
  // amount of 0.
  KontrolaKurzu(nKurz, nPocetMeny);
  return Currency::Multiply(nSuma, nKurz * nPocetMeny, nDec, Currency::TRound::HalfUp);
}

Currency KurzZoSum(const Currency& nSumaCM, const Currency& nPocetMeny, const Currency& nSumaTM) {
  if (nSumaTM == Currency())
    throw EKolmar(QStringLiteral("Delenie nulou."));
  // 2500 foreign against 100 main with a unit count of 1 gives 25.0000.
  return Currency::Divide(nSumaCM * nPocetMeny, nSumaTM, 4, Currency::TRound::HalfUp);
}
