/*
 * Shows three trees of numbered nodes in a tool box and turns clicks, menus and drags on them into
 * requests to the main window or into stored changes. The sign of a node's number steers the flow:
 * positive opens a folder, negative runs a function, zero only groups. A change goes through
 * TSYS_Navigation first, and only when that succeeds is the tree concerned cleared and built anew
 * from the data. A rebuild deletes the old items, so handlers take the numbers and texts they need
 * out of the items beforehand. The folder operations work on ndInsert, which the context menu must
 * have set.
 */
#include "system/ui/dialogs/SYS_NavigationPane.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/ui/dialogs/SYS_UpravaZlozkyForm.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QToolBox>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>

// The images of the node kinds, from the style's standard icons.
QIcon TSYS_NavigationPane::Ikona(int nImage) {
  QStyle* pStyle = QApplication::style();
  switch (nImage) {
  case nImgModul: return pStyle->standardIcon(QStyle::SP_ComputerIcon);
  case nImgTyp: return pStyle->standardIcon(QStyle::SP_DirIcon);
  case nImgZlozka: return pStyle->standardIcon(QStyle::SP_FileDialogDetailedView);
  case nImgFunkcia: return pStyle->standardIcon(QStyle::SP_MediaPlay);
  case nImgDen: return pStyle->standardIcon(QStyle::SP_BrowserReload);
  // A node kind without an image gets a null icon, so its item shows text only.
  default: return {};
  }
}

namespace {

// Fills one item and then its children, depth first. Each child item is created with pItem as
// parent, which appends it and makes the parent its owner, so the order of aChildren is the order
// on screen.
void Pridaj(QTreeWidgetItem* pItem, const TSYS_NavNode& node) {
  pItem->setText(0, node.sText);
  pItem->setData(0, nNavDataRole, node.nData);
  pItem->setData(0, nNavImageRole, node.nImage);
  pItem->setIcon(0, TSYS_NavigationPane::Ikona(node.nImage));
  for (const TSYS_NavNode& child : node.aChildren)
    Pridaj(new QTreeWidgetItem(pItem), child);
}

bool NasTah(const QDropEvent* pEvent, const QWidget* pTree) {
  // A drag of another tree is the dashboard's; one from outside the program is no node.
  return pEvent->mimeData() && pEvent->mimeData()->hasFormat(QLatin1String(sNavMimeType)) &&
         (!pEvent->source() || pEvent->source() == pTree);
}

} // namespace

TSYS_NavigationTree::TSYS_NavigationTree(QWidget* pParent) : QTreeWidget(pParent) {
  setHeaderHidden(true);
  setColumnCount(1);
  setSelectionMode(QAbstractItemView::SingleSelection);
  // Qt calls startDrag only while dragging is enabled, so this stays on for all trees and
  // startDrag itself decides whether a drag may begin.
  setDragEnabled(true);
  // With this policy a right click emits customContextMenuRequested, which the pane connects to
  // its menus.
  setContextMenuPolicy(Qt::CustomContextMenu);
}

// Both a null item and an item without stored data give 0, the number of a grouping node, so
// callers can pass the result of itemAt or currentItem unchecked.
int TSYS_NavigationTree::Cislo(const QTreeWidgetItem* pItem) {
  return pItem ? pItem->data(0, nNavDataRole).toInt() : 0;
}

int TSYS_NavigationTree::ContentWidth() const {
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  int nWidest = 0;
  // A node of level n starts n + 1 indentations in, the first one for the root's branch mark.
  std::function<void(QTreeWidgetItem*, int)> Measure = [&](QTreeWidgetItem* pItem, int nLevel) {
    const QModelIndex i = indexFromItem(pItem);
    // With an indentation of 20 and a decorated root, a node of level 2 starts at 20 * (2 + 1) =
    // 60; a size hint 100 wide puts its right edge at 160.
    const int nRight = indentation() * (nLevel + (rootIsDecorated() ? 1 : 0)) +
                       itemDelegateForIndex(i)->sizeHint(option, i).width();
    nWidest = std::max(nWidest, nRight);
    for (int c = 0; c < pItem->childCount(); ++c)
      Measure(pItem->child(c), nLevel + 1);
  };
  for (int n = 0; n < topLevelItemCount(); ++n)
    Measure(topLevelItem(n), 0);
  // The scroll bar's size hint is used because the bar may be hidden at the moment. An empty tree
  // yields just the frame and the bar.
  return nWidest + 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
}

void TSYS_NavigationTree::mousePressEvent(QMouseEvent* pEvent) {
  // The base class goes first because it makes the pressed node current, and the comparison with
  // currentItem() below relies on that.
  QTreeWidget::mousePressEvent(pEvent);
  QTreeWidgetItem* pItem = itemAt(pEvent->position().toPoint());
  // Assigned on each press, so a later press without Ctrl, or one over empty space, withdraws the
  // permission to drag.
  bCtrlTah = pEvent->button() == Qt::LeftButton && (pEvent->modifiers() & Qt::ControlModifier) && pItem &&
             pItem == currentItem() && Cislo(pItem) != 0;
}

void TSYS_NavigationTree::keyPressEvent(QKeyEvent* pEvent) {
  QTreeWidgetItem* pItem = currentItem();
  if ((pEvent->key() == Qt::Key_Return || pEvent->key() == Qt::Key_Enter) && pItem && Cislo(pItem) != 0) {
    // Emitting the double-click signal sends Enter down the same path as the mouse. Grouping nodes
    // fall through to the base class and keep Qt's own key handling.
    emit itemDoubleClicked(pItem, 0);
    return;
  }
  QTreeWidget::keyPressEvent(pEvent);
}

// A Ctrl press keeps the node selected instead of toggling it, since it starts a drag.
QItemSelectionModel::SelectionFlags TSYS_NavigationTree::selectionCommand(const QModelIndex& index,
                                                                        const QEvent* pEvent) const {
  // The event may be null, and the cast to QMouseEvent is valid only once the type has been
  // checked, so the order of these tests matters.
  if (pEvent && pEvent->type() == QEvent::MouseButtonPress && index.isValid() &&
      (static_cast<const QMouseEvent*>(pEvent)->modifiers() & Qt::ControlModifier))
    return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
  return QTreeWidget::selectionCommand(index, pEvent);
}

// Replaces the base implementation completely. QAbstractItemView would remove the dragged row
// itself after a move, whereas here the items change only through a rebuild.
void TSYS_NavigationTree::startDrag(Qt::DropActions) {
  QTreeWidgetItem* pItem = currentItem();
  const int n = Cislo(pItem);
  if (n == 0 || !(bVolnyTah || bCtrlTah))
    return;
  auto* pMime = new QMimeData;
  pMime->setData(QLatin1String(sNavMimeType), QByteArray::number(n));
  pMime->setText(pItem->text(0));
  auto* pDrag = new QDrag(this);
  // The drag object takes ownership of the mime data.
  pDrag->setMimeData(pMime);
  pDrag->setPixmap(pItem->icon(0).pixmap(16, 16));
  // exec returns only when the drag is over. A drop on the same tree runs dropEvent within this
  // call and may rebuild the tree, so pItem must not be used afterwards.
  pDrag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
  // One Ctrl press allows one drag; the next needs a new press.
  bCtrlTah = false;
}

void TSYS_NavigationTree::dragEnterEvent(QDragEnterEvent* pEvent) {
  if (fDrop && NasTah(pEvent, this))
    pEvent->acceptProposedAction();
  else
    pEvent->ignore();
}

// Repeats the test of dragEnterEvent for each move, since the base class would decide by its own
// drop rules for items.
void TSYS_NavigationTree::dragMoveEvent(QDragMoveEvent* pEvent) {
  if (fDrop && NasTah(pEvent, this))
    pEvent->acceptProposedAction();
  else
    pEvent->ignore();
}

// The base class is not called, so Qt inserts no item of its own. The tree only reports the
// target, and fDrop does the reordering.
void TSYS_NavigationTree::dropEvent(QDropEvent* pEvent) {
  if (!fDrop || !NasTah(pEvent, this)) {
    pEvent->ignore();
    return;
  }
  pEvent->acceptProposedAction();
  fDrop(itemAt(pEvent->position().toPoint()));
}

TSYS_NavigationPane::TSYS_NavigationPane(QWidget* pParent)
    : QWidget(pParent), dxMainNavBar(new QToolBox(this)), dxMainTree(new TSYS_NavigationTree),
      dxMainFavorites(new TSYS_NavigationTree), dxMainHistory(new TSYS_NavigationTree), TreePopup(new QMenu(this)),
      HistoryPopup(new QMenu(this)) {
  // addItem reparents the trees, which were created without a parent, so the tool box owns them
  // from here on.
  dxMainNavBar->addItem(dxMainTree, QStringLiteral("Prehľady"));
  dxMainNavBar->addItem(dxMainFavorites, QStringLiteral("Obľúbené"));
  // The search for the header button at the end of this constructor compares with this same
  // caption; the two texts must change together.
  dxMainNavBar->addItem(dxMainHistory, QStringLiteral("Nedávne"));
  auto* pLayout = new QVBoxLayout(this);
  pLayout->setContentsMargins(0, 0, 0, 0);
  pLayout->addWidget(dxMainNavBar);

  mniPridat = TreePopup->addAction(QStringLiteral("Pridať do obľúbených"), this, &TSYS_NavigationPane::mniPridatClick);
  mniVymazat =
      TreePopup->addAction(QStringLiteral("Vymazať z obľúbených"), this, &TSYS_NavigationPane::mniVymazatClick);
  TreePopup->addSeparator();
  mniPremenovatZL =
      TreePopup->addAction(QStringLiteral("Premenovať zložku"), this, &TSYS_NavigationPane::mniPremenovatZLClick);
  mniKopirovatZL =
      TreePopup->addAction(QStringLiteral("Kopírovať zložku"), this, &TSYS_NavigationPane::mniKopirovatZLClick);
  mniVymazatZL = TreePopup->addAction(QStringLiteral("Vymazať zložku"), this, &TSYS_NavigationPane::mniVymazatZLClick);
  mniZmazUzol = HistoryPopup->addAction(QStringLiteral("Zmazať aktuálny uzol / vetvu"), this,
                                        &TSYS_NavigationPane::mniZmazUzolClick);
  mniZmazNedavne =
      HistoryPopup->addAction(QStringLiteral("Zmazať všetky nedávne"), this, &TSYS_NavigationPane::mniZmazNedavneClick);

  // The favourites reorder by dragging, also without Ctrl.
  dxMainFavorites->bVolnyTah = true;
  // Without this the widget would receive no drag events at all, and without fDrop its handlers
  // would ignore them. The other two trees have neither and so take no drops.
  dxMainFavorites->setAcceptDrops(true);
  dxMainFavorites->fDrop = [this](QTreeWidgetItem* pCiel) { dxMainFavoritesDragDrop(pCiel); };

  connect(dxMainTree, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* p) { dxMainTreeDblClick(p); });
  connect(dxMainFavorites, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* p) { dxMainFavoritesDblClick(p); });
  connect(dxMainHistory, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* p) { dxMainHistoryDblClick(p); });
  for (TSYS_NavigationTree* pTree : {dxMainTree, dxMainFavorites})
    connect(pTree, &QWidget::customContextMenuRequested, this, [this, pTree](const QPoint& pos) {
      // The menu opens only when the preparation has allowed it and set which actions are enabled;
      // both trees share this one menu.
      if (PripravTreePopup(pTree, pos))
        ShowPopup(TreePopup, pTree, pos);
    });
  connect(dxMainHistory, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    if (PripravHistoryPopup(pos))
      ShowPopup(HistoryPopup, dxMainHistory, pos);
  });
  // A click on the header "Nedávne" rebuilds the recent items, also when the group is open already.
  for (QAbstractButton* pButton : dxMainNavBar->findChildren<QAbstractButton*>())
    if (pButton->text() == QStringLiteral("Nedávne"))
      connect(pButton, &QAbstractButton::clicked, this, [this] { dxMainNavBarGroup3Click(); });
}

bool TSYS_NavigationPane::Pripojeny() { return !SYS_Global->sKlient.isEmpty(); }

// Appends to whatever the tree holds, so callers clear it first. bRozbalit applies to the
// top-level items only.
void TSYS_NavigationPane::Napln(QTreeWidget* pTree, const QList<TSYS_NavNode>& aNodes, bool bRozbalit) {
  for (const TSYS_NavNode& node : aNodes) {
    auto* pItem = new QTreeWidgetItem(pTree);
    Pridaj(pItem, node);
    pItem->setExpanded(bRozbalit);
  }
}

void TSYS_NavigationPane::ResetStrom() {
  // clear() deletes the item ndInsert points to. With null here, the folder handlers read number 0
  // and return.
  ndInsert = nullptr;
  // The tree is emptied before the query, so if Strom() raises, it stays empty and shows no
  // outdated nodes.
  dxMainTree->clear();
  if (Pripojeny())
    Napln(dxMainTree, TSYS_Navigation::Strom(), false);
}

void TSYS_NavigationPane::ResetOblubene() {
  dxMainFavorites->clear();
  if (Pripojeny())
    Napln(dxMainFavorites, TSYS_Navigation::Oblubene(), true);
}

void TSYS_NavigationPane::ResetNedavne() {
  dxMainHistory->clear();
  if (Pripojeny())
    Napln(dxMainHistory, Navigacia.Nedavne(), true);
}

// Takes the Reset method as a member pointer so that one handler serves all three trees. It
// returns normally after a reported failure, so the caller goes on with its next step.
void TSYS_NavigationPane::Obnov(void (TSYS_NavigationPane::*fReset)()) {
  try {
    (this->*fReset)();
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Navigátor sa nepodarilo obnoviť !"), e.Text()));
  }
}

void TSYS_NavigationPane::dxMainTreeDblClick(QTreeWidgetItem* pItem) {
  // Number 12 requests folder 12, number -7 requests function 7, and 0 requests nothing.
  const int n = TSYS_NavigationTree::Cislo(pItem);
  if (n > 0)
    emit RunClassRequested(n);
  else if (n < 0)
    emit RunFunctionRequested(-n);
}

void TSYS_NavigationPane::dxMainFavoritesDblClick(QTreeWidgetItem* pItem) { dxMainTreeDblClick(pItem); }

void TSYS_NavigationPane::dxMainHistoryDblClick(QTreeWidgetItem* pItem) {
  const int n = TSYS_NavigationTree::Cislo(pItem);
  if (n > 0)
    emit RunClassRequested(n);
}

void TSYS_NavigationPane::dxMainNavBarGroup3Click() {
  // ResetNedavne would clear the tree without a client; with this test a click on the header
  // leaves it as it is.
  if (Pripojeny())
    Obnov(&TSYS_NavigationPane::ResetNedavne);
}

void TSYS_NavigationPane::ShowPopup(QMenu* pMenu, QTreeWidget* pTree, const QPoint& pos) {
  // The position of the signal is relative to the viewport, not to the tree widget with its frame,
  // so the viewport must do the mapping.
  pMenu->exec(pTree->viewport()->mapToGlobal(pos));
}

bool TSYS_NavigationPane::PripravTreePopup(TSYS_NavigationTree* pTree, const QPoint& pos) {
  // Only over the selected node, and not over a grouping node.
  QTreeWidgetItem* pItem = pTree->itemAt(pos);
  const int n = TSYS_NavigationTree::Cislo(pItem);
  if (!pItem || pItem != pTree->currentItem() || n == 0)
    return false;
  const bool bStrom = pTree == dxMainTree;
  // The question whether a folder may be edited is asked only for folders of the menu tree;
  // functions and favourites stop at the earlier conditions.
  const bool bUpravitelna = bStrom && n > 0 && TSYS_Navigation::UpravitelnaZlozka(n);
  // Over a function or a favourite the earlier node stays in ndInsert. That has no effect, because
  // the three folder actions are then disabled.
  if (bStrom && n > 0)
    ndInsert = pItem;
  mniPridat->setEnabled(bStrom);
  mniVymazat->setEnabled(!bStrom);
  for (QAction* pAction : {mniPremenovatZL, mniKopirovatZL, mniVymazatZL})
    pAction->setEnabled(bUpravitelna);
  return true;
}

bool TSYS_NavigationPane::PripravHistoryPopup(const QPoint&) {
  // The point is not used: this menu opens anywhere in the tree and works on the current node, so
  // deleting a node is enabled only while that node is also selected.
  QTreeWidgetItem* pItem = dxMainHistory->currentItem();
  mniZmazUzol->setEnabled(pItem && pItem->isSelected());
  mniZmazNedavne->setEnabled(true);
  return true;
}

void TSYS_NavigationPane::dxMainFavoritesDragDrop(QTreeWidgetItem* pCiel) {
  // The dragged node is the current item, the same one startDrag took its number from. A drop on
  // empty space changes nothing.
  if (pCiel)
    PresunOblubene(pCiel, dxMainFavorites->currentItem());
}

void TSYS_NavigationPane::PresunOblubene(QTreeWidgetItem* pCiel, QTreeWidgetItem* pPresun) {
  QTreeWidgetItem* pRoot = dxMainFavorites->topLevelItem(0);
  // Both nodes must be different direct children of the first top-level item, so the root itself
  // can neither be moved nor serve as a target.
  if (!pRoot || !pCiel || !pPresun || pCiel == pPresun || pCiel->parent() != pRoot || pPresun->parent() != pRoot)
    return;
  // The favourites in their new order: the moved one directly before the target.
  QList<int> aPoradie;
  // With favourites 5, 8, 3, 9, dropping 9 on 8 gives 5, 9, 8, 3. The moved one is skipped at its
  // old place, so each number occurs once.
  for (int i = 0; i < pRoot->childCount(); ++i) {
    QTreeWidgetItem* pChild = pRoot->child(i);
    if (pChild == pPresun)
      continue;
    if (pChild == pCiel)
      aPoradie.append(TSYS_NavigationTree::Cislo(pPresun));
    aPoradie.append(TSYS_NavigationTree::Cislo(pChild));
  }
  // Kept as a number because the rebuild deletes both pCiel and pPresun; the new item is found by
  // it below.
  const int nPresun = TSYS_NavigationTree::Cislo(pPresun);
  // When the order was not stored, the tree keeps showing the old one.
  if (!TSYS_Navigation::UlozPoradie(aPoradie))
    return;
  Obnov(&TSYS_NavigationPane::ResetOblubene);
  if (QTreeWidgetItem* pNovyRoot = dxMainFavorites->topLevelItem(0))
    for (int i = 0; i < pNovyRoot->childCount(); ++i)
      if (TSYS_NavigationTree::Cislo(pNovyRoot->child(i)) == nPresun)
        dxMainFavorites->setCurrentItem(pNovyRoot->child(i));
}

void TSYS_NavigationPane::mniPridatClick() {
  const int n = TSYS_NavigationTree::Cislo(dxMainTree->currentItem());
  // Both folders (positive) and functions (negative) can become favourites; only grouping nodes
  // are refused.
  if (n != 0 && TSYS_Navigation::PridatOblubene(n))
    Obnov(&TSYS_NavigationPane::ResetOblubene);
}

void TSYS_NavigationPane::mniVymazatClick() {
  const int n = TSYS_NavigationTree::Cislo(dxMainFavorites->currentItem());
  if (n != 0 && TSYS_Navigation::VymazatOblubene(n))
    Obnov(&TSYS_NavigationPane::ResetOblubene);
}

void TSYS_NavigationPane::mniZmazNedavneClick() {
  if (TSYS_Navigation::ZmazVsetkyNedavne())
    Obnov(&TSYS_NavigationPane::ResetNedavne);
}

void TSYS_NavigationPane::mniZmazUzolClick() {
  QTreeWidgetItem* pItem = dxMainHistory->currentItem();
  if (!pItem)
    return;
  // A folder node alone, a day group with all its folders.
  QList<int> aZlozky;
  if (TSYS_NavigationTree::Cislo(pItem) > 0)
    aZlozky.append(TSYS_NavigationTree::Cislo(pItem));
  else
    for (int i = 0; i < pItem->childCount(); ++i)
      aZlozky.append(TSYS_NavigationTree::Cislo(pItem->child(i)));
  // The numbers were collected before this point because the rebuild deletes the items.
  if (TSYS_Navigation::ZmazNedavne(aZlozky))
    Obnov(&TSYS_NavigationPane::ResetNedavne);
}

// The folder dialog filled with folder n; false when the user cancelled. Raises on
// a database error; a missing folder is reported as sChyba.
bool TSYS_NavigationPane::AskFolder(int n, const QString& sChyba, TSYS_ZlozkaUdaje& z, QString& sNazov,
                                    QString& sMaska) {
  // z is filled before the dialog opens, so the caller also gets the values the dialog does not
  // show. sNazov and sMaska are set only when the result is true.
  z = TSYS_Navigation::CitajZlozku(n);
  if (!z.bFound) {
    SYS_Error->SetFail(sChyba);
    return false;
  }
  TSYS_UpravaZlozkyForm form(this);
  form.edtNazov->setText(z.sNazov);
  form.edtMaska->setText(z.sMaska);
  if (form.exec() != QDialog::Accepted)
    return false;
  sNazov = form.edtNazov->text();
  sMaska = form.edtMaska->text();
  return true;
}

void TSYS_NavigationPane::mniPremenovatZLClick() {
  // The number is copied because ResetStrom sets ndInsert to null.
  const int n = TSYS_NavigationTree::Cislo(ndInsert);
  // A read-only session is told before the dialog, not after the user typed a name.
  if (n <= 0 || !TSYS_Navigation::SmieMenitZlozky())
    return;
  const QString sChyba = QStringLiteral("Premenovanie zložky nebolo úspešné !");
  try {
    TSYS_ZlozkaUdaje z;
    QString sNazov, sMaska;
    // A cancelled dialog or a refused rename ends here without the success message. sNeponukat
    // goes back as it was read, since the dialog does not offer it.
    if (!AskFolder(n, sChyba, z, sNazov, sMaska) || !TSYS_Navigation::PremenujZlozku(n, sNazov, sMaska, z.sNeponukat))
      return;
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(sChyba, e.Text()));
    return;
  }
  Obnov(&TSYS_NavigationPane::ResetStrom);
  Obnov(&TSYS_NavigationPane::ResetOblubene); // the favourites show the folder's name too
  SYS_Error->SetInfo(QStringLiteral("Premenovanie zložky úspešne dokončené !"));
}

void TSYS_NavigationPane::mniKopirovatZLClick() {
  const int n = TSYS_NavigationTree::Cislo(ndInsert);
  // The number is tested first: a null ndInsert gives 0, so its parents are never asked for
  // through a null pointer.
  if (n <= 0 || !ndInsert->parent() || !ndInsert->parent()->parent() || !TSYS_Navigation::SmieMenitZlozky())
    return;
  // The template's place in the tree: the texts of its kind and module nodes.
  const QString sTyp = ndInsert->parent()->text(0);
  const QString sModul = ndInsert->parent()->parent()->text(0);
  const QString sChyba = QStringLiteral("Kopírovanie zložky nebolo úspešné !");
  try {
    TSYS_ZlozkaUdaje z;
    QString sNazov, sMaska;
    // A result of zero or less from KopirujZlozku counts as not copied, and the tree is left
    // alone.
    if (!AskFolder(n, sChyba, z, sNazov, sMaska) || TSYS_Navigation::KopirujZlozku(n, sNazov, sMaska, sTyp, sModul) <= 0)
      return;
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(sChyba, e.Text()));
    return;
  }
  Obnov(&TSYS_NavigationPane::ResetStrom);
  SYS_Error->SetInfo(QStringLiteral("Kopírovanie zložky úspešne dokončené !"));
}

void TSYS_NavigationPane::mniVymazatZLClick() {
  const int n = TSYS_NavigationTree::Cislo(ndInsert);
  // ndInsert still points to the deleted folder's item until ResetStrom clears it together with
  // the tree.
  if (n <= 0 || !TSYS_Navigation::VymazZlozku(n))
    return;
  Obnov(&TSYS_NavigationPane::ResetStrom);
  Obnov(&TSYS_NavigationPane::ResetOblubene); // the folder's favourite went with it
  SYS_Error->SetInfo(QStringLiteral("Vymazanie zložky úspešne dokončené !"));
}
