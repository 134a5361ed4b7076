#include "system/ui/functions/MenuBar.h"

#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {
// A main menu of top-level items with one entry in each submenu.
std::unique_ptr<QMenu> MainMenu(const QStringList& aCaptions) {
  auto pMenu = std::make_unique<QMenu>();
  for (const QString& s : aCaptions)
    pMenu->addMenu(s)->addAction(s + QStringLiteral(" 1"));
  return pMenu;
}

QStringList Captions(const TMenuBar& bar) {
  QStringList a;
  for (const QToolButton* b : bar.Buttons())
    a.append(b->text());
  return a;
}
} // namespace

// Each top-level item gets a button that shows its caption, drops its submenu and
// follows its enabled state; the same menu again keeps the buttons, another
// replaces them all, none empties the bar.
TEST(TMenuBar, BindsButtonsToTheTopLevelItems) {
  TMenuBar bar;
  const auto pFirst = MainMenu({QStringLiteral("&Záznam"), QStringLiteral("&Funkcie"), QStringLiteral("&Služby")});
  bar.SetMenu(pFirst.get());
  EXPECT_EQ(bar.Menu(), pFirst.get());
  ASSERT_EQ(Captions(bar), (QStringList{QStringLiteral("&Záznam"), QStringLiteral("&Funkcie"), QStringLiteral("&Služby")}));
  const QList<QAction*> aItems = pFirst->actions();
  for (int i = 0; i < aItems.size(); ++i) {
    EXPECT_EQ(bar.Buttons()[i]->menu(), aItems[i]->menu()) << i;
    EXPECT_EQ(bar.Buttons()[i]->popupMode(), QToolButton::InstantPopup);
  }
  aItems[1]->setEnabled(false);
  EXPECT_FALSE(bar.Buttons()[1]->isEnabled());

  const QPointer<QToolButton> pKept = bar.Buttons()[0];
  bar.SetMenu(pFirst.get());
  EXPECT_EQ(bar.Buttons().size(), 3);
  EXPECT_EQ(bar.Buttons()[0], pKept.data()) << "binding the same menu again keeps its buttons";

  const auto pSecond = MainMenu({QStringLiteral("&Pomoc")});
  bar.SetMenu(pSecond.get());
  EXPECT_TRUE(pKept.isNull()) << "the old buttons are freed";
  EXPECT_EQ(Captions(bar), QStringList{QStringLiteral("&Pomoc")});
  EXPECT_EQ(bar.Buttons()[0]->menu(), pSecond->actions()[0]->menu());

  bar.SetMenu(nullptr);
  EXPECT_TRUE(bar.Buttons().isEmpty());
  EXPECT_EQ(bar.actions().size(), 0);
}
