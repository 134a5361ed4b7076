#pragma once
#include <QString>

// A Slovak IBAN carries the 4-digit code of its bank in characters 5 to 8: compared
// with the code of the bank record nBanka chosen beside it. True when they agree or
// nothing can be compared (no bank, a bank code of other length, a foreign IBAN);
// false after a warning (they differ) or a failure.
bool KontrolaKoduBankyIBAN(const QString& sIBAN, int nBanka);
// The same with the bank's code sKodBanky known already (empty: no bank).
bool KontrolaKoduBankyIBAN(const QString& sIBAN, const QString& sKodBanky);
