/*
 * Checks the 2021 and 2025 VAT return forms at both ends: filling a form's dialog from the
 * procedure's rows, and writing a finished return as XML. The first tests build a dataset in
 * memory, run a form's Napln on a new dialog and compare single edits, then check the mapping
 * tables themselves. The next ones hold the XML body against the element order of the xsd files
 * and against the edit that feeds each element. The last write whole documents, run xmllint over
 * them and look for exact lines. Edit names such as R9021 are the key that ties both halves
 * together.
 */
#include "reports/vat/REP_DPH_Forma.h"
#include "reports/vat/REP_DPH_Napocet_PriznanieForm.h"
#include "reports/vat/REP_DPH_Priznanie.h"
#include "reports/vat/REP_DPH_Priznanie2021.h"
#include "reports/vat/REP_DPH_Priznanie2025.h"
#include "reports/vat/REP_DPH_PriznanieVST.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/SourceDir.h"
#include "system/core/files/SYS_XmlRiadky.h"
#include "system/data/datasets/SYS_DataSet.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
// Amounts are built from decimal text, not from a double, so 0.0049 in a case does not depend on
// binary rounding.
Currency C(const char* s) { return Currency(QString::fromLatin1(s)); }

struct TRiadok {
  int nRiadok;
  Currency nZaklad, nDph, nUprDph;
};

// A row of the procedure with the same amount in its three columns, so that a step
// that reads the wrong column still finds an amount, in the other columns marked.
TRiadok Riadok(int nRiadok, const char* sSuma) {
  // Riadok(13, "5") holds 5, 1005 and 2005. Summing rows 13 to 15 of ExemptBases2021AddUp from the
  // tax column would give 3018 instead of 18, so the failure shows which column was read.
  return {nRiadok, C(sSuma), C(sSuma) + Currency(1000), C(sSuma) + Currency(2000)};
}
TRiadok Upr(int nRiadok, const char* sSuma) {
  // Only the UPR_DPH column holds the case's amount; 1000 or 2000 in a result means that the base
  // or the tax was read instead.
  return {nRiadok, Currency(1000), Currency(2000), C(sSuma)};
}
TRiadok ZakladDph(int nRiadok, const char* sZaklad, const char* sDph) {
  // Base and tax differ here because one such row fills two edits: code 1 with 100 and 10 gives
  // R01 = 100 and R02 = 10. The 3000 marks the column that must stay unread.
  return {nRiadok, C(sZaklad), C(sDph), Currency(3000)};
}

// One filling and its expected result. Only the edits listed in aOcakavane are compared, so an
// edit that must stay empty has to be listed with "0".
struct TPripad {
  const char* sNazov;
  bool b2025;
  QList<TRiadok> aVysledok;
  QList<std::pair<const char*, const char*>> aOcakavane; // edit, amount ("0" for none)
};

// The case by its name in the test's listing.
void PrintTo(const TPripad& p, std::ostream* os) { *os << p.sNazov; }

class NacitanieTest : public ::testing::TestWithParam<TPripad> {};

// The rows as the procedure returns them, in a dataset of its columns.
void Vysledok(TSYS_DataSet& q, const QList<TRiadok>& aRiadky) {
  q.AddField(S("RIADOK"), TFieldType::Integer);
  for (const char* s : {"ZAKLAD", "DPH", "UPR_DPH"})
    q.AddField(S(s), TFieldType::Currency);
  // The fields have to be defined before this call, which creates the empty dataset from them.
  q.CreateDataSet();
  // The rows keep the order of the case. FirstRowOfACodeCounts depends on that, since it expects
  // the earlier of two rows with the same code to win.
  for (const TRiadok& r : aRiadky) {
    q.Append();
    q.FieldByName(S("RIADOK")).SetAsInteger(r.nRiadok);
    q.FieldByName(S("ZAKLAD")).SetAsCurrency(r.nZaklad);
    q.FieldByName(S("DPH")).SetAsCurrency(r.nDph);
    q.FieldByName(S("UPR_DPH")).SetAsCurrency(r.nUprDph);
    // Each appended row is posted before the next Append, so every row of the case is stored.
    q.Post();
  }
}

// The lines of the form's dialog after one filling from the rows, before its total.
TEST_P(NacitanieTest, LinesOfTheProcedureRows) {
  const TPripad& p = GetParam();
  const TREP_DPH_Forma& forma = p.b2025 ? TREP_DPH_Priznanie2025::Forma() : TREP_DPH_Priznanie2021::Forma();
  TSYS_DataSet q(nullptr, S("QDPH"));
  Vysledok(q, p.aVysledok);
  // A new dialog for each case keeps amounts of an earlier filling out of the comparison.
  const std::unique_ptr<TREP_DPH_PriznanieVST> d = forma.fDialog();
  forma.Napln(*d, q);
  // The comparison is by Currency value, so "7.00" and "7" expect the same; the edit's name is
  // added to the failure message.
  for (const auto& [sEdit, sSuma] : p.aOcakavane)
    EXPECT_EQ(d->Hodnota(S(sEdit)), C(sSuma)) << sEdit;
}

// Totals include their own row. In 2021 R19 is 40 + 7 + 3 = 50 and R18 is 100 + 30 + 5 = 135. In
// 2025 code 9233 joins R19 (222.20), code 9231 joins R18 (139), and R9181 collects 9201, 9221 and
// 9232 (11.60). A total is filled even without its main row: 30 + 12 gives R13 = 42. Rows 28 and
// 29 change sign. A repeated code is ignored in totals too, so R18 is 4, not 54. The names become
// test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Tabulky, NacitanieTest,
    ::testing::Values(
        TPripad{"Deductions2021AddUp", false,
                {Upr(19, "40.00"), Upr(21, "7.00"), Upr(23, "3.00"), Upr(18, "100"), Upr(20, "30"), Upr(22, "5")},
                {{"R19", "50.00"}, {"R21", "7.00"}, {"R23", "3.00"}, {"R18", "135"}, {"R20", "30"}, {"R22", "5"}}},
        TPripad{"ExemptBases2021AddUp", false,
                {Riadok(13, "5"), Riadok(14, "6"), Riadok(15, "7")},
                {{"R13", "18.00"}, {"R14", "6"}, {"R15", "7"}}},
        TPripad{"ExemptWithoutItsMainRow", false,
                {Riadok(15, "30"), Riadok(14, "12")},
                {{"R13", "42"}, {"R14", "12"}, {"R15", "30"}}},
        TPripad{"CorrectionsReversed2021", false,
                {Upr(29, "12.00"), Upr(28, "-40")},
                {{"R29", "-12.00"}, {"R28", "40"}}},
        TPripad{"BaseAndTax2021", false,
                {ZakladDph(1, "100", "10"), ZakladDph(3, "200", "46"), ZakladDph(11, "7", "1.61"),
                 ZakladDph(24, "-50", "-11.5"), ZakladDph(26, "-3", "-0.69")},
                {{"R01", "100"}, {"R02", "10"}, {"R03", "200"}, {"R04", "46"}, {"R11", "7"}, {"R12", "1.61"},
                 {"R24", "-50"}, {"R25", "-11.5"}, {"R26", "-3"}, {"R27", "-0.69"}}},
        // Sub-line codes and the 2025 rows 9231 to 9233 belong to the 2025 form only.
        TPripad{"CodesOfOtherFormsLeftOut2021", false,
                {Upr(9233, "9"), Upr(16, "9"), Upr(17, "9"), Upr(30, "9"), ZakladDph(9011, "9", "9")},
                {{"R19", "0"}, {"R16", "0"}, {"R17", "0"}, {"R30", "0"}, {"R01", "0"}, {"R02", "0"}}},
        TPripad{"FirstRowOfACodeCounts", false,
                {ZakladDph(1, "10", "2"), ZakladDph(1, "99", "99"), Upr(20, "4"), Upr(20, "50")},
                {{"R01", "10"}, {"R02", "2"}, {"R20", "4"}, {"R18", "4"}}},
        // A total adds its rows' exact amounts: 0.0049 and 0.0049 show as 0.01, not as
        // the 0.00 that the shown cents would add up to.
        TPripad{"TotalsAddExactAmounts", false,
                {Upr(18, "0.0049"), Upr(20, "0.0049"), Upr(19, "0.004"), Upr(21, "0.004"), Upr(23, "0.003")},
                {{"R18", "0.01"}, {"R20", "0"}, {"R19", "0.01"}}},
        TPripad{"BasicRateDeductions2025AddUp", true,
                {Upr(19, "200.00"), Upr(21, "20.00"), Upr(23, "2.00"), Upr(9233, "0.20")},
                {{"R19", "222.20"}, {"R9233", "0.20"}}},
        TPripad{"SecondReducedRateDeductions2025AddUp", true,
                {Upr(9181, "10.00"), Upr(9201, "1.00"), Upr(9221, "0.50"), Upr(9232, "0.10")},
                {{"R9181", "11.60"}, {"R9201", "1.00"}, {"R9221", "0.50"}, {"R9232", "0.10"}, {"R18", "0"}}},
        TPripad{"FirstReducedRateDeductions2025AddUp", true,
                {Upr(20, "30"), Upr(9231, "4"), Upr(18, "100"), Upr(22, "5")},
                {{"R18", "139"}, {"R9231", "4"}, {"R19", "0"}}},
        TPripad{"ImportUnderOwnAssessment2025", true,
                {ZakladDph(9113, "80", "4"), ZakladDph(9114, "50", "9.5"), ZakladDph(9115, "100", "23")},
                {{"R9113", "80"}, {"R9123", "4"}, {"R9114", "50"}, {"R9124", "9.5"}, {"R9115", "100"},
                 {"R9125", "23"}, {"R11", "0"}, {"R12", "0"}}},
        TPripad{"SubLinesOfSupplies2025", true,
                {ZakladDph(9011, "1", "0.05"), ZakladDph(9051, "2", "0.1"), ZakladDph(9091, "3", "0.57"),
                 ZakladDph(9092, "4", "0.92"), ZakladDph(9111, "5", "0.95"), ZakladDph(9112, "6", "1.38")},
                {{"R9011", "1"}, {"R9021", "0.05"}, {"R9051", "2"}, {"R9061", "0.1"}, {"R9091", "3"},
                 {"R9101", "0.57"}, {"R9092", "4"}, {"R9102", "0.92"}, {"R9111", "5"}, {"R9121", "0.95"},
                 {"R9112", "6"}, {"R9122", "1.38"}}},
        TPripad{"Corrections2025", true,
                {Upr(28, "100"), Upr(29, "-2.5"), Riadok(13, "1"), Riadok(14, "2"), Riadok(15, "3")},
                {{"R28", "-100"}, {"R29", "2.5"}, {"R13", "6"}}}),
    [](const auto& info) { return std::string(info.param.sNazov); });

// A plain TEST may share the name NacitanieTest with the parameterised cases because those are
// registered under the prefix Tabulky/.
TEST(NacitanieTest, TablesReadTheirNumberOfCodes) {
  for (const auto& [pForma, nKodov] : {std::pair{&TREP_DPH_Priznanie2021::Forma(), 19},
                                       std::pair{&TREP_DPH_Priznanie2025::Forma(), 34}}) {
    // A set, because the number checked is that of distinct codes, not of table entries; code 1
    // alone feeds both R01 and R02.
    QSet<int> aKody;
    for (const TREP_DPH_Mapovanie& m : pForma->aMapa)
      aKody.insert(m.nRiadok);
    EXPECT_EQ(aKody.size(), nKodov);
    // Every edit the table names is a line of the form's dialog.
    const std::unique_ptr<TREP_DPH_PriznanieVST> d = pForma->fDialog();
    for (const TREP_DPH_Mapovanie& m : pForma->aMapa)
      EXPECT_TRUE(d->Edit(QLatin1String(m.sEdit))) << m.sEdit;
  }
}

// The element names of the schema's "telo" sequence, in order.
QStringList TeloSchemy(const QString& sXsd) {
  QFile f(SourceDir() + S("/tests/xsd/") + sXsd);
  // EXPECT and not ASSERT, since ASSERT needs a function that returns void. If the file does not
  // open, the text is empty and so is the returned list, and the caller's comparison then fails as
  // well.
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  const QString s = QString::fromUtf8(f.readAll());
  const qsizetype nTelo = s.indexOf(S("<xsd:complexType name=\"telo\">"));
  // Cuts from the opening tag of "telo" to the first closing complexType after it, which relies on
  // that type having no complexType nested inside.
  const QString sTelo = s.mid(nTelo, s.indexOf(S("</xsd:complexType>"), nTelo) - nTelo);
  QStringList a;
  // Matches only where name is the first attribute and follows after one space; a schema laid out
  // differently would yield a shorter list.
  const QRegularExpression re(S("<xsd:element name=\"([A-Za-z0-9]+)\""));
  for (auto it = re.globalMatch(sTelo); it.hasNext();)
    a << it.next().captured(1);
  return a;
}

// The names of the body's elements as written, and the lines themselves.
QStringList Nazvy(const QStringList& aRiadky) {
  QStringList a;
  // Exactly four spaces select the direct children of "telo" when it is written at depth 1 with a
  // two-space indent. Closing tags do not match because "/" is not in the class.
  const QRegularExpression re(S("^    <([A-Za-z0-9]+)>"));
  for (const QString& s : aRiadky)
    if (const auto m = re.match(s); m.hasMatch())
      a << m.captured(1);
  return a;
}

TEST(DphXmlTeloTest, BodyFollowsTheSchemaOrder) {
  TSYS_XmlRiadky x21(false, S("  ")), x25(false, S("  "));
  // With no amounts given, every element still has to appear, since the lists are compared whole:
  // a missing, extra or swapped name fails.
  TREP_DPH_Priznanie2021::Telo(x21.Hlbka(1), {}, false);
  TREP_DPH_Priznanie2025::Telo(x25.Hlbka(1), {}, true);
  EXPECT_EQ(Nazvy(x21.Riadky()), TeloSchemy(S("dph2021.xsd")));
  EXPECT_EQ(Nazvy(x25.Riadky()), TeloSchemy(S("dph2025.xsd")));
  EXPECT_EQ(TREP_DPH_Priznanie2025::Prvky().size(), 61);
}

TEST(DphXmlTeloTest, EachElementCarriesItsLine) {
  // The letter suffixes do not follow from the edit numbers: r01a takes R9011, but its neighbour
  // r02a takes R9021. Hence the pairs are spelled out.
  struct {
    const char *sPrvok, *sEdit;
  } a[] = {{"r01", "R01"},    {"r01a", "R9011"}, {"r02a", "R9021"}, {"r09b", "R9092"}, {"r10b", "R9102"},
           {"r11c", "R9113"}, {"r12e", "R9125"}, {"r18a", "R9181"}, {"r23c", "R9233"}, {"r37", "R37"}};
  for (const auto& p : a) {
    EXPECT_EQ(TREP_DPH_Priznanie2025::Edit(S(p.sPrvok)), S(p.sEdit));
    TSYS_XmlRiadky x(false, S("  "));
    // Just one amount goes in, so wherever -7.50 turns up it can only have come from this edit.
    TREP_DPH_Priznanie2025::Telo(x.Hlbka(1), {{S(p.sEdit), C("-7.5")}}, false);
    const QStringList aRiadky = x.Riadky();
    EXPECT_TRUE(aRiadky.contains(S("    <%1>-7.50</%1>").arg(S(p.sPrvok)))) << p.sPrvok;
    // The previous check finds the amount in its own element; this count fails if a second element
    // picks up the same edit.
    EXPECT_EQ(aRiadky.filter(S(">-7.50<")).size(), 1) << p.sPrvok;
  }
  TSYS_XmlRiadky x(false, S("  "));
  // A zero amount leaves the element in place but empty, while a negative one keeps its minus and
  // gets two decimals.
  TREP_DPH_Priznanie2021::Telo(x.Hlbka(1), {{S("R29"), C("-12")}, {S("R05"), C("0")}}, true);
  const QStringList aRiadky = x.Riadky();
  EXPECT_TRUE(aRiadky.contains(S("    <r29>-12.00</r29>")));
  EXPECT_TRUE(aRiadky.contains(S("    <r05></r05>")));
  EXPECT_TRUE(aRiadky.contains(S("    <splneniePodmienok>1</splneniePodmienok>")));
}


// Does xmllint find the lines, written as the export writes them, valid against the
// schema sXsd of tests/xsd?
QString Schema(const QStringList& aRiadky, const QString& sXsd) {
  // The name depends only on the schema, so each call for the same schema overwrites the last
  // document, and the final one stays on disk for inspection.
  const QString sSubor = QDir::tempPath() + S("/kolmarx-") + sXsd + S(".xml");
  QFile f(sSubor);
  if (!f.open(QIODevice::WriteOnly))
    return S("not written");
  f.write(aRiadky.join(S("\r\n")).toUtf8() + "\r\n");
  // Closed before xmllint starts, so that the buffered bytes are in the file when the other
  // process reads it.
  f.close();
  // "platny" is echoed only when xmllint exits with success, and 2>&1 puts its error messages into
  // the same output.
  const QString sVystup = RunTool(S("sh"), {S("-c"), S("xmllint --noout --schema '%1' '%2' 2>&1 && echo platny")
                                                         .arg(SourceDir() + S("/tests/xsd/") + sXsd, sSubor)});
  // An empty string means valid. Otherwise the tool's output is returned, so comparing with
  // QString() prints the schema errors; a missing xmllint also fails this way.
  return sVystup.trimmed().endsWith(S("platny")) ? QString() : sVystup;
}

// A return with the texts that need care in XML and amounts in every kind of line.
TREP_DPH_Priznanie Priznanie(int nPlatitel, const char* sDruh) {
  TREP_DPH_Priznanie p;
  p.nRok = 2025;
  p.sDruh = S(sDruh);
  // Only the month is set, so the quarter element is expected to come out empty.
  p.nMesiac = 9;
  p.sDic = S("2020123456");
  // The "&" must come out as &amp; while "<" and ">" are dropped: the XML shows "Kováč &amp; syn
  // s.r.o.".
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
  // R9011, R9021, R9123 and R9233 feed sub-lines of the 2025 form. The same map also goes to the
  // 2021 form, whose document must remain valid with these keys present.
  p.aRiadky = {{S("R01"), C("1000")}, {S("R02"), C("50")}, {S("R9011"), C("200")}, {S("R9021"), C("38")},
               {S("R9123"), C("12.5")}, {S("R29"), C("-12")}, {S("R32"), C("1088.5")}, {S("R36"), C("-120")},
               {S("R9233"), C("0.2")}};
  p.bPodm = true;
  return p;
}

TEST(DphXmlDokumentTest, BothFormsPassTheirSchemas) {
  // Two payer kinds, three kinds of return and two forms make twelve documents.
  for (int nPlatitel : {0, 5})
    for (const char* sDruh : {"R", "O", "D"}) {
      const TREP_DPH_Priznanie p = Priznanie(nPlatitel, sDruh);
      EXPECT_EQ(Schema(TREP_DPH_Priznanie2021::Xml(p), S("dph2021.xsd")), QString()) << nPlatitel << sDruh;
      EXPECT_EQ(Schema(TREP_DPH_Priznanie2025::Xml(p), S("dph2025.xsd")), QString()) << nPlatitel << sDruh;
    }
}

TEST(DphXmlDokumentTest, TextsEscapedWhereTheyStand) {
  const QStringList a = TREP_DPH_Priznanie2025::Xml(Priznanie(5, "D"));
  // Whole lines are compared, so the leading spaces check the depth too. R9123 = 12.5 appears as
  // 12.50 in r12c, and R37, which the return does not hold, leaves r37 empty.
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
  // The lines are joined first because contains on a list looks for an equal line, not for a part
  // of one.
  EXPECT_FALSE(a.join(QString()).contains(S("CDATA")));
}

} // namespace
