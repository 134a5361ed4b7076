#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "system/data/records/SYS_Zaznam.h"

#include <QList>

// An employee's annual tax settlement (class 927, one record per employee and
// payroll year): a record of payroll year Y settles the income of Y - 1, row by row
// of the statutory form. Initialise fills it from the payroll of Y - 1 and the
// statutory limits of that year, update recomputes only the rows the clerk cannot
// type, zero clears it. The overpayment prepl is 0 or negative and the tax to pay
// nedop 0 or positive, so their sum is the one signed result readers take.
class TMZD_RocZucZaznam : public TSYS_Zaznam {
public:
  static constexpr int nTrieda = 927;

  // One numbered row of the statutory form: its column, the row's number and
  // caption, and whether the clerk types it.
  struct TRiadok {
    const char* sStlpec;
    const char* sCislo;
    const char* sPopis;
    bool bEditovatelny;
  };
  static const QList<TRiadok>& Riadky();

  TMZD_RocZucZaznam();
  static TSYS_ZaznamPopis PopisTriedy();

  // What the payroll of year Y - 1 withheld and paid, as the form shows it beside
  // the settlement and initialise copies it.
  struct TZamestnavatel {
    Currency nBr, nBrDoh, nFo, nSP, nZP, nDp, nPr, nBn;
    int nPrac = 0; // the employee's monthly contract results of an employment relationship "001"
  };
  // The employer's figures of the record's employee. Raises EKolmar.
  TZamestnavatel Zamestnavatel() const;

  // Initialise from the payroll of Y - 1 (z: its employer's figures) and update,
  // each with the closing rows; false, reported, when the statutory values of Y - 1
  // are not delivered. Raise EKolmar when a read fails.
  bool Inicializuj(const TZamestnavatel& z);
  bool Aktualizuj();
  // Zero: every amount the settlement computes, the date of performance cleared.
  void Nuluj();
  // The base after the gross or the contributions were typed (only in edit state):
  // the premium rows cleared until a button recomputes.
  void ZmenaZakladu(const Currency& nBrutto, const Currency& nFondy);

  // The settled year: the working year less one.
  static int RokZuctovania();

protected:
  bool FAfterReset() override;

private:
  Currency N(const char* sStlpec) const;
  void Nastav(const char* sStlpec, const Currency& n);
  void Uprav();
  // The statutory values of Y - 1 loaded; false, reported, when they are missing.
  bool Hodnoty() const;
  // The rows from the base to the tax (nezds, zdan, dan) and the premium's effect on them.
  void Dan();
  // The employee premium (nPrac: the months of an employment relationship "001");
  // a premium takes the place of the allowances and the tax (BezDane).
  void Premia(int nPrac);
  void BezDane();
  // The closing rows, from the bonus to what the employer pays or collects.
  void Zaver();
};
