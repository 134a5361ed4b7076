/*
 * Drives overview windows end to end: a test builds a TOverviewWindow with a number of sample
 * partners, opens a folder by its number, and then reads the resulting grid, window list and
 * database. Grid contents are compared through Column, while stored state is checked with SQL on
 * the owner connection. Dialogs and file questions don't wait for a user: the scripted prompter
 * records messages and supplies file names, and OnModalWindow handles modal forms. The last test
 * needs no window and checks the design SELECTs straight from the overview registry.
 */
#include "support/OverviewWindow.h"
#include "support/SampleModule.h"
#include "support/SampleOverviews.h"
#include "support/ScriptedPrompter.h"
#include "support/TempHome.h"
#include "support/TestClientDatabase.h"
#include "system/core/config/SYS_Config.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/navigation/SYS_ListSql.h"
#include "system/shell/SYS_MainForm.h"
#include "system/shell/SYS_PrehladForm.h"
#include "support/ModalWindow.h"
#include "system/ui/dialogs/SYS_NavigationPane.h"
#include "system/ui/dialogs/SYS_ShowSQLForm.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <quazip/quazip.h>
#include <gtest/gtest.h>

namespace {
// Reads the data set rather than the painted rows, so values come in record order whatever the
// grid groups or collapses. An unknown field name gives an empty list.
QStringList Column(const TSYS_Grid& grid, const QString& sField) {
  QStringList a;
  const TSYS_DataSet& ds = *grid.DataSet();
  for (int i = 0; i < ds.FieldCount(); ++i)
    if (ds.Field(i).FieldName() == sField)
      for (int r = 0; r < ds.RecordCount(); ++r)
        a.append(ds.RowText(r, i));
  return a;
}
} // namespace

// A folder opens as one window that lists only its own folder; opening it again
// brings that window forward.
TEST(SYS_PrehladForm, FolderOpensAsWindowOfItsFolderOnly) {
  TOverviewWindow t(7);
  t.Open(SampleModule::nZlozka);
  // Later lines use the window, so the test stops here if none opened. value(0) yields an empty
  // message when none was recorded, where [0] would index past the end.
  ASSERT_EQ(t.Windows().size(), 1) << t.prompter.aMessages.value(0).sText.toStdString();
  TSYS_PrehladForm* w = t.Window();
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Vzoroví partneri"));
  EXPECT_EQ(t.form->cmbOkno->currentText(), QStringLiteral("Vzoroví partneri"));
  EXPECT_EQ(t.Grid()->parentWidget(), w->GridPanel);
  const QStringList aRefer = Column(*t.Grid(), QStringLiteral("refer"));
  EXPECT_EQ(aRefer.size(), 7);
  // X00001 exists, but in folder 9003, as the second window below shows; its absence here proves
  // the folder filter.
  EXPECT_FALSE(aRefer.contains(QStringLiteral("X00001")));
  EXPECT_EQ(aRefer.value(0), QStringLiteral("P00001")); // ordered by refer, not by the design's nazov

  t.Open(SampleModule::nZlozka);
  EXPECT_EQ(t.Windows().size(), 1);
  t.Open(9003);
  ASSERT_EQ(t.Windows().size(), 2);
  EXPECT_EQ(Column(*t.Window(1)->GetFormGrid()->DevGrid, QStringLiteral("refer")), QStringList{QStringLiteral("X00001")});
  EXPECT_EQ(t.form->cmbOkno->count(), 2);
  t.Windows().value(0)->close();
  EXPECT_EQ(t.form->cmbOkno->count(), 1);
  EXPECT_TRUE(t.prompter.aMessages.isEmpty());
}

// Grouping with a footer sum is stored when the window closes and comes back
// when the folder opens again.
TEST(SYS_PrehladForm, LayoutIsRestoredWhenReopened) {
  TOverviewWindow t(12);
  t.Open(SampleModule::nZlozka);
  ASSERT_EQ(t.Windows().size(), 1);
  TSYS_Grid* g = t.Grid();
  g->SetGroupIndex(g->FindColumn(QStringLiteral("obec")), 0);
  g->SetSummary(g->FindColumn(QStringLiteral("kredit")), TSumTyp::Sum, TSumTyp::Sum);
  // The width asked for is 3, yet 5 is expected after reopening, so this value does not come back
  // as it was set.
  g->SetColumnWidth(g->FindColumn(QStringLiteral("nazov")), 3);
  t.Trigger("mniSumaRiadkov");
  ASSERT_TRUE(g->FooterVisible());
  t.Windows().value(0)->close();
  // The old window must be gone before the folder is opened again. Otherwise Open would only bring
  // it forward, and its live grid would pass the checks without any stored layout.
  ASSERT_TRUE(t.Windows().isEmpty());
  EXPECT_EQ(t.owner.Value(QStringLiteral("SELECT sum_riadok FROM ksz.prehlad_konfig WHERE trieda = 9001 AND atribut = '-1'"))
                .toString(), QStringLiteral("A"));

  t.Open(SampleModule::nZlozka);
  ASSERT_EQ(t.Windows().size(), 1);
  // The first grid belonged to the closed window, so the pointer has to be fetched anew.
  g = t.Grid();
  EXPECT_TRUE(g->FooterVisible());
  EXPECT_EQ(g->Model().Column(g->FindColumn(QStringLiteral("obec"))).nGroupIndex, 0);
  EXPECT_EQ(g->ColumnWidth(g->FindColumn(QStringLiteral("nazov"))), 5);
  const int nKredit = g->FindColumn(QStringLiteral("kredit"));
  EXPECT_EQ(g->Model().Column(nKredit).nSum, TSumTyp::Sum);
  // The restored footer must also be computed again: it is compared as text with a sum the
  // database makes over the same folder.
  EXPECT_EQ(g->Model().FooterValue(nKredit).toString(),
            t.owner.Value(QStringLiteral("SELECT sum(p.kredit) FROM ksz.smp_partner p JOIN ksz.subjekty s "
                                         "ON s.cislo_subjektu = p.cislo_subjektu WHERE s.zlozka = 9001")).toString());
}

// The exports write every row of the folder, with the groups expanded.
TEST(SYS_PrehladForm, ExportsHoldEveryRowWithGroupsExpanded) {
  TOverviewWindow t(9);
  t.Open(SampleModule::nZlozka);
  ASSERT_EQ(t.Windows().size(), 1);
  TSYS_Grid* g = t.Grid();
  g->SetGroupIndex(g->FindColumn(QStringLiteral("obec")), 0);
  // Collapsing first hides the detail rows, so finding all nine in the CSV shows that the export
  // does not depend on what is visible.
  g->CollapseAll();
  QTemporaryDir dir;
  const QString sCsv = dir.filePath(QStringLiteral("a.csv")), sXlsx = dir.filePath(QStringLiteral("a.xlsx"));
  // Answers are listed in the order of the three triggers below; the empty name stands for a
  // cancelled question.
  t.prompter.aSaveFiles = QStringList{sCsv, sXlsx, QString()};
  t.Trigger("mniExportCSV");
  t.Trigger("mniExportXLS");
  t.Trigger("mniExportHTML"); // cancelled: nothing written, nothing reported
  ASSERT_EQ(t.prompter.aSaveQuestions.size(), 3);
  EXPECT_TRUE(t.prompter.aSaveQuestions[0].startsWith(QStringLiteral("Zadajte cestu pre export súboru|")));
  EXPECT_TRUE(t.prompter.aSaveQuestions[0].endsWith(QStringLiteral("/KOLMAR - Vzoroví partneri.csv|Súbory *.csv|*.csv")));
  EXPECT_TRUE(t.prompter.aSaveQuestions[1].endsWith(QStringLiteral("KOLMAR - Vzoroví partneri.xlsx|Súbory *.xlsx|*.xlsx")));
  EXPECT_TRUE(t.prompter.aMessages.isEmpty());
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);

  QFile csv(sCsv);
  ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
  const QString sText = QString::fromUtf8(csv.readAll());
  // Pads the number to five digits, so 1 looks for |P00001|; the separators on both sides make it
  // match a whole cell.
  for (int i = 1; i <= 9; ++i)
    EXPECT_TRUE(sText.contains(QStringLiteral("|P%1|").arg(i, 5, 10, QLatin1Char('0')))) << i;
  EXPECT_TRUE(sText.contains(QStringLiteral("Košice")));

  // An xlsx file is a zip archive; only the presence of its first sheet is checked, not the cells.
  QuaZip zip(sXlsx);
  ASSERT_TRUE(zip.open(QuaZip::mdUnzip));
  EXPECT_TRUE(zip.getFileNameList().contains(QStringLiteral("xl/worksheets/sheet1.xml")));
}

// Record information (Ctrl+Shift+S in the grid) shows the list's SQL, the folder and
// the first selected record.
TEST(SYS_PrehladForm, RecordInformationOfTheSelectedRow) {
  TOverviewWindow t(4);
  t.Open(SampleModule::nZlozka);
  ASSERT_EQ(t.Windows().size(), 1);
  TSYS_Grid* g = t.Grid();
  const QStringList aRefer = Column(*g, QStringLiteral("refer"));
  const int nRow = int(aRefer.indexOf(QStringLiteral("P00003")));
  // The predicate gets data set row numbers, which is what nRow is, since Column lists values in
  // record order.
  g->SelectWhere([nRow](int nDataSetRow) { return nDataSetRow == nRow; });
  QStringList aShown;
  // Registered before the trigger because the dialog is modal: the handler reads its fields and
  // closes it while it is open.
  OnModalWindow([&](QWidget* pModal) {
    auto* p = qobject_cast<TSYS_ShowSQLForm*>(pModal);
    ASSERT_NE(p, nullptr);
    aShown = QStringList{p->edtRefer->text(), p->edtNazov->text(), p->edtZlozka->text(), p->edtNazovZlozky->text(),
                         QString::number(p->Memo->toPlainText().contains(QStringLiteral("ksz.smp_partner")))};
    p->close();
  });
  QAction* a = g->findChild<QAction*>(QStringLiteral("actRecordInfo"));
  ASSERT_NE(a, nullptr);
  a->trigger();
  EXPECT_EQ(aShown, (QStringList{QStringLiteral("P00003"), QStringLiteral("Partner 3"), QStringLiteral("9001"),
                                 QStringLiteral("Vzoroví partneri"), QStringLiteral("1")}));
  EXPECT_TRUE(t.prompter.aMessages.isEmpty());
}

// A design SELECT naming a missing table: the window goes and the failure is told.
TEST(SYS_PrehladForm, FailingListDestroysTheWindow) {
  TOverviewWindow t(1);
  // The folder row points to class 9002, and the class row names the overview to create in
  // trieda_prehlad.
  t.owner.ExecScript(QStringLiteral(
      "INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, trieda_prehlad, podla_obdobia) "
      "VALUES (9002, 'Chybná', 'S', 'TSMP_ChybnyPrehlad', 'N');"
      "INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, admin, neponukat) VALUES (9002, 'Chybná', 9002, 'A', 'N')"));
  t.Open(9002);
  EXPECT_TRUE(t.Windows().isEmpty());
  EXPECT_EQ(t.form->cmbOkno->count(), 0);
  ASSERT_EQ(t.prompter.aMessages.size(), 1);
  // Only the fixed opening is compared; the text of the failure itself follows it.
  EXPECT_TRUE(t.prompter.aMessages[0].sText.startsWith(
      QStringLiteral("Chyba pri otváraní okna prehľadu !\r\rChybové hlásenie:\r")));
  t.Open(SampleModule::nZlozka); // the main window still works
  EXPECT_EQ(t.Windows().size(), 1);
}

// Every registered overview's design SELECT follows the list rules.
TEST(SYS_PrehladForm, RegisteredOverviewsFollowTheListRules) {
  const QStringList aNames = TSYS_PrehladRegistry::Instance().Names();
  // Guards the loop below, which would pass without checking anything if the registry were empty.
  EXPECT_TRUE(aNames.contains(QStringLiteral("TSMP_PartnerPrehlad")));
  for (const QString& sName : aNames) {
    const auto p = TSYS_PrehladRegistry::Instance().Create(sName);
    ASSERT_NE(p, nullptr);
    // The check returns a list of broken rules, so an empty list means the SELECT conforms. EXPECT
    // lets the loop go on, and the name tells which overview failed.
    EXPECT_EQ(CheckListSqlRules(p->Hlavicka.SQL), QStringList()) << sName.toStdString();
  }
}
