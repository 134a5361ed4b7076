#include "support/ReportTools.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/report/SYS_PreparedReport.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportObject.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// A form of two pages per employee, the second with a rich-text body.
const char* const sTemplate = R"(<?xml version="1.0" encoding="UTF-8"?>
<report size="10">
  <page name="Strana1" dataset="Ludia">
    <report-title name="Titul1" height="40">
      <text name="Meno1" width="300" height="20">1: [Ludia."meno"]</text>
    </report-title>
  </page>
  <page name="Strana2" dataset="Ludia">
    <report-title name="Titul2" height="400">
      <text name="Meno2" width="300" height="20">2: [Ludia."meno"]</text>
      <rich-text name="Telo" top="30" width="600" height="300" size="11"/>
    </report-title>
  </page>
  <page name="Zaver">
    <report-title name="Titul3" height="40">
      <text name="Koniec" width="300" height="20">Koniec</text>
    </report-title>
  </page>
</report>
)";

struct TForm {
  TSYS_DataSet ludia{nullptr, QStringLiteral("Ludia")};
  TReportFolder folder;
  TSYS_Report report;
  TForm() {
    ludia.AddField(QStringLiteral("meno"), TFieldType::String, 40);
    ludia.CreateDataSet();
    for (const char* s : {"Adam", "Eva"}) {
      ludia.Append();
      ludia.Field(0).SetValue(S(s));
      ludia.Post();
    }
    report.LoadFromFile(folder.Write(QStringLiteral("frx_formular.xml"), QString::fromUtf8(sTemplate)));
    report.SetDataSet(QStringLiteral("Ludia"), &ludia);
  }
};

} // namespace

// The pages of one dataset print page after page for each record, the page without
// it once after them; the rich text prints as the code put it, formatted and with
// its brackets never read as an expression, also in the PDF.
TEST(SYS_ReportRichText, PagesPerRecordAndARichBody) {
  TForm f;
  TSYS_ReportObject* pTelo = f.report.FindObject(S("Telo"));
  ASSERT_TRUE(pTelo);
  EXPECT_EQ(pTelo->Kind(), TReportObjectKind::RichText);
  pTelo->Text = S("<p>Mzda <b>[Ludia.\"meno\"]</b></p><ul><li>prémia</li></ul>");
  const TSYS_PreparedReport prepared = f.report.Prepare();
  QStringList aStrany;
  for (const auto& sheet : prepared.aSheets)
    aStrany << sheet.aItems.front().sText;
  EXPECT_EQ(aStrany, (QStringList{S("1: Adam"), S("2: Adam"), S("1: Eva"), S("2: Eva"), S("Koniec")}));
  EXPECT_TRUE(prepared.TextDump().contains(S("Telo\t38,68,600,300\tMzda [Ludia.\"meno\"] prémia")))
      << prepared.TextDump().toStdString();
  const QString sPdf = f.folder.File(S("formular.pdf"));
  prepared.SavePdf(sPdf);
  EXPECT_TRUE(PdfText(sPdf, 2).simplified().contains(S("Mzda [Ludia.\"meno\"]"))) << PdfText(sPdf, 2).toStdString();
  EXPECT_TRUE(PdfText(sPdf, 2).contains(S("prémia")));
}

// The template written back keeps the rich-text object and the pages' dataset; a
// page naming a dataset the report lacks stops the run with the page's name.
TEST(SYS_ReportRichText, WrittenBackAndAnUnknownDataset) {
  TForm f;
  const QByteArray aXml = f.report.ToXml();
  EXPECT_TRUE(aXml.contains("<rich-text name=\"Telo\"")) << aXml.toStdString();
  EXPECT_TRUE(aXml.contains("dataset=\"Ludia\"")) << aXml.toStdString();
  TSYS_Report znovu;
  znovu.LoadFromData(aXml);
  ASSERT_TRUE(znovu.FindObject(S("Telo")));
  EXPECT_EQ(znovu.FindObject(S("Telo"))->Kind(), TReportObjectKind::RichText);
  try {
    znovu.Prepare();
    ADD_FAILURE() << "no failure";
  } catch (const EKolmar& e) {
    EXPECT_TRUE(e.Text().contains(S("Ludia"))) << e.Text().toStdString();
  }
}
