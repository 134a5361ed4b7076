#pragma once
#include "system/data/records/SYS_DokladZaznam.h"

#include <QDate>
#include <memory>

// An employee's contracts record (class 924): one per employee, made with him; each
// line is one of his employment relationships or agreements under its own contract
// number. Saving a line keeps his payroll inputs in step, in the save's transaction:
// the line's working-time fund of the payroll month, the month's gross-wage (925)
// and standing-income (926) records of the contract, the contract's line in his
// wage data (922), then the main contract and the header's counts, and his pay to
// be computed again; a contract number the employee has twice rolls it all back.
// Deleting a line takes the contract's wage data, its incomes of every month and
// the employee's results of the payroll month along.
class TMZD_PracZarZaznam : public TSYS_DokladZaznam {
public:
  static constexpr int nTrieda = 924;

  TMZD_PracZarZaznam();
  static TSYS_ZaznamPopis PopisTriedy();
  static TSYS_ZaznamPopis PopisRiadkov();

  // The code of the line's kind of relationship ("001" ...), trimmed.
  QString KodDruhu() const;

  // Which of the line's editors the user may change in line mode sRezim ("I" a new
  // line, "E" or "B" a stored one), by the kind, the switches, the dates and the
  // administrator switch of the year's configuration.
  struct TDostupnost {
    bool bZmluva = false, bZaciatok = false, bDruh = false, bNp = false, bKoniec = false, bUvazok = false;
    bool bSezonna = false, bTrener = false, bOop = false, bDlhoNezam = false, bVppRucne = false;
    bool bUplatnitZp = false, bMinOdvodZp = true;
  };
  // Also remembers whether the start and the end were open to the user: a shown
  // form's checks of the period apply only to a date the user could change.
  TDostupnost Dostupnost(const QString& sRezim);

  // The date lies in the payroll month of the working year.
  static bool VMesiaciMiezd(const QDate& d);

protected:
  bool FAfterResetPolozka() override;
  bool FKontrolaPolozka() override;
  bool FBeforeUpdatePolozka() override;
  bool FBeforeUpdate() override;
  bool FAfterUpdate() override;
  bool FBeforeDeletePolozka() override;
  bool FBeforeDeletePolozkaInTrans() override;
  bool FAfterDeletePolozka() override;

private:
  void DoplnKodDruhu();
  // The chained checks of a line, before the one that always runs.
  bool KontrolaRetazca();
  // The fund, the incomes and the wage-data line of the saved line; raises.
  void PrepocitajSuvisiace();
  void PracovnyFond();
  void Prijmy(int nPracovnik, int nZmluva, int nMesiac);
  void MzdoveUdaje(int nMzdoveUdaje, int nZmluva);
  // The main contract and the counts into the header being saved.
  bool NastavHlavnu();
  // The read of how many lines have the current line's contract number.
  TSYS_Connection::TRead PocetZmluvy();
  int Pracovnik() { return Pole("pracovnik").AsInteger(); }

  bool bZaciatokPovoleny = true, bKoniecPovoleny = true;
  // The records the saves of lines write, made once for all of them.
  std::unique_ptr<TSYS_Zaznam> pHrube, pPravidelne, pMzdoveUdaje;
};
