/*
 * Builds a card-and-lines report from two in-memory datasets and an inline template, then compares
 * the printed texts in order. The template's month groups sit inside the detail band, so one run
 * covers the running balance, the month and card footers, and a card without lines.
 */
#include "support/QStringPrint.h"
#include "support/ReportTools.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/report/SYS_PreparedReport.h"
#include "system/report/SYS_Report.h"

#include <gtest/gtest.h>

namespace {

// Values go in by position, so aHodnoty must follow the order of the AddField calls.
void Pridaj(TSYS_DataSet& ds, const QVariantList& aHodnoty) {
  ds.Append();
  for (int i = 0; i < aHodnoty.size(); ++i)
    ds.Field(i).SetValue(aHodnoty[i]);
  ds.Post();
}

// Cards of accounts (one without lines) with their lines grouped by month inside the
// detail, a running balance that starts again on each card, a footer per month and
// a footer per card that follows the card's lines.
const char* const sKarty = R"(<report>
  <page>
    <group-header name="UcetHeader" height="0" condition='Karty."ucet"'/>
    <master-data name="Karta" dataset="Karty" height="16">
      <text name="K" width="200" height="16">K[Karty."ucet"]</text>
    </master-data>
    <group-header name="MesiacHeader" height="0" condition='Riadky."mesiac"'/>
    <detail-data name="Riadok" dataset="Riadky" master-field="ucet" detail-field="ucet" height="16" restart-totals="true">
      <text name="R" width="200" height="16">R[Riadky."suma"]/[SUM(Riadky."suma", Riadok)]</text>
    </detail-data>
    <group-footer name="MesiacFooter" height="16">
      <text name="M" width="200" height="16">M[Riadky."mesiac"]:[SUM(Riadky."suma", Riadok)]</text>
    </group-footer>
    <group-footer name="UcetFooter" height="16">
      <text name="U" width="200" height="16">U[SUM(Riadky."suma", Riadok)]</text>
    </group-footer>
  </page>
</report>)";

} // namespace

TEST(SYS_ReportDetailGroups, GroupsInsideADetailAndTotalsPerMasterRecord) {
  TSYS_DataSet karty{nullptr, QStringLiteral("Karty")}, riadky{nullptr, QStringLiteral("Riadky")};
  karty.AddField(QStringLiteral("ucet"), TFieldType::Integer);
  karty.CreateDataSet();
  for (int n : {1, 2, 3})
    Pridaj(karty, {n});
  riadky.AddField(QStringLiteral("ucet"), TFieldType::Integer);
  riadky.AddField(QStringLiteral("mesiac"), TFieldType::Integer);
  riadky.AddField(QStringLiteral("suma"), TFieldType::Integer);
  riadky.CreateDataSet();
  // Rows stand sorted by ucet and mesiac. Account 2 has none, and month 5 both ends account 1 and
  // opens account 3.
  for (const QVariantList& r : {QVariantList{1, 4, 10}, QVariantList{1, 4, 5}, QVariantList{1, 5, 1},
                                QVariantList{3, 5, 7}})
    Pridaj(riadky, r);
  TReportFolder folder;
  TSYS_Report report;
  report.LoadFromFile(folder.Write(QStringLiteral("frx_karty.xml"), QString::fromUtf8(sKarty)));
  // These names must match the dataset attributes and the expressions in sKarty.
  report.SetDataSet(QStringLiteral("Karty"), &karty);
  report.SetDataSet(QStringLiteral("Riadky"), &riadky);
  QStringList aTexty;
  for (const auto& sheet : report.Prepare().aSheets)
    for (const auto& item : sheet.aItems)
      aTexty << item.sText;
  // The same SUM differs by band: on card 1 the lines run 10, 15, 16 across the month change,
  // while the month footers give 15 and 1 and the card footer 16. Card 2 prints no month footer
  // but still U0, and card 3 starts again at 7.
  EXPECT_EQ(aTexty, QStringList({"K1", "R10/10", "R5/15", "M4:15", "R1/16", "M5:1", "U16", "K2", "U0", "K3", "R7/7",
                                 "M5:7", "U7"}));
}
