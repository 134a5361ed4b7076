#include "ZdravKlient.h"
#include "reports/health/REP_DavkaZP.h"
#include "support/QStringPrint.h"
#include "support/SuborTestu.h"
#include "system/core/runtime/SYS_Error.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

// The account text split at its first "-": the prefix left-filled to six digits, the
// number cut after ten characters; without "-" the prefix 000000.
TEST(REP_DavkaZP, AccountSplit) {
  const struct {
    const char *sUcet, *sPredcislie, *sCislo;
  } aPripady[] = {{"7-123", "000007", "123"},
                  {"12-345", "000012", "345"},
                  {" 345 ", "000000", "345"},
                  {"19-12345678901234", "000019", "1234567890"},
                  {"1-2-3", "000001", "2-3"},
                  {"", "000000", ""}};
  for (const auto& p : aPripady) {
    const auto u = TREP_DavkaZP::RozdelUcet(S(p.sUcet));
    EXPECT_EQ(u.sPredcislie, S(p.sPredcislie)) << p.sUcet;
    EXPECT_EQ(u.sCislo, S(p.sCislo)) << p.sUcet;
  }
}

// A value loses "|" and control characters; a letter outside ISO-8859-2 loses its
// marks, one without a plain letter becomes "?"; Slovak letters stay.
TEST(REP_DavkaZP, ValuesCleaned) {
  const struct {
    const char *sHodnota, *sVysledok;
  } aPripady[] = {{"Muñoz", "Munoz"},       {"Hlavná | 5", "Hlavná  5"}, {"a\tb\r\nc", "abc"},
                  {"Ødegård", "?degard"},   {"Ľubovňa ôä", "Ľubovňa ôä"}, {"Łódź Őr", "Łódź Őr"},
                  {"", ""}};
  for (const auto& p : aPripady)
    EXPECT_EQ(TREP_DavkaZP::Vycisti(S(p.sHodnota)), S(p.sVysledok)) << p.sHodnota;
}

// The file below ZP/<database>/<code>: made level by level, ISO-8859-2, CR LF after
// every line, "|" between fields; a changed value warned of with the record and
// the field; the closing warning names the file; a second export replaces it.
TEST(REP_DavkaZP, WritesTheBatchAndWarnsOfChangedValues) {
  TZdravKlient k(2026, 11);
  TREP_DavkaZP d;
  d.Hlavicka(S("N"), S("580"), S(" 36123456"), S("2512345678 "), S("2500"), QDate(2026, 12, 20), 1, true);
  d.Zaznam(S("Zamestnanec 0012 Muñoz Ján"), {{S("priezvisko"), S("Muñoz")}, {S("ulica"), S("Hlavná | 5")}});
  const QString sCesta = d.Zapis(S("25"), S("N5802026.001"));
  EXPECT_EQ(sCesta, k.home.File(S("ZP/vzor/25/N5802026.001")));
  EXPECT_EQ(CitajSubor(sCesta), QByteArray("N|580|36123456|2512345678|2500|20261220|1|1|1|1|\r\nMunoz|Hlavn\xe1  5\r\n"));
  const QStringList a = k.s.MessageTexts();
  ASSERT_EQ(a.size(), 2);
  EXPECT_TRUE(a[0].contains(S("Zamestnanec 0012 Muñoz Ján, údaj priezvisko: \"Munoz\""))) << a[0].toStdString();
  EXPECT_TRUE(a[0].contains(S("Zamestnanec 0012 Muñoz Ján, údaj ulica: \"Hlavná  5\""))) << a[0].toStdString();
  EXPECT_EQ(a[1], S("Bol vytvorený súbor \r\r") + sCesta + S("\r\r( treba ho poslať do zdravotnej poisťovne )"));
  TREP_DavkaZP d2;
  d2.Zaznam(S("Zamestnávateľ"), {{S("názov"), S("Beta")}});
  d2.Zapis(S("25"), S("N5802026.001"));
  EXPECT_EQ(CitajSubor(sCesta), QByteArray("Beta\r\n"));
  EXPECT_EQ(k.s.MessageTexts().size(), 3);
}

// A ZP that is no folder: the write fails naming the file, and no file is made; a
// code that would name another folder is refused.
TEST(REP_DavkaZP, UnwritableFolderAndPathCode) {
  TZdravKlient k(2026, 11);
  ZapisSubor(k.home.File(S("ZP")), "subor");
  TREP_DavkaZP d;
  d.Zaznam(S("Zamestnávateľ"), {{S("názov"), S("Alfa")}});
  try {
    d.Zapis(S("25"), S("N5142611.001"));
    ADD_FAILURE() << "written";
  } catch (const EKolmar& e) {
    EXPECT_TRUE(QString::fromUtf8(e.what()).contains(S("N5142611.001"))) << e.what();
  }
  EXPECT_FALSE(QFileInfo::exists(k.home.File(S("ZP/vzor/25/N5142611.001"))));
  QFile::remove(k.home.File(S("ZP")));
  for (const char* s : {"..", "2/", "\\5"})
    EXPECT_THROW(d.Zapis(S(s), S("N5142611.001")), EKolmar) << s;
  EXPECT_TRUE(QDir(k.home.File(S("ZP/vzor"))).isEmpty());
}

// The insurer of the combo's item: the row of the code its first two characters
// give; none for an unknown code.
TEST(REP_DavkaZP, InsurerOfTheComboItem) {
  TZdravKlient k(2026, 11);
  const TREP_ZPPoistovna p = TREP_DavkaZP::Poistovna(S("25 - Poisťovňa 25"));
  EXPECT_EQ(p.nCislo, k.nVszp);
  EXPECT_EQ(p.Identifikator(), S("2500"));
  EXPECT_EQ(p.sPlatitel, S("2512345678"));
  EXPECT_EQ(TREP_DavkaZP::Poistovna(S("23 - iná")).nCislo, 0);
}
