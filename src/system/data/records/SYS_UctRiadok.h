#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QDateTime>
#include <QString>

// One side of a double-entry journal line: the account and its analytic dimensions
// (record numbers, 0 for none; the pairing symbol empty for none).
struct TUctStrana {
  int nUcet = 0;
  int nUtvar = 0;
  int nOkruh = 0;
  int nPartner = 0;
  QString sParznak{};
  int nStroj = 0;
  int nSkpmat = 0;
  int nPracovnik = 0;
};

// A journal line a document's posting rule hands to the posting engine: the source
// document and its line number, the debit and credit side, the amount, the date,
// and whether it is a reversal line. Plain data, so that the rules that make the
// lines need no window.
struct TUctRiadok {
  int nDoklad = 0;
  int nRiadok = 0;
  TUctStrana md;
  TUctStrana dal;
  Currency nSuma;
  QDateTime dDatum;
  bool bStorno = false;
};
