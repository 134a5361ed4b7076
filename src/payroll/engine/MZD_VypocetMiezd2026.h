#pragma once
#include "payroll/engine/MZD_DanZamestnanca.h"
#include "payroll/engine/MZD_DanovyBonus.h"
#include "payroll/engine/MZD_Vypocet.h"
#include "system/data/connection/SYS_Params.h"

#include <QHash>
#include <QList>
#include <memory>

class TSYS_Zaznam;
class TMZD_ZakladyPoistenia;

// The payroll computation of the working years from 2026 on: the pay of the
// payroll month for the employees whose pay is not computed yet (or for all), in
// one transaction, under the payroll's lock of the year and the update locks of the
// year's closing and parameter rows, so that a second run, a month closing and the
// saves of payroll inputs wait for it. It checks that the month shown in the dialog
// is still the payroll month, that the previous payroll year is closed and this one
// and its last month are not, and that the law's values of the year are delivered;
// it deletes the log lines and the month's results of the employees it computes and
// the month's income lines of contracts whose pay is not computed, then computes,
// for each employee, his contracts (the main one last) and saves a result per
// contract. Every step is reported through SYS_Error; a failure anywhere rolls the
// whole run back.
class TMZD_VypocetMiezd2026 : public TMZD_Vypocet {
public:
  // What the dialog asks: the payroll month it showed, the one employee (0: all)
  // and whether only the employees whose pay is not computed are computed.
  struct TParametre {
    int nAktMes = 0;
    int nPracovnik = 0;
    bool bLenNevypocitane = true;
  };
  // The statutory codes of a year the computation needs.
  static const QStringList& ZakonneKody();

  TMZD_VypocetMiezd2026();
  virtual ~TMZD_VypocetMiezd2026();
  void Vypocitaj(const TParametre& p);

protected:
  // What an earlier year's computation does otherwise: the statutory codes it needs
  // and how it takes them into the run's values; the steps of a contract after its
  // scope and supplementary pension savings (limits, contributions, irregular income,
  // its result saved); the employee's totals, tax, deductions and pay after his
  // contracts; the end of the run after the last employee (nPocet of them computed).
  virtual QStringList Kody() const;
  virtual void NastavZakonneHodnoty();
  virtual void ZvysokZmluvy();
  virtual void ZvysokZamestnanca(const QList<TMZD_DanZamestnanca::TZrazka>& aZrazky,
                                 const QList<TMZD_DanovyBonus::TDieta>& aDeti);
  virtual void PoVypocte(int nPocet);
  // The first pass shows each employee's caption and position too (the earlier
  // results of all of them still go in one deletion).
  bool bInicializaciaPoZamestnancoch = false;

private:
  void Beh(const TParametre& p);
  // The law's values of the year are delivered.
  void Skontroluj();
  TSYS_Params Podmienky(const TParametre& p) const;
  void VymazChyby(const TParametre& p);
  void VymazPrijmy(const TParametre& p);
  // The month's contract results and computed pay of the employees of QSel.
  QList<int> Vysledky() const;
  void VypocitajZamestnanca(int i);
  void VypocitajZmluvu();
  void NacitajDNP();
  // A sick-leave or absence line's amount and days (working days at the two rates and
  // the other ones, calendar days likewise), by its type.
  struct TDNP {
    Currency nSuma, nPrac, nPracOst, nKal, nKalOst;
  };
  void PripocitajDNP(int nTyp, const TDNP& d);
  void NacitajPrijmy(TMZD_ZakladyPoistenia& zaklady);
  void UlozZmluvu();
  void UlozMzdu();
  // Saves a new result record of class nTrieda filled by fVypln; raises sChyba.
  void UlozVysledok(TSYS_Zaznam& z, int nTrieda, const QString& sChyba,
                    void (*fVypln)(TSYS_Zaznam&, const TMZD_VypocetStav&));

  TSYS_Result QSel; // the employees to compute: cislo_subjektu, refer, nazov, contracts computed
  TSYS_Result QDNP; // the employee's sick-leave and absence lines of the month
  TSYS_Result QPrijmy; // the employee's income lines of the month, by contract
  std::unique_ptr<TSYS_Zaznam> pUvazok; // the contract results' record, reused for every save
  std::unique_ptr<TSYS_Zaznam> pVypocet; // the computed pay's record, likewise
};
