/*
 * Checks an IBAN against a bank's code; the overload taking a record number fetches the code and
 * leaves the comparison to the text one.
 */
#include "system/data/session/SYS_BankRoutines.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/records/SYS_RecordRoutines.h"

bool KontrolaKoduBankyIBAN(const QString& sIBAN, const QString& sKodBanky) {
  const QString sKod = sKodBanky.trimmed();
  if (sKod.isEmpty() || !sIBAN.startsWith(QLatin1String("SK")) || sKod.size() != 4)
    return true;
  const QString t = QString(sIBAN).remove(u' ').trimmed();
  // Counted without blanks: "SK12 3456 7890" gives "3456", which must equal the bank's code.
  if (t.mid(4, 4) == sKod)
    return true;
  SYS_Error->SetWarning(QStringLiteral("Pre IBAN \"%1\" je kód banky \"%2\" pravdepodobne nesprávny ! "
                                       "Kontrolujte prosím údaje !")
                            .arg(sIBAN, sKod));
  return false;
}

bool KontrolaKoduBankyIBAN(const QString& sIBAN, int nBanka) {
  if (nBanka < 1)
    return true;
  try {
    return KontrolaKoduBankyIBAN(sIBAN, GetReferSubjektu(nBanka));
  } catch (...) {
    // The exception ends here as a reported failure, so the caller gets the same false as for a
    // mismatch.
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri kontrole IBAN-u %1 na kód banky !").arg(sIBAN),
                                ExceptionText(std::current_exception())));
    return false;
  }
}
