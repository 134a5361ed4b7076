#pragma once
#include "system/core/numbers_dates/Currency.h"
#include <QString>

// One payee row the payment-order functions append to an order (payables,
// payroll): the values of the new line; the order's form checks and saves it.
struct TSLU_RiadokPrikazu {
  QString sNazovPrijemcu;
  QString sUcetPrijemcu;
  int nKodBankyPrijemcu = 0;        // a bank record (folder 10), 0 for none
  Currency nSuma;
  QString sVarsym;
  int nKonsym = 0;                  // a constant-symbol record (folder 6), 0 for none
  QString sSpecsym;
  int nPracovnik = 0;               // the employee, 0 for none
  QString sPopis;
  QString sDruh;                    // the kind of a payroll row, empty otherwise
  QString sIBANPrijemcu;
  int nFaktura = 0;                 // the payable the row pays, 0 for none
};

class TSLU_PrikazyZaznam;

// Appends row r to the order loaded in zaznam and saves it with its checks, in the
// running transaction: true when it was written or, for an amount of 0 or less,
// nothing had to be. A refused row is reported ("Chyba pri uložení riadku príkazu
// !" after the check's own message) and gives false; the caller decides whether to
// go on, the reported failure rolls its transaction back in any case.
bool UlozRiadokPrikazu(TSLU_PrikazyZaznam& zaznam, const TSLU_RiadokPrikazu& r);
