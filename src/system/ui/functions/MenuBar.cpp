/*
 * Mirrors the top-level items of a QMenu as tool buttons and keeps their captions and enabled
 * states in step through the items' changed signals. SetMenu rebuilds the row only for a different
 * menu, so an item added later to the bound menu gets no button.
 */
#include "system/ui/functions/MenuBar.h"

#include <QMenu>
#include <QToolButton>

TMenuBar::TMenuBar(QWidget* pParent) : QToolBar(pParent) {
  setMovable(false);
  setFloatable(false);
  setToolButtonStyle(Qt::ToolButtonTextOnly);
  // Flat, without the handle and the frame of a tool bar.
  setStyleSheet(QStringLiteral("QToolBar { border: none; spacing: 0px; } "
                               "QToolButton { padding: 2px 6px; } QToolButton::menu-indicator { image: none; }"));
}

void TMenuBar::SetMenu(QMenu* pMenu) {
  if (pMenu == FMenu)
    return;
  // Deleting the action deletes its button, and with the button as context object the connection
  // to the menu item ends too.
  while (!aButtonActions.isEmpty())
    delete aButtonActions.takeLast();
  FMenu = pMenu;
  if (!FMenu)
    return;
  for (QAction* pItem : FMenu->actions()) {
    if (pItem->isSeparator())
      continue;
    auto* b = new QToolButton(this);
    b->setAutoRaise(true);
    b->setPopupMode(QToolButton::InstantPopup);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMenu(pItem->menu());
    // The caption keeps its accelerator key; caption and enabled state follow the item.
    auto follow = [b, pItem] {
      b->setText(pItem->text());
      b->setEnabled(pItem->isEnabled());
    };
    // The signal reports later changes only, so the first state is set by hand.
    follow();
    connect(pItem, &QAction::changed, b, follow);
    aButtonActions.append(addWidget(b));
  }
}

QList<QToolButton*> TMenuBar::Buttons() const {
  QList<QToolButton*> a;
  for (QAction* p : aButtonActions)
    a.append(qobject_cast<QToolButton*>(widgetForAction(p)));
  return a;
}
