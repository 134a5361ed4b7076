#pragma once
#include <QString>

class TSYS_Zaznam;

// The domestic bank connection of a record that is paid to (a partner, an
// insurer): its account number, its bank (a lookup of the bank list) and its IBAN,
// by the names of the record's fields.
struct TCIS_BankoveSpojenie {
  const char *sUcet, *sBanka, *sIban;

  // The check of a record's save, in this order: an account without a bank is
  // refused ("Kód banky je povinný údaj !", the bank's code to correct); the
  // account number must pass its check; an account with a bank and no IBAN gets
  // the IBAN built from them; the IBAN, kept in capitals and without blanks, must
  // pass its check. The account and IBAN checks warn themselves. False after a
  // refusal, the view told the field to correct.
  bool Skontroluj(TSYS_Zaznam& zaznam) const;
};
