#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "system/data/connection/SYS_Connection.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

#include <optional>

class TSYS_Result;

// One fact about one contract of an employee as the payroll screens and the
// computation look it up: an expression over the employee's contract line (zp, its
// kind's register row d) or over the wage-data line of the contract (mp), read from
// the first row (the lowest record, then line), with what the failure is reported
// as. Each lookup runs one statement with every value bound, takes no lock and
// opens no transaction; a failure is reported through SYS_Error and gives the
// neutral value, as do a contract the employee does not have and a NULL.
class TSYS_MzdyVyhladanie {
public:
  enum class TZdroj { Zmluva, MzdoveUdaje };

  TSYS_MzdyVyhladanie(TZdroj nZdroj, QString sVyraz, QString sChyba)
      : nZdroj(nZdroj), sVyraz(std::move(sVyraz)), sChyba(std::move(sChyba)) {}

  // Of contract nZmluva of employee nPracovnik.
  bool Ano(int nPracovnik, int nZmluva) const;
  QDate Datum(int nPracovnik, int nZmluva) const;
  Currency Suma(int nPracovnik, int nZmluva) const;
  int Cislo(int nPracovnik, int nZmluva) const;
  // Of the employee's contract line whose IČPV is sIcpv (blanks at its end and letter
  // case ignored).
  QDate DatumPodlaIcpv(int nPracovnik, const QString& sIcpv) const;

  // The average monthly earnings of employee nPracovnik for month nMesiac of year
  // nRok from his contract results of kind "001": the rate of the quarter before the
  // month's quarter (zak_nah_1 over h_odp) and of the twelve months ending with it
  // (zak_nah_2 over h_odp), each to four decimals halves away from zero (0 without
  // base or hours), times the weekly hours of one result of the quarter and
  // 4.348214 weeks, cut off at thousandths and then rounded up to whole cents.
  static Currency PriemernyZarobok(int nPracovnik, int nMesiac, int nRok);
  // Whole calendar months from the start of contract nZmluva (below 1: the kind-"001"
  // contract of a result of month nMesiac of year nRok) to its end, or to the first
  // of that month while it lasts; 0 without such a contract.
  static int DobaZamestnania(int nPracovnik, int nMesiac, int nRok, int nZmluva);
  // The gross-wage form's totals of contract nZmluva: its vacation balance, the
  // sick-leave working days of month nMesiac of year nRok (every contract) and the
  // doctor's-visit (wage type 253) days and hours of the contract in the year. False
  // after a reported failure, the results then as they were.
  static bool SumarneHodnoty(int nPracovnik, int nZmluva, int nRok, int nMesiac, Currency& nZostatok,
                             Currency& nDniPn, Currency& nDniLekar, Currency& nHodinyLekar);
  // The read of those totals and what its row holds, for a caller that sends it
  // along with another statement (a save's commit).
  struct TSumarne {
    Currency nZostatok, nDniPn, nDniLekar, nHodinyLekar;
  };
  static TSYS_Connection::TRead CitanieSumarnych(int nPracovnik, int nZmluva, int nRok, int nMesiac);
  static TSumarne Sumarne(const TSYS_Result& r);
  // The birth number's check: ten digits whose first six and last four, as numbers,
  // add up to a multiple of 11; anything else (a slash, a blank, fewer digits) fails.
  static bool PlatneRodneCislo(const QString& sRodneCislo);

private:
  // The lookup's rows for the employee and the condition sPodmienka on :kluc;
  // nullopt after a reported failure.
  std::optional<TSYS_Result> Citaj(int nPracovnik, const QString& sPodmienka, const QVariant& kluc) const;
  // The value of the first row read by fCitaj; T{} for none, a NULL or a failure.
  template <class T> T Prva(int nPracovnik, int nZmluva, T (TSYS_Result::*fCitaj)(int, int) const) const;

  TZdroj nZdroj;
  QString sVyraz, sChyba;

  // ---- one fact of many contracts at once
public:
  // The fact Ano gives of each contract (employee, contract number) of aZmluvy, all
  // read in one statement: false for a contract the employee does not have, a NULL,
  // or every one after a reported failure.
  QHash<QPair<int, int>, bool> AnoViac(const QList<QPair<int, int>>& aZmluvy) const;

private:
  // The rows a lookup reads (FROM ... with the header h), and the alias of its line.
  QString Zdroj() const;
  QString Riadok() const;
};
