#pragma once
#include <QList>
#include <QToolBar>

class QMenu;
class QToolButton;

// A window's main menu shown as a row of flat tool buttons, one per top-level
// item, each dropping down the item's submenu. An MDI child has no menu bar of
// its own; this bar lives inside the child. The main menu is a QMenu whose
// top-level items are submenus; it is never shown itself.
class TMenuBar : public QToolBar {
  Q_OBJECT
public:
  explicit TMenuBar(QWidget* pParent = nullptr);

  QMenu* Menu() const { return FMenu; }
  // Binds the bar to pMenu: the same menu again changes nothing; another menu
  // replaces every button; null leaves the bar empty.
  void SetMenu(QMenu* pMenu);
  // The buttons, one per top-level item, in the menu's order.
  QList<QToolButton*> Buttons() const;

private:
  QMenu* FMenu = nullptr;
  QList<QAction*> aButtonActions; // the bar's places of the buttons; each owns its button
};
