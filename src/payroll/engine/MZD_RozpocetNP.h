#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QHash>
#include <QList>
#include <QString>
#include <array>
#include <optional>

class TMZD_Vypocet;
class TSYS_Result;
class TSYS_Zaznam;

// The apportionment of a contract's irregular income of the payroll month: the
// month's income spread evenly over the months of the year the contract was computed
// in and this one, each part limited by the month's maximum bases less what earlier
// records of the year already gave to that month, stored as a record of class 935
// with one line per month. Employment contracts take the computation's employee type
// and scope; agreements their own by the kind of each month's result. Each run of
// the month replaces the contract's record of the month; a share of 0 leaves none.
class TMZD_RozpocetNP {
public:
  explicit TMZD_RozpocetNP(TMZD_Vypocet& v) : v(v) {}

  // An employment contract (any kind but 003, 004, 005): nDni its calendar days in
  // the month, sTyp and sRozsah its employee type and scope, nHodiny its hours.
  void RozpocitajNP(int nDni, const QString& sTyp, const QString& sRozsah, const Currency& nHodiny);
  // An agreement (kinds 003, 004, 005) under the rules from 2023.
  void RozpocitajNP2023(int nDni, const Currency& nHodiny);
  // An agreement under the rules up to 2022, in the month it ends: its income of the
  // years up to 2022 over its results of those years (and this month, computed
  // before 2023), a student's limits by the month's year and his age, no hours.
  void RozpocitajNP2022(int nDni);

  // The share of an amount or of hours over nMesiacov months: cut at thousandths,
  // then rounded down (amounts) or half away from zero (hours) to the cent.
  static Currency Podiel(const Currency& nSuma, int nMesiacov);
  static Currency PodielHodin(const Currency& nHodiny, int nMesiacov);

private:
  struct TMesiac;
  struct TPravidla;
  bool Podmienky(bool bDohoda) const;
  // Deletes the contract's records of the month r lists (bDohoda: keeps those holding
  // lines of 2022 or earlier); the first record kept, or 0.
  int VymazPredosle(const TSYS_Result& r, bool bDohoda);
  // Apportions the month's income after deleting the contract's records of the month
  // (bPonechat: but those holding lines of 2022 or earlier, the first of which takes
  // the new lines) into a new record.
  void Rozpocitaj(const TPravidla& p, int nDni, const Currency& nHodiny, bool bPonechat);
  // The target months: the results r read and, unless the rules up to 2022 apply in
  // a year after 2022, the month computed.
  QList<TMesiac> Mesiace(const TSYS_Result& r, int nDni, bool bDo2022) const;
  // The bases and hours earlier records of the year gave to each month of it.
  static QHash<int, std::array<Currency, 8>> Rozpocitane(const TSYS_Result& r);
  void Limituj(TMesiac& m, const std::array<Currency, 8>& aPouzite) const;
  // A line of month m; without nHodiny its hours stay empty.
  void Riadok(TSYS_Zaznam& zaznam, const TMesiac& m, const std::optional<Currency>& nHodiny) const;
  // A student's agreement's limits of year nRok: under 18 and from 18 (delivered
  // statutory values); raises when they are not delivered.
  struct TLimity {
    Currency nNizsia, nVyssia;
  };
  static TLimity LimityStudenta(int nRok);

  TMZD_Vypocet& v;
};
