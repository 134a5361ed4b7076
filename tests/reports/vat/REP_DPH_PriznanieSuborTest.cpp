#include "reports/vat/REP_DPH_Priznanie.h"
#include "reports/vat/REP_DPH_PriznanieFdf.h"
#include "reports/vat/REP_DPH_PriznanieXml.h"
#include "system/core/files/SYS_FdfSubor.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/SourceDir.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

Currency Suma(const char* s) { return Currency(QString::fromLatin1(s)); }

// Empty when aObsah is the golden file sNazov; else where the bytes were put.
QString Vzor(const QString& sNazov, const QByteArray& aObsah) {
  QFile f(SourceDir() + S("/tests/reports/vat/golden/") + sNazov);
  if (f.open(QIODevice::ReadOnly) && f.readAll() == aObsah)
    return {};
  QFile vystup(QDir::tempPath() + S("/kolmarx-") + sNazov);
  if (vystup.open(QIODevice::WriteOnly))
    vystup.write(aObsah);
  return S("differs from the golden file; the bytes written are in ") + vystup.fileName();
}

QByteArray Xml(const QStringList& aRiadky) {
  QByteArray a;
  for (const QString& s : aRiadky)
    a += s.toUtf8() + "\r\n";
  return a;
}

// Is the document valid against the schema sXsd of tests/xsd (xmllint)?
QString Schema(const QByteArray& aXml, const QString& sXsd) {
  QTemporaryDir dir;
  QFile f(dir.filePath(S("dph.xml")));
  if (!f.open(QIODevice::WriteOnly))
    return S("no file");
  f.write(aXml);
  f.close();
  const QString sVystup = RunTool(S("sh"), {S("-c"), S("xmllint --noout --schema '%1' '%2' 2>&1 && echo platny")
                                                         .arg(SourceDir() + S("/tests/xsd/") + sXsd, f.fileName())})
                              .trimmed();
  return sVystup.endsWith(S("platny")) ? QString() : sVystup;
}

// A supplementary return of the fourth quarter of 2017 by a 69aa representative:
// a firm name with "&", "(" and letters with diacritics, a second name line with
// "<" and ">", a phone of the person longer than the form's 8 characters, bases,
// taxes, a negative correction, a zero difference line and cents.
TREP_DPH_Priznanie Priznanie() {
  TREP_DPH_Priznanie p;
  p.nRok = 2017;
  p.sDruh = S("D");
  p.nStvrtrok = 4;
  p.sDic = S("2020123456");
  p.sIcDph = S("SK2020123456");
  p.sNazov = S("A & B (účtovníctvo) s.r.o.");
  p.sNazov2 = S("Hlavná <pobočka>");
  p.sUlica = S("Hlavná");
  p.sCislo = S("12a");
  p.sPsc = S("04001");
  p.sObec = S("Košice");
  p.sTelefon = S("055/622 45 67");
  p.sEmail = S("uctaren@ab.sk");
  p.sDanovyUrad = S("Daňový úrad Košice");
  p.sOsoba = S("Ján O'Novák");
  p.sTelefonOsoby = S("0903/12345678901");
  p.sEmailOsoby = S("jan@ab.sk");
  p.nPlatitel = 5;
  p.dZostavena = QDate(2018, 1, 20);
  p.dDodatocne = QDate(2018, 1, 15);
  p.bPodm = true;
  for (const auto& [sRiadok, sSuma] : {std::pair{"R01", "10000"}, {"R02", "2000"}, {"R03", "2500"}, {"R04", "500"},
                                       {"R05", "987.65"}, {"R06", "197.53"}, {"R19", "2697.53"}, {"R20", "600"},
                                       {"R22", "600"}, {"R26", "-61.50"}, {"R27", "-12.30"}, {"R31", "2085.23"},
                                       {"R34", "2085.23"}, {"R37", "200"}, {"R38", "-0.5"}})
    p.aRiadky.insert(S(sRiadok), Suma(sSuma));
  for (int n = 1; n <= 38; ++n)
    p.aRiadky.insert(QStringLiteral("R%1").arg(n, 2, 10, QLatin1Char('0')), p.Riadok(n));
  return p;
}

} // namespace

// The amounts of the XML: two decimals with a point, a minus, no grouping; zero
// in cents empty.
TEST(REP_DPH_PriznanieSubor, XmlAmounts) {
  struct TCase {
    const char *sSuma, *sText;
  } const aCases[] = {{"2000", "2000.00"}, {"-150.5", "-150.50"}, {"1000.5", "1000.50"}, {"0", ""},
                      {"0.0049", ""},      {"-0.004", ""},        {"1234567.89", "1234567.89"}};
  for (const TCase& c : aCases)
    EXPECT_EQ(TREP_DPH_PriznanieXml::Suma(Suma(c.sSuma)), QLatin1String(c.sText)) << c.sSuma;
}

// The DPH-12 document: 98 lines, every value in CDATA ("A & B" as written, "<"
// and ">" removed), the quarter, the date of the supplementary return plain, the
// phones split and cut to 8 characters, no mark of the five kinds for the 69aa
// representative. Golden and valid against the published schema.
TEST(REP_DPH_PriznanieSubor, Dph12IsGoldenAndValid) {
  const QStringList a = TREP_DPH_PriznanieXml::Riadky2016(Priznanie());
  EXPECT_EQ(a.size(), 98);
  const QByteArray aXml = Xml(a);
  EXPECT_EQ(Vzor(S("dph12_2017Q4_D.xml"), aXml), QString());
  EXPECT_EQ(Schema(aXml, S("dph2012.xsd")), QString());
  EXPECT_TRUE(a.contains(S("      <riadok><![CDATA[A & B (účtovníctvo) s.r.o.]]></riadok>")));
  EXPECT_TRUE(a.contains(S("        <predcislie><![CDATA[0903]]></predcislie>")));
  EXPECT_TRUE(a.contains(S("        <cislo><![CDATA[12345678]]></cislo>")));
  // A monthly regular return: the month, an empty quarter, no date.
  TREP_DPH_Priznanie p = Priznanie();
  p.sDruh = S("R");
  p.nStvrtrok = 0;
  p.nMesiac = 3;
  const QStringList b = TREP_DPH_PriznanieXml::Riadky2016(p);
  EXPECT_EQ(b[24], S("      <mesiac><![CDATA[3]]></mesiac>"));
  EXPECT_EQ(b[25], S("      <stvrtrok></stvrtrok>"));
  EXPECT_EQ(b[14], S("      <datumZisteniaDdp></datumZisteniaDdp>"));
  EXPECT_EQ(b[11], S("      <rdp><![CDATA[1]]></rdp>"));
  EXPECT_EQ(Schema(Xml(b), S("dph2012.xsd")), QString());
}

// The document of 2018 to 2020: 91 lines, no CDATA, every text escaped, the 69aa
// representative marked, the phones whole, the e-mails; valid against both
// published schemas.
TEST(REP_DPH_PriznanieSubor, Dph18IsGoldenAndValidForBothForms) {
  const QStringList a = TREP_DPH_PriznanieXml::Riadky2018(Priznanie());
  EXPECT_EQ(a.size(), 91);
  const QByteArray aXml = Xml(a);
  EXPECT_EQ(Vzor(S("dph18_2017Q4_D.xml"), aXml), QString());
  EXPECT_EQ(Schema(aXml, S("dph2018.xsd")), QString());
  EXPECT_EQ(Schema(aXml, S("dph2020.xsd")), QString());
  EXPECT_FALSE(aXml.contains("CDATA"));
  EXPECT_EQ(a[22], S("      <zastupca69aa>1</zastupca69aa>"));
  EXPECT_EQ(a[30], S("      <riadok>A &amp; B (účtovníctvo) s.r.o.</riadok>"));
  EXPECT_EQ(a[44], S("      <telefon>0903/12345678901</telefon>"));
  EXPECT_EQ(a[43], S("      <menoPriezvisko>Ján O&apos;Novák</menoPriezvisko>"));
}

// The whole and decimal parts of the print: rounded halves away from zero, the
// minus kept on the whole part, both empty for zero.
TEST(REP_DPH_PriznanieSubor, FdfAmountParts) {
  struct TCase {
    const char *sSuma, *sCele, *sDesatinne;
  } const aCases[] = {{"1234.5", "1234", "50"}, {"7", "7", "00"},     {"0", "", ""},
                      {"-250.75", "-250", "75"}, {"10.125", "10", "13"}, {"-10.125", "-10", "13"},
                      {"0.004", "", ""}};
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sSuma);
    EXPECT_EQ(TREP_DPH_PriznanieFdf::Cele(Suma(c.sSuma)), QLatin1String(c.sCele));
    EXPECT_EQ(TREP_DPH_PriznanieFdf::Desatinne(Suma(c.sSuma)), QLatin1String(c.sDesatinne));
  }
}

// The FDF pair in code page 1250: line 05 987.65 as 987 and 65, line 27 -12.30 as
// "-", 12 and 30, line 28 zero as "+" and two empties; the firm name upper-cased
// with its letters and parentheses escaped; the companion's street with the house
// number as stored; the phone split. With chkBez the name keeps its case.
TEST(REP_DPH_PriznanieSubor, FdfPairIsGolden) {
  const TREP_DPH_Priznanie p = Priznanie();
  const QByteArray aVykaz = TREP_DPH_PriznanieFdf::Vykaz(p, S("/opt/kolmarx/PDF/dph12_vyk.pdf"));
  const QByteArray aPotvrdenie = TREP_DPH_PriznanieFdf::Potvrdenie(p, S("/opt/kolmarx/PDF/dph12_pot.pdf"));
  EXPECT_EQ(Vzor(S("dph12_vyk_2017Q4_D.fdf"), aVykaz), QString());
  EXPECT_EQ(Vzor(S("dph12_pot_2017Q4_D.fdf"), aPotvrdenie), QString());
  EXPECT_TRUE(aVykaz.contains("\t<< /V (987)/T (05)>>\r\n\t<< /V (65)/T (05des)>>"));
  EXPECT_TRUE(aVykaz.contains("\t<< /V (-)/T (27z)>>\r\n\t<< /V (12)/T (27)>>\r\n\t<< /V (30)/T (27des)>>"));
  EXPECT_TRUE(aVykaz.contains("\t<< /V (+)/T (28z)>>\r\n\t<< /V ()/T (28)>>\r\n\t<< /V ()/T (28des)>>"));
  EXPECT_TRUE(aVykaz.contains("\t<< /V (A & B \\(\\332\\225TOVN\\315CTVO\\) S.R.O.)/T (obch_meno_1)>>"));
  EXPECT_TRUE(aVykaz.contains("\t<< /V (055)/T (tel_predvolba)>>\r\n\t<< /V (622 45 6)/T (tel_cislo)>>"));
  EXPECT_TRUE(aPotvrdenie.contains("      << /V (HLAVN\\301 12a)/T (ulica)>>"));
  TREP_DPH_Priznanie b = p;
  b.bBez = true;
  EXPECT_TRUE(TREP_DPH_PriznanieFdf::Vykaz(b, S("/x.pdf")).contains("<< /V (A & B \\(\\372\\226tovn\\355ctvo\\) s.r.o.)/T (obch_meno_1)>>"));
}

namespace {

// The printed returns of the forms before 2016 by a firm "Horák a syn" with a
// second name line "Pobočka (juh)", the street Hlavná 12a, a phone with an area
// code, a person's phone without one; each form with its year, period, kind and
// the lines its cases need.
struct TStarsiPripad {
  const TREP_DPH_PriznanieFdf::TTlacivo& t;
  int nRok, nMesiac, nStvrtrok;
  const char *sDruh, *sVykaz, *sPotvrdenie;
  bool bBez;
  std::initializer_list<std::pair<int, const char*>> aRiadky;
};

TREP_DPH_Priznanie StarsiePriznanie(const TStarsiPripad& c) {
  TREP_DPH_Priznanie p;
  p.nRok = c.nRok;
  p.nMesiac = c.nMesiac;
  p.nStvrtrok = c.nStvrtrok;
  p.sDruh = S(c.sDruh);
  p.sDic = S("2020123456");
  p.sIcDph = S("SK2020123456");
  p.sNazov = S("Horák a syn");
  p.sNazov2 = S("Pobočka (juh)");
  p.sUlica = S("Hlavná");
  p.sCislo = S("12a");
  p.sPsc = S("81101");
  p.sObec = S("Bratislava");
  p.sTelefon = S("02/44 55 66 77");
  p.sDanovyUrad = S("Bratislava");
  p.sOsoba = S("Ján Novák");
  p.sTelefonOsoby = S("0905 123 456");
  p.nPlatitel = 1;
  p.dZostavena = QDate(2015, 1, 20);
  p.dDodatocne = QDate(2015, 1, 5);
  p.bBez = c.bBez;
  p.bPodm = true;
  for (const auto& [n, s] : c.aRiadky)
    p.aRiadky.insert(QStringLiteral("R%1").arg(n, 2, 10, QLatin1Char('0')), Suma(s));
  return p;
}

QByteArray Pole(const char* sHodnota, const char* sPole, const char* sPred = "\t") {
  return QByteArray(sPred) + "<< /V (" + sHodnota + ")/T (" + sPole + ")>>\r\n";
}

} // namespace

// The six files of the forms before 2016, each golden: the amounts split into euros
// and cents (a sign field on the lines that carry one, its parts then without the
// minus), zero empty; the confirmation's results whole with a comma; the firm name
// upper-cased and escaped unless kept in its case (never on the form before 2010),
// the street with its number as stored, the IČ DPH as stored; the date of a
// supplementary return only on one; each form's own identifier and name lines.
TEST(REP_DPH_PriznanieSubor, FdfFilesBefore2016AreGolden) {
  using T = TREP_DPH_PriznanieFdf;
  const TStarsiPripad aPripady[] = {
      {T::Tlacivo2012(), 2014, 0, 2, "D", "dph12_vyk_2014Q2_D.fdf", "dph12_pot_2014Q2_D.fdf", false,
       {{1, "4321.5"}, {3, "0.09"}, {26, "-2345.06"}, {31, "1234.5"}, {34, "1234.5"}, {37, "-1.5"}}},
      {T::Tlacivo2010(), 2010, 3, 0, "O", "dph10_vyk_2010M03_O.fdf", "dph11_pot_2010M03_O.fdf", false,
       {{1, "1000"}, {28, "1234.5"}, {33, "1234.5"}, {36, "42.10"}, {37, "-7.00"}}},
      {T::Tlacivo2011(), 2011, 0, 2, "R", "dph11_vyk_2011Q2_R.fdf", "dph11_pot_2011Q2_R.fdf", true,
       {{20, "12.3"}, {28, "5"}, {36, "42.10"}, {37, "-7.00"}}},
      {T::Tlacivo2009(), 2009, 3, 0, "D", "dph09_vyk_2009M03_D.fdf", "dph09_pot_2009M03_D.fdf", true,
       {{20, "250.75"}, {27, "99.99"}, {32, "99.99"}, {35, "-80.40"}}},
  };
  for (const TStarsiPripad& c : aPripady) {
    SCOPED_TRACE(c.sVykaz);
    const TREP_DPH_Priznanie p = StarsiePriznanie(c);
    const QByteArray aVykaz = T::Vykaz(p, S("/opt/kolmarx/PDF/") + c.t.sVykaz + S(".pdf"), c.t);
    const QByteArray aPotvrdenie = T::Potvrdenie(p, S("/opt/kolmarx/PDF/") + c.t.sPotvrdenie + S(".pdf"), c.t);
    EXPECT_EQ(Vzor(S(c.sVykaz), aVykaz), QString());
    EXPECT_EQ(Vzor(S(c.sPotvrdenie), aPotvrdenie), QString());
    EXPECT_TRUE(aVykaz.startsWith("%FDF-1.2\r\n%\xE2\xE3\xCF\xD3\r\n1 0 obj\r\n"));
    EXPECT_TRUE(aPotvrdenie.endsWith("]\r\n  >>\r\n>>\r\nendobj\r\ntrailer\r\n<<\r\n  /Root 1 0 R\r\n>>\r\n%%EOF\r\n"));
    EXPECT_TRUE(aPotvrdenie.contains(
        "/ID [ <0f1c0c5013770170f4042d0f9bbdc064><8089d0988f3c7e61d495e3c6ed807210>]\r\n  >>\r\n"));
    EXPECT_EQ(aVykaz.contains(Pole("05", "datum_zistenia_den") + Pole("01", "datum_zistenia_mesiac") +
                              Pole("2015", "datum_zistenia_rok")),
              QLatin1String(c.sDruh) == QLatin1String("D"));
    EXPECT_EQ(aVykaz.contains(Pole("", "obch_meno_4")), c.nRok == 2010 || c.nRok == 2009);
  }
  const auto vykaz = [&](int i) {
    return T::Vykaz(StarsiePriznanie(aPripady[i]), S("/x.pdf"), aPripady[i].t);
  };
  const auto potvrdenie = [&](int i) {
    return T::Potvrdenie(StarsiePriznanie(aPripady[i]), S("/x.pdf"), aPripady[i].t);
  };
  // The 2012 form: 4 321.50, 0.09 and -2 345.06 with its sign; a zero line 02 empty.
  EXPECT_TRUE(vykaz(0).contains(Pole("4321", "01") + Pole("50", "01des") + Pole("", "02") + Pole("", "02des") +
                                Pole("0", "03") + Pole("09", "03des")));
  EXPECT_TRUE(vykaz(0).contains(Pole("-", "26z") + Pole("2345", "26") + Pole("06", "26des")));
  EXPECT_TRUE(vykaz(0).contains(Pole("HOR\\301K A SYN", "obch_meno_1") + Pole("POBO\\225KA \\(JUH\\)", "obch_meno_2")));
  EXPECT_TRUE(potvrdenie(0).contains(Pole("1234,50", "r31", "      ") + Pole("", "r32", "      ")));
  EXPECT_TRUE(potvrdenie(0).contains(Pole("HLAVN\\301 12a", "ulica", "      ")));
  EXPECT_TRUE(potvrdenie(0).contains(Pole("SK2020123456", "icdph", "      ")));
  // 2010 and 2011: lines 36 and 37 signed; with the case kept, the name as written.
  EXPECT_TRUE(vykaz(1).contains(Pole("+", "36z") + Pole("42", "36") + Pole("10", "36des") + Pole("-", "37z") +
                                Pole("7", "37") + Pole("00", "37des")));
  EXPECT_TRUE(vykaz(1).contains("af236755ce7bf2c1b040b2dd97805eea>\r\n  ]\r\n"));
  EXPECT_TRUE(potvrdenie(1).contains(Pole("3", "mesiac", "      ") + Pole("", "stvrtrok", "      ")));
  EXPECT_TRUE(vykaz(2).contains(Pole("Hor\\341k a syn", "obch_meno_1")));
  EXPECT_FALSE(vykaz(2).contains("(obch_meno_4)"));
  EXPECT_TRUE(potvrdenie(2).contains(Pole("", "obch_meno_3", "      ") + Pole("", "obch_meno_4", "      ")));
  // Before 2010: line 20 250.75, line 35 signed; the name upper-cased although kept;
  // the period "03.2009", and the fourth quarter of 2008 "4.Q 2008".
  EXPECT_TRUE(vykaz(3).contains(Pole("250", "20") + Pole("75", "20des")));
  EXPECT_TRUE(vykaz(3).contains(Pole("-", "35z") + Pole("80", "35") + Pole("40", "35des")));
  EXPECT_TRUE(vykaz(3).contains(Pole("HOR\\301K A SYN", "obch_meno_1") + Pole("", "obch_meno_2")));
  EXPECT_TRUE(potvrdenie(3).contains(Pole("03.2009", "01-Rok", "      ")));
  EXPECT_TRUE(potvrdenie(3).contains(Pole("HOR\\301K A SYN", "05.1-SubjektUdaje1", "      ")));
  TREP_DPH_Priznanie q = StarsiePriznanie(aPripady[3]);
  q.nRok = 2008;
  q.nMesiac = 0;
  q.nStvrtrok = 4;
  EXPECT_TRUE(T::Potvrdenie(q, S("/x.pdf"), T::Tlacivo2009()).contains(Pole("4.Q 2008", "01-Rok", "      ")));
}

// The firm's tax numbers go to the forms as stored, an unpaired parenthesis
// included: read back as the viewer reads them, each is whole and the fields after
// it keep their values, on every form and its confirmation.
TEST(REP_DPH_PriznanieSubor, TaxNumbersWithAParenthesisStayWhole) {
  using T = TREP_DPH_PriznanieFdf;
  for (const T::TTlacivo* t : {&T::Tlacivo2012(), &T::Tlacivo2010(), &T::Tlacivo2009()}) {
    SCOPED_TRACE(t->sVykaz.toStdString());
    TREP_DPH_Priznanie p = StarsiePriznanie({*t, 2014, 3, 0, "R", "", "", false, {}});
    p.sDic = S("2020(123");
    p.sIcDph = S("SK2020)123");
    const auto polia = [](const QByteArray& a) {
      QHash<QString, QString> h;
      for (const auto& [sPole, sHodnota] : TSYS_FdfSubor::Polia(a))
        h.insert(sPole, sHodnota);
      return h;
    };
    const QHash<QString, QString> v = polia(T::Vykaz(p, S("/x.pdf"), *t)), c = polia(T::Potvrdenie(p, S("/x.pdf"), *t));
    EXPECT_EQ(v.value(S("icdph")), S("2020(123"));
    EXPECT_EQ(v.value(S("danovy_urad")), S("BRATISLAVA"));
    EXPECT_EQ(v.value(S("print")), S("Tlačivo vytlačené z KOLMAR.VEXO"));
    const QString sIc = t->bPotvrdenie2009 ? S("06-ICO") : S("icdph");
    EXPECT_EQ(c.value(sIc), S("SK2020)123"));
    EXPECT_EQ(c.value(S("print")), S("Tlačivo vytlačené z KOLMAR.VEXO"));
  }
}
