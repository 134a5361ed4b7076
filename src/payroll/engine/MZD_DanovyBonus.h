#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "system/data/connection/SYS_Result.h"

#include <QList>

class TMZD_Vypocet;

// The employee's tax bonus for his children in the payroll month: the amounts of a
// child under 15 and of one from 15 to 18 reduced by a share of the partial tax
// base's excess over the year's threshold (up to 2024 one amount up to 18 and none
// reduced), summed over the children claimed under 18 (up to 2024 also those of 18
// or more, at their own amount), limited to a percentage of the partial tax base by
// their number and shared equally among them (the rounding rest to the child of the
// highest line); a partial tax base of 0 or below gives none. Each child's share of
// the month is written into his tax-bonus record of the year (made for a child who
// has none), 0.00 for a child not counted.
class TMZD_DanovyBonus {
public:
  // A child line: its line number, the bonus claimed, whether the child is under 15
  // and under 18 in the payroll month, its tax-bonus record of the year (0: none),
  // that record's amount of the month and whether the month holds one at all.
  struct TDieta {
    int nRiadok = 0;
    bool bBonus = false, bDo15 = false, bDo18 = false;
    int nZaznam = 0;
    Currency nMesiac;
    bool bMesiac = false;
    bool bDo6 = false; // under 6, for the bonus up to 2022
  };
  // The month's result: the amounts after the reduction, the total, the children
  // counted and each child's share, by the children's order (up to 2022 by the old
  // rule the counts stay those of the contract list, bPocty).
  struct TVysledok {
    Currency nDo15, nOd15Do18, nSpolu;
    int nPocet = 0;
    bool bPocty = false;
    QList<Currency> aPodiely;
  };

  explicit TMZD_DanovyBonus(TMZD_Vypocet& v) : v(v) {}

  // The employee's children, by line: the statement (parameters pracovnik, rok and
  // prvy, the first day of payroll month nMesiac) and the children of its rows.
  static QString SqlDeti(int nMesiac);
  static QList<TDieta> Deti(const TSYS_Result& r);
  // The bonus of partial tax base nZaklad for the children aDeti: the engine's
  // bonus, amounts and number of children set; the children's shares returned for
  // Zapis.
  TVysledok Vypocitaj(const QList<TDieta>& aDeti, const Currency& nZaklad);
  // Each child's share of result r written into his record of the year.
  void Zapis(const QList<TDieta>& aDeti, const TVysledok& r) const;
  // The bonus of the children aDeti (ordered by line) by the year's values in v.
  static TVysledok Vysledok(const TMZD_Vypocet& v, const QList<TDieta>& aDeti, const Currency& nZaklad);
  // Up to 2022: the year's child amount a child, twice it under 6 and its multiple
  // from 6 to 15 (by the counts of the month's age rule), when the month's wage
  // reaches half the minimum wage; each child's record gets its own amount. From
  // July 2022 the flat amounts limited by the partial tax base nZaklad replace them,
  // shared among the children the old rule paid, when they give more.
  static TVysledok VysledokDo2022(const TMZD_Vypocet& v, const QList<TDieta>& aDeti, const Currency& nZaklad);

private:
  void Zapis(const TDieta& d, const Currency& nSuma) const;

  TMZD_Vypocet& v;
};
