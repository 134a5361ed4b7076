/*
 * Checks the XML export of a VAT return in its 2021 and 2025 forms. The body alone is written
 * first, to compare its element names with the schema and to see that each amount lands in its own
 * element. Whole documents are then built from one sample return, written to a temporary file and
 * validated by xmllint. A final test looks at single lines, because a schema accepts a well-formed
 * text in the wrong place.
 */
#include "reports/vat/REP_DPH_Priznanie.h"
#include "reports/vat/REP_DPH_Priznanie2021.h"
#include "reports/vat/REP_DPH_Priznanie2025.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/SourceDir.h"
#include "system/core/SYS_XmlRiadky.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Texts hold Slovak letters and need UTF-8; amounts are plain ASCII.
QString S(const char* s) { return QString::fromUtf8(s); }
Currency C(const char* s) { return Currency(QString::fromLatin1(s)); }

// The element names of the schema's "telo" sequence, in order.
QStringList TeloSchemy(const QString& sXsd) {
  QFile f(SourceDir() + S("/tests/xsd/") + sXsd);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  const QString s = QString::fromUtf8(f.readAll());
  // The cut runs to the first closing tag after "telo", so elements of other types stay out. It
  // relies on "telo" holding no nested complexType, which would end the cut too early.
  const qsizetype nTelo = s.indexOf(S("<xsd:complexType name=\"telo\">"));
  const QString sTelo = s.mid(nTelo, s.indexOf(S("</xsd:complexType>"), nTelo) - nTelo);
  QStringList a;
  const QRegularExpression re(S("<xsd:element name=\"([A-Za-z0-9]+)\""));
  for (auto it = re.globalMatch(sTelo); it.hasNext();)
    a << it.next().captured(1);
  return a;
}

// The names of the body's elements as written, and the lines themselves.
QStringList Nazvy(const QStringList& aRiadky) {
  QStringList a;
  // Exactly four spaces pick the children of the body: the body tag itself is indented by two, and
  // a deeper element has a further space where the pattern wants "<".
  const QRegularExpression re(S("^    <([A-Za-z0-9]+)>"));
  for (const QString& s : aRiadky)
    if (const auto m = re.match(s); m.hasMatch())
      a << m.captured(1);
  return a;
}

TEST(DphXmlTeloTest, BodyFollowsTheSchemaOrder) {
  TSYS_XmlRiadky x21(false, S("  ")), x25(false, S("  "));
  // No amounts are passed, yet every element has to appear: a line without a value is written
  // empty, not left out.
  TREP_DPH_Priznanie2021::Telo(x21.Hlbka(1), {}, false);
  TREP_DPH_Priznanie2025::Telo(x25.Hlbka(1), {}, true);
  EXPECT_EQ(Nazvy(x21.Riadky()), TeloSchemy(S("dph2021.xsd")));
  EXPECT_EQ(Nazvy(x25.Riadky()), TeloSchemy(S("dph2025.xsd")));
  EXPECT_EQ(TREP_DPH_Priznanie2025::Prvky().size(), 61);
}

TEST(DphXmlTeloTest, EachElementCarriesItsLine) {
  // In these pairs a sub-line's edit is named by 9, the two-digit line and the position of the
  // letter: r12e becomes 9, 12, 5, so R9125.
  struct {
    const char *sPrvok, *sEdit;
  } a[] = {{"r01", "R01"},    {"r01a", "R9011"}, {"r02a", "R9021"}, {"r09b", "R9092"}, {"r10b", "R9102"},
           {"r11c", "R9113"}, {"r12e", "R9125"}, {"r18a", "R9181"}, {"r23c", "R9233"}, {"r37", "R37"}};
  for (const auto& p : a) {
    EXPECT_EQ(TREP_DPH_Priznanie2025::Edit(S(p.sPrvok)), S(p.sEdit));
    TSYS_XmlRiadky x(false, S("  "));
    TREP_DPH_Priznanie2025::Telo(x.Hlbka(1), {{S(p.sEdit), C("-7.5")}}, false);
    const QStringList aRiadky = x.Riadky();
    EXPECT_TRUE(aRiadky.contains(S("    <%1>-7.50</%1>").arg(S(p.sPrvok)))) << p.sPrvok;
    // Exactly one hit proves that the amount did not also reach a neighbouring element.
    EXPECT_EQ(aRiadky.filter(S(">-7.50<")).size(), 1) << p.sPrvok;
  }
  TSYS_XmlRiadky x(false, S("  "));
  // A zero amount is written as an empty element, not as 0.00, and the last argument sets the mark
  // to 1.
  TREP_DPH_Priznanie2021::Telo(x.Hlbka(1), {{S("R29"), C("-12")}, {S("R05"), C("0")}}, true);
  const QStringList aRiadky = x.Riadky();
  EXPECT_TRUE(aRiadky.contains(S("    <r29>-12.00</r29>")));
  EXPECT_TRUE(aRiadky.contains(S("    <r05></r05>")));
  EXPECT_TRUE(aRiadky.contains(S("    <splneniePodmienok>1</splneniePodmienok>")));
}


// Does xmllint find the lines, written as the export writes them, valid against the
// schema sXsd of tests/xsd?
QString Schema(const QStringList& aRiadky, const QString& sXsd) {
  // The name depends only on the schema, so each check overwrites the file of the one before.
  const QString sSubor = QDir::tempPath() + S("/kolmarx-") + sXsd + S(".xml");
  QFile f(sSubor);
  if (!f.open(QIODevice::WriteOnly))
    return S("not written");
  f.write(aRiadky.join(S("\r\n")).toUtf8() + "\r\n");
  // Closing flushes the data; xmllint runs as a separate process and must find the whole file.
  f.close();
  // The word "platny" is printed only when xmllint ends with success, and 2>&1 brings its messages
  // into the same output. Valid therefore gives an empty string, and anything else gives the text
  // that the failed comparison shows.
  const QString sVystup = RunTool(S("sh"), {S("-c"), S("xmllint --noout --schema '%1' '%2' 2>&1 && echo platny")
                                                         .arg(SourceDir() + S("/tests/xsd/") + sXsd, sSubor)});
  return sVystup.trimmed().endsWith(S("platny")) ? QString() : sVystup;
}

// A return with the texts that need care in XML and amounts in every kind of line.
TREP_DPH_Priznanie Priznanie(int nPlatitel, const char* sDruh) {
  TREP_DPH_Priznanie p;
  p.nRok = 2025;
  p.sDruh = S(sDruh);
  p.nMesiac = 9;
  p.sDic = S("2020123456");
  p.sNazov = S("Kováč & syn <s.r.o.>");
  p.sNazov2 = S("O'Brien \"Trade\"");
  p.sUlica = S("Hlavná");
  p.sCislo = S("12/A");
  p.sPsc = S("81101");
  p.sObec = S("Bratislava");
  p.sTelefon = S("02/123456");
  p.sEmail = S("firma@example.sk");
  p.sDanovyUrad = S("Úrad & pobočka");
  p.sOsoba = S("Ján Novák");
  p.sTelefonOsoby = S("0905123456789");
  p.nPlatitel = nPlatitel;
  p.dZostavena = QDate(2025, 10, 20);
  p.dDodatocne = QDate(2025, 10, 18);
  // Lines not listed here, such as R37, test the empty elements. The same amounts go to both
  // forms, sub-lines included.
  p.aRiadky = {{S("R01"), C("1000")}, {S("R02"), C("50")}, {S("R9011"), C("200")}, {S("R9021"), C("38")},
               {S("R9123"), C("12.5")}, {S("R29"), C("-12")}, {S("R32"), C("1088.5")}, {S("R36"), C("-120")},
               {S("R9233"), C("0.2")}};
  p.bPodm = true;
  return p;
}

TEST(DphXmlDokumentTest, BothFormsPassTheirSchemas) {
  // Two values of nPlatitel by three kinds give six returns, each validated in both forms.
  for (int nPlatitel : {0, 5})
    for (const char* sDruh : {"R", "O", "D"}) {
      const TREP_DPH_Priznanie p = Priznanie(nPlatitel, sDruh);
      EXPECT_EQ(Schema(TREP_DPH_Priznanie2021::Xml(p), S("dph2021.xsd")), QString()) << nPlatitel << sDruh;
      EXPECT_EQ(Schema(TREP_DPH_Priznanie2025::Xml(p), S("dph2025.xsd")), QString()) << nPlatitel << sDruh;
    }
}

TEST(DphXmlDokumentTest, TextsEscapedWhereTheyStand) {
  // With nPlatitel 5 the document carries zastupca69aa 1 and platitel 0, and kind D brings ddp 1
  // with its date. Whole lines are compared, indentation included. Angle brackets are dropped from
  // the name, while ampersands, quotes and apostrophes become entities.
  const QStringList a = TREP_DPH_Priznanie2025::Xml(Priznanie(5, "D"));
  for (const char* s : {"    <danovyUrad>Úrad &amp; pobočka</danovyUrad>", "      <riadok>Kováč &amp; syn s.r.o.</riadok>",
                        "      <riadok>O&apos;Brien &quot;Trade&quot;</riadok>", "      <riadok></riadok>",
                        "      <cislo>12/A</cislo>", "      <telefon>02/123456</telefon>",
                        "      <telefon>0905123456789</telefon>", "      <zastupca69aa>1</zastupca69aa>",
                        "      <platitel>0</platitel>", "      <ddp>1</ddp>",
                        "      <datumZisteniaDdp>18.10.2025</datumZisteniaDdp>", "      <mesiac>9</mesiac>",
                        "      <stvrtrok></stvrtrok>", "    <datumVyhlasenia>20.10.2025</datumVyhlasenia>",
                        "    <r01a>200.00</r01a>", "    <r12c>12.50</r12c>", "    <r23c>0.20</r23c>",
                        "    <r29>-12.00</r29>", "    <r36>-120.00</r36>", "    <r37></r37>",
                        "    <splneniePodmienok>1</splneniePodmienok>", "  </telo>"})
    EXPECT_TRUE(a.contains(S(s))) << s;
  // Joined first, because contains on the list would match only a line equal to the word.
  EXPECT_FALSE(a.join(QString()).contains(S("CDATA")));
}

} // namespace
