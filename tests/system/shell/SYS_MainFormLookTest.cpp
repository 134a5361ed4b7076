#include "support/ScriptedPrompter.h"
#include "support/TempHome.h"
#include "support/TestClientDatabase.h"
#include "system/core/SYS_Config.h"
#include "system/core/SYS_Global.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/shell/SYS_MainForm.h"
#include "system/ui/dialogs/SYS_NavigationPane.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"

#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>
#include <QTreeWidgetItemIterator>
#include <gtest/gtest.h>

namespace {

const QString sFirma = QStringLiteral("Alfa a.s.");

// A client database with the delivered code lists and a working year, in the
// kolmarx.ini of a fresh program folder, and its administrator logged in.
struct TClient {
  TTempHome home;
  TScriptedPrompter prompter;
  TSYS_ConnectionForm module;
  TTestClientDatabase db;
  TSYS_ConnectionForm* pOld = SYS_ConnectionForm;

  TClient() {
    SYS_ConnectionForm = &module;
    SYS_Global->SetServer(db.Info().Server());
    TSYS_Config(SYS_Global->IniPath()).AddKlient(sFirma, db.Name());
    TSYS_Connection owner(QStringLiteral("owner"));
    db.Connect(owner, QStringLiteral("ksz"));
    owner.ExecScript(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N');"
                                    "INSERT INTO ksz.lokal_param (rok) VALUES (2026);"
                                    "UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok'"));
    SYS_Global->sUserLogin = db.Info().sUser;
    SYS_Global->sUserPassword = db.Info().sPassword;
  }
  ~TClient() {
    module.SQLConnect.Disconnect(); // before the client database is dropped
    SYS_Global->sKlient.clear();
    SYS_Global->sUserLogin.clear();
    SYS_Global->sUserPassword.clear();
    SYS_ConnectionForm = pOld;
  }
  // The main window shown, with the client chosen.
  static void Open(TSYS_MainForm& form) {
    form.resize(1200, 800);
    form.show();
    form.cmbKlient->setCurrentIndex(form.cmbKlient->findText(sFirma));
    emit form.cmbKlient->activated(form.cmbKlient->currentIndex());
    QApplication::processEvents();
  }
  // The names of the delivered folders in the menu tree.
  QStringList Folders() const {
    TSYS_Connection c(QStringLiteral("folders"));
    db.Connect(c);
    const TSYS_Result r = c.Exec(QStringLiteral(
        "SELECT z.nazov FROM ksz.strom s JOIN ksz.zlozky z ON z.cislo_zlozky = s.zlozka ORDER BY z.nazov"));
    QStringList a;
    for (int i = 0; i < r.RowCount(); ++i)
      a.append(r.AsString(i, 0).trimmed());
    a.removeDuplicates();
    return a;
  }
};

QImage Image(const QIcon& icon) { return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32); }

} // namespace

// The main window and a folder window carry the program's own icon, not the toolkit's.
TEST(SYS_MainFormLook, MainAndFolderWindowsCarryTheProgramsIcon) {
  TClient t;
  const QImage program = Image(ProgramIcon());
  ASSERT_FALSE(program.isNull());
  EXPECT_FALSE(program == Image(QApplication::style()->standardIcon(QStyle::SP_TitleBarMenuButton)));
  TSYS_MainForm form;
  TClient::Open(form);
  ASSERT_EQ(SYS_Global->sKlient, sFirma) << t.prompter.aMessages.value(0).sText.toStdString();
  EXPECT_TRUE(Image(form.windowIcon()) == program) << "the main window";

  ASSERT_TRUE(form.RunClass(17)) << t.prompter.aMessages.value(0).sText.toStdString(); // the chart of accounts
  QMdiSubWindow* pWindow = form.mdiArea->activeSubWindow();
  ASSERT_NE(pWindow, nullptr);
  EXPECT_FALSE(pWindow->windowIcon().isNull());
  EXPECT_TRUE(Image(pWindow->windowIcon()) == program) << "the folder window";
  form.close();
}

// Until the user has set a width, the navigation pane shows every delivered folder
// name whole when the menu tree is expanded; a stored width is the user's and stays.
TEST(SYS_MainFormLook, NavigationPaneShowsTheDeliveredFolderNamesWhole) {
  struct {
    int nStored; // 0: none stored
  } cases[] = {{0}, {150}};
  for (const auto& c : cases) {
    TClient t;
    if (c.nStored > 0)
      TSYS_Config(SYS_Global->IniPath()).SetNavBar(c.nStored, 0, false);
    const QStringList aFolders = t.Folders();
    ASSERT_FALSE(aFolders.isEmpty());
    TSYS_MainForm form;
    TClient::Open(form);
    ASSERT_EQ(SYS_Global->sKlient, sFirma) << t.prompter.aMessages.value(0).sText.toStdString();
    if (c.nStored > 0) {
      EXPECT_EQ(form.pNavigation->width(), c.nStored);
      continue;
    }
    TSYS_NavigationTree* pTree = form.pNavigation->dxMainTree;
    pTree->expandAll();
    QApplication::processEvents();
    const QFontMetrics fm = pTree->fontMetrics();
    const int nIcon = pTree->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, pTree);
    // Icon and text each keep the style's focus margin on both sides.
    const int nMargins = 4 * (pTree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, pTree) + 1);
    QStringList aFound;
    for (QTreeWidgetItemIterator it(pTree); *it; ++it) {
      const QTreeWidgetItem* pItem = *it;
      if (!aFolders.contains(pItem->text(0)))
        continue;
      aFound.append(pItem->text(0));
      const QRect r = pTree->visualItemRect(pItem);
      const int nNeeded = r.left() + nIcon + nMargins + fm.horizontalAdvance(pItem->text(0));
      EXPECT_LE(nNeeded, pTree->viewport()->width()) << pItem->text(0).toStdString();
    }
    aFound.removeDuplicates();
    EXPECT_EQ(aFound.size(), aFolders.size()) << aFound.join(QStringLiteral(", ")).toStdString();
  }
}
