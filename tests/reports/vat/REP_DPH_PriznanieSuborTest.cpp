#include "reports/vat/REP_DPH_Priznanie.h"
#include "reports/vat/REP_DPH_PriznanieFdf.h"
#include "reports/vat/REP_DPH_PriznanieXml.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/SourceDir.h"

#include <QDir>
#include <QFile>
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
