/*
 * Runs whole reports and compares what they print with values worked out separately from the same
 * data. One test reads the text back out of an exported PDF, and two turn prepared reports into a
 * flat list of page, name, box and text through a shared helper. The remaining test feeds in
 * broken templates and compares the complete error text. Each test builds its own data and report,
 * and the data sets have to be registered under the names the template uses before the report is
 * prepared or exported.
 */
#include "support/PartnerList.h"
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "support/TestDatabase.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_Format.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/report/SYS_PreparedReport.h"
#include "system/report/SYS_Report.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <map>

namespace {

// The expected amount contains separators that may have a special meaning in a regular expression,
// so callers escape it before placing it in a pattern.
QString Money(const Currency& c) { return FormatCurr(QStringLiteral("#,##0.00"), c); }

// The dump lines of one object: page, position and text.
struct TDumped {
  int nPage;
  QString sName;
  int nLeft, nTop, nWidth, nHeight;
  QString sText;
};
// Rebuilds objects from the tab-separated dump. A line such as "1, DNazov, 0,40,200,18, Alfa" with
// tabs between its four fields becomes page 1, left 0, top 40, width 200, height 18 and text Alfa.
// The order of the dump is kept, and a caller relies on it to look at the neighbouring entry.
std::vector<TDumped> Dumped(const TSYS_PreparedReport& prepared) {
  std::vector<TDumped> a;
  for (const QString& sLine : prepared.TextDump().split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    const QStringList f = sLine.split(QLatin1Char('\t'));
    // An object with empty text still has four fields, because this split keeps empty parts; only
    // lines of another shape are dropped.
    if (f.size() < 4)
      continue;
    const QStringList r = f[2].split(QLatin1Char(','));
    a.push_back(TDumped{f[0].toInt(), f[1], r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt(), f[3]});
  }
  return a;
}

} // namespace

// The PDF of a grouped list over a real query: every record in its row with its
// values, each town's header, count and sum, the total, and the page footer; the
// columns line up and the Slovak letters come out right.
TEST(SYS_Report, ListOverAQueryToPdf) {
  TPartnerList t(10);
  const QString sPdf = t.folder.File(QStringLiteral("partneri.pdf"));
  t.report.ExportPdf(sPdf);
  const QString sText = PdfText(sPdf);
  const QStringList aLines = sText.split(QLatin1Char('\n'));
  EXPECT_TRUE(sText.contains(QStringLiteral("Zoznam partnerov")));
  EXPECT_TRUE(sText.contains(QStringLiteral("Spracoval: Ing. Šárka Ťažká")));
  EXPECT_TRUE(sText.contains(QStringLiteral("Strana 1 z 1")));

  int nSumEnd = -1;
  for (const TPartner& p : t.aPartners) {
    // Takes the first line containing the name, so a name must not turn up on an earlier line of
    // the PDF text.
    const auto it = std::find_if(aLines.begin(), aLines.end(), [&](const QString& s) { return s.contains(p.sNazov); });
    ASSERT_NE(it, aLines.end()) << p.sNazov.toStdString();
    // The pattern is anchored at both ends, so the row may hold nothing besides these five values
    // in this order. Names and amounts are escaped because a dot, as in "s.r.o.", would otherwise
    // match any character.
    const QRegularExpression row(QStringLiteral("^\\s*%1\\s+%2\\s+%3\\s+%4\\s+%5$")
                                     .arg(p.nId)
                                     .arg(QRegularExpression::escape(p.sNazov), QRegularExpression::escape(p.sMesto),
                                          DateToStr(p.dDatum), QRegularExpression::escape(Money(p.nSuma))));
    EXPECT_TRUE(row.match(*it).hasMatch()) << it->toStdString();
    // The first partner's row sets the reference column. Indent plus trimmed length is the
    // position just past the last visible character: two blanks followed by "7 Alfa 5,00" give 2 +
    // 11 = 13.
    if (nSumEnd < 0)
      nSumEnd = int(it->trimmed().size() + it->indexOf(it->trimmed()));
    EXPECT_EQ(it->indexOf(it->trimmed()) + it->trimmed().size(), nSumEnd) << "the sums are right-aligned";
  }

  // Groups in the order of the query, each with its own count and sum.
  int nLast = -1;
  Currency nTotal;
  for (const auto& [sTown, total] : t.Towns()) {
    // A header that is not found gives -1, which is not greater than the starting nLast of -1, so
    // even the first town cannot pass unnoticed.
    const int nHeader = int(aLines.indexOf(QRegularExpression(QStringLiteral("^\\s*Mesto: %1$").arg(sTown))));
    ASSERT_GT(nHeader, nLast) << sTown.toStdString();
    const QRegularExpression footer(
        QStringLiteral("^\\s*Počet: %1\\s+%2$").arg(total.first).arg(QRegularExpression::escape(Money(total.second))));
    // Searching from the header onwards ties the footer to its own group. Moving nLast to the
    // footer then forces the next town to start after it.
    const int nFooter = int(aLines.indexOf(footer, nHeader));
    ASSERT_GT(nFooter, nHeader) << sTown.toStdString();
    nLast = nFooter;
    nTotal += total.second;
  }
  // The grand total is added up from the group sums, so the summary must agree with the groups.
  // The trailing line break rejects an amount with further digits after it.
  EXPECT_TRUE(sText.contains(QRegularExpression(
      QStringLiteral("Spolu partnerov: 10\\s+%1\\n").arg(QRegularExpression::escape(Money(nTotal))))));
}

// A long list runs over several sheets: the page header on top of each, the footer
// with "Strana n z N" at the bottom, no record below the footer's top. With the
// group switched to a new page from code, every town begins its own sheet.
TEST(SYS_Report, PaginatesWithHeadersFootersAndGroupPages) {
  TPartnerList t(150);
  const TSYS_PreparedReport flowing = t.report.Prepare();
  // With three sheets or more the loop below also sees a sheet that is neither the first nor the
  // last.
  ASSERT_GE(flowing.PageCount(), 3);
  const auto aFlowing = Dumped(flowing);
  // One boundary serves both checks: the page number has to start below it, and every record has
  // to end above it, with one unit of tolerance.
  const double nFooterTop = 1122.5 - TSYS_ReportPage::MmToUnits(12) - 24;
  for (int nPage = 1; nPage <= flowing.PageCount(); ++nPage) {
    const auto nHeaders = std::count_if(aFlowing.begin(), aFlowing.end(), [&](const TDumped& d) {
      return d.nPage == nPage && d.sName == QLatin1String("HNazov");
    });
    EXPECT_EQ(nHeaders, 1) << "page " << nPage;
    // Page, text and position must all hold for the same object; a right text in the wrong place
    // does not count.
    EXPECT_TRUE(std::any_of(aFlowing.begin(), aFlowing.end(),
                            [&](const TDumped& d) {
                              return d.nPage == nPage &&
                                     d.sText == QStringLiteral("Strana %1 z %2").arg(nPage).arg(flowing.PageCount()) &&
                                     d.nTop > nFooterTop;
                            }))
        << "page " << nPage;
  }
  int nRows = 0;
  for (const TDumped& d : aFlowing)
    if (d.sName == QLatin1String("DNazov")) {
      ++nRows;
      EXPECT_LE(d.nTop + d.nHeight, nFooterTop + 1) << d.sText.toStdString();
    }
  // Catches records lost or printed twice where one sheet ends and the next begins.
  EXPECT_EQ(nRows, 150);

  // The same loaded report is prepared a second time, so the new page flag is the only difference
  // between the two results.
  t.report.Band(QStringLiteral("groupheader")).StartNewPage = true;
  const TSYS_PreparedReport paged = t.report.Prepare();
  const auto aPaged = Dumped(paged);
  std::vector<int> aGroupPages;
  for (std::size_t i = 0; i < aPaged.size(); ++i)
    if (aPaged[i].sName == QLatin1String("GMesto")) {
      aGroupPages.push_back(aPaged[i].nPage);
      // The entry just before the town must be the page header's line, which shows that nothing
      // else was printed above the group on that sheet.
      EXPECT_EQ(aPaged[i - 1].sName, QStringLiteral("HCiara")) << "a town right under the page header";
    }
  // Three entries mean one header per town, with none repeated on continuation sheets. The check
  // is fatal because the next lines index the vector up to 2.
  ASSERT_EQ(aGroupPages.size(), 3u);
  // The first group stays on sheet 1, so the flag must not push out an empty sheet ahead of it.
  EXPECT_EQ(aGroupPages[0], 1);
  EXPECT_GT(aGroupPages[1], aGroupPages[0]);
  EXPECT_GT(aGroupPages[2], aGroupPages[1]);
  EXPECT_GT(paged.PageCount(), flowing.PageCount());
}

// Broken templates and names that do not exist fail with a text naming the template
// and the object, and leave no PDF behind.
TEST(SYS_Report, BadTemplatesFailWithoutAPdf) {
  struct TBad {
    const char* sTemplate;
    const char* sMessage;
  };
  // Positions in the messages count from 1. In the SUM case the M of MasterData is character 26,
  // the place where the comma was expected. The pair "A" and "a" shows that object names clash
  // regardless of case, and a page without a name is reported as Page1.
  const TBad aCases[] = {
      {"<report><page><summary name=\"S\" height=\"20\"></page></report>",
       "Chyba v súbore na riadku 1, stĺpec 51: koncová značka nezodpovedá začiatočnej\r\rSúbor: \"{subor}\""},
      {"<report><page><master-data name=\"MasterData\" dataset=\"Faktury\" height=\"18\"/></page></report>",
       "Šablóna frx_zla.xml: pás MasterData — údaje \"Faktury\" neexistujú !"},
      {"<report><page><master-data name=\"MasterData\" dataset=\"Master Data\" height=\"18\">"
       "<text name=\"Memo5\" width=\"100\" height=\"18\">[\"Master Data\".\"x\"]</text></master-data></page></report>",
       "Šablóna frx_zla.xml: objekt Memo5 — pole \"x\" v údajoch \"Master Data\" neexistuje !"},
      {"<report><page><summary name=\"Summary\" height=\"18\">"
       "<text name=\"Memo7\" width=\"100\" height=\"18\">[SUM(\"Master Data\".\"suma\" MasterData)]</text></summary></page></report>",
       "Šablóna frx_zla.xml: objekt Memo7 — výraz \"SUM(\"Master Data\".\"suma\" MasterData)\" sa nedá spracovať: "
       "očakáva sa \",\" na pozícii 26 !"},
      {"<report><page><summary name=\"Summary\" height=\"18\"><text name=\"Memo8\" widht=\"100\"/></summary></page></report>",
       "Šablóna frx_zla.xml: objekt Memo8 — neznámy atribút \"widht\" (riadok 1) !"},
      {"<report><page><sumary name=\"Summary\" height=\"18\"/></page></report>",
       "Šablóna frx_zla.xml: prvok <sumary> — neznámy prvok na tomto mieste (riadok 1) !"},
      {"<report><page><summary name=\"Summary\" height=\"18\"><text name=\"A\"/><text name=\"a\"/></summary></page></report>",
       "Šablóna frx_zla.xml: objekt a — názov nie je jedinečný !"},
      {"<report><page><summary name=\"S\"><picture name=\"Logo\" file=\"nie.png\"/></summary></page></report>",
       "Šablóna frx_zla.xml: objekt Logo — obrázok \"nie.png\" sa nedá načítať !"},
      {"<report><variable name=\"ROK\" type=\"cislo\"/></report>",
       "Šablóna frx_zla.xml: premenná ROK — atribút \"type\" má nesprávnu hodnotu \"cislo\" (riadok 1) !"},
      {"<report><page background=\"chyba.jpg\"/></report>",
       "Šablóna frx_zla.xml: strana Page1 — obrázok \"chyba.jpg\" sa nedá načítať !"},
  };
  TPartnerList t(3);
  const QString sPdf = t.folder.File(QStringLiteral("zla.pdf"));
  for (const TBad& c : aCases) {
    // Each case overwrites the same file, since the expected messages quote frx_zla.xml.
    const QString sFile = t.folder.Write(QStringLiteral("frx_zla.xml"), QString::fromUtf8(c.sTemplate));
    try {
      // A new report for each case keeps objects and variables of the previous template out of the
      // next one. Loading, registering and exporting share one try block, so the error may come
      // from whichever step detects it.
      TSYS_Report report;
      report.LoadFromFile(sFile);
      // Without this data set the case with the unknown field "x" would stop earlier, at the
      // missing data.
      report.SetDataSet(QStringLiteral("Master Data"), &t.ds);
      report.ExportPdf(sPdf);
      ADD_FAILURE() << "no failure for " << c.sTemplate;
    } catch (const EKolmar& e) {
      // Compares the entire message; the placeholder stands for the full path, which is known only
      // at run time.
      EXPECT_EQ(e.Text(), QString::fromUtf8(c.sMessage).replace(QStringLiteral("{subor}"), sFile));
    }
    EXPECT_FALSE(QFile::exists(sPdf)) << c.sTemplate;
  }
}

// A detail band over a query with a parameter runs the query again for every master
// record with the master's key: each document lists its own lines, in their order.
TEST(SYS_Report, DetailQueryRunsForEachMasterRecord) {
  // Declared first and so destroyed last: the connection, the data sets and the report that points
  // to them all go before the database does.
  TTestDatabase db;
  TSYS_Connection c{QStringLiteral("report")};
  c.Connect(db.Info());
  // The lines of document 3 are inserted in reverse, so only the ORDER BY can put Doprava before
  // Montáž. Document 2 deliberately has no lines.
  c.ExecScript(QStringLiteral(
      "SET ROLE kolmar_admin;"
      "CREATE TABLE doklad (cislo int PRIMARY KEY, odberatel text);"
      "CREATE TABLE riadok (doklad int, poradie int, popis text, suma numeric(19,4));"
      "INSERT INTO doklad VALUES (1, 'Šťastný, s.r.o.'), (2, 'Bez riadkov'), (3, 'Ľubovnianska a.s.');"
      "INSERT INTO riadok VALUES (3, 2, 'Montáž', 20.10), (1, 1, 'Tovar', 100), (3, 1, 'Doprava', 5.05),"
      " (1, 2, 'Obal', 0.33)"));
  TSYS_DataSet doklady{&c, QStringLiteral("Doklady")}, riadky{&c, QStringLiteral("Riadky")};
  doklady.SQL = QStringList{QStringLiteral("SELECT cislo, odberatel FROM doklad ORDER BY cislo")};
  // The parameter name equals the band's param attribute, and its value comes from the
  // master-field. At master 3 the query selects the rows with doklad = 3.
  riadky.SQL = QStringList{QStringLiteral("SELECT popis, suma FROM riadok WHERE doklad = :doklad ORDER BY poradie")};
  TReportFolder folder;
  TSYS_Report report;
  report.LoadFromFile(folder.Write(QStringLiteral("frx_doklady.xml"), QStringLiteral(R"(<report>
  <page>
    <master-data name="Hlavicka" dataset="Doklady" height="20">
      <text name="Doklad" width="300" height="20">[Doklady."cislo"] [Doklady."odberatel"]</text>
    </master-data>
    <detail-data name="Polozky" dataset="Riadky" master-field="cislo" param="doklad" height="18">
      <text name="Polozka" left="20" width="300" height="18">[Riadky."popis"] [Riadky."suma"]</text>
    </detail-data>
    <summary name="Spolu" height="20">
      <text name="Suma" width="300" height="20">[COUNT(Polozky)] [SUM(Riadky."suma", Polozky)]</text>
    </summary>
  </page>
</report>)")));
  report.SetDataSet(QStringLiteral("Doklady"), &doklady);
  report.SetDataSet(QStringLiteral("Riadky"), &riadky);
  QStringList aShown;
  for (const TDumped& d : Dumped(report.Prepare()))
    aShown << d.sText;
  // A master without lines still prints its own row. The summary covers the detail rows of all
  // masters: 4 rows, and 100 + 0.33 + 5.05 + 20.10 = 125.48. Without a display format the amount
  // 20.10 appears as 20,1.
  EXPECT_EQ(aShown, QStringList({QStringLiteral("1 Šťastný, s.r.o."), QStringLiteral("Tovar 100"),
                                 QStringLiteral("Obal 0,33"), QStringLiteral("2 Bez riadkov"),
                                 QStringLiteral("3 Ľubovnianska a.s."), QStringLiteral("Doprava 5,05"),
                                 QStringLiteral("Montáž 20,1"), QStringLiteral("4 125,48")}));
}
