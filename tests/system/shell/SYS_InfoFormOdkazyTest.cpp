#include "support/OverviewWindow.h"
#include "support/SampleModule.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/shell/SYS_InfoForm.h"
#include "system/shell/SYS_PrehladForm.h"
#include "system/ui/dialogs/SYS_NavigationPane.h"

#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

constexpr char sOdkazMime[] = "application/x-kolmarx-desktop-shortcut";

// A drop on the dashboard as a drag from a navigation tree (or of a shortcut) ends.
void Drop(QWidget* pTarget, const char* sMime, int nCislo, const QPoint& pos) {
  QMimeData mime;
  mime.setData(QLatin1String(sMime), QByteArray::number(nCislo));
  QDragEnterEvent enter(pos, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(pTarget, &enter);
  ASSERT_TRUE(enter.isAccepted()) << sMime;
  QDropEvent drop(QPointF(pos), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(pTarget, &drop);
}

void DropNode(QWidget* pTarget, int nCislo, const QPoint& pos) { Drop(pTarget, sNavMimeType, nCislo, pos); }

// The stored shortcuts as "zlozka@x,y", in key order.
QStringList Stored(TSYS_Connection& c) {
  const TSYS_Result r =
      c.Exec(QStringLiteral("SELECT zlozka || '@' || x_left || ',' || y_top FROM ksz.plocha ORDER BY zlozka"));
  QStringList a;
  for (int i = 0; i < r.RowCount(); ++i)
    a.append(r.AsString(i, 0));
  return a;
}

QToolButton* Shortcut(const TSYS_InfoForm* p, int nZlozka) {
  for (QToolButton* b : p->Odkazy())
    if (b->property("Tag").toInt() == nZlozka)
      return b;
  return nullptr;
}

// Restores a writing session after a test switched to a read-only one.
struct TReadOnly {
  ~TReadOnly() { SYS_Global->bReadOnly = false; }
};

} // namespace

// A folder and a function dropped from the tree become shortcuts where they were
// dropped; a second drop of the same folder is refused and changes nothing.
TEST(SYS_InfoForm, DroppedNodesBecomeShortcuts) {
  TOverviewWindow t(1);
  t.form->show();
  TSYS_InfoForm* p = t.form->SYS_InfoForm;
  ASSERT_NE(p, nullptr);
  DropNode(p, SampleModule::nZlozka, QPoint(300, 420));
  DropNode(p, -SampleModule::nFunkcia, QPoint(450, 420));
  EXPECT_EQ(Stored(t.owner), QStringList({QStringLiteral("-9001@450,420"), QStringLiteral("9001@300,420")}));
  ASSERT_EQ(p->Odkazy().size(), 2);
  QToolButton* b = Shortcut(p, SampleModule::nZlozka);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->text(), QStringLiteral("Vzoroví partneri"));
  EXPECT_EQ(b->pos(), QPoint(300, 420));
  EXPECT_EQ(b->height(), 60);
  EXPECT_EQ(b->width(), b->fontMetrics().horizontalAdvance(b->text()) + 15);
  ASSERT_NE(Shortcut(p, -SampleModule::nFunkcia), nullptr);
  EXPECT_EQ(Shortcut(p, -SampleModule::nFunkcia)->text(), QStringLiteral("Prepočet kreditu"));
  EXPECT_TRUE(t.prompter.aMessages.isEmpty()) << t.prompter.aMessages.value(0).sText.toStdString();

  DropNode(p, SampleModule::nZlozka, QPoint(600, 100));
  ASSERT_EQ(t.prompter.aMessages.size(), 1);
  EXPECT_EQ(t.prompter.aMessages[0].kind, TMsgKind::Fail);
  EXPECT_EQ(t.prompter.aMessages[0].sText, QStringLiteral("Odkaz na spustenie prehľadu/funkcie už existuje !"));
  EXPECT_EQ(Stored(t.owner), QStringList({QStringLiteral("-9001@450,420"), QStringLiteral("9001@300,420")}));
  EXPECT_EQ(p->Odkazy().size(), 2);
}

// A shortcut dropped elsewhere moves there; dropped on the waste bin shown during
// its drag it goes; "delete all" asks first.
TEST(SYS_InfoForm, ShortcutsMoveAndGo) {
  TOverviewWindow t(1);
  t.form->show();
  TSYS_InfoForm* p = t.form->SYS_InfoForm;
  DropNode(p, SampleModule::nZlozka, QPoint(300, 420));
  DropNode(p, 9003, QPoint(500, 420));
  Drop(p, sOdkazMime, 9003, QPoint(120, 470));
  EXPECT_EQ(Stored(t.owner), QStringList({QStringLiteral("9001@300,420"), QStringLiteral("9003@120,470")}));
  EXPECT_EQ(Shortcut(p, 9003)->pos(), QPoint(120, 470));

  // The bin shows at its place while a shortcut is dragged.
  p->imgDesktopDelete->move(p->width() - 86, p->height() - 110);
  p->imgDesktopDelete->show();
  Drop(p, sOdkazMime, 9003, p->imgDesktopDelete->geometry().center());
  EXPECT_FALSE(p->imgDesktopDelete->isVisible());
  EXPECT_EQ(Stored(t.owner), QStringList({QStringLiteral("9001@300,420")}));
  EXPECT_EQ(Shortcut(p, 9003), nullptr);

  t.prompter.Expect(QStringLiteral("Skutočne chcete odstrániť všetky odkazy z plochy ?"), TAnswer::No);
  p->OdstranitVsetkyOdkazy();
  EXPECT_EQ(Stored(t.owner).size(), 1);
  t.prompter.Expect(QStringLiteral("Skutočne chcete odstrániť všetky odkazy z plochy ?"), TAnswer::Yes);
  p->OdstranitVsetkyOdkazy();
  EXPECT_TRUE(Stored(t.owner).isEmpty());
  EXPECT_TRUE(p->Odkazy().isEmpty());
}

// A click on a shortcut opens its folder as the tree does; the dashboard goes
// while the folder window is open and comes back, filling the area, when it closes.
TEST(SYS_InfoForm, ShortcutOpensFolderAndDashboardComesBack) {
  TOverviewWindow t(2);
  t.form->show();
  DropNode(t.form->SYS_InfoForm, SampleModule::nZlozka, QPoint(300, 420));
  QToolButton* b = Shortcut(t.form->SYS_InfoForm, SampleModule::nZlozka);
  ASSERT_NE(b, nullptr);
  b->click();
  QApplication::processEvents();
  ASSERT_EQ(t.Windows().size(), 1);
  EXPECT_EQ(t.Window()->nZlozka, SampleModule::nZlozka);
  EXPECT_EQ(t.form->SYS_InfoForm, nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(t.form->findChildren<TSYS_InfoForm*>().isEmpty());
  EXPECT_EQ(t.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.nedavne WHERE cislo_zlozky = 9001")).toInt(), 1)
      << "opened exactly as from the tree";

  t.Windows()[0]->close();
  QApplication::processEvents();
  TSYS_InfoForm* p = t.form->SYS_InfoForm;
  ASSERT_NE(p, nullptr);
  EXPECT_TRUE(p->isVisible());
  EXPECT_EQ(p->geometry(), t.form->mdiArea->viewport()->rect());
  EXPECT_FALSE(p->bGridOn) << "a new dashboard starts with the grid off";
  ASSERT_EQ(p->Odkazy().size(), 1);
  EXPECT_EQ(p->lblDanObdobie->y(), p->height() - 120);
  EXPECT_TRUE(t.prompter.aMessages.isEmpty()) << t.prompter.aMessages.value(0).sText.toStdString();
}

// Aligning puts a shortcut into the free grid cell nearest to it, the columns
// counted from the right edge, and stores the new places.
TEST(SYS_InfoForm, AlignToGrid) {
  TOverviewWindow t(1);
  t.form->show();
  TSYS_InfoForm* p = t.form->SYS_InfoForm;
  DropNode(p, SampleModule::nZlozka, QPoint(p->width() - 40, 5));
  DropNode(p, 9003, QPoint(p->width() - 30, 10));
  ASSERT_EQ(p->Odkazy().size(), 2);
  const int w = qMax(Shortcut(p, 9001)->width(), Shortcut(p, 9003)->width());
  p->ZarovnatPodlaMriezky();
  // Both want the top right cell; the first in order gets it, the second the one below.
  const QToolButton* a = Shortcut(p, 9001);
  const QToolButton* b = Shortcut(p, 9003);
  EXPECT_EQ(a->pos(), QPoint(p->width() - w + (w - a->width()) / 2, 0));
  EXPECT_EQ(b->pos(), QPoint(p->width() - w + (w - b->width()) / 2, 60));
  EXPECT_EQ(Stored(t.owner), QStringList({QStringLiteral("9001@%1,0").arg(a->x()), QStringLiteral("9003@%1,60").arg(b->x())}));

  p->PrepnutMriezku();
  EXPECT_TRUE(p->bGridOn);
  EXPECT_TRUE(p->mniMriezka->isChecked());
  int nMarks = 0;
  for (const QLabel* l : p->findChildren<QLabel*>())
    nMarks += l->property("Tag").toInt() == 99 && l->text() == QLatin1String("X");
  EXPECT_EQ(nMarks, (p->width() / w) * (p->height() / 60));
  p->PrepnutMriezku();
  EXPECT_FALSE(p->bGridOn);
  EXPECT_EQ(p->findChildren<QLabel*>().size(), 15) << "only the dashboard's own labels stay";
}

// A read-only session stores no shortcut and is told so.
TEST(SYS_InfoForm, ReadOnlySessionStoresNoShortcut) {
  TOverviewWindow t(1);
  TReadOnly guard;
  SYS_Global->bReadOnly = true;
  t.form->ResetKlient();
  t.form->show();
  t.prompter.aMessages.clear();
  TSYS_InfoForm* p = t.form->SYS_InfoForm;
  DropNode(p, SampleModule::nZlozka, QPoint(300, 420));
  ASSERT_EQ(t.prompter.aMessages.size(), 1);
  EXPECT_EQ(t.prompter.aMessages[0].kind, TMsgKind::Warning);
  EXPECT_EQ(t.prompter.aMessages[0].sText, QStringLiteral("Nemáte právo na zmenu odkazov na ploche !"));
  EXPECT_TRUE(Stored(t.owner).isEmpty());
  EXPECT_TRUE(p->Odkazy().isEmpty());
}
