#pragma once
#include "system/core/numbers_dates/Currency.h"

class TMZD_Vypocet;

// The insurance contributions of the contract being computed, each rounded down to
// the cent: the supplementary pension savings of the main contract, then the
// employee's and the employer's contributions of health insurance, of the seven
// social-insurance funds and of the short-time-work fund at the year's rates, with
// the exemptions of pensioners and of reduced work capacity, the part-month base of
// a new pensioner, an agreement's scope and the long-term unemployed person, who
// pays nothing but the employer's guarantee and accident insurance.
class TMZD_OdvodyPoistenia {
public:
  explicit TMZD_OdvodyPoistenia(TMZD_Vypocet& v) : v(v) {}

  // The supplementary pension savings of the main contract (before the limits).
  void DoplnkoveSporenie();
  // The contributions of the limited bases.
  void Vypocitaj();

  // nZaklad × nSadzba / 100 cut at thousandths, then rounded down to the cent.
  static Currency Odvod(const Currency& nZaklad, const Currency& nSadzba);

private:
  // A contribution of a social fund but sickness, rounded as the year rounds it.
  Currency OdvodSP(const Currency& nZaklad, const Currency& nSadzba) const;
  bool Dochodca(const char* sPrepinac) const;
  bool Invalid(const char* sPrepinac) const;
  void Zdravotne();
  void Invalidne();
  void Nezamestnanost();
  // Whether the pension of a new pensioner starts within the contract's part of the
  // month, so that the fund's base covers only the days before it.
  bool NovyDochodca(const char* sPrepinac) const;
  Currency PredDochodkom(const Currency& nZaklad) const;
  void NovyDochodcaRozsah(int nZnak);
  void Dohody();

  TMZD_Vypocet& v;
};
