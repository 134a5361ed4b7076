#pragma once
#include <QString>

// Slovak account numbers and IBANs as a record form's validation hook checks them.
// Invalid input is reported as a warning through SYS_Error and gives false; the hook
// decides whether the save goes on.

// The account number as typed: an optional prefix of up to 6 digits, a dash, and
// the number of up to 10 digits, each passing KontrolaModulo11. Empty is valid.
bool KontrolaCislaUctu(const QString& sCisloUctu);
// All digits, and the sum of each digit times 2^(position from the right) mod 11 is
// divisible by 11. The empty text passes.
bool KontrolaModulo11(const QString& s);
// The 16-digit form: the prefix padded to 6 digits and the number to 10.
QString NormalizujCisloUctu(const QString& sCisloUctu);
// The Slovak IBAN of an account at the bank with the 4-digit code; '' when it
// cannot be built or the account number fails KontrolaCislaUctu. No message.
QString GetIBANUctu(const QString& sCisloUctu, const QString& sKodBanky);
// Empty, or valid for its country (a Slovak one also with the account number's
// own check digits); an IBAN of a country without a known layout passes
// unchecked (a lower-case country code among them).
bool KontrolaIBAN(const QString& sIBAN);
// The IBAN as it is typed and shown: groups of four characters, the last shorter.
QString IbanVSkupinach(const QString& sIBAN);
