/*
 * Taxes a base by walking the bands from the lowest up, rounding the tax of each slice through one
 * helper and adding the results; the flat rate, where asked for and present, bypasses the bands.
 */
#include "system/core/numbers_dates/SYS_DanovePasma.h"

namespace {

Currency DanCasti(const Currency& nCast, const Currency& nSadzba, int nRok) {
  if (nCast <= Currency(0))
    return Currency(0);
  if (nRok <= 2019)
    return Currency::MultiplyDivide(nCast, nSadzba, Currency(100), 2, Currency::TRound::Down);
  // A slice of 100.03 at 19 % is 19.0057: cut to 19.005, then rounded to 19.01, where the rule up
  // to 2019 gives 19.00.
  return Currency::MultiplyDivide(nCast, nSadzba, Currency(100), 3, Currency::TRound::Down).RoundHalfUp(2);
}

} // namespace

Currency TSYS_DanovePasma::Dan(const Currency& nZaklad, bool bMesacne, bool b15) const {
  if (nZaklad <= Currency(0))
    return Currency(0);
  if (b15 && nSadzba15)
    return DanCasti(nZaklad, *nSadzba15, nRok);
  const QList<Currency>& aHranice = bMesacne ? aMesacne : aRocne;
  Currency nDan;
  Currency nDolna;
  for (qsizetype i = 0; i < aSadzby.size() && nZaklad > nDolna; ++i) {
    const Currency nHorna = i < aHranice.size() ? std::min(nZaklad, aHranice[i]) : nZaklad;
    nDan += DanCasti(nHorna - nDolna, aSadzby[i], nRok);
    nDolna = nHorna;
  }
  return nDan;
}

Currency TSYS_DanovePasma::Sadzba(const Currency& nZaklad, bool b15) const {
  if (b15 && nSadzba15)
    return *nSadzba15;
  qsizetype i = 0;
  while (i < aRocne.size() && nZaklad > aRocne[i])
    ++i;
  return aSadzby.value(i);
}
