#include "support/PartnerList.h"
#include "support/ReportTools.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_Format.h"
#include "system/report/SYS_PreparedReport.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportWriter.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// Every attribute the reader knows, most of them away from their defaults.
const char* const sEverything = R"(<?xml version="1.0" encoding="UTF-8"?>
<report font="DejaVu Serif" size="11">
  <variable name="NADPIS" value="Prehľad &amp; súhrn"/>
  <variable name="ROK" type="integer" value="2026"/>
  <variable name="LIMIT" type="currency" value="1234,5"/>
  <variable name="DATUM" type="date" value="31.01.2026"/>
  <variable name="PRAZDNA"/>
  <page name="Prva" paper="A5" orientation="landscape" margin-left="11.5" margin-top="7" margin-right="3" margin-bottom="0" background="pozadie.png">
    <report-title name="Titul" height="40.25" child="Dieta">
      <text name="T1" left="1.5" top="2" width="300" height="20" visible="false" font="Liberation Mono" size="13.5"
            style="bold italic underline" align="justify" valign="bottom" wrap="false" grow="height" color="#102030"
            fill="#80ff0000" frame="left bottom" frame-width="2.5" frame-color="#00ff00" tag="7" description="X_REFER"
            format="#,##0.00">Riadok 1
            [NADPIS] a [ROK]</text>
      <line name="L1" top="30" width="400" height="3" color="#0000ff" line-width="0.75"/>
    </report-title>
    <child name="Dieta" height="10" visible="false">
      <picture name="P1" width="50" height="40" file="pozadie.png" keep-aspect="false" frame="all"/>
      <picture name="P2" left="110" width="30" height="30" dataset="Master Data" field="logo"/>
      <qr name="Q1" left="60" width="40" height="40">SPD*1.0*[ROK]</qr>
    </child>
    <page-header name="Hlavicka" height="12">
      <text name="H1" width="100" height="12" align="center" valign="center" grow="width">Hlavička</text>
    </page-header>
    <group-header name="Skupina" height="14" condition='"Master Data"."mesto"' new-page="true">
      <text name="G1" width="100" height="14" align="right">[&lt;Master Data."mesto"&gt;]</text>
    </group-header>
    <master-data name="Hlavne" dataset="Master Data" height="18">
      <text name="D1" width="40" height="18" dataset="Master Data" field="id"/>
    </master-data>
    <detail-data name="Riadky" dataset="Riadky" height="16" master-field="id" detail-field="partner"/>
    <detail-data name="Riadky2" dataset="Riadky" height="16" master-field="id" param="partner" restart-totals="true"/>
    <group-footer name="Pata" height="10"/>
    <summary name="Suhrn" height="10"/>
    <page-footer name="PataStrany" height="10"/>
  </page>
  <page name="Druha" visible="false">
    <report-title name="Titul2" height="10"/>
  </page>
  <page name="Obalka" paper-width="229" paper-height="162">
    <report-title name="Titul3" height="10"/>
  </page>
</report>
)";

// Every member of the template the reader fills, one line each, so that two
// templates compare member by member.
QString Describe(const TSYS_Report& r) {
  QStringList a;
  a << QStringLiteral("report %1 %2").arg(r.DefaultFont.families().value(0)).arg(r.DefaultFont.pointSizeF());
  for (const QString& s : r.VariableNames())
    a << QStringLiteral("variable %1 %2 %3").arg(s, QString::fromLatin1(r.Variable(s).typeName()),
                                                 r.Variable(s).toString());
  for (const auto& p : r.Pages()) {
    a << QStringLiteral("page %1 %2x%3 %4 %5 %6 %7 %8 %9 %10")
             .arg(p->Name())
             .arg(p->PaperMm.width())
             .arg(p->PaperMm.height())
             .arg(int(p->Orientation))
             .arg(p->MarginLeft)
             .arg(p->MarginTop)
             .arg(p->MarginRight)
             .arg(p->MarginBottom)
             .arg(p->Background)
             .arg(p->Visible);
    for (const auto& b : p->Bands()) {
      a << QStringLiteral("band %1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11")
               .arg(b->Name())
               .arg(int(b->Kind()))
               .arg(b->Height)
               .arg(b->Visible)
               .arg(b->StartNewPage)
               .arg(b->Condition, b->DataSet, b->MasterField, b->DetailField, b->Param, b->Child) +
                 (b->RestartTotals ? QStringLiteral(" restart") : QString());
      for (const auto& o : b->Objects())
        a << QStringLiteral("object %1 %2 %3,%4,%5,%6 %7 [%8] %9.%10 %11 %12 %13 %14 %15 %16")
                 .arg(o->Name())
                 .arg(int(o->Kind()))
                 .arg(o->Left)
                 .arg(o->Top)
                 .arg(o->Width)
                 .arg(o->Height)
                 .arg(o->Visible)
                 .arg(o->Text, o->DataSet, o->DataField, o->DisplayFormat, o->Font.toString())
                 .arg(int(o->Align))
                 .arg(o->WordWrap)
                 .arg(int(o->Grow))
                 .arg(o->Color.name(QColor::HexArgb))
             << QStringLiteral("  %1 %2 %3 %4 %5 %6 %7 %8")
                    .arg(o->Fill.isValid() ? o->Fill.name(QColor::HexArgb) : QStringLiteral("none"))
                    .arg(o->Frame)
                    .arg(o->FrameWidth)
                    .arg(o->FrameColor.name(QColor::HexArgb), o->Picture)
                    .arg(o->KeepAspect)
                    .arg(o->Tag, o->Description);
    }
  }
  return a.join(QLatin1Char('\n'));
}

} // namespace

// A template written by the writer reads back with every member the same, and
// writing it again gives the same text: the designer's saved file is the template.
TEST(SYS_ReportWriter, WrittenTemplateReadsBackMemberByMember) {
  TReportFolder folder;
  TSYS_Report original;
  original.LoadFromFile(folder.Write(QStringLiteral("frx_vsetko.xml"), QString::fromUtf8(sEverything)));
  const QByteArray aXml = original.ToXml();

  TSYS_Report reread;
  reread.LoadFromFile(folder.Write(QStringLiteral("frx_znova.xml"), QString::fromUtf8(aXml)));
  EXPECT_EQ(Describe(reread), Describe(original));
  EXPECT_EQ(reread.ToXml(), aXml);
  // The reader's defaults are left out of the file.
  EXPECT_FALSE(aXml.contains("visible=\"true\""));
  EXPECT_FALSE(aXml.contains("orientation=\"portrait\""));
  EXPECT_EQ(reread.Variable(QStringLiteral("LIMIT")).value<Currency>(), StrToCurr(QStringLiteral("1234,5")));
  EXPECT_EQ(reread.Variable(QStringLiteral("DATUM")).toDate(), QDate(2026, 1, 31));
  // A paper of its own size keeps its sides.
  EXPECT_EQ(reread.Pages().back()->PaperMm, QSizeF(229, 162));
  EXPECT_TRUE(aXml.contains("paper-width=\"229\" paper-height=\"162\""));
}

// A report written again prints the same sheets as the template it came from.
TEST(SYS_ReportWriter, WrittenListPrintsTheSameSheets) {
  TPartnerList t(40);
  const QString sBefore = t.report.Prepare().TextDump();
  TSYS_Report reread;
  reread.LoadFromFile(t.folder.Write(QStringLiteral("frx_kopia.xml"), QString::fromUtf8(t.report.ToXml())));
  // The run's value of SPRACOVAL was written as the template's default.
  reread.SetDataSet(QStringLiteral("Master Data"), &t.ds);
  EXPECT_EQ(reread.Prepare().TextDump(), sBefore);
}

// Saving renames a finished temporary file over the template and keeps the old
// file as the backup; a save that cannot write leaves the old file and no backup.
TEST(SYS_ReportWriter, SaveKeepsTheOldFileAsBackup) {
  TReportFolder folder;
  const QString sFile = folder.Write(QStringLiteral("frx_vsetko.xml"), QString::fromUtf8(sEverything));
  TSYS_Report report;
  report.LoadFromFile(sFile);
  report.Band(QStringLiteral("Hlavne")).Height = 33;
  TSYS_ReportWriter(report).Save(sFile);
  EXPECT_EQ(FileContent(TSYS_ReportWriter::BackupName(sFile)), QByteArray(sEverything));
  TSYS_Report reread;
  reread.LoadFromFile(sFile);
  EXPECT_EQ(reread.Band(QStringLiteral("Hlavne")).Height, 33);
  EXPECT_EQ(QDir(QFileInfo(sFile).path()).entryList(QDir::Files).size(), 2) << "no temporary file is left";

  const QString sFolderAsFile = folder.File(QStringLiteral("priecinok"));
  QDir().mkpath(sFolderAsFile);
  EXPECT_THROW(TSYS_ReportWriter(report).Save(sFolderAsFile), EKolmar);
  EXPECT_FALSE(QFile::exists(TSYS_ReportWriter::BackupName(sFolderAsFile)));
}

// The check compiles what a run compiles, without data: a text whose expression
// does not parse, a group condition that does not parse and a picture that is not
// an image each fail with the object's name.
TEST(SYS_ReportWriter, CheckFindsWhatARunWouldRefuse) {
  struct TCase {
    const char* sBand;
    const char* sNeedle;
  };
  const TCase aCases[] = {
      {R"(<report-title name="R" height="20"><text name="Zly" width="10" height="10">[1 +]</text></report-title>)",
       "objekt Zly"},
      {R"(<group-header name="G" height="20" condition="(1"/><master-data name="M" dataset="D" height="10"/>)",
       "pás G"},
      {R"(<report-title name="R" height="20"><picture name="Obr" width="10" height="10" file="text.png"/></report-title>)",
       "obrázok \"text.png\""},
  };
  for (const TCase& c : aCases) {
    TReportFolder folder;
    folder.Write(QStringLiteral("text.png"), QStringLiteral("toto nie je obrázok"));
    TSYS_Report report;
    report.LoadFromFile(folder.Write(
        QStringLiteral("frx_x.xml"),
        QStringLiteral("<report><page name=\"P\">%1</page></report>").arg(QString::fromUtf8(c.sBand))));
    try {
      report.Check();
      ADD_FAILURE() << c.sNeedle;
    } catch (const EKolmar& e) {
      EXPECT_TRUE(e.Text().contains(QString::fromUtf8(c.sNeedle))) << qPrintable(e.Text());
    }
  }
}
