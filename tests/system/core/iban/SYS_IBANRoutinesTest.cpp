#include "support/QStringPrint.h"
#include "support/ScriptedPrompter.h"
#include "system/core/iban/SYS_IBANRoutines.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

QString UcetWarning(const QString& s) {
  return S("Chybné číslo účtu: ") + s +
         S("\r\rČíslo účtu môže obsahovať jedine číslice a jednu pomlčku, ktorá oddeľuje predčíslie od čísla "
           "komitenta.\rČíslo účtu musí dávať tiež správny kontrolný súčet. \r\rPozn.: platí len pre účty "
           "slovenských bánk.");
}

QString SkMaskWarning(const QString& s) {
  return S("Chybné IBAN číslo účtu: ") + s +
         S("\r\rČíslo IBAN účtu musí byť vytvorené podľa masky SKppbbbbsssssskkkkkkkkkk, kde \r\rpp: kontrolné "
           "číslo\rbbbb: číslo banky\rssssss: predčíslie účtu\rkkkkkkkkkk: číslo účtu\r\rČíslo účtu musí dávať "
           "tiež správny kontrolný súčet. \r\rPozn.: platí len pre účty slovenských bánk.");
}

QString LandMaskWarning(const QString& s, const char* sLand) {
  return S("Chybné IBAN číslo účtu: ") + s + S("\r\rČíslo IBAN účtu musí byť vytvorené podľa masky pre štát ") +
         S(sLand) + S(" !");
}

} // namespace

// Weights from the right 1, 2, 4, 8, 5, 10, 9, 7, 3, 6 and again from 1.
TEST(SYS_IBANRoutines, Modulo11) {
  struct {
    const char* s;
    bool bOK;
  } cases[] = {
      {"", true},           {"0", true},           {"19", true},          {"11", false},
      {"8742637541", true}, {"1234567890", false}, {"1000000005", true},  {"1000000006", false},
      {"000019", true},     {"20000000009", true}, {"10000000009", false}, {"87426375a1", false},
      {"-19", false},       {"１９", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(KontrolaModulo11(S(c.s)), c.bOK) << c.s;
}

// Each layout rule in turn, then both checksums; the warning names the trimmed text.
TEST(SYS_IBANRoutines, AccountNumberRules) {
  struct {
    const char* s;
    bool bOK;
  } cases[] = {
      {"", true},
      {"19-8742637541", true},
      {"8742637541", true},
      {"  000019-8742637541 ", true},
      {"1234567890", false},         // checksum of the number
      {"18-8742637541", false},      // checksum of the prefix
      {"-123", false},               // dash first
      {"123-", false},               // dash last
      {"1234567-12", false},         // a prefix of 7 digits
      {"12 34", false},              // a blank inside
      {"1-2-3", false},              // a second dash
      {"123456-12345678901", false}, // 18 characters
      {"19-12345678901", false},     // 11 digits after the dash
      {"87426375410", false},        // 11 digits without a dash
      {"19/8742637541", false},
  };
  for (const auto& c : cases) {
    TScriptedPrompter prompter;
    EXPECT_EQ(KontrolaCislaUctu(S(c.s)), c.bOK) << c.s;
    if (c.bOK) {
      EXPECT_TRUE(prompter.aMessages.isEmpty()) << c.s;
    } else {
      ASSERT_EQ(prompter.aMessages.size(), 1) << c.s;
      EXPECT_EQ(prompter.aMessages[0].kind, TMsgKind::Warning);
      EXPECT_EQ(prompter.aMessages[0].sText, UcetWarning(S(c.s).trimmed()));
    }
  }
}

TEST(SYS_IBANRoutines, NormalFormAndSlovakIban) {
  struct {
    QString sGot;
    const char* sExpected;
  } cases[] = {
      {NormalizujCisloUctu(S("19-8742637541")), "0000198742637541"},
      {NormalizujCisloUctu(S("8742637541")), "0000008742637541"},
      {NormalizujCisloUctu(S(" 2637541 ")), "0000000002637541"},
      {NormalizujCisloUctu(S("-12")), "0000000000000012"},
      {NormalizujCisloUctu(S("19-874263754123")), "0000198742637541"}, // at most 10 digits after the dash
      {GetIBANUctu(S("19-8742637541"), S("1200")), "SK3112000000198742637541"},
      {GetIBANUctu(S("19"), S("0900")), "SK5309000000000000000019"},
      {GetIBANUctu(S("2637541"), S("0900")), ""}, // the number fails its own check
      {GetIBANUctu(S("19-8742637541"), S("12a0")), ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.sGot, S(c.sExpected));
}

// What is valid passes silently; an invalid IBAN of a country with a known layout
// draws the warning of its country, any other IBAN passes unchecked.
TEST(SYS_IBANRoutines, IbanCheckAndItsWarnings) {
  enum TWarning { None, SkMask, LandMask };
  struct {
    const char* s;
    bool bOK;
    TWarning warning;
  } cases[] = {
      {"", true, None},
      {"   ", true, None},
      {"SK3112000000198742637541", true, None},
      {"FR1420041010050500013M02606", true, None},
      {"PL61109010140000071219812874", true, None},
      {"sk3112000000198742637541", true, None},
      {"HU42117730161111101800000000", true, None},
      {"HU00", true, None},
      {"SK31 1200 0000 1987 4263 7541", false, SkMask},
      {"SK3212000000198742637541", false, SkMask},
      {"SK31120000001987426375", false, SkMask},
      {"DE89370400440532013001", false, LandMask},
      {"FR1420041010050500013M02607", false, LandMask},
      {"FR1420041010050500013m02606", false, LandMask},
      {"CZ65 0800 0000 1920 0014 5399", false, LandMask},
  };
  for (const auto& c : cases) {
    TScriptedPrompter prompter;
    const QString s = S(c.s);
    EXPECT_EQ(KontrolaIBAN(s), c.bOK) << c.s;
    if (c.warning == None) {
      EXPECT_TRUE(prompter.aMessages.isEmpty()) << c.s;
      continue;
    }
    ASSERT_EQ(prompter.aMessages.size(), 1) << c.s;
    EXPECT_EQ(prompter.aMessages[0].kind, TMsgKind::Warning);
    EXPECT_EQ(prompter.aMessages[0].sText,
              c.warning == SkMask ? SkMaskWarning(s) : LandMaskWarning(s, s.left(2).toLatin1().constData()));
  }
}

// Slovak IBANs as an independent ISO 13616 mod-97 and mod-11 calculation judged
// them: the ISO check digits of all are right, the national ones only of the
// first twenty. A wrong national part, or a letter in it, is no Slovak account.
TEST(SYS_IBANRoutines, SlovakNationalCheckDigits) {
  const char* aPlatne[] = {
      "SK8807204594790016425767", "SK9830000000510000289430", "SK7252000000786708673339", "SK4252000000940083978652",
      "SK6111110000005153771490", "SK7483600000008018277928", "SK8252000000000070977263", "SK2575000000515949914047",
      "SK7365006015355881443671", "SK7252000787646468949809", "SK8552000000000000842523", "SK7611110000000000312928",
      "SK9183300000510000377166", "SK0602000000780023629485", "SK8783600000000000506693", "SK4683309309290029924725",
      "SK9452003712310000281113", "SK6152000000000028461474", "SK3007200000000061354005", "SK0452000000009891473231",
  };
  const char* aChybne[] = {
      "SK0211007112327096301234", "SK6875000000006918667576", "SK2202002160630987289779",
      "SK4830000000002169479579", "SK9583608197015060292255", // the prefix fails, the number passes
      "SK77110000001987426375A1",                             // a letter in the number
  };
  for (const char* s : aPlatne) {
    TScriptedPrompter prompter;
    EXPECT_TRUE(KontrolaIBAN(S(s))) << s;
    EXPECT_TRUE(prompter.aMessages.isEmpty()) << s;
    // Built back from its account number and bank code, it is the same IBAN.
    const QString sIban = S(s);
    const QString sUcet = sIban.mid(8, 6) + u'-' + sIban.mid(14);
    EXPECT_EQ(GetIBANUctu(sUcet, sIban.mid(4, 4)), sIban) << s;
  }
  for (const char* s : aChybne) {
    TScriptedPrompter prompter;
    EXPECT_FALSE(KontrolaIBAN(S(s))) << s;
    ASSERT_EQ(prompter.aMessages.size(), 1) << s;
    EXPECT_EQ(prompter.aMessages[0].sText, SkMaskWarning(S(s))) << s;
    const QString sIban = S(s);
    const QString sUcet = sIban.mid(8, 6) + u'-' + sIban.mid(14);
    EXPECT_EQ(GetIBANUctu(sUcet, sIban.mid(4, 4)), QString()) << s;
    EXPECT_EQ(prompter.aMessages.size(), 1) << "GetIBANUctu adds no message: " << s;
  }
  EXPECT_EQ(GetIBANUctu(S("19-87426375A1"), S("1100")), QString());
  EXPECT_EQ(GetIBANUctu(S(""), S("1100")), QString());
  EXPECT_EQ(GetIBANUctu(S("  19-8742637541 "), S("1200")), S("SK3112000000198742637541"));
}
