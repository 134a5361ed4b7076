/*
 * Turns the rows of a return procedure into amounts by edit name, following a table of steps, and
 * works out the difference line of a supplementary return. It keeps no state.
 */
#include "reports/vat/REP_DPH_Nacitanie.h"

#include <algorithm>

Currency TREP_DPH_Nacitanie::Stlpec(const TREP_DPH_RiadokVypoctu& r, TStlpec e) {
  switch (e) {
  case TStlpec::Zaklad:
    return r.nZaklad;
  case TStlpec::Dph:
    return r.nDph;
  case TStlpec::UprDph:
    return r.nUprDph;
  }
  return {};
}

TREP_DPH_Riadky TREP_DPH_Nacitanie::Nacitaj(const QList<TREP_DPH_RiadokVypoctu>& aVysledok,
                                           const QList<TKrok>& aTabulka) {
  TREP_DPH_Riadky riadky;
  for (const TKrok& k : aTabulka) {
    const auto it = std::find_if(aVysledok.cbegin(), aVysledok.cend(),
                                 [&k](const TREP_DPH_RiadokVypoctu& r) { return r.nRiadok == k.nRiadok; });
    if (it == aVysledok.cend())
      continue;
    const Currency nSuma = k.bOpacne ? -Stlpec(*it, k.eStlpec) : Stlpec(*it, k.eStlpec);
    // Assigns, so a total line has to come before the steps that add to it: 100 set and then 30
    // added gives 130, while the reverse order leaves 100.
    riadky[k.sEdit] = nSuma;
    if (!k.sEdit2.isEmpty())
      riadky[k.sEdit2] = Stlpec(*it, k.eStlpec2);
    if (!k.sPridatK.isEmpty())
      riadky[k.sPridatK] = riadky.value(k.sPridatK) + nSuma;
  }
  return riadky;
}

// With no excess deduction, 500 now against 300 before gives 200.
Currency TREP_DPH_Nacitanie::Rozdiel(const Currency& nVlastna, const Currency& nNadmerny, const Currency& nOldVlastna,
                                     const Currency& nOldNadmerny) {
  return (nVlastna - nNadmerny) - (nOldVlastna - nOldNadmerny);
}
