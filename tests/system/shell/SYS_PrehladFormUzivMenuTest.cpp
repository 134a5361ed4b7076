#include "support/OverviewWindow.h"
#include "system/shell/SYS_PrehladForm.h"
#include "system/ui/functions/MenuBar.h"
#include "support/ModalWindow.h"
#include "system/ui/functions/SYS_NastavUzivMenuForm.h"
#include "system/ui/dialogs/SYS_NavigationPane.h"

#include <QAction>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
// The sample class without any user button.
void NoUzivMenu(TOverviewWindow& t) {
  t.owner.ExecScript(QStringLiteral("UPDATE ksz.funkcie SET uziv_menu = 'N' WHERE cislo_triedy = 9001;"
                                    "UPDATE ksz.zostavy SET uziv_menu = 'N' WHERE cislo_triedy = 9001"));
}

// User buttons of the sample class: two functions (one with its own icon in the
// program's "Icons" folder), two reports, and rows that must not give a button.
void SeedUzivMenu(TOverviewWindow& t) {
  NoUzivMenu(t);
  t.owner.ExecScript(QStringLiteral(
      "INSERT INTO ksz.funkcie (cislo_funkcie, cislo_triedy, nazov, prehlad, uziv_menu, ikona) VALUES "
      "(9802, 9001, 'Zrušenie', 'A', 'A', 'chyba.png'), (9803, 9001, 'Archivácia', 'A', 'A', 'arch.png'), "
      "(9804, 9001, 'Kontrola IČO', 'N', 'A', NULL), (9805, 9001, 'Bez tlačidla', 'A', NULL, NULL);"
      "INSERT INTO ksz.zostavy (cislo_zostavy, cislo_triedy, nazov, uziv_menu) VALUES "
      "(9851, 9001, 'Zoznam partnerov', 'A'), (9852, 9001, 'Adresár', 'A'), (9853, 9001, 'Obálky', 'N')"));
  QDir().mkpath(t.home.File(QStringLiteral("Icons")));
  QImage red(24, 24, QImage::Format_RGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(t.home.File(QStringLiteral("Icons/arch.png"))));
}

QList<QToolButton*> UserButtons(const TSYS_PrehladForm* w) {
  QList<QToolButton*> a = w->ButtonPanel->findChildren<QToolButton*>(Qt::FindDirectChildrenOnly);
  std::sort(a.begin(), a.end(), [](const QToolButton* x, const QToolButton* y) { return x->x() < y->x(); });
  return a;
}

QStringList Captions(const QList<QToolButton*>& a) {
  QStringList s;
  for (const QToolButton* b : a)
    s.append(b->text());
  return s;
}

bool IsRed(const QIcon& icon) { return icon.pixmap(24, 24).toImage().pixelColor(12, 12) == QColor(Qt::red); }
} // namespace

// Functions first, then reports, each group by name, side by side from the left;
// a function's own icon when its file exists; a click runs the same item as the
// window's menu.
TEST(SYS_PrehladForm, UserButtonsOfFunctionsThenReports) {
  TOverviewWindow t(3);
  SeedUzivMenu(t);
  t.Open(9001);
  ASSERT_EQ(t.Windows().size(), 1) << t.prompter.aMessages.value(0).sText.toStdString();
  TSYS_PrehladForm* w = t.Window();
  EXPECT_EQ(w->ButtonPanel->height(), 60);
  const QList<QToolButton*> aButtons = UserButtons(w);
  ASSERT_EQ(Captions(aButtons), (QStringList{QStringLiteral("Archivácia"), QStringLiteral("Zrušenie"),
                                             QStringLiteral("Adresár"), QStringLiteral("Zoznam partnerov")}));
  int x = 3;
  for (const QToolButton* b : aButtons) {
    EXPECT_EQ(b->geometry().topLeft(), QPoint(x, 3)) << b->text().toStdString();
    EXPECT_EQ(b->height(), 56);
    EXPECT_GT(b->width(), b->fontMetrics().horizontalAdvance(b->text())) << "the caption fits";
    EXPECT_EQ(b->toolTip(), b->text());
    EXPECT_EQ(b->focusPolicy(), Qt::NoFocus);
    x += b->width();
  }
  EXPECT_TRUE(IsRed(aButtons[0]->icon())) << "the icon file of the function";
  EXPECT_FALSE(IsRed(aButtons[1]->icon())) << "a missing icon file gives the built-in glyph";
  EXPECT_FALSE(aButtons[1]->icon().isNull());

  QList<int> aRun;
  for (QMenu* m : {w->mniMFunkcie, w->mniMZostavy})
    for (QAction* a : m->actions())
      QObject::connect(a, &QAction::triggered, [&aRun, a] { aRun.append(a->data().toInt()); });
  aButtons[1]->click();
  aButtons[3]->click();
  EXPECT_EQ(aRun, (QList<int>{9802, 9851}));
}

// Without user buttons the panel has no height; the choice dialog (Ctrl+M in
// "Služby") stores the ticks and the buttons are built anew.
TEST(SYS_PrehladForm, UserMenuChoiceRebuildsTheButtons) {
  TOverviewWindow t(2);
  NoUzivMenu(t);
  t.Open(9001);
  ASSERT_EQ(t.Windows().size(), 1);
  TSYS_PrehladForm* w = t.Window();
  EXPECT_EQ(w->ButtonPanel->height(), 0);
  EXPECT_TRUE(UserButtons(w).isEmpty());

  QAction* pItem = w->findChild<QAction*>(QStringLiteral("mniUzivMenu"));
  ASSERT_NE(pItem, nullptr);
  EXPECT_EQ(pItem->text(), QStringLiteral("&Užívateľské menu"));
  EXPECT_EQ(pItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
  bool bShown = false;
  OnModalWindow([&](QWidget* pModal) {
    auto* p = qobject_cast<TSYS_NastavUzivMenuForm*>(pModal);
    bShown = p != nullptr;
    if (!p) {
      pModal->close();
      return;
    }
    EXPECT_EQ(p->windowTitle(), QStringLiteral("Nastavenie užívateľského menu"));
    const QList<QListWidgetItem*> aItems = p->chkListBoxFunkcie->findItems(QStringLiteral("Prepočet kreditu"), Qt::MatchExactly);
    ASSERT_EQ(aItems.size(), 1);
    aItems[0]->setCheckState(Qt::Checked);
    p->btnUloz->click();
  });
  pItem->trigger();
  EXPECT_TRUE(bShown);
  EXPECT_EQ(Captions(UserButtons(w)), QStringList{QStringLiteral("Prepočet kreditu")});
  EXPECT_EQ(w->ButtonPanel->height(), 60);
  EXPECT_EQ(t.owner.Value(QStringLiteral("SELECT uziv_menu FROM ksz.funkcie WHERE cislo_funkcie = 9001")).toString(),
            QStringLiteral("A"));
  EXPECT_TRUE(t.prompter.aMessages.isEmpty());

  // A class whose catalogue can't be read: the failure is told, no dialog.
  t.owner.Exec(QStringLiteral("REVOKE SELECT ON ksz.funkcie FROM app"));
  pItem->trigger();
  ASSERT_EQ(t.prompter.aMessages.size(), 1);
  EXPECT_TRUE(t.prompter.aMessages[0].sText.startsWith(
      QStringLiteral("Chyba pri načítaní nastavení pre užívateľské menu !\r\rChybové hlásenie:\r")));
}

// The window's menu is a row of buttons, one per top-level item.
TEST(SYS_PrehladForm, MenuBarShowsTheWindowsMenu) {
  TOverviewWindow t(1);
  t.Open(9001);
  ASSERT_EQ(t.Windows().size(), 1);
  TSYS_PrehladForm* w = t.Window();
  EXPECT_EQ(w->MenuBar->Menu(), w->ChildMenu);
  QStringList aCaptions;
  for (const QToolButton* b : w->MenuBar->Buttons())
    aCaptions.append(b->text());
  EXPECT_EQ(aCaptions, (QStringList{QStringLiteral("&Záznam"), QStringLiteral("&Funkcie"), QStringLiteral("Zost&avy"),
                                    QStringLiteral("&Služby"), QStringLiteral("&Pomoc")}));
  for (int i = 0; i < aCaptions.size(); ++i)
    EXPECT_EQ(w->MenuBar->Buttons()[i]->menu(), w->ChildMenu->actions()[i]->menu()) << i;
  EXPECT_TRUE(w->MenuBar->Buttons()[1]->isEnabled()) << "the sample class has functions";
}

// The frame's maximise switches between the full and the half height on every
// press, always beside the navigation bar and never maximised over the area.
TEST(SYS_PrehladForm, MaximiseTogglesFullAndHalfHeight) {
  TOverviewWindow t(1);
  t.form->show();
  t.Open(9001);
  ASSERT_EQ(t.Windows().size(), 1);
  QMdiSubWindow* pFrame = t.Windows()[0];
  const QSize area = t.form->mdiArea->size();
  const QRect full(1, 1, area.width() - 8, area.height() - 25);
  const QRect half(1, 1, area.width() - 8, int(std::nearbyint(area.height() / 2.0)));
  EXPECT_EQ(pFrame->geometry(), full);
  for (const QRect& r : {half, full, half}) {
    pFrame->showMaximized();
    EXPECT_EQ(pFrame->geometry(), r);
    EXPECT_FALSE(pFrame->isMaximized());
    const QRect shown(pFrame->mapTo(t.form.get(), QPoint(0, 0)), pFrame->size());
    EXPECT_FALSE(shown.intersects(QRect(t.form->pNavigation->mapTo(t.form.get(), QPoint(0, 0)),
                                        t.form->pNavigation->size())));
  }
  EXPECT_TRUE(t.prompter.aMessages.isEmpty());
}
