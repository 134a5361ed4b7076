#pragma once
#include "system/core/Currency.h"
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
};
