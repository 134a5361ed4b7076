#include "reports/tax/REP_MZDHlasenieDanUdaje.h"
#include "reports/tax/REP_MZDHlasenieDanXml.h"

#include "support/QStringPrint.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

using TXml = TREP_MZDHlasenieDanXml;

// Part IV employees "Zamestnanec 1" to n and part V settlements "Zuctovanie 1"
// to m, each with a birth number, an income of 1 000 in January and February,
// and a children list given for every one of them.
TREP_MZDHlasenieDanUdaje Udaje(int n, int m) {
  TREP_MZDHlasenieDanUdaje u;
  u.nRok = 2022;
  u.dZuctovania = QDate(2023, 3, 31);
  u.dVypracovania = QDate(2023, 4, 2);
  u.aRiadky[10] = Currency(150);
  u.aRiadky[99] = Currency(7);
  for (int i = 1; i <= n; ++i) {
    TREP_MZDHlasenieDanCast4 r;
    r.PRACOVNIK = i;
    r.RODNE_CISLO = S("800101%1").arg(i, 4, 10, QLatin1Char('0'));
    r.PRIEZVISKO = S("Zamestnanec %1").arg(i);
    r.R3A = Currency(1000);
    r.MESIACE = S("1-2");
    r.MES[0] = r.MES[1] = 1;
    u.aCast4 << r;
    u.aDeti[i] = QStringList{S("<detiZoznam>"), S("</detiZoznam>")};
  }
  for (int i = 1; i <= m; ++i) {
    TREP_MZDHlasenieDanCast5 r;
    r.PRACOVNIK = 100 + i;
    r.RODNE_CISLO = S("700101%1").arg(i, 4, 10, QLatin1Char('0'));
    r.PRIEZVISKO = S("Zuctovanie %1").arg(i);
    r.UHRN_90 = S("1");
    r.R3A = Currency(12000);
    u.aCast5 << r;
    u.aDeti[100 + i] = QStringList{S("<detiZoznam>"), S("</detiZoznam>")};
  }
  return u;
}

QString Xml(const TREP_MZDHlasenieDanUdaje& u, const TXml::TVerzia& v) { return TXml::Riadky(u, v).join(u'\n'); }

// The lines from the first holding sOd up to the next holding sDo, trimmed and
// joined by blanks.
QString Vyrez(const QString& sXml, const QString& sOd, const QString& sDo, qsizetype nOd = 0) {
  const qsizetype i = sXml.indexOf(sOd, nOd);
  return i < 0 ? QString() : sXml.mid(i, sXml.indexOf(sDo, i) - i).simplified();
}

} // namespace

// The pages of both older versions: as many as half the rows rounded up, none
// for an empty part (and its count 0), a page's missing column a filler column;
// the day of the settlement written also without part V; no row "1a.", no refund
// request even with row 10 filled; "</telo>" after the last page or part III.
TEST(REP_MZDHlasenieDanXml, OlderVersionsPages) {
  struct TCase {
    int n4, n5;
    int nStran4, nStran5;
    const char* sPoslednyKoniec; // what "  </telo>" follows
  } const aCases[] = {{2, 5, 1, 3, "    </cast5>"}, {0, 0, 0, 0, "    </cast3>"}, {1, 0, 1, 0, "    </cast4>"},
                      {0, 3, 0, 2, "    </cast5>"}};
  for (const TXml::TVerzia* v : {&TXml::v22, &TXml::v21})
    for (const TCase& c : aCases) {
      SCOPED_TRACE(S("%1 %2/%3").arg(S(v->sKod)).arg(c.n4).arg(c.n5).toStdString());
      const QString sXml = Xml(Udaje(c.n4, c.n5), *v);
      EXPECT_TRUE(sXml.contains(S("<pocetStranC4>%1</pocetStranC4>").arg(c.nStran4)));
      EXPECT_TRUE(sXml.contains(S("<pocetStranC5>%1</pocetStranC5>").arg(c.nStran5)));
      EXPECT_TRUE(sXml.contains(S("<pocetZamC4>%1</pocetZamC4>").arg(c.n4)));
      EXPECT_EQ(sXml.count(S("<cast4>")), c.nStran4);
      EXPECT_EQ(sXml.count(S("<cast5>")), c.nStran5);
      EXPECT_EQ(sXml.count(S("<celkovo>%1</celkovo>").arg(c.nStran4)), c.nStran4);
      EXPECT_EQ(sXml.count(S("<c5celkovo>%1</c5celkovo>").arg(c.nStran5)), c.nStran5);
      // Filled columns and filler columns: every page has two.
      EXPECT_EQ(sXml.count(S("<priezvisko>Zamestnanec")), c.n4);
      EXPECT_EQ(sXml.count(S("<stlpec1>")) + sXml.count(S("<stlpec2>")), 2 * c.nStran4);
      EXPECT_EQ(sXml.count(S("<c5priezvisko>Zuctovanie")), c.n5);
      EXPECT_EQ(sXml.count(S("<c5priezvisko></c5priezvisko>")), 2 * c.nStran5 - c.n5);
      EXPECT_TRUE(sXml.contains(S("<datumZuctovania>31.03.2023</datumZuctovania>")));
      EXPECT_TRUE(sXml.contains(S("<r01>")));
      for (const char* s : {"<r01a>", "ziadostVrateniePreplatku", "<c5doplnUdaj>", "<c5r7sumaDds"})
        EXPECT_EQ(sXml.contains(S(s)), s == std::string_view("<c5r7sumaDds") && v == &TXml::v22 && c.n5 > 0) << s;
      EXPECT_TRUE(sXml.endsWith(S("%1\n  </telo>\n</dokument>").arg(S(c.sPoslednyKoniec)))) << sXml.right(80).toStdString();
    }
  // 2023 beside them: an empty part has its page, the day only with part V.
  const QString s23 = Xml(Udaje(0, 0), TXml::v23);
  EXPECT_TRUE(s23.contains(S("<pocetStranC4>1</pocetStranC4>")));
  EXPECT_TRUE(s23.contains(S("<datumZuctovania></datumZuctovania>")));
  EXPECT_EQ(s23.count(S("<cast4>")), 1);
  EXPECT_TRUE(s23.contains(S("<r01a>7.00</r01a>")));
  EXPECT_TRUE(s23.contains(S("<ziadam>1</ziadam>")));
}

// The columns of 2022: row 3 of R3A in place of rows 3a and 3b; part V without the
// supplementary mark (a filled one never written) and without row 3c, its row 3b
// R3C; the children lists after the filled columns; the birth number only of an
// employee without a TIN.
TEST(REP_MZDHlasenieDanXml, Columns2022) {
  TREP_MZDHlasenieDanUdaje u = Udaje(1, 1);
  u.aCast4[0].TIN = S("CZ123");
  u.aCast4[0].R3B = Currency(5);
  u.aCast5[0].R3B = Currency(11);
  u.aCast5[0].R3C = Currency(22);
  const QString sXml = Xml(u, TXml::v22);
  EXPECT_EQ(Vyrez(sXml, S("<stlpec1>"), S("<r4>")),
            S("<stlpec1> <rodneCislo></rodneCislo> <ic>CZ123</ic> <priezvisko>Zamestnanec 1</priezvisko> "
              "<meno></meno> <ulica></ulica> <cislo></cislo> <psc></psc> <obec></obec> <stat></stat> "
              "<kodStatu></kodStatu> <r3>1000.00</r3>"));
  EXPECT_EQ(Vyrez(sXml, S("<r7deti>"), S("</stlpec1>")),
            S("<r7deti></r7deti> <r8ano>0</r8ano> <detiZoznam> </detiZoznam>"));
  EXPECT_EQ(Vyrez(sXml, S("<stlpec2>"), S("</stlpec2>")),
            S("<stlpec2> <rodneCislo></rodneCislo> <ic></ic> <priezvisko></priezvisko> <meno></meno> <ulica></ulica> "
              "<cislo></cislo> <psc></psc> <obec></obec> <stat></stat> <kodStatu></kodStatu> <r3></r3> <r4> "
              "<box00>0</box00> <box01>0</box01> <box02>0</box02> <box03>0</box03> <box04>0</box04> "
              "<box05>0</box05> <box06>0</box06> <box07>0</box07> <box08>0</box08> <box09>0</box09> "
              "<box10>0</box10> <box11>0</box11> <box12>0</box12> </r4> <r5a></r5a> <r5b></r5b> <r6></r6> "
              "<r7suma></r7suma> <r7deti></r7deti> <r8ano>0</r8ano>"));
  EXPECT_EQ(Vyrez(sXml, S("<c5stlpec1>"), S("<c5r4a>")),
            S("<c5stlpec1> <c5rodneCislo>7001010001</c5rodneCislo> <c5ic></c5ic> "
              "<c5priezvisko>Zuctovanie 1</c5priezvisko> <c5meno></c5meno> <c5ulica></c5ulica> <c5cislo></c5cislo> "
              "<c5psc></c5psc> <c5obec></c5obec> <c5stat></c5stat> <c5kodStatu></c5kodStatu> "
              "<c5r3a>12000.00</c5r3a> <c5r3b>22.00</c5r3b>"));
  EXPECT_EQ(Vyrez(sXml, S("<c5r7suma>"), S("</c5stlpec1>")),
            S("<c5r7suma></c5r7suma> <c5r7sumaDds></c5r7sumaDds> <c5r8suma></c5r8suma> <c5r8deti></c5r8deti> "
              "<c5r9></c5r9> <c5r10></c5r10> <detiZoznam> </detiZoznam>"));
  EXPECT_EQ(Vyrez(sXml, S("<c5stlpec2>"), S("</c5stlpec2>")).count(S("></c5")), 22);
  EXPECT_EQ(sXml.count(S("<detiZoznam>")), 2);
  for (const char* s : {"<r3a>", "<r3b>", "<c5r3c>", "<c5doplnUdaj>", "5.00", "11.00"})
    EXPECT_FALSE(sXml.contains(S(s))) << s;
}

// The columns of 2021: the birth number also beside a TIN; the birth date, empty
// without one; rows 3b (3b and 3c in part V) filled; counts of 0 as empty pairs;
// the 2021 tail of part V; filler columns of empty pairs only, the boxes too; no
// children list even where the data has one.
TEST(REP_MZDHlasenieDanXml, Columns2021) {
  TREP_MZDHlasenieDanUdaje u = Udaje(1, 3);
  TREP_MZDHlasenieDanCast4& r4 = u.aCast4[0];
  r4.TIN = S("CZ123");
  r4.R3B = Currency(5);
  r4.R7DETI = 2;
  TREP_MZDHlasenieDanCast5& r5 = u.aCast5[0];
  r5.TIN = S("DE9");
  r5.DATUM_NARODENIA = QDate(1970, 1, 31);
  r5.R3B = Currency(11);
  r5.R3C = Currency(22);
  r5.R7DETI = 1;
  r5.R9_DDS = Currency(8);
  r5.R8SUMA = Currency(9);
  r5.R9BONUS = Currency(10);
  r5.R12_BONUS_UROKY = Currency(12);
  r5.R10 = Currency(13);
  u.aCast5[1].R9MESIACE = 4;
  const QString sXml = Xml(u, TXml::v21);
  EXPECT_EQ(Vyrez(sXml, S("<stlpec1>"), S("<priezvisko>")),
            S("<stlpec1> <rodneCislo>8001010001</rodneCislo> <ic>CZ123</ic> <datumNarodenia></datumNarodenia>"));
  EXPECT_EQ(Vyrez(sXml, S("<kodStatu>"), S("<r4>")), S("<kodStatu></kodStatu> <r3a>1000.00</r3a> <r3b>5.00</r3b>"));
  EXPECT_EQ(Vyrez(sXml, S("<r7deti>"), S("</stlpec1>")), S("<r7deti>2</r7deti> <r8ano></r8ano> <r8pm></r8pm>"));
  const QString sVypln = Vyrez(sXml, S("<stlpec2>"), S("</stlpec2>"));
  EXPECT_EQ(sVypln, S("<stlpec2> <rodneCislo></rodneCislo> <ic></ic> <datumNarodenia></datumNarodenia> "
                      "<priezvisko></priezvisko> <meno></meno> <ulica></ulica> <cislo></cislo> <psc></psc> "
                      "<obec></obec> <stat></stat> <kodStatu></kodStatu> <r3a></r3a> <r3b></r3b> <r4> "
                      "<box00></box00> <box01></box01> <box02></box02> <box03></box03> <box04></box04> "
                      "<box05></box05> <box06></box06> <box07></box07> <box08></box08> <box09></box09> "
                      "<box10></box10> <box11></box11> <box12></box12> </r4> <r5a></r5a> <r5b></r5b> <r6></r6> "
                      "<r7suma></r7suma> <r7deti></r7deti> <r8ano></r8ano> <r8pm></r8pm>"));
  EXPECT_EQ(Vyrez(sXml, S("<c5stlpec1>"), S("<c5priezvisko>")),
            S("<c5stlpec1> <c5rodneCislo>7001010001</c5rodneCislo> <c5ic>DE9</c5ic> "
              "<c5datumNarodenia>31.01.1970</c5datumNarodenia>"));
  EXPECT_EQ(Vyrez(sXml, S("<c5kodStatu>"), S("</c5stlpec1>")),
            S("<c5kodStatu></c5kodStatu> <c5r3a>12000.00</c5r3a> <c5r3b>11.00</c5r3b> <c5r3c>22.00</c5r3c> "
              "<c5r4a></c5r4a> <c5r4b></c5r4b> <c5r5></c5r5> <c5r6></c5r6> <c5r7suma></c5r7suma> "
              "<c5r7deti>1</c5r7deti> <c5r8>8.00</c5r8> <c5r9>9.00</c5r9> <c5r10suma>10.00</c5r10suma> "
              "<c5r10pm></c5r10pm> <c5r11>12.00</c5r11> <c5r12>13.00</c5r12>"));
  EXPECT_TRUE(Vyrez(sXml, S("<c5stlpec2>"), S("</c5stlpec2>")).contains(S("<c5r10pm>4</c5r10pm>")));
  // The second page: one settlement and a filler column of empty pairs.
  const QString sVypln5 = Vyrez(sXml, S("<c5stlpec2>"), S("</c5stlpec2>"), sXml.indexOf(S("<c5aktualna>2<")));
  EXPECT_EQ(sVypln5.count(S("></c5")), 26) << sVypln5.toStdString();
  EXPECT_TRUE(sVypln5.contains(S("<c5datumNarodenia></c5datumNarodenia>")));
  EXPECT_TRUE(sVypln5.endsWith(S("<c5r11></c5r11> <c5r12></c5r12>")));
  for (const char* s : {"<detiZoznam>", "<c5doplnUdaj>", "<c5r7sumaDds>", "<c5r8suma>", "<c5r8deti>", "<c5r10>",
                        "<r01a>", "ziadostVrateniePreplatku"})
    EXPECT_FALSE(sXml.contains(S(s))) << s;
}

// The forms of 2014 to 2020: three part IV employees on two pages, the second with
// the third employee and a filler column of empty pairs (its thirteen boxes too);
// a year of every month in box 00 alone; the rows of parts I to III by the form's
// count (19 rows before 2019, row A the 14th); the root with the schema reference
// only in the form of 2014.
TEST(REP_MZDHlasenieDanXml, PagesAndRowsOf2014To2020) {
  struct TCase {
    const TXml::TVerzia* v;
    const char* sCast2;
    const char* sRiadokA;
    const char* sKoren;
  } const aCases[] = {
      {&TXml::v19, "<cast2> <r12>13.00</r12> <r13>14.00</r13>", "<rA>15.00</rA>", "<dokument>"},
      {&TXml::v18, "<cast2> <r11>12.00</r11> <r12>13.00</r12>", "<rA>14.00</rA>", "<dokument>"},
      {&TXml::v17, "<cast2> <r11>12.00</r11> <r12>13.00</r12>", "<rA>14.00</rA>",
       R"(<dokument xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:noNamespaceSchemaLocation="universal.xsd">)"},
      {&TXml::v14, "<cast2> <r11>12.00</r11> <r12>13.00</r12>", "<rA>14.00</rA>",
       R"(<dokument xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xsi:noNamespaceSchemaLocation="universal.xsd">)"},
  };
  TREP_MZDHlasenieDanUdaje u = Udaje(3, 0);
  for (int n = 0; n < 20; ++n)
    u.aRiadky[n] = Currency(n + 1);
  u.aCast4[0].MESIACE = S("1-12");
  u.aCast4[0].MES.fill(1);
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.v->sKod);
    const QString sXml = Xml(u, *c.v);
    EXPECT_EQ(TXml::Riadky(u, *c.v).value(1), S(c.sKoren));
    EXPECT_EQ(Vyrez(sXml, S("<cast2>"), S("</cast2>")), S(c.sCast2));
    EXPECT_TRUE(sXml.contains(S(c.sRiadokA)));
    EXPECT_TRUE(sXml.contains(S("<pocetStranC4>2</pocetStranC4>")));
    EXPECT_TRUE(sXml.contains(S("<pocetStranC5>0</pocetStranC5>")));
    EXPECT_EQ(sXml.count(S("<cast4>")), 2);
    EXPECT_EQ(sXml.count(S("<cast5>")), 0);
    EXPECT_EQ(sXml.count(S("<celkovo>2</celkovo>")), 2);
    const QString sBoxy = Vyrez(sXml, S("<r4>"), S("</r4>"));
    EXPECT_TRUE(sBoxy.startsWith(S("<r4> <box00>1</box00> <box01>0</box01>"))) << sBoxy.toStdString();
    EXPECT_EQ(sBoxy.count(S(">0</box")), 12);
    const qsizetype nDruha = sXml.indexOf(S("<aktualna>2</aktualna>"));
    EXPECT_TRUE(Vyrez(sXml, S("<stlpec1>"), S("</stlpec1>"), nDruha).contains(S("<priezvisko>Zamestnanec 3<")));
    const QString sVypln = Vyrez(sXml, S("<stlpec2>"), S("</stlpec2>"), nDruha);
    EXPECT_EQ(sVypln.count(S("></")), c.v == &TXml::v19 || c.v == &TXml::v18 ? 32 : 33) << sVypln.toStdString();
    EXPECT_EQ(sVypln.count(S(">0<")) + sVypln.count(S(">1<")), 0);
    for (const char* s : {"<ic>", "<detiZoznam>", "<r01a>", "ziadostVrateniePreplatku", "osobitneZaznamy"})
      EXPECT_FALSE(sXml.contains(S(s))) << s;
    EXPECT_TRUE(sXml.endsWith(S("    </cast4>\n  </telo>\n</dokument>")));
  }
}

// Part V of 2018 to 2020: the further non-taxable part split at 50.00 into rows 8a
// and 8b, both empty without it; 2017 writes rows 9 of part IV and 8 of part V
// empty where 2014 to 2016 write the amounts, the row after them still filled.
TEST(REP_MZDHlasenieDanXml, ColumnsOf2014To2020) {
  TREP_MZDHlasenieDanUdaje u = Udaje(1, 1);
  u.aCast4[0].R9 = Currency(S("7.5"));
  TREP_MZDHlasenieDanCast5& r = u.aCast5[0];
  r.R8_SDS = Currency(12);
  r.R9_DDS = Currency(8);
  r.R8SUMA = Currency(20);
  r.R8MESIACE = 3;
  r.R10 = Currency(S("35.5"));
  struct TCase {
    const char* sKupStar;
    const char* s8a;
    const char* s8b;
  } const aCases[] = {{"65", "50.00", "15.00"}, {"30", "30.00", ""}, {"50", "50.00", ""}, {"0", "", ""}};
  for (const TXml::TVerzia* v : {&TXml::v19, &TXml::v18})
    for (const TCase& c : aCases) {
      SCOPED_TRACE(S("%1 %2").arg(S(v->sKod), S(c.sKupStar)).toStdString());
      r.R8_KUP_STAR = Currency(S(c.sKupStar));
      EXPECT_EQ(Vyrez(Xml(u, *v), S("<c5r8a>"), S("<c5r10suma>")),
                S("<c5r8a>%1</c5r8a> <c5r8b>%2</c5r8b> <c5r9>8.00</c5r9>").arg(S(c.s8a), S(c.s8b)));
    }
  r.R8_KUP_STAR = Currency(65);
  for (const TXml::TVerzia* v : {&TXml::v14, &TXml::v17}) {
    SCOPED_TRACE(v->sKod);
    const QString sXml = Xml(u, *v);
    const bool b17 = v == &TXml::v17;
    EXPECT_EQ(Vyrez(sXml, S("<r8pm>"), S("</stlpec1>")), b17 ? S("<r8pm></r8pm> <r9></r9>") : S("<r8pm></r8pm> <r9>7.50</r9>"));
    EXPECT_EQ(Vyrez(sXml, S("<c5r7deti>"), S("</c5stlpec1>")),
              S("<c5r7deti></c5r7deti> <c5r8>%1</c5r8> <c5r9>8.00</c5r9> <c5r10suma>20.00</c5r10suma> "
                "<c5r10pm>3</c5r10pm> <c5r11suma></c5r11suma> <c5r11pm></c5r11pm> <c5r12>35.50</c5r12>")
                  .arg(b17 ? QString() : S("12.00")));
    EXPECT_FALSE(sXml.contains(S("<c5r8a>")));
    EXPECT_FALSE(sXml.contains(S("<c5r13>")));
  }
}
