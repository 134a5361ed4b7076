#pragma once
#include "codelists/CIS_VlastnaZlozka.h"
#include "system/core/numbers_dates/Currency.h"
#include "system/data/records/SYS_Zaznam.h"

// A vehicle (class 401) with its driver, costs and meal-allowance rates. Its
// travel orders are filed in a folder of its own, made in the save that creates
// the vehicle, named "registration (serial)" on every save and deleted with it; a
// vehicle whose folder holds orders is not deleted. Every save computes the rate
// per kilometre anew, and a default vehicle makes every other one not default.
class TCES_VozidloZaznam : public TSYS_Zaznam {
public:
  TCES_VozidloZaznam();
  static TSYS_ZaznamPopis PopisTriedy();

  // The rate per kilometre: the fuel cost of one kilometre (consumption per 100 km
  // × price of a litre / 100) with the flat rate of an "AUV", cut to five decimals
  // and then rounded half away from zero to four.
  static Currency SadzbaNaKm(const Currency& spotreba, const Currency& cena, const Currency& pausal);
  // The same from the header's fields, written into cena_km.
  void PrepocitajSadzbu();
  bool JeAUV() { return Pole("kod_auta").AsString().trimmed() == QLatin1String("AUV"); }

  // The default vehicle, by its code and then its number the first marked so; 0 for
  // none. Raises EKolmar.
  static int Predvolene();

  // The save changed the folders of the menu tree; whoever shows the tree clears it.
  bool bResetStrom = false;

protected:
  bool FAfterReset() override;
  bool FKontrola() override;
  bool FBeforeUpdate() override;
  bool FAfterUpdate() override;
  bool FBeforeDeleteInTrans(int nCislo) override { return zlozka.Vymaz(nCislo); }

private:
  QString Hodnota(const char* sPole) { return Pole(sPole).AsString(); }
  QString NazovZlozky() { return Hodnota("nazov") + QStringLiteral(" (") + Hodnota("refer") + QLatin1Char(')'); }

  TCIS_VlastnaZlozka zlozka{QStringLiteral("ksz.ces_vozidlo"), QStringLiteral("zlozka_ces")};
};
