#pragma once
#include "system/core/numbers_dates/Currency.h"
#include <QDate>
#include <QList>
#include <QString>

// A payment order as the bank-file and SEPA writers see it: the values of the
// stored order with the codes, names and BICs of the records it points at, read
// before the first byte is written, so a writer needs no database and a test can
// hand it an order of its own.
struct TSLU_PrikazRiadok {
  int nRiadok = 0;                  // riadok
  QString sUcetPrijemcu;            // the payee's account, "prefix-number" or "number"
  QString sKodBankyPrijemcu;        // the payee bank's four-digit code (its refer)
  QString sSwiftPrijemcu;           // the payee bank's BIC
  QString sIBANPrijemcu;            // without blanks
  QString sNazovPrijemcu;
  Currency nSuma;                   // suma_r, in the order's currency
  QString sVarsym;
  QString sKonsym;                  // the constant symbol's code (its refer)
  QString sSpecsym;
  QString sPracovnikNazov;          // the employee of a payroll row, else empty
  QString sPopis;
};

struct TSLU_PrikazData {
  int nCisloSubjektu = 0;
  QString sRefer;                   // the order's number
  QString sCisloUctu;               // the payer's account, "prefix-number" or "number"
  QString sKodBanky;                // the payer bank's four-digit code (its refer)
  QString sSwift;                   // the payer bank's BIC
  QString sIBAN;                    // without blanks
  QString sMena;                    // the currency's code
  QDate dVystavenia;
  QDate dSplatnosti;                // may be null
  Currency nSumaCelkom;             // as stored in the header
  QString sFirmaNazov;              // the firm's name, for the headers of the files
  QList<TSLU_PrikazRiadok> aRiadky; // in the order of riadok
};
