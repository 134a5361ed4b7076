#pragma once
#include "system/data/records/SYS_DokladZaznam.h"

// The wage data of an employee (class 922), wherever they are saved: the header with
// his insurers, pension state, invalidity, payment method and pay point, and one line
// per contract with its wages, standing advance, vacation, the averages for
// compensations, the sick-pay base and the manual fund switches. Each line shows its
// contract's start, end, kind and main-contract mark along. Records and lines come
// only with employees and contracts.
//
// A save marks the employee's main contract and leaves his pay to be computed; a
// changed vacation of the main employment contract goes, in the save's transaction,
// into the year's vacation record (class 910) and the balance of the months already
// computed, and the main contract's sick-pay tariffs into the payroll month's
// sick-leave record (class 909). Nothing of this happens once the year is closed.
class TMZD_MzdoveUdajeZaznam : public TSYS_DokladZaznam {
public:
  static constexpr int nTrieda = 922;

  TMZD_MzdoveUdajeZaznam();
  static TSYS_ZaznamPopis PopisHlavicky();
  static TSYS_ZaznamPopis PopisRiadkov();

  // The wage account shown with the header: the employee's bank account "M1" when
  // the payment method's code is "002", else nothing.
  void ZobrazUcet();
  // Picking a pension saving company proposes amounts for both contributions.
  void VybranaDochodkovaPoistovna();
  // Clearing it clears the saving contract and the contributions.
  void ZrusenaDochodkovaPoistovna();
  // The pensioner box was ticked (bPobera) or cleared.
  void PoberaDochodok(bool bPobera);

  // The employee's standing record of the working year's payroll month (incomes of
  // the current line's contract, or deductions); with bPolozky only one with a line.
  // Its number, -1 when there is none or after a reported failure.
  int NajdiPravidelnePrijmy(bool bPolozky);
  int NajdiPravidelneZrazky(bool bPolozky);
  // Has the current line's contract ended before the payroll month: only then may
  // the clerk decide whether its pay is computed.
  bool SkoncenaZmluva();

protected:
  bool FAfterReset() override;
  // Payment method, pay point, the pension date of a pensioner; a shown form warns
  // of a health insurer without its accounts.
  bool FKontrola() override;
  bool FBeforeUpdate() override;
  // Wages and advance not negative (a wage below the year's minimum only warns),
  // vacation in half days; the balance recomputed.
  // A new line's wages and vacation 0, no fund of its own.
  bool FAfterResetPolozka() override;
  bool FKontrolaPolozka() override;
  bool FBeforeUpdatePolozka() override;

private:
  // A wage of the line (sPole) not negative; below the year's minimum sMinimum it
  // only warns, the minimum shown in sFormat. No wage is not checked.
  bool KontrolaMzdy(const char* sPole, const char* sZaporna, const char* sMinimum, const char* sVarovanie,
                    const char* sFormat);
  bool AktualizujDovolenku();
  bool AktualizujTarify();
  int NajdiPravidelny(const QString& sSql, TSYS_Params params, bool bPolozky, const QString& sChyba);
  static const QString sPolozkyPravidelneho;
  QVariantList aPredvolene; // the payment method and pay point of a new record, once read
};
