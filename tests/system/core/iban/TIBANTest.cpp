#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/iban/TIBAN.h"

#include <gtest/gtest.h>
#include <functional>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The Slovak text that f raises, or "" when it raises nothing.
QString Raised(const std::function<void()>& f) {
  try {
    f();
  } catch (const EKolmar& e) {
    return e.Text();
  }
  return {};
}

// The twelve countries with a known layout: bank code and account part as a user
// keeps them (the account unpadded where the country pads it), the IBAN built of
// them, and the published sample IBAN of the country.
struct TCountry {
  const char* sLand;
  const char* sBLZ;
  const char* sKonto;
  const char* sIBAN;
} const aCountries[] = {
    {"at", "19043", "234573201", "AT611904300234573201"},
    {"BE", "539", "007547034", "BE68539007547034"},
    {"CH", "00762", "11623852957", "CH9300762011623852957"},
    {"DE", "37040044", "532013000", "DE89370400440532013000"},
    {"DK", "0040", "440116243", "DK5000400440116243"},
    {"FR", "20041", "010050500013M02606", "FR1420041010050500013M02606"},
    {"LI", "08810", "0002324013AA", "LI21088100002324013AA"},
    {"LU", "001", "9400644750000", "LU280019400644750000"},
    {"NL", "ABNA", "417164300", "NL91ABNA0417164300"},
    {"CZ", "0800", "0000192000145399", "CZ6508000000192000145399"},
    {"SK", "1200", "0000198742637541", "SK3112000000198742637541"},
    {"PL", "1090101", "40000071219812874", "PL61109010140000071219812874"},
};

} // namespace

// Each country's IBAN is built from its parts and checked over its whole length;
// another check pair, one character more or less, or another account character fails.
TEST(TIBAN, TwelveCountriesBuildAndCheck) {
  for (const TCountry& c : aCountries) {
    const QString sIBAN = S(c.sIBAN);
    TIBAN built;
    built.SetLand(S(c.sLand));
    built.BLZ = S(c.sBLZ);
    built.Konto = S(c.sKonto);
    EXPECT_EQ(built.IBAN(), sIBAN) << c.sLand;
    EXPECT_TRUE(built.Valid()) << c.sLand;

    TIBAN typed;
    typed.SetIBAN(sIBAN);
    EXPECT_EQ(typed.Land(), sIBAN.left(2));
    EXPECT_TRUE(typed.Valid()) << c.sIBAN;

    QString sOtherCheck = sIBAN;
    sOtherCheck[3] = sIBAN[3] == u'9' ? u'0' : QChar(sIBAN[3].unicode() + 1);
    QString sLastChanged = sIBAN;
    sLastChanged.back() = sIBAN.back() == u'9' ? u'0' : QChar(u'9');
    for (const QString& sBad : {sOtherCheck, sLastChanged, sIBAN + u'0', sIBAN.chopped(1)}) {
      TIBAN bad;
      bad.SetIBAN(sBad);
      EXPECT_FALSE(bad.Valid()) << sBad.toStdString();
    }
  }
}

TEST(TIBAN, CheckDigitsBelowTenKeepTheirZero) {
  TIBAN t;
  t.SetLand(S("SK"));
  t.BLZ = S("0200");
  t.Konto = S("0000000000000015");
  EXPECT_EQ(t.IBAN(), S("SK0702000000000000000015"));
  EXPECT_TRUE(t.Valid());
}

// The bank code is used as given: a short one gives an IBAN that is too short.
TEST(TIBAN, BankCodeIsNeitherPaddedNorChecked) {
  TIBAN t;
  t.SetLand(S("SK"));
  t.BLZ = S("120");
  t.Konto = S("198742637541");
  const QString s = t.IBAN();
  EXPECT_EQ(s.size(), 23);
  EXPECT_TRUE(s.endsWith(S("1200000198742637541"))) << s.toStdString();
  EXPECT_FALSE(t.Valid());
}

TEST(TIBAN, RaisedTexts) {
  const auto Built = [](const char* sLand, const char* sBLZ) -> std::function<void()> {
    return [=] {
      TIBAN t;
      t.SetLand(S(sLand));
      t.BLZ = S(sBLZ);
      t.IBAN();
    };
  };
  const auto Checked = [](const char* sIBAN) -> std::function<void()> {
    return [=] {
      TIBAN t;
      t.SetIBAN(S(sIBAN));
      t.Valid();
    };
  };
  struct {
    std::function<void()> f;
    const char* sText;
  } cases[] = {
      {[] { TIBAN().IBAN(); }, "Štát () zatiaľ nie je podporovaný !"},
      {[] { TIBAN().Land(); }, "Nie je nastavený kód štátu alebo IBAN číslo !"},
      {[] { TIBAN().SetLand(S(" sk")); }, "Nesprávny kód štátu:  sk"},
      {[] { TIBAN().SetLand(S("S")); }, "Nesprávny kód štátu: S"},
      {[] { TIBAN().SetIBAN(QString()); }, "Nesprávny kód štátu: "},
      {Built("hu", "1177"), "Štát (HU) zatiaľ nie je podporovaný !"},
      {Checked("HU42117730161111101800000000"), "Štát (HU) zatiaľ nie je podporovaný !"},
      // The country code of the text itself goes into the check: lower case is refused.
      {Checked("sk3112000000198742637541"), "Nesprávny kód štátu: sk"},
      {Checked("SK311200000019874263754 "), "Modulo97PruefZiffer(1200000019874263754 282031): invalid data"},
      {Checked("FR1420041010050500013m02606"), "Modulo97PruefZiffer(20041010050500013m02606152714): invalid data"},
      {Built("SK", "12a0"), "Modulo97PruefZiffer(12a00000000000000000282000): invalid data"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Raised(c.f), S(c.sText));
}

// Writing the IBAN keeps the text as typed; reading it builds it anew from the parts.
TEST(TIBAN, IbanTextAsTypedUntilBuilt) {
  TIBAN t;
  t.SetIBAN(S("sk31 1200"));
  EXPECT_EQ(t.Land(), S("SK"));
  t.BLZ = S("1200");
  t.Konto = S("0000198742637541");
  EXPECT_EQ(t.IBAN(), S("SK3112000000198742637541"));
  EXPECT_TRUE(t.Valid());
}
