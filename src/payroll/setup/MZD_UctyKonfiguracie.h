#pragma once
#include <QList>

class TSYS_RokZaznam;

// An account of a payroll configuration row: the fields of its national number, of
// the IBAN beside it and of the code of its bank (a lookup's <bank>_refer).
struct TMZD_UcetKonfiguracie {
  const char* sUcet;
  const char* sIban;
  const char* sKodBanky;
};

// The accounts of the row in their order: each number passes the national account
// check and then its IBAN the IBAN check (each warns itself; empty passes), the
// first refusal names its field to the card and gives false. Then every account
// with a number and a bank code but no IBAN gets the Slovak IBAN of the two. IBANs
// are kept in capitals without blanks.
bool KontrolaUctovKonfiguracie(TSYS_RokZaznam& zaznam, const QList<TMZD_UcetKonfiguracie>& aUcty);
