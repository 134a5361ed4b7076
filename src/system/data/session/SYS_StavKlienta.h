#pragma once
#include "system/core/numbers_dates/Currency.h"

// The money figures of the client dashboard for the working year (SYS_Global->sRok)
// and the working date (GetCurDate), in the main currency. A failing statement
// raises EKolmar.
class TSYS_StavKlienta {
public:
  // Unpaid invoices (advance invoices left out) issued up to the year end plus the
  // undrawn part of the advances; bPoSplatnosti: only invoices due before the
  // working date and advances issued before it.
  static Currency Zavazky(bool bPoSplatnosti);
  static Currency Pohladavky(bool bPoSplatnosti);
  // Opening balances dated up to the working date plus the movements of the
  // statements (cash documents) registered up to the working year.
  static Currency Banka();
  static Currency Pokladna();
  // The statement folder of the first default bank account (the document folder of
  // the first default cash desk); 0 when there is none.
  static int ZlozkaBanky();
  static int ZlozkaPokladne();

private:
  static Currency Saldo(bool bZavazky, bool bPoSplatnosti);
};
