#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QList>
#include <array>

class TMZD_Vypocet;

// The irregular income of the contract being computed, once its apportionment of the
// month is written: the contributions of the apportionment lines of the payroll month
// recomputed at the working year's rates (a line marked to keep its contributions
// keeps them), written back through the class's record, and, when the contract has
// such lines or is flagged for irregular income, its social-insurance bases,
// contributions and scope replaced by the lines' totals (health insurance and the
// supplementary pension savings keep the contract's own).
class TMZD_OdvodyNP {
public:
  // The bases of a line: sickness, old-age, invalidity, unemployment, short-time
  // work, reserve, guarantee and accident fund; its contributions: the employee's
  // and the employer's of the first five, the employer's of the other three.
  enum { Nem, Sta, Inv, Nez, Pfp, Rez, Gar, Ura, nZakladov };
  enum { OdvNem, OdvNemPod, OdvSta, OdvStaPod, OdvInv, OdvInvPod, OdvNez, OdvNezPod, OdvPfp, OdvPfpPod, OdvRezPod,
         OdvGarPod, OdvUraPod, nOdvodov };
  using TZaklady = std::array<Currency, nZakladov>;
  using TOdvody = std::array<Currency, nOdvodov>;
  struct TRiadok {
    int nObjekt = 0, nRokRoz = 0, nMesiacRoz = 0;
    bool bNeprepocitat = false;
    TZaklady aZaklady{};
    TOdvody aOdvody{};
  };

  explicit TMZD_OdvodyNP(TMZD_Vypocet& v) : v(v) {}

  void Vypocitaj();
  // The contributions of line r at the working year's rates: each product rounded
  // down to the cent, for a line of a year up to 2010 to the tenth of a euro; the
  // employer's unemployment and short-time-work contributions of a line from March
  // 2022 on by the short-time-work rate when the contract is in short-time work.
  TOdvody Odvody(const TRiadok& r) const;
  // The contributions' columns of a line, in the order of TOdvody.
  static const char* const* OdvodStlpce();

private:
  QList<TRiadok> Riadky(int& nHlavicka) const;
  void Uloz(int nHlavicka, const QList<TRiadok>& aZmenene) const;
  void Prevezmi(const QList<TRiadok>& aRiadky);

  TMZD_Vypocet& v;
};
