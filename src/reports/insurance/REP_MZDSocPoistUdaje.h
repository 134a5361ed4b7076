#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QString>
#include <array>
#include <memory>

class TSYS_DataSet;

// The eight funds of the monthly premium report: the seven with a place in the
// coverage mask rozsahsp (that place is their index + 1) and the short-time work
// fund, which has none.
enum class TSocFond { Nem, Sta, Inv, Nez, Ura, Gar, Rez, Pfp };
inline constexpr int nSocFondov = 8;

// The month's totals of the contract-months reported: per fund the rows insured in
// it with a base, the employees' and the employer's premiums, and the rows.
struct TREP_SocPoistFondy {
  std::array<int, nSocFondov> aPocet{};
  std::array<Currency, nSocFondov> aZamestnanec{}, aZamestnavatel{};
  int nRiadkov = 0;

  int Pocet(TSocFond f) const { return aPocet[size_t(f)]; }
  Currency Zamestnanec(TSocFond f) const { return aZamestnanec[size_t(f)]; }
  Currency Zamestnavatel(TSocFond f) const { return aZamestnavatel[size_t(f)]; }
  // The grand total: the four employees' totals, then the employer's eight, the
  // short-time work fund's only with bKurzarbeit.
  Currency Spolu(bool bKurzarbeit) const;
  // The attachment sheets these rows fill: three rows a sheet from 2013, six before.
  int Strany(int nRok) const { return Strany(nRok, nRiadkov); }
  static int Strany(int nRok, int nRiadkov);
};

// What the print and the XML writers of the monthly premium report read of one
// month of the working year: the contract-months (ksz.mzd_uvazok) of employment
// kinds "001" to "005" whose contract lasts into the month or still carries an
// employer's premium of it, with the employee's payslip, contract, personal and
// children data. Every statement binds the year, the month and its first day.
class TREP_MZDSocPoistUdaje {
public:
  // bKurzarbeit: the employer's short-time work premium keeps an ended contract in
  // the month as the other employer's premiums do (from the schema of March 2022).
  TREP_MZDSocPoistUdaje(int nRok, int nMesiac, bool bKurzarbeit);

  // The form version code of month nMesiac of year nRok: "0322", "0121", "0114",
  // "0113", "0111" or "0808".
  static QString GetKodVykazu(int nRok, int nMesiac);

  // The totals of the month's contract-months with a coverage mask and not excluded
  // from the report, in one statement.
  TREP_SocPoistFondy LoadFondy() const;
  // The attachment rows, one per contract-month with the employee's payslip of the
  // month, ordered by the employee's name.
  std::unique_ptr<TSYS_DataSet> OpenPriloha() const;

  int nRok, nMesiac;
  bool bKurzarbeit;

private:
  // The month filter both statements share, after their joins: the year of the
  // register row joined as "sv", the month, the contract's end or the employer's
  // premiums, the kind, a coverage mask and no exclusion.
  QString Filter() const;
  void Parametre(TSYS_DataSet& q) const;
};
