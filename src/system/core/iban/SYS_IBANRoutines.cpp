#include "system/core/iban/SYS_IBANRoutines.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_TextRoutines.h"
#include "system/core/iban/TIBAN.h"

namespace {

const QString sCR = QStringLiteral("\r");
const QString sLenSlovenske = QStringLiteral("Číslo účtu musí dávať tiež správny kontrolný súčet. ") + sCR + sCR +
                              QStringLiteral("Pozn.: platí len pre účty slovenských bánk.");

// The first rule of the account-number layout that the trimmed text breaks; the
// checksums come last.
bool PlatnyTvarUctu(const QString& s) {
  const qsizetype p = s.indexOf(u'-'); // 0-based, -1 without a dash
  if (s.contains(u' ') || (p >= 0 && s.indexOf(u'-', p + 1) >= 0) || s.size() > 17 || p + 1 > 7)
    return false;
  if (p >= 0 ? s.size() - p - 1 > 10 : s.size() > 10)
    return false;
  if (s.startsWith(u'-') || s.endsWith(u'-'))
    return false;
  const QString sPredcislie = p >= 0 ? s.left(p) : QString();
  const QString sCislo = p >= 0 ? s.mid(p + 1) : s;
  const bool bPredcislie = KontrolaModulo11(sPredcislie);
  const bool bCislo = KontrolaModulo11(sCislo);
  return bPredcislie && bCislo;
}

// A Slovak IBAN carries the account number in the normal form: bank code, prefix
// and number are digits, and prefix and number pass their own check digit. The
// ISO check alone accepts letters and numbers no Slovak bank can hold.
bool PlatnaNarodnaCastSK(const QString& sIBAN) {
  const QString sBBAN = sIBAN.mid(4);
  for (const QChar c : sBBAN)
    if (c < u'0' || c > u'9')
      return false;
  return KontrolaModulo11(sBBAN.mid(4, 6)) && KontrolaModulo11(sBBAN.mid(10, 10));
}

} // namespace

bool KontrolaModulo11(const QString& s) {
  const qsizetype n = s.size();
  int nSum = 0;
  int nWeight = 1; // 2^(n - i) mod 11, from the right
  for (qsizetype i = n - 1; i >= 0; --i) {
    if (s[i] < u'0' || s[i] > u'9')
      return false;
    nSum += (s[i].unicode() - u'0') * nWeight;
    nWeight = nWeight * 2 % 11;
  }
  return nSum % 11 == 0;
}

bool KontrolaCislaUctu(const QString& sCisloUctu) {
  const QString s = sCisloUctu.trimmed();
  if (PlatnyTvarUctu(s))
    return true;
  SYS_Error->SetWarning(QStringLiteral("Chybné číslo účtu: ") + s + sCR + sCR +
                        QStringLiteral("Číslo účtu môže obsahovať jedine číslice a jednu pomlčku, ") +
                        QStringLiteral("ktorá oddeľuje predčíslie od čísla komitenta.") + sCR + sLenSlovenske);
  return false;
}

QString NormalizujCisloUctu(const QString& sCisloUctu) {
  const QString sZero = QStringLiteral("0");
  const qsizetype p = sCisloUctu.indexOf(u'-');
  if (p < 0)
    return QStringLiteral("000000") + PadLeft(sCisloUctu, 10, sZero);
  return PadLeft(sCisloUctu.left(p), 6, sZero) + PadLeft(sCisloUctu.mid(p + 1, 10), 10, sZero);
}

QString GetIBANUctu(const QString& sCisloUctu, const QString& sKodBanky) {
  // An IBAN is built only of a number that is an account number; a wrong one was
  // (or will be) reported by KontrolaCislaUctu, not hidden in a valid-looking IBAN.
  const QString sUcet = sCisloUctu.trimmed();
  if (sUcet.isEmpty() || !PlatnyTvarUctu(sUcet))
    return {};
  try {
    TIBAN iban;
    iban.Konto = NormalizujCisloUctu(sUcet);
    iban.BLZ = sKodBanky;
    iban.SetLand(QStringLiteral("SK"));
    return iban.IBAN();
  } catch (const EKolmar&) {
    return {}; // a bank code with other characters than digits and capitals
  }
}

QString IbanVSkupinach(const QString& sIBAN) {
  QStringList a;
  for (qsizetype i = 0; i < sIBAN.size(); i += 4)
    a << sIBAN.mid(i, 4);
  return a.join(u' ');
}

bool KontrolaIBAN(const QString& sIBAN) {
  bool bValid = false;
  try {
    TIBAN iban;
    iban.SetIBAN(sIBAN);
    bValid = iban.Valid() && (iban.Land() != QLatin1String("SK") || PlatnaNarodnaCastSK(sIBAN));
  } catch (const EKolmar&) {
    // an unsupported country or a character outside digits and capitals: invalid
  }
  if (sIBAN.trimmed().isEmpty() || bValid)
    return true;
  const QString sLand = sIBAN.left(2);
  const QString sChybne = QStringLiteral("Chybné IBAN číslo účtu: ") + sIBAN + sCR + sCR;
  if (sLand == QLatin1String("SK")) {
    SYS_Error->SetWarning(sChybne +
                          QStringLiteral("Číslo IBAN účtu musí byť vytvorené podľa masky SKppbbbbsssssskkkkkkkkkk, kde ") +
                          sCR + sCR + QStringLiteral("pp: kontrolné číslo") + sCR + QStringLiteral("bbbb: číslo banky") +
                          sCR + QStringLiteral("ssssss: predčíslie účtu") + sCR +
                          QStringLiteral("kkkkkkkkkk: číslo účtu") + sCR + sCR + sLenSlovenske);
    return false;
  }
  if (QStringLiteral("AT|BE|CH|DE|DK|FR|LI|LU|NL|CZ|SK|PL|").contains(sLand + u'|')) {
    SYS_Error->SetWarning(sChybne + QStringLiteral("Číslo IBAN účtu musí byť vytvorené podľa masky pre štát ") + sLand +
                          QStringLiteral(" !"));
    return false;
  }
  return true; // a country without a known layout is accepted unchecked
}
