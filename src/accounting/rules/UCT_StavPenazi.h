#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QString>

// Opening balance, receipts, payments and closing balance of money, in the main
// currency (TM) and in the account's own currency (CM).
struct TUCT_StavPenazi {
  Currency nPocStavTM, nPrijemTM, nVydajTM, nKonStavTM;
  Currency nPocStavCM, nPrijemCM, nVydajCM, nKonStavCM;
};

// The balances of the working year, each an indexed aggregate. A failure is
// reported through SYS_Error; the figures then stay as far as they were computed.

// The own bank account whose statements lie in folder nZlozka (0: all accounts):
// the opening balance is the account's own plus the statements of earlier years,
// receipts and payments those of the working year.
TUCT_StavPenazi GetStavBankovehoUctu(int nZlozka);
// Bank statement nVypis: its own receipts and payments; its opening balance is its
// account's plus every statement of that account dated strictly before it, of any
// year (statements of the same day do not count in each other's opening).
TUCT_StavPenazi GetStavVypisu(int nVypis);
// The cash desk whose documents lie in folder nZlozka (0: all cash desks), as the
// bank account: receipts are documents of typ "P", payments of typ "V".
TUCT_StavPenazi GetStavPokladne(int nZlozka);
// The opening debit (nMD) and credit (nDal) of the general ledger of year sRok,
// each rounded to cents by the database; true when they agree.
bool GetPocStavUctov(const QString& sRok, Currency& nMD, Currency& nDal);
