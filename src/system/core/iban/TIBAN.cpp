/*
 * Builds and checks IBANs from a table of country layouts and one remainder routine. Both
 * directions put the bank code and account first, then the country as digits, then the check
 * digits, and take the whole modulo 97. Building uses "00" for the check digits and derives the
 * real ones; checking expects remainder 1. A country must be stored through SetLand or SetIBAN
 * first.
 */
#include "system/core/iban/TIBAN.h"

#include "system/core/runtime/SYS_Error.h"

namespace {

// A character's position is its value: digits 0 to 9, letters 10 to 35.
const QString sAlnum = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");

struct TLandRow {
  const char* sLand;
  quint16 nLength;
  quint16 nBlzLength;
};

// The IBAN length and bank-code length per country; the bank code starts at 5 and
// the account part follows it to the end. Searched in this order.
constexpr TLandRow aLands[] = {
    {"AT", 20, 5}, {"BE", 16, 3}, {"CH", 21, 5}, {"DE", 22, 8}, {"DK", 18, 4}, {"FR", 27, 5},
    {"LI", 21, 5}, {"LU", 20, 3}, {"NL", 18, 4}, {"CZ", 24, 4}, {"SK", 24, 4}, {"PL", 28, 7},
};

} // namespace

QString TIBAN::Land() const {
  if (!sLand.isEmpty())
    return sLand;
  if (sIBAN.isEmpty())
    throw EKolmar(QStringLiteral("Nie je nastavený kód štátu alebo IBAN číslo !"));
  return GetLandFromIBAN();
}

void TIBAN::SetLand(const QString& sValue) {
  // Cut before trimming, so " SK" becomes "S" and is refused.
  const QString s = sValue.left(2).toUpper().trimmed();
  if (s.size() < 2)
    throw EKolmar(QStringLiteral("Nesprávny kód štátu: %1").arg(sValue));
  sLand = s;
}

QString TIBAN::IBAN() {
  const TLandFormat f = GetLandFormat();
  const QString sKonto = Konto.rightJustified(f.nKontoLength, u'0'); // a longer one stays whole
  // The remainder is 0 to 96, so n is 2 to 98; remainder 93 gives 5, written "05".
  const int n = 98 - Modulo97PruefZiffer(BLZ + sKonto + LandToDigits(sLand) + QStringLiteral("00"));
  sIBAN = sLand + QStringLiteral("%1").arg(n, 2, 10, QChar(u'0')) + BLZ + sKonto;
  return sIBAN;
}

void TIBAN::SetIBAN(const QString& sValue) {
  sIBAN = sValue;
  SetLand(sValue.left(2));
}

bool TIBAN::Valid() const {
  const qsizetype nLength = sIBAN.size();
  const TLandFormat f = GetLandFormat();
  // The exact length comes first, so the slices below cover the whole text.
  if (nLength != f.nLength)
    return false;
  // The country digits come from the text as typed: "sk" finds its layout through the upper-cased
  // stored code, but LandToDigits then raises EKolmar instead of giving false.
  const QString s = sIBAN.mid(f.nBlzStart - 1, f.nBlzLength) + sIBAN.mid(f.nKontoStart - 1, f.nKontoLength) +
                    LandToDigits(GetLandFromIBAN()) + sIBAN.mid(2, 2);
  return Modulo97PruefZiffer(s) == 1;
}

// By the stored country code alone: a fresh object has none, whatever its IBAN text.
TIBAN::TLandFormat TIBAN::GetLandFormat() const {
  for (const TLandRow& r : aLands)
    if (sLand == QLatin1String(r.sLand)) {
      // For SK the account starts at 5 + 4 = 9 and has 24 - 4 - 4 = 16 characters.
      const quint16 nKontoStart = 5 + r.nBlzLength;
      return {r.nLength, 5, r.nBlzLength, nKontoStart, quint16(r.nLength - 4 - r.nBlzLength)};
    }
  throw EKolmar(QStringLiteral("Štát (%1) zatiaľ nie je podporovaný !").arg(sLand));
}

QString TIBAN::LandToDigits(const QString& s) {
  QString sDigits;
  for (const QChar c : s) {
    if (c < u'A' || c > u'Z')
      throw EKolmar(QStringLiteral("Nesprávny kód štátu: %1").arg(s));
    // "SK" becomes "2820".
    sDigits += QString::number(c.unicode() - u'A' + 10);
  }
  return sDigits;
}

int TIBAN::Modulo97PruefZiffer(const QString& s) {
  int r = 0;
  for (const QChar c : s) {
    const qsizetype v = sAlnum.indexOf(c);
    if (v < 0)
      throw EKolmar(QStringLiteral("Modulo97PruefZiffer(%1): invalid data").arg(s));
    // A letter stands for two decimal digits, so the remainder shifts by 100. Reducing at each
    // step keeps it small: "1A" gives 1, then 110 % 97 = 13.
    r = int((v <= 9 ? 10 * r + v : 100 * r + v) % 97);
  }
  return r;
}
