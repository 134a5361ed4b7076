#pragma once
#include "payroll/engine/MZD_VypocetStav.h"

// The wage components of the contract being computed: its income lines of the
// month sorted into money totals by kind, day and hour counters, each line's share
// in every fund's assessment base, the bases of average earnings and the gross
// income by its tax treatment; then the contract's period in the month, the days it
// covers for the employee and for health insurance, the vacation left and the
// contract's insurance days.
class TMZD_MzdoveZlozky {
public:
  // One income line with the switches of its wage type ("A"/"N"; dza's first
  // character "A": the income enters the tax base; dsa: the withholding rate in %).
  struct TRiadok {
    Currency nDni, nHodiny, nSuma, nDsa;
    QString sKod; // the wage type's code; its first character is the group
    bool b13Plat = false, b14Plat = false;
    QString sHod, sFzd, sFne, sFdo, sFur, sDdp, sDza, sNep, sIne, sNad, sNah, sFga;
  };
  // The switches of the contract's monthly income header: the agreement's worked days.
  using TOdpracovane = std::array<bool, 32>;

  explicit TMZD_MzdoveZlozky(TMZD_VypocetStav& s) : s(s) {}

  // One line into the totals.
  void Riadok(const TRiadok& r);
  // After the last line: the coach's exempt amount, the period, the day marks
  // (aOdpracovane: the worked days an agreement's header marks), the vacation left
  // and the insurance days.
  void PoRiadkoch(const TOdpracovane& aOdpracovane);

  // The share of the line in a fund whose wage-type flag is sFlag (13th and 14th
  // salary less the exempt amount), kept only when the manual switch allows it.
  Currency Podiel(const TRiadok& r, const QString& sFlag, const char* sPrepinac) const;

private:
  void Skupina1(const TRiadok& r);
  void Skupina2(const TRiadok& r);
  void Fondy(const TRiadok& r);
  void Dane(const TRiadok& r);
  void Trener();
  void Obdobie();
  void Dni(const TOdpracovane& aOdpracovane);
  void DniPoistenia();
  bool JeDohoda() const;

  TMZD_VypocetStav& s;
};
