#include "assets/depreciation/MAJ_Odpisy.h"

#include <algorithm>

namespace {

using TRound = Currency::TRound;

// A quotient or a product by a non-integer keeps four decimals, rounded to the nearest.
Currency Podiel(const Currency& a, const Currency& b) { return Currency::Divide(a, b, 4, TRound::HalfUp); }
Currency PodielSuctu(const Currency& a, const Currency& b, const Currency& c) {
  return Currency::MultiplyDivide(a, b, c, 4, TRound::HalfUp);
}

// The smallest whole number not below the amount.
Currency NahoruNaEura(const Currency& n) { return n.Round(0, n < Currency() ? TRound::Down : TRound::Up); }

// The year's amount spread over nDeliteľ months, taken for nMesiacov of them.
Currency ZaMesiace(const Currency& nSuma, int nDelitel, int nMesiacov) {
  return ZaokruhliNaCenty(Podiel(nSuma, nDelitel)) * nMesiacov;
}

struct TVypocet {
  Currency nW; // claimed
  Currency nV; // full-year basis
};

} // namespace

Currency ZaokruhliNaCenty(const Currency& n) { return n.Round(3, TRound::Down).RoundHalfUp(2); }

bool GetRocnyDanovyOdpis(const TMAJ_DanovaKarta& k, const TMAJ_OdpisovaSkupina& s, int nRok, TMAJ_DanovyOdpis& o) {
  const int nRokZar = k.dZaradenie.year();
  const bool bZvysena = k.sZvCena == QLatin1String("A");
  const bool bPrvyRok = k.nRok == 1;
  const int i = bZvysena ? 2 : (bPrvyRok ? 0 : 1);
  const int nMesiacov = nRokZar < nRok ? 12 : 13 - k.dZaradenie.month();
  const Currency nZC = std::max(Currency(), k.nVstCena - k.nOpravky);
  const Currency nZCs = std::max(Currency(), k.nVstCena - k.nOpravkyStary);
  const Currency nK = o.nNeuplatneny;
  const bool bOd2012 = nRokZar >= 2012;
  TVypocet v;

  // The first year of a card from 2012 claims the months of use of the full year's amount.
  auto PomernyPrvyRok = [&](const Currency& nDelitel) {
    v.nV = Podiel(k.nVstCena, nDelitel);
    v.nW = ZaMesiace(v.nV, 12, nMesiacov);
    o.nNeuplatneny = v.nV - v.nW;
  };
  auto Zrychleny = [&](const Currency& nZostatok, const Currency& z) {
    return PodielSuctu(nZostatok, 2, std::max(Currency(), z - k.nRok) + 1);
  };

  if (k.sSposob == QLatin1String("U")) {
    o.nSadzba = Currency();
    v.nW = PodielSuctu(k.nVstCena, k.nSadzba, 1200) * nMesiacov;
    v.nV = v.nW;
    o.nNeuplatneny = Currency();
  } else if (k.sSposob == QLatin1String("O")) {
    o.nSadzba = nMesiacov;
    if (k.nZivotnost != Currency())
      v.nW = Podiel(k.nVstCena, k.nZivotnost) * nMesiacov;
    v.nV = v.nW;
    o.nNeuplatneny = Currency();
  } else if (k.sSposob == QLatin1String("P")) {
    o.nSadzba = k.nZivotnost;
    v.nW = PodielSuctu(k.nVstCena, k.nZivotnost, 100);
    v.nV = v.nW;
    o.nNeuplatneny = Currency();
  } else if (k.sSposob == QLatin1String("R")) {
    const Currency r = s.aR[i];
    o.nSadzba = r;
    o.nNeuplatneny = Currency();
    if (r == Currency()) {
    } else if (bOd2012 && bPrvyRok && !bZvysena) {
      PomernyPrvyRok(r);
    } else {
      v.nW = Podiel(k.nVstCena, r);
      v.nV = v.nW;
    }
  } else if (k.sSposob == QLatin1String("Z")) {
    const Currency z = s.aZ[i];
    o.nSadzba = z;
    o.nNeuplatneny = Currency();
    if (z == Currency()) {
    } else if (!bOd2012) {
      v.nW = !bPrvyRok ? Zrychleny(nZC, z) : (bZvysena ? PodielSuctu(nZC, 2, z) : Podiel(k.nVstCena, z));
      v.nV = v.nW;
    } else if (bPrvyRok && bZvysena) {
      v.nW = PodielSuctu(nK + nZC, 2, z);
      v.nV = PodielSuctu(nZCs, 2, z);
      o.nNeuplatneny = -1;
    } else if (bPrvyRok) {
      PomernyPrvyRok(z);
    } else {
      const Currency nG = Zrychleny(bZvysena ? nZC : nZCs, z);
      v.nV = Zrychleny(nZCs, z);
      if (nG <= Currency() && nK > Currency()) {
        // The regular depreciation has run out: the unclaimed first-year part is claimed now.
        v.nW = nK;
        o.nNeuplatneny = -1;
      } else {
        v.nW = nG;
      }
    }
  } else {
    // Not depreciated: the figure and the unclaimed part keep the caller's values.
  }

  if (k.dVyradenie.isValid()) {
    if (nRok < 2015 || k.sPredaj != QLatin1String("A")) {
      v = TVypocet();
      o.nSadzba = Currency();
      o.nNeuplatneny = Currency();
    } else {
      // A sale counts the months before the month of the sale.
      const int nMesiacPredaja = k.dVyradenie.month();
      const int nMesiacZar = k.dZaradenie.month();
      const bool bVRokuZar = nRokZar == nRok;
      const int nDelitel = bVRokuZar ? 13 - nMesiacZar : 12;
      const int nMesiacov = bVRokuZar ? nMesiacPredaja - nMesiacZar : nMesiacPredaja - 1;
      v.nW = ZaMesiace(v.nW, nDelitel, nMesiacov);
      v.nV = ZaMesiace(v.nV, nDelitel, nMesiacov);
    }
  }

  auto Zaokruhli = [nRok](const Currency& n) { return nRok < 2020 ? NahoruNaEura(n) : ZaokruhliNaCenty(n); };
  o.nOdpis = std::min(nZC, Zaokruhli(v.nW));
  o.nOdpisStary = std::min(nZCs, Zaokruhli(v.nV));
  return true;
}

Currency GetMesacnyUctovnyOdpis(const QString& sSposob, const Currency& nVstCena, const Currency& nSadzba,
                                const Currency& nOpravky) {
  if (sSposob != QLatin1String("S"))
    return Currency();
  const Currency nMesacny = PodielSuctu(nVstCena, nSadzba, 1200).Round(2, TRound::Down).Round(1, TRound::Up);
  return std::max(Currency(), std::min(nMesacny, nVstCena - nOpravky));
}
