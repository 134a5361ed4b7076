#pragma once
#include "payroll/engine/MZD_MzdoveZlozky.h"

class TMZD_Vypocet;

// How the contract being computed is insured and its limited assessment bases: the
// scope of an agreement-like contract of kind 002 taken from its income lines, the
// employee-type code for the social insurance's report, the social and health
// insurance scopes by the kind of contract, the pension and the reduced work
// capacity, the levy-exempt amounts of agreements, seasonal work and coaches, and
// every fund's base limited by the year's maximum and minimum (both shortened to the
// contract's part of the month and its weekly hours as the configuration says),
// rounded down to the cent.
class TMZD_ZakladyPoistenia {
public:
  explicit TMZD_ZakladyPoistenia(TMZD_Vypocet& v) : v(v) {}

  // One income line: on a contract of kind 002 the scope of the line's wage type
  // (the last line read decides).
  void Riadok(const TMZD_MzdoveZlozky::TRiadok& r);
  // After the lines: the employee type, the scopes, the levy-exempt amounts, the
  // manual switches and whether the contract's weekly hours are reduced.
  void Rozsah();
  // After the supplementary pension savings: the health base with the employer's
  // supplementary pension contribution (when configured), then every fund's limits.
  void Limity();

  // The kind of the contract as a number ("001" is 1); raises for a contract without one.
  static int Druh(const QString& sDruh_ppv);

private:
  struct TFond;
  void Dohoda(int nDruh);
  void DohodaDo2022(int nDruh);
  void InvaliditaDohody();
  int VekVMesiacoch() const;
  void PriponaVynimky();
  void Zmluva(int nDruh);
  QString PravidloP() const;
  void Odpocitaj(const Currency& nSuma, std::initializer_list<Currency*> aZaklady);
  void OdpocitajTrenera();
  void Limituj(const TFond& f);
  Currency PomerUvazku(bool bUvazok, const Currency& nSuma) const;

  TMZD_Vypocet& v;
};
