#include "reports/tax/REP_MZDPrehladZrazFdf.h"

#include "system/core/files/SYS_FdfSubor.h"
#include "system/core/text/SYS_Kodovanie.h"

#include <QHash>
#include <functional>
#include <gtest/gtest.h>

// The values of the quarterly statement's FDF files as the official forms take
// them: amounts split into euros and cents, signed rows with their sign field, the
// quarter's dates, the request boxes and months, the request's subject.

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The field values of a file by name, as the file writes them (escapes kept).
QHash<QString, QString> Polia(const QByteArray& a) {
  QHash<QString, QString> h;
  const QString s = ZKodovania(a, "CP1250").value_or(QString());
  for (const QString& sRiadok : s.split(S("\r\n"))) {
    const qsizetype i = sRiadok.indexOf(S("<< /V (")), j = sRiadok.lastIndexOf(S(")/T ("));
    if (i >= 0 && j > i && sRiadok.endsWith(S(")>>")))
      h.insert(sRiadok.mid(j + 5, sRiadok.size() - j - 8), sRiadok.mid(i + 7, j - i - 7));
  }
  return h;
}

QString Hodnoty(const QHash<QString, QString>& h, const QStringList& aPolia) {
  QStringList a;
  for (const QString& s : aPolia)
    a << (h.contains(s) ? h.value(s) : S("(none)"));
  return a.join(u'|');
}

TREP_MZDPrehladZrazXml::TUdaje Udaje() {
  TREP_MZDPrehladZrazXml::TUdaje u;
  u.sRok = S("2011");
  u.nStvrtrok = 1;
  u.dVyhotovenie = QDate(2012, 2, 14);
  return u;
}

} // namespace

// One quarter's figures, each case setting one value and reading the fields it gives.
TEST(TREP_MZDPrehladZrazFdf, ValuesOfTheStatement) {
  using TUdaje = TREP_MZDPrehladZrazXml::TUdaje;
  struct TCase {
    const char* sNazov;
    std::function<void(TUdaje&)> fNastav;
    QStringList aPolia;
    const char* sHodnoty;
  } const aCases[] = {
      {"807.05 in row 1 of block 1", [](TUdaje& u) { u.aSumy[0][0] = Currency(S("807.05")); },
       {S("1_r1"), S("1_r1d")}, "807|05"},
      {"5 euros in row 1 of block 2", [](TUdaje& u) { u.aSumy[1][0] = Currency(5); }, {S("2_r1"), S("2_r1d")}, "5|00"},
      {"-15.20 in row 2", [](TUdaje& u) { u.aSumy[0][1] = Currency(S("-15.20")); },
       {S("1_r2z"), S("1_r2"), S("1_r2d")}, "-|15|20"},
      {"15.20 in row 6 of block 3", [](TUdaje& u) { u.aSumy[2][5] = Currency(S("15.20")); },
       {S("3_r6z"), S("3_r6"), S("3_r6d")}, "+|15|20"},
      {"-15.20 in row 4", [](TUdaje& u) { u.aSumy[0][3] = Currency(S("-15.20")); },
       {S("1_r4"), S("1_r4d")}, "-15|20"},
      {"zero", [](TUdaje&) {}, {S("1_r1"), S("1_r1d"), S("1_r5z"), S("1_r5"), S("1_r5d")}, "||||"},
      {"date 5 March 2011 in row 9 of block 3", [](TUdaje& u) { u.aDatumy[2][8] = QDate(2011, 3, 5); },
       {S("3_r9_den"), S("3_r9_mes"), S("3_r9_rok")}, "05|03|2011"},
      {"no date in row 13", [](TUdaje&) {}, {S("1_r13_den"), S("1_r13_mes"), S("1_r13_rok")}, "||"},
      {"rows D and H in block 3 only",
       [](TUdaje& u) {
         for (auto& a : u.aSumy)
           a[16] = a[20] = Currency(9);
       },
       {S("1_rD"), S("2_rH"), S("3_rD"), S("3_rDd"), S("3_rH"), S("3_rHd")}, "(none)|(none)|9|00|9|00"},
      {"fourth quarter, corrective",
       [](TUdaje& u) {
         u.nStvrtrok = 4;
         u.bOpravny = true;
       },
       {S("stvrtrok"), S("1_mesiac"), S("2_mesiac"), S("3_mesiac"), S("odp"), S("rdp")}, "4|10|11|12|x|"},
      {"year and declaration date", [](TUdaje&) {},
       {S("rok"), S("Vyhlasenie_den"), S("Vyhlasenie_mes"), S("Vyhlasenie_rok")}, "11|14|02|12"},
      {"bonus request sum 70.00", [](TUdaje& u) { u.bonus.nSuma = Currency(70); }, {S("IV_suma"), S("IV_sumad")},
       "70|00"},
      {"bonus request sum 0", [](TUdaje&) {}, {S("IV_suma"), S("IV_sumad")}, "|"},
      {"premium request sum -12.50", [](TUdaje& u) { u.premia.nSuma = Currency(S("-12.5")); },
       {S("V_suma"), S("V_sumad")}, "-12|50"},
      {"bonus flags of February and May",
       [](TUdaje& u) { u.aBonus[1] = u.aBonus[4] = true; },
       {S("IV_1-12"), S("IV_1"), S("IV_2"), S("IV_5"), S("IV_12")}, "||x|x|"},
      {"all twelve bonus flags", [](TUdaje& u) { u.aBonus.fill(true); },
       {S("IV_1-12"), S("IV_1"), S("IV_2"), S("IV_12")}, "x|||"},
      {"premium requested in 2011",
       [](TUdaje& u) { u.premia = {true, false, true, S("0012 34/5"), S("0900"), Currency()}; },
       {S("V_poukazanie"), S("V_postou"), S("V_ucet"), S("V_rok"), S("V_cislo_uctu"), S("V_kod_banky")},
       "x||x|10|0012 34/5|0900"},
      {"premium not requested, account kept",
       [](TUdaje& u) { u.premia.sUcet = S("19-123456"); }, {S("V_poukazanie"), S("V_rok"), S("V_cislo_uctu")},
       "||19-123456"},
      {"phone split, fax without area code",
       [](TUdaje& u) {
         u.sTelefon = S("02/123456789");
         u.sFax = S("0905 111 222");
       },
       {S("tel_predvolba"), S("tel_cislo"), S("Vyhlasenie_tel_cislo"), S("fax_predvolba"), S("fax_cislo")},
       "02|12345678|12345678||0905 111"},
      {"texts upper-cased and escaped, the tax number as stored",
       [](TUdaje& u) {
         u.sUrad = S("daňový úrad (Žilina)");
         u.sDic = S("sk 2020");
       },
       {S("danovy_urad"), S("DIC")}, "DA\\252OV\\335 \\332RAD \\(\\231ILINA\\)|sk 2020"},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    TUdaje u = Udaje();
    c.fNastav(u);
    const QByteArray a = TREP_MZDPrehladZrazFdf::Prehlad(u, S("/opt/kolmarx/PDF/prehlad1.pdf"));
    EXPECT_EQ(Hodnoty(Polia(a), c.aPolia), S(c.sHodnoty));
    // Whatever the values, the file keeps its shape.
    EXPECT_EQ(a.count("\r\n"), 258);
    EXPECT_TRUE(a.endsWith("     /ID [ <97fb02b45ad58b6aa2b6872c3aa1944c><577ce51eb21715563bca41206860847f>]\r\n"
                           "    >>\r\n  >>\r\nendobj\r\ntrailer\r\n<< /Root 1 0 R >>\r\n%%EOF\r\n"));
  }
}

// The request's subject and sums: a person's name with and without a title, a
// business name over the person's; zero sums as "0,00".
TEST(TREP_MZDPrehladZrazFdf, SubjectAndSumsOfTheRequest) {
  struct TCase {
    const char *sObchodne, *sTitul, *sSubjekt;
  } const aCases[] = {{"", "Ing.", "KR\\301\\245 PETER, ING."},
                      {"", "", "KR\\301\\245 PETER"},
                      {"Ryba (Čadca) s.r.o.", "Ing.", "RYBA \\(\\225ADCA\\) S.R.O."}};
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sSubjekt);
    TREP_MZDPrehladZrazXml::TUdaje u = Udaje();
    u.sPriezvisko = S("Kráľ");
    u.sMeno = S("Peter");
    u.sTitul = S(c.sTitul);
    u.sObchodne = S(c.sObchodne);
    const QByteArray a = TREP_MZDPrehladZrazFdf::Ziadost(u, S("/opt/kolmarx/PDF/prehlad2.pdf"));
    EXPECT_EQ(Hodnoty(Polia(a), {S("Subjekt"), S("Ulica"), S("Datum"), S("SumaBonus"), S("SumaPremia"), S("Riadny")}),
              S(c.sSubjekt) + S("| |14.02.2012|0,00|0,00|x"));
    EXPECT_EQ(a.count("\r\n"), 31);
    EXPECT_TRUE(a.contains("     /F (/opt/kolmarx/PDF/prehlad2.pdf)\r\n"));
  }
}

// What the user typed and the firm's tax number go to the form as they stand, an
// unpaired parenthesis and a backslash before digits (an octal escape if left bare)
// included: read back as the viewer reads them, each value is
// whole and the fields after it keep theirs.
TEST(TREP_MZDPrehladZrazFdf, TypedValuesWithAParenthesisStayWhole) {
  TREP_MZDPrehladZrazXml::TUdaje u = Udaje();
  u.sDic = S("20\\20(65");
  u.bonus = {true, false, true, S("19-123456) SK"), S("(0900"), Currency()};
  QHash<QString, QString> h;
  for (const auto& [sPole, sHodnota] :
       TSYS_FdfSubor::Polia(TREP_MZDPrehladZrazFdf::Prehlad(u, S("/opt/kolmarx/PDF/prehlad1.pdf"))))
    h.insert(sPole, sHodnota);
  EXPECT_EQ(Hodnoty(h, {S("DIC"), S("danovy_urad"), S("IV_cislo_uctu"), S("IV_kod_banky"), S("V_poukazanie")}),
            S("20\\20(65||19-123456) SK|(0900|"));
  EXPECT_EQ(h.value(S("print")), S("Tlačivo vytlačené z KOLMAR.VEXO"));
  h.clear();
  for (const auto& [sPole, sHodnota] :
       TSYS_FdfSubor::Polia(TREP_MZDPrehladZrazFdf::Ziadost(u, S("/opt/kolmarx/PDF/prehlad2.pdf"))))
    h.insert(sPole, sHodnota);
  EXPECT_EQ(Hodnoty(h, {S("DIC"), S("Ulica"), S("Stat")}), S("20\\20(65| |SK"));
}
