#include "support/ModalWindow.h"
#include "support/PartnerList.h"
#include "support/QStringPrint.h"
#include "support/ScriptedPrompter.h"
#include "system/report/SYS_PreparedReport.h"
#include "system/ui/report/SYS_PageSetupDialog.h"
#include "system/ui/report/SYS_ReportPageView.h"
#include "system/ui/report/SYS_ReportPreview.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// A preview of the grouped list (three towns over several sheets), shown.
struct TShownPreview {
  TPartnerList t{150};
  TSYS_ReportPreview preview;

  TShownPreview() {
    preview.resize(1000, 700);
    preview.SetReport(t.report.Prepare());
    preview.show();
    QApplication::processEvents();
  }
  int VisibleSheet() const {
    auto* pView = preview.findChild<TSYS_ReportPageView*>();
    auto* pScroll = preview.findChild<QScrollArea*>();
    return pView->SheetAtY(pScroll->verticalScrollBar()->value() + TSYS_ReportPageView::nGap);
  }
};

void Save(QWidget* p, const QString& sName) {
  EXPECT_TRUE(p->grab().toImage().save(QDir::temp().filePath(sName)));
}

} // namespace

// The outline lists the towns as the report printed them; a click on one shows
// its sheet with the header in sight.
TEST(SYS_ReportPreview, OutlineJumpsToTheGroup) {
  TShownPreview s;
  EXPECT_FALSE(s.preview.OutlineShown());
  s.preview.ShowOutline(true);
  QApplication::processEvents();
  QTreeWidget* pTree = s.preview.Outline();
  ASSERT_TRUE(s.preview.OutlineShown());
  // The sheets still fit the narrower room beside the outline.
  auto* pView = s.preview.findChild<TSYS_ReportPageView*>();
  auto* pScroll = s.preview.findChild<QScrollArea*>();
  EXPECT_LE(pView->SheetRect(0).right(), pScroll->viewport()->width());
  const auto& aOutline = s.preview.Report().aOutline;
  ASSERT_EQ(pTree->topLevelItemCount(), int(aOutline.size()));
  ASSERT_EQ(aOutline.size(), 3u);
  for (int i = int(aOutline.size()) - 1; i >= 0; --i) {
    QTreeWidgetItem* pItem = pTree->topLevelItem(i);
    EXPECT_EQ(pItem->text(0), aOutline[i].sText);
    emit pTree->itemClicked(pItem, 0);
    QApplication::processEvents();
    EXPECT_EQ(s.preview.CurrentPage(), aOutline[i].nSheet) << aOutline[i].sText.toStdString();
    EXPECT_EQ(s.VisibleSheet(), aOutline[i].nSheet);
    EXPECT_EQ(pTree->currentItem(), pItem);
  }
  EXPECT_GT(aOutline.back().nSheet, 0);
  s.preview.GoToOutline(int(aOutline.size()) - 1);
  Save(&s.preview, QStringLiteral("report-preview-outline.png"));
}

// Nested groups nest in the tree: an entry goes under the last entry of the level
// above it.
TEST(SYS_ReportPreview, OutlineNestsTheLevels) {
  TSYS_PreparedReport report;
  report.aSheets.resize(2);
  for (auto& sheet : report.aSheets)
    sheet.size = QSizeF(794, 1123);
  report.aOutline = {{QStringLiteral("Rok 2025"), 0, 0, 40},
                     {QStringLiteral("Január"), 1, 0, 60},
                     {QStringLiteral("Február"), 1, 1, 40},
                     {QStringLiteral("Rok 2026"), 0, 1, 300},
                     {QStringLiteral("Január"), 1, 1, 320}};
  TSYS_ReportPreview preview;
  preview.SetReport(report);
  QTreeWidget* pTree = preview.Outline();
  ASSERT_EQ(pTree->topLevelItemCount(), 2);
  EXPECT_EQ(pTree->topLevelItem(0)->childCount(), 2);
  EXPECT_EQ(pTree->topLevelItem(0)->child(1)->text(0), QStringLiteral("Február"));
  EXPECT_EQ(pTree->topLevelItem(1)->childCount(), 1);
  EXPECT_EQ(pTree->topLevelItem(1)->child(0)->data(0, Qt::UserRole).toInt(), 4);
}

// The page setup dialog opens with the sheets' paper and margins; landscape and
// other margins chosen there turn every sheet and move its objects; margins that
// leave no room and a paper larger than A0 are refused with a message.
TEST(SYS_ReportPreview, PageSetupTurnsTheSheets) {
  TShownPreview s;
  TScriptedPrompter prompter;
  const int nPages = s.preview.PageCount();
  const QRectF before = s.preview.Report().aSheets[0].aItems.front().rect;
  bool bSeen = false;
  OnModalWindow([&](QWidget* pWindow) {
    auto* pDialog = qobject_cast<TSYS_PageSetupDialog*>(pWindow);
    ASSERT_TRUE(pDialog);
    bSeen = true;
    EXPECT_EQ(pDialog->cmbPapier->currentIndex(), 0); // A4
    EXPECT_TRUE(pDialog->rbNaVysku->isChecked());
    EXPECT_DOUBLE_EQ(pDialog->edtVlavo->value(), 15);
    EXPECT_DOUBLE_EQ(pDialog->edtHore->value(), 12);
    pDialog->edtVlavo->setValue(200); // no room left
    pDialog->accept();
    EXPECT_TRUE(pDialog->isVisible());
    ASSERT_EQ(prompter.aMessages.size(), 1);
    EXPECT_TRUE(prompter.aMessages[0].sText.contains(QStringLiteral("Okraje")));
    // More paper than A0: refused before any sheet is turned.
    pDialog->edtSirka->setValue(1200);
    pDialog->edtVyska->setValue(1000);
    pDialog->edtVlavo->setValue(25);
    pDialog->accept();
    EXPECT_TRUE(pDialog->isVisible());
    ASSERT_EQ(prompter.aMessages.size(), 2);
    EXPECT_EQ(prompter.aMessages[1].sText,
              QStringLiteral("Strana zostavy s rozmermi 1200 × 1000 mm je väčšia ako papier A0 (841 × 1189 mm) alebo "
                             "dlhšia ako 5 m, zostavu nie je možné pripraviť !"));
    pDialog->edtSirka->setValue(210);
    pDialog->edtVyska->setValue(297);
    pDialog->rbNaSirku->setChecked(true);
    Save(pDialog, QStringLiteral("report-page-setup.png"));
    pDialog->accept();
  });
  EXPECT_TRUE(s.preview.PageSetup());
  EXPECT_TRUE(bSeen);
  ASSERT_EQ(s.preview.PageCount(), nPages);
  for (const auto& sheet : s.preview.Report().aSheets) {
    EXPECT_EQ(sheet.nOrientation, QPageLayout::Landscape);
    EXPECT_GT(sheet.size.width(), sheet.size.height());
    EXPECT_EQ(sheet.margins.left(), 25);
  }
  const QRectF after = s.preview.Report().aSheets[0].aItems.front().rect;
  EXPECT_NEAR(after.left() - before.left(), 10 * 96 / 25.4, 0.01);
  EXPECT_EQ(after.top(), before.top());
  const TSYS_PageSetup setup = s.preview.CurrentPageSetup();
  EXPECT_EQ(setup.nOrientation, QPageLayout::Landscape);
  EXPECT_NEAR(setup.paperMm.width(), 210, 0.05);
  EXPECT_NEAR(setup.paperMm.height(), 297, 0.05);

  // A paper picked from the list fills its size; a size typed in picks its paper.
  TSYS_PageSetupDialog dialog(setup);
  dialog.cmbPapier->setCurrentIndex(2);
  emit dialog.cmbPapier->activated(2);
  EXPECT_EQ(dialog.Setup().paperMm.toSize(), QSize(148, 210)); // A5
  dialog.edtSirka->setValue(100);
  EXPECT_EQ(dialog.cmbPapier->currentText(), QStringLiteral("Vlastný"));
}

// A prepared report saved from the preview loads into another preview as it was,
// outline included; a file that is no prepared report is reported and the report
// shown stays.
TEST(SYS_ReportPreview, SavesAndLoadsThePreparedReport) {
  TShownPreview s;
  TScriptedPrompter prompter;
  s.preview.SetExportName(s.t.folder.File(QStringLiteral("partneri")));
  const QString sFile = s.t.folder.File(QStringLiteral("partneri.kzp"));
  prompter.aSaveFiles = QStringList{sFile};
  ASSERT_TRUE(s.preview.SaveReport());
  ASSERT_EQ(prompter.aSaveQuestions.size(), 1);
  EXPECT_TRUE(prompter.aSaveQuestions[0].contains(QStringLiteral("partneri.kzp")));

  TSYS_ReportPreview other;
  prompter.aOpenFiles = QStringList{sFile};
  ASSERT_TRUE(other.LoadReport());
  EXPECT_EQ(other.Report().TextDump(), s.preview.Report().TextDump());
  EXPECT_EQ(other.Outline()->topLevelItemCount(), 3);
  EXPECT_TRUE(prompter.aMessages.isEmpty());

  const QString sBad = s.t.folder.Write(QStringLiteral("zla.kzp"), QStringLiteral("Toto nie je zostava."));
  prompter.aOpenFiles = QStringList{sBad};
  EXPECT_FALSE(other.LoadReport());
  ASSERT_EQ(prompter.aMessages.size(), 1);
  EXPECT_EQ(prompter.aMessages[0].kind, TMsgKind::Fail);
  EXPECT_TRUE(prompter.aMessages[0].sText.contains(QStringLiteral("nie je pripravená zostava")));
  EXPECT_EQ(other.Report().TextDump(), s.preview.Report().TextDump());
  EXPECT_EQ(other.Outline()->topLevelItemCount(), 3);

  prompter.aOpenFiles = QStringList{QString()}; // cancelled
  EXPECT_FALSE(other.LoadReport());
  EXPECT_EQ(prompter.aMessages.size(), 1);
}
