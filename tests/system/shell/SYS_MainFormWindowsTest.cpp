#include "support/OverviewWindow.h"
#include "support/SampleModule.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/shell/SYS_PrehladForm.h"
#include "system/ui/dialogs/SYS_NavigationPane.h"
#include "system/ui/overview/SYS_Grid.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSplitter>
#include <gtest/gtest.h>

namespace {
// Every folder window is as wide as the area beside the navigation bar allows.
void ExpectFitted(const TOverviewWindow& t) {
  for (const QMdiSubWindow* w : t.Windows())
    EXPECT_EQ(w->width(), t.form->mdiArea->width() - 8);
}
} // namespace

// Client and year can't be changed while a folder window is open; closing the
// last one gives both back.
TEST(SYS_MainForm, ClientAndYearLockedWhileFolderWindowsAreOpen) {
  TOverviewWindow t(1);
  t.form->show();
  ASSERT_TRUE(t.form->cmbKlient->isEnabled());
  ASSERT_TRUE(t.form->cmbRok->isEnabled());
  t.Open(SampleModule::nZlozka);
  t.Open(9003);
  ASSERT_EQ(t.Windows().size(), 2);
  EXPECT_FALSE(t.form->cmbKlient->isEnabled());
  EXPECT_FALSE(t.form->cmbRok->isEnabled());
  t.Windows()[0]->close();
  EXPECT_FALSE(t.form->cmbKlient->isEnabled()) << "one window is still open";
  EXPECT_FALSE(t.form->cmbRok->isEnabled());
  t.Windows()[0]->close();
  EXPECT_TRUE(t.Windows().isEmpty());
  EXPECT_TRUE(t.form->cmbKlient->isEnabled());
  EXPECT_TRUE(t.form->cmbRok->isEnabled());

  // The update waits until every window is closed.
  t.Open(SampleModule::nZlozka);
  t.form->btnAktualizacia->click();
  ASSERT_EQ(t.prompter.aMessages.size(), 1);
  EXPECT_EQ(t.prompter.aMessages[0].kind, TMsgKind::Warning);
  EXPECT_EQ(t.prompter.aMessages[0].sText, QStringLiteral("Pred aktualizáciou programu uzavrite prosím všetky prehľady !"));
}

// Moving the splitter and collapsing or expanding the navigation pane fit the
// folder windows to the area beside it.
TEST(SYS_MainForm, FolderWindowsFollowTheNavigationPane) {
  TOverviewWindow t(1);
  t.form->show();
  t.Open(SampleModule::nZlozka);
  t.Open(9003);
  ASSERT_EQ(t.Windows().size(), 2);
  auto* pSplitter = t.form->findChild<QSplitter*>();
  ASSERT_NE(pSplitter, nullptr);
  const int nTotal = pSplitter->sizes().value(0) + pSplitter->sizes().value(1);
  for (int nNav : {450, 180}) {
    pSplitter->setSizes({nNav, nTotal - nNav});
    emit pSplitter->splitterMoved(nNav, 1); // as the user's drag ends
    SCOPED_TRACE(nNav);
    ExpectFitted(t);
  }
  const int nBeside = t.form->mdiArea->width();
  t.form->pNavigation->hide();
  QApplication::processEvents();
  EXPECT_GT(t.form->mdiArea->width(), nBeside);
  ExpectFitted(t);
  t.form->pNavigation->show();
  QApplication::processEvents();
  EXPECT_EQ(t.form->mdiArea->width(), nBeside);
  ExpectFitted(t);
}

// The rest of the system reaches the main window through the session object: a
// folder opens as from the tree, and a new year of the client is taken as the
// working year while the year choice stays locked under an open window.
TEST(SYS_MainForm, NoticesReachTheMainWindow) {
  TOverviewWindow t(1);
  t.form->show();
  ASSERT_EQ(SYS_Global->pMainNotify, t.form.get());
  EXPECT_TRUE(SYS_Global->pMainNotify->RunClass(SampleModule::nZlozka));
  ASSERT_EQ(t.Windows().size(), 1);
  EXPECT_EQ(t.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.nedavne WHERE cislo_zlozky = 9001")).toInt(), 1);

  t.owner.ExecScript(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2027, 'N');"
                                    "INSERT INTO ksz.lokal_param (rok) VALUES (2027);"
                                    "UPDATE ksz.global_param SET param_value = '2027' WHERE param_name = 'uctovny_rok'"));
  SYS_Global->pMainNotify->ResetRok();
  EXPECT_EQ(t.form->cmbRok->count(), 2);
  EXPECT_EQ(t.form->cmbRok->currentText(), QStringLiteral("2027"));
  EXPECT_EQ(SYS_Global->sRok, QStringLiteral("2027"));
  EXPECT_FALSE(t.form->cmbRok->isEnabled());

  SYS_Global->pMainNotify->ResetKlient();
  EXPECT_TRUE(t.Windows().isEmpty()) << "the client is connected again, its windows closed";
  EXPECT_EQ(SYS_Global->sKlient, QStringLiteral("Alfa a.s."));
  EXPECT_TRUE(t.form->cmbRok->isEnabled());
  EXPECT_TRUE(t.prompter.aMessages.isEmpty()) << t.prompter.aMessages.value(0).sText.toStdString();

  t.form.reset();
  EXPECT_EQ(SYS_Global->pMainNotify, nullptr);
}

// The window list names the active folder window: activating a window, by the
// area or by closing the one in front, selects its entry; choosing an entry brings
// its window forward with the focus in its grid.
TEST(SYS_MainForm, WindowListFollowsTheActiveWindow) {
  TOverviewWindow t(1);
  t.owner.Exec(QStringLiteral("INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, admin, neponukat) "
                              "VALUES (9004, 'Ďalší partneri', 9001, 'A', 'N')"));
  t.form->show();
  t.form->activateWindow();
  QApplication::processEvents();
  for (int nZlozka : {SampleModule::nZlozka, 9003, 9004})
    t.Open(nZlozka);
  ASSERT_EQ(t.Windows().size(), 3);
  QComboBox* cmb = t.form->cmbOkno;
  QMdiArea* area = t.form->mdiArea;
  const auto listed = [cmb] { return cmb->currentData().toInt(); };
  const auto active = [area] { return qobject_cast<TSYS_PrehladForm*>(area->activeSubWindow()->widget())->nZlozka; };
  ASSERT_EQ(listed(), 9004);

  area->setActiveSubWindow(t.Windows()[0]);
  EXPECT_EQ(listed(), SampleModule::nZlozka);
  area->activateNextSubWindow();
  EXPECT_EQ(active(), 9003);
  EXPECT_EQ(listed(), 9003);
  EXPECT_EQ(cmb->currentText(), QStringLiteral("Iní partneri"));

  // Chosen in the list: the window comes forward.
  cmb->setCurrentIndex(cmb->findData(9004));
  emit cmb->activated(cmb->currentIndex());
  EXPECT_EQ(active(), 9004);
  TSYS_PrehladForm* pFront = qobject_cast<TSYS_PrehladForm*>(area->activeSubWindow()->widget());
  EXPECT_TRUE(pFront->GetFormGrid()->DevGrid->isAncestorOf(QApplication::focusWidget()));
  cmb->setCurrentIndex(cmb->findData(SampleModule::nZlozka));
  emit cmb->activated(cmb->currentIndex());
  EXPECT_EQ(active(), SampleModule::nZlozka);

  // The window in front closes: the one that comes forward is listed.
  area->activeSubWindow()->close();
  ASSERT_EQ(t.Windows().size(), 2);
  EXPECT_EQ(cmb->count(), 2);
  EXPECT_EQ(listed(), active());
  EXPECT_NE(listed(), SampleModule::nZlozka);
  EXPECT_TRUE(t.prompter.aMessages.isEmpty()) << t.prompter.aMessages.value(0).sText.toStdString();
}
