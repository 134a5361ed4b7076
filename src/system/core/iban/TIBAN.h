#pragma once
#include <QString>

// An IBAN of one of the twelve countries whose layout the system knows: built from
// country, bank code and account part, or checked as typed (ISO 13616 layout, ISO 7064
// MOD 97-10). Every problem raises EKolmar with its Slovak text; it shows nothing.
class TIBAN {
public:
  // Account part (for SK the 16-digit normal form) and bank code, used as given.
  QString Konto;
  QString BLZ;

  // The stored country code; without one the first two characters of the IBAN text.
  QString Land() const;
  // The first two characters of the value, upper case, blanks trimmed.
  void SetLand(const QString& sValue);
  // Built from Land, BLZ and Konto; the built text replaces the stored one.
  QString IBAN();
  // Stored exactly as typed (blanks and case kept); its first two characters set Land.
  void SetIBAN(const QString& sValue);
  // The stored IBAN text has its country's length and a correct check.
  bool Valid() const;

private:
  struct TLandFormat {
    quint16 nLength;
    quint16 nBlzStart;
    quint16 nBlzLength;
    quint16 nKontoStart;
    quint16 nKontoLength;
  };
  TLandFormat GetLandFormat() const;
  QString GetLandFromIBAN() const { return sIBAN.left(2); }
  static QString LandToDigits(const QString& s);
  static int Modulo97PruefZiffer(const QString& s);

  QString sLand;
  QString sIBAN;
};
