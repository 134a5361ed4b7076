#pragma once
#include "system/data/navigation/SYS_Navigation.h"

#include <QTreeWidget>
#include <QWidget>
#include <functional>

class QAction;
class QMenu;
class QToolBox;

// Roles of the navigation tree items: the node's number and its image index.
inline constexpr int nNavDataRole = Qt::UserRole;
inline constexpr int nNavImageRole = Qt::UserRole + 1;
// The drag of a node carries its number (as text) under this type; the dashboard
// takes such drops for its shortcuts.
inline constexpr char sNavMimeType[] = "application/x-kolmarx-navigation-node";

// One tree of the navigation pane. A Ctrl + left press on the selected node (one
// with a number) starts a drag when the mouse moves; with bVolnyTah any pressed
// node starts one. With bPrijimaTah the tree accepts every drag and hands a drop
// that comes from itself to fDrop with the item under the mouse (null over empty
// space).
class TSYS_NavigationTree : public QTreeWidget {
  Q_OBJECT
public:
  explicit TSYS_NavigationTree(QWidget* pParent = nullptr);
  static int Cislo(const QTreeWidgetItem* pItem);
  // The width that shows every node whole at its level, expanded or not, with the
  // frame and room for a vertical scroll bar.
  int ContentWidth() const;

  bool bVolnyTah = false;
  bool bPrijimaTah = false;
  std::function<void(QTreeWidgetItem*)> fDrop;

protected:
  void mousePressEvent(QMouseEvent* pEvent) override;
  // Enter on a folder or function opens it as a double click does.
  void keyPressEvent(QKeyEvent* pEvent) override;
  void startDrag(Qt::DropActions actions) override;
  void dragEnterEvent(QDragEnterEvent* pEvent) override;
  void dragMoveEvent(QDragMoveEvent* pEvent) override;
  void dropEvent(QDropEvent* pEvent) override;
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* pEvent = nullptr) const override;

private:
  bool bCtrlTah = false; // the last left press was a Ctrl press on the selected node
};

// The navigation pane of the main window: the groups "Prehľady" (the menu tree),
// "Obľúbené" (the favourites) and "Nedávne" (the recent folders), their context
// menus, the reordering of the favourites by dragging and the folder operations
// rename, copy and delete.
//
// The trees are rebuilt as a whole. While no client is connected (SYS_Global->sKlient
// empty) a rebuild only empties its tree. The public Reset… calls let a failing
// query raise to their caller (the main window reports it); the rebuilds the pane
// makes itself after a change report such a failure through SYS_Error.
class TSYS_NavigationPane : public QWidget {
  Q_OBJECT
public:
  explicit TSYS_NavigationPane(QWidget* pParent = nullptr);

  void ResetStrom();
  void ResetOblubene();
  void ResetNedavne();
  // The image of a node kind (TSYS_NavImage); the dashboard's shortcuts show them too.
  static QIcon Ikona(int nImage);

  // Prepares the context menu of a tree for the point pos of its viewport: false
  // when no menu belongs there. Folder items remember the node in ndInsert.
  bool PripravTreePopup(TSYS_NavigationTree* pTree, const QPoint& pos);
  bool PripravHistoryPopup(const QPoint& pos);
  // Moves the favourite pPresun directly before pCiel and stores the new order.
  void PresunOblubene(QTreeWidgetItem* pCiel, QTreeWidgetItem* pPresun);

  // The data and the rules; its dDnes sets "today" of the recent groups.
  TSYS_Navigation Navigacia;

  QToolBox* dxMainNavBar;
  TSYS_NavigationTree* dxMainTree;
  TSYS_NavigationTree* dxMainFavorites;
  TSYS_NavigationTree* dxMainHistory;
  QMenu* TreePopup;
  QMenu* HistoryPopup;
  QAction* mniPridat;
  QAction* mniVymazat;
  QAction* mniPremenovatZL;
  QAction* mniKopirovatZL;
  QAction* mniVymazatZL;
  QAction* mniZmazUzol;
  QAction* mniZmazNedavne;
  // The folder node of the last context menu of the menu tree.
  QTreeWidgetItem* ndInsert = nullptr;

signals:
  // A double click asks the main window to open a folder or run a function.
  void RunClassRequested(int nZlozka);
  void RunFunctionRequested(int nFunkcia);

private:
  static bool Pripojeny();
  static void Napln(QTreeWidget* pTree, const QList<TSYS_NavNode>& aNodes, bool bRozbalit);
  // A rebuild after the pane's own change; a failure is reported, not raised.
  void Obnov(void (TSYS_NavigationPane::*fReset)());
  void dxMainTreeDblClick(QTreeWidgetItem* pItem);
  void dxMainFavoritesDblClick(QTreeWidgetItem* pItem);
  void dxMainHistoryDblClick(QTreeWidgetItem* pItem);
  void dxMainFavoritesDragDrop(QTreeWidgetItem* pCiel);
  void dxMainNavBarGroup3Click();
  void ShowPopup(QMenu* pMenu, QTreeWidget* pTree, const QPoint& pos);
  void mniPridatClick();
  void mniVymazatClick();
  bool AskFolder(int n, const QString& sChyba, TSYS_ZlozkaUdaje& z, QString& sNazov, QString& sMaska);
  void mniPremenovatZLClick();
  void mniKopirovatZLClick();
  void mniVymazatZLClick();
  void mniZmazUzolClick();
  void mniZmazNedavneClick();
};
