#pragma once
#include <QString>
#include <functional>

class TSYS_DataSet;
class TSYS_Zaznam;

// The domestic bank connection of a record that is paid to (a partner, an
// insurer): its account number, its bank (a lookup of the bank list) and its IBAN,
// by the names of the record's fields.
struct TCIS_BankoveSpojenie {
  const char *sUcet, *sBanka, *sIban;
  // Without an IBAN the account number and the bank are required ("Číslo účtu je
  // povinný údaj !" before the bank's message); with one, neither is asked for nor
  // checked (an account of its own that the IBAN alone may name).
  bool bUcetBezIBAN = false;

  // The check of a record's save, in this order: an account without a bank is
  // refused ("Kód banky je povinný údaj !", the bank's code to correct); the
  // account number must pass its check; an account with a bank and no IBAN gets
  // the IBAN built from them; the IBAN, kept in capitals and without blanks, must
  // pass its check. The account and IBAN checks warn themselves. False after a
  // refusal, the view told the field to correct.
  bool Skontroluj(TSYS_Zaznam& zaznam) const;
  // The same over the current row of ds (a record's line), fOdmietni reporting a
  // refusal's text (empty: the check warned itself) and the field to correct; false then.
  using TOdmietni = std::function<bool(const QString& sText, const QString& sPole)>;
  bool Skontroluj(TSYS_DataSet& ds, const TOdmietni& fOdmietni) const;
};
