/*
 * Shows a dataset's rows in a tree view, with a header that sorts and filters, a strip for
 * grouping and a footer with sums, all working on one model. A change of sort, filter or group
 * goes to the model, whose Rebuilt and Refreshed signals come back here to reopen groups, find the
 * current record and repaint the strips. The view's current row and the dataset's record number
 * follow each other, and bSyncing stops one from echoing the other. Rows and columns are also
 * offered for export through a flat list built on demand. Columns are identified by their logical
 * index, which stays the same when the user moves them.
 */
#include "system/ui/overview/SYS_Grid.h"
#include "system/ui/overview/SYS_StrankyZoznamu.h"

#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/records/SYS_ZaznamPopis.h"
#include "system/ui/overview/SYS_GridFooter.h"
#include "system/ui/overview/SYS_GridGroupBox.h"
#include "system/ui/overview/SYS_GridHeader.h"
#include "system/ui/overview/SYS_GridView.h"

#include <QApplication>
#include <QHeaderView>
#include <QMenu>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

// Cells a little taller than the font, as office grids have them.
class TSYS_GridDelegate : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize s = QStyledItemDelegate::sizeHint(option, index);
    // The larger of the two heights wins before the 5 pixels are added: a style height of 17 with
    // a font height of 15 gives 22.
    s.setHeight(std::max(s.height(), option.fontMetrics.height()) + 5);
    return s;
  }
};

// ---- the grid

TSYS_Grid::TSYS_Grid(QWidget* pParent) : QFrame(pParent) {
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  auto* pLayout = new QVBoxLayout(this);
  pLayout->setContentsMargins(1, 1, 1, 1);
  pLayout->setSpacing(0);
  pGroupBox = new TSYS_GridGroupBox(*this, this);
  pGroupBox->hide();
  pView = new TSYS_GridView(*this, this);
  pHeader = new TSYS_GridHeader(*this, pView);
  pView->setHeader(pHeader);
  pView->setModel(&model);
  pView->setItemDelegate(new TSYS_GridDelegate(pView));
  pView->setFrameShape(QFrame::NoFrame);
  // The view measures one row and uses that height for all of them, which keeps long lists fast
  // but requires the delegate to return the same height for every row.
  pView->setUniformRowHeights(true);
  pView->setSelectionMode(QAbstractItemView::ExtendedSelection);
  pView->setSelectionBehavior(QAbstractItemView::SelectRows);
  pView->setEditTriggers(QAbstractItemView::NoEditTriggers);
  pView->setAllColumnsShowFocus(true);
  pView->setAlternatingRowColors(true);
  pView->setTextElideMode(Qt::ElideRight);
  pView->setExpandsOnDoubleClick(true);
  pView->setRootIsDecorated(false);
  pView->setIndentation(16);
  // With -1 the tree branches stay in whichever column is leftmost on the screen, so moving
  // columns does not carry the expand arrows away from the left edge.
  pView->setTreePosition(-1);
  pView->setItemsExpandable(true);
  QPalette pal = pView->palette();
  pal.setColor(QPalette::AlternateBase, TSYS_GridModel::clEven);
  pView->setPalette(pal);
  pFooter = new TSYS_GridFooter(*this, this);
  pFooter->hide();
  pLayout->addWidget(pGroupBox);
  pLayout->addWidget(pView, 1);
  pLayout->addWidget(pFooter);
  setFocusProxy(pView);

  pHeader->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(pHeader, &QHeaderView::customContextMenuRequested, this, &TSYS_Grid::HeaderMenu);
  connect(pFooter, &QWidget::customContextMenuRequested, this, &TSYS_Grid::FooterMenu);
  connect(pHeader, &QHeaderView::sectionClicked, this, &TSYS_Grid::HeaderClicked);
  // Hiding a section reports a new size of 0. That size is not stored, so the model keeps the last
  // real width of a hidden column, and ColumnWidth and the saved layout can still return it.
  connect(pHeader, &QHeaderView::sectionResized, this, [this](int l, int, int n) {
    if (n > 0 && l < model.ColumnCount())
      model.SetColumnWidth(l, n);
    pFooter->update();
  });
  connect(pHeader, &QHeaderView::sectionMoved, pFooter, qOverload<>(&QWidget::update));
  connect(pView->horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] {
    pHeader->PlaceEditors();
    pFooter->update();
  });
  // The open groups must be read before the reset, while the old indexes are still valid and the
  // view still knows what is expanded.
  connect(&model, &QAbstractItemModel::modelAboutToBeReset, this, &TSYS_Grid::SaveExpanded);
  connect(&model, &TSYS_GridModel::Rebuilt, this, [this] {
    // The flat export list holds model indexes, which do not survive a rebuild, so it is dropped
    // before anything else runs. Groups are reopened first, then the dataset's record is made
    // current again, since the reset took the view's current row away.
    bFlatValid = false;
    aFlat.clear();
    pView->setRootIsDecorated(model.GroupLevels() > 0);
    RestoreExpanded();
    SyncFromDataSet();
    RefreshStrips();
  });
  // Here the rows stay in place, so expansion and current row are left alone; only the export list
  // is dropped and the visible cells and strips are painted again.
  connect(&model, &TSYS_GridModel::Refreshed, this, [this] {
    bFlatValid = false;
    aFlat.clear();
    pView->viewport()->update();
    RefreshStrips();
  });
  connect(&model, &TSYS_GridModel::CurrentRecordChanged, this, &TSYS_Grid::SyncFromDataSet);
  connect(pView->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& i) { CurrentChanged(i); });
}

// The dataset is detached in the destructor's body, while the model and the child widgets its
// signals reach still exist. The model goes next, as a member, and the child widgets last, in the
// base class.
TSYS_Grid::~TSYS_Grid() { model.SetDataSet(nullptr); }

QTreeView& TSYS_Grid::View() { return *pView; }
QHeaderView& TSYS_Grid::Header() { return *pHeader; }

void TSYS_Grid::AddColumns(const TSYS_ZaznamPopis& popis) {
  for (const TSYS_ZaznamPopis::TStlpecZoznamu& s : popis.StlpceZoznamu()) {
    const int nCol = AddColumn(s.sPole, s.sNadpis, s.nSirka);
    if (s.bSkryty)
      SetColumnVisible(nCol, false);
    if (s.bTucny)
      SetColumnBold(nCol, true);
  }
}

int TSYS_Grid::AddColumn(const QString& sField, const QString& sCaption, int nWidth) {
  const int nCol = model.AddColumn(sField, sCaption, nWidth);
  // The section can be sized only once the model has added the column. The header never gets less
  // than 5 pixels, so a width of 0 still leaves something to grab with the mouse.
  pHeader->resizeSection(nCol, std::max(5, nWidth));
  pHeader->Columns();
  return nCol;
}

void TSYS_Grid::SetColumnVisible(int nCol, bool bVisible) {
  model.SetColumnVisible(nCol, bVisible);
  pHeader->setSectionHidden(nCol, !bVisible);
  if (bVisible)
    pHeader->resizeSection(nCol, std::max(5, model.Column(nCol).nWidth));
  RefreshStrips();
}

bool TSYS_Grid::ColumnVisible(int nCol) const { return !pHeader->isSectionHidden(nCol); }

void TSYS_Grid::SetColumnWidth(int nCol, int nWidth) {
  model.SetColumnWidth(nCol, nWidth);
  if (!pHeader->isSectionHidden(nCol))
    pHeader->resizeSection(nCol, nWidth);
}

int TSYS_Grid::ColumnWidth(int nCol) const {
  // The header reports size 0 for a hidden section, so its width has to come from the model.
  return pHeader->isSectionHidden(nCol) ? model.Column(nCol).nWidth : pHeader->sectionSize(nCol);
}

// The header moves sections between screen positions, so the logical index is translated first.
// With A, B, C on the screen, MoveColumn(0, 2) gives B, C, A, and A is still column 0 for the
// model.
void TSYS_Grid::MoveColumn(int nCol, int nVisualIndex) { pHeader->moveSection(pHeader->visualIndex(nCol), nVisualIndex); }

int TSYS_Grid::VisualIndex(int nCol) const { return pHeader->visualIndex(nCol); }

// Returns logical indexes in screen order. If column 2 was dragged to the front of 0, 1, 2 and
// column 0 is hidden, the result is 2, 1.
QList<int> TSYS_Grid::VisibleColumns() const {
  QList<int> a;
  for (int v = 0; v < pHeader->count(); ++v) {
    const int l = pHeader->logicalIndex(v);
    if (!pHeader->isSectionHidden(l))
      a << l;
  }
  return a;
}

void TSYS_Grid::SetRowStyle(std::function<TGridRowStyle(int)> f) {
  model.RowStyle = std::move(f);
  pView->viewport()->update();
}

void TSYS_Grid::SetFooterVisible(bool b) {
  bFooter = b;
  // The footer is a row of its own in the export list, so switching it changes the row count and
  // the list has to be built again.
  bFlatValid = false;
  pFooter->setVisible(b);
}

void TSYS_Grid::SetFilterText(int nCol, const QString& sText) {
  // The typed text is kept by the header and the condition by the model; both are set so that the
  // editor shows what really filters the rows.
  pHeader->SetText(nCol, sText);
  model.SetFilter(nCol, sText);
}

void TSYS_Grid::ClearFilter() {
  for (int c = 0; c < model.ColumnCount(); ++c)
    pHeader->SetText(c, QString());
  model.ClearFilters();
  pHeader->ShowEditors(false);
}

void TSYS_Grid::RefreshStrips() {
  pGroupBox->setVisible(model.GroupLevels() > 0);
  pGroupBox->update();
  pFooter->update();
  pHeader->viewport()->update();
}

// ---- layout

TGridLayout TSYS_Grid::Layout() const {
  TGridLayout l;
  l.bFooterKnown = true;
  l.bFooter = bFooter;
  for (int v = 0; v < pHeader->count(); ++v) {
    const int nCol = pHeader->logicalIndex(v);
    const TSYS_GridColumn& c = model.Column(nCol);
    TGridColumnLayout e;
    e.sField = c.sField;
    // The position counts hidden columns too, so a column hidden now returns to the same place
    // when it is shown after the layout was loaded.
    e.nIndex = v;
    e.nWidth = std::max(5, ColumnWidth(nCol));
    e.bVisible = ColumnVisible(nCol);
    e.nGroupIndex = c.nGroupIndex;
    e.nSortIndex = c.nSortIndex;
    // The orders are 1 for unsorted, 2 for ascending and 3 for descending, as the header menu sets
    // them; anything else is saved as 3.
    e.nSortOrder = c.nSortOrder == 2 || c.nSortOrder == 1 ? c.nSortOrder : 3;
    e.nSum = c.nSum;
    e.nGroupSum = c.nGroupSum;
    l.aColumns << e;
  }
  return l;
}

void TSYS_Grid::SetLayout(const TGridLayout& layout) {
  QList<TGridColumnLayout> a = layout.aColumns;
  // Columns are placed from the last position to the first, so a later move does not push away one
  // already placed, provided each position occurs once. To turn A, B, C into B, C, A: A goes to 2,
  // giving B, C, A, then C to 1 and B to 0 change nothing.
  std::stable_sort(a.begin(), a.end(), [](const auto& x, const auto& y) { return x.nIndex > y.nIndex; });
  model.BeginUpdate();
  for (const TGridColumnLayout& e : a) {
    const int nCol = model.FindColumn(e.sField);
    // An entry for a field the grid does not have, or with a position outside it, is skipped whole
    // and that column keeps its present settings. With 6 columns the positions 0 to 5 are
    // accepted.
    if (nCol < 0 || e.nIndex < 0 || e.nIndex > model.ColumnCount() - 1)
      continue;
    MoveColumn(nCol, e.nIndex);
    model.SetColumnWidth(nCol, std::max(5, e.nWidth));
    SetColumnVisible(nCol, e.bVisible);
    // Showing a hidden section brings back its width from before the hiding, and the resize
    // handler writes that into the model. The layout's width is therefore applied once more, after
    // the column is visible.
    if (e.bVisible)
      pHeader->resizeSection(nCol, std::max(5, e.nWidth));
    model.SetGroupIndex(nCol, e.nGroupIndex);
    model.SetSort(nCol, e.nSortIndex, e.nSortOrder == 1 || e.nSortOrder == 2 ? e.nSortOrder : 3);
    model.SetSummary(nCol, e.nSum, e.nGroupSum);
  }
  model.EndUpdate();
  // A layout that says nothing about the footer leaves it as it is.
  if (layout.bFooterKnown)
    SetFooterVisible(layout.bFooter);
  RefreshStrips();
}

// ---- current row and the dataset

void TSYS_Grid::CurrentChanged(const QModelIndex& i) {
  // Any move of the current row other than the search's own ends the typed search, so the next
  // letter starts a new text.
  if (!bSearching)
    sSearch.clear();
  TSYS_DataSet* ds = model.DataSet();
  // Model rows count from 0 and RecNo from 1, so row 4 is record 5. Group rows give a negative row
  // and leave the dataset where it is.
  const int nRow = model.DataSetRow(i);
  if (bSyncing || !ds || nRow < 0 || ds->RecNo() == nRow + 1)
    return;
  bSyncing = true;
  try {
    ds->SetRecNo(nRow + 1);
  } catch (const std::exception&) {
    // The dataset refused to leave its record (a check of Post): the grid goes back to it.
    bSyncing = false;
    // bSyncing has to be false by now, because SyncFromDataSet returns at once while it is set and
    // the grid would stay on the refused row.
    SyncFromDataSet();
    return;
  }
  bSyncing = false;
}

// The opposite direction to CurrentChanged. Nothing moves when the dataset is closed or has no
// current record, when the grid already stands on it, or when its row has no index in the model.
// The current column is kept.
void TSYS_Grid::SyncFromDataSet() {
  TSYS_DataSet* ds = model.DataSet();
  if (bSyncing || !ds || !ds->Active() || ds->RecNo() < 1)
    return;
  const QModelIndex cur = pView->currentIndex();
  if (model.DataSetRow(cur) == ds->RecNo() - 1)
    return;
  const QModelIndex i = model.IndexOfDataSetRow(ds->RecNo() - 1, cur.isValid() ? cur.column() : 0);
  if (!i.isValid())
    return;
  bSyncing = true;
  // The groups above the row are opened first, so the new current row is not left inside a
  // collapsed one.
  for (QModelIndex p = i.parent(); p.isValid(); p = p.parent())
    pView->expand(p);
  pView->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  bSyncing = false;
}

// nPos counts displayed records from 0. A position out of range is ignored, so First and Last do
// nothing on an empty list, where Last asks for -1. A negative nCol keeps the current column.
// bSyncing is not set here, so the dataset follows through CurrentChanged.
void TSYS_Grid::GoTo(int nPos, int nCol) {
  if (nPos < 0 || nPos >= model.DisplayedCount())
    return;
  if (nCol < 0)
    nCol = pView->currentIndex().isValid() ? pView->currentIndex().column() : 0;
  const QModelIndex i = model.IndexAt(nPos, nCol);
  for (QModelIndex p = i.parent(); p.isValid(); p = p.parent())
    pView->expand(p);
  pView->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  pView->scrollTo(i);
}

void TSYS_Grid::First() { GoTo(0); }
void TSYS_Grid::Last() { GoTo(model.DisplayedCount() - 1); }

void TSYS_Grid::Next() {
  const QModelIndex i = pView->currentIndex();
  const int nPos = model.PositionOf(i);
  if (nPos < 0)
    GoTo(0);
  else if (model.Kind(i) == TSYS_GridModel::TRowKind::Data)
    GoTo(std::min(nPos + 1, model.DisplayedCount() - 1));
  else
    GoTo(nPos); // from a group row to its first record
}

void TSYS_Grid::Prior() {
  const QModelIndex i = pView->currentIndex();
  const int nPos = model.PositionOf(i);
  // A group row has the position of its first record, so Prior leads to the record before the
  // group: from a group starting at 4 to record 3.
  GoTo(nPos < 0 ? 0 : std::max(nPos - 1, 0));
}

bool TSYS_Grid::AtFirst() const { return model.PositionOf(pView->currentIndex()) <= 0; }

bool TSYS_Grid::AtLast() const {
  const QModelIndex i = pView->currentIndex();
  const int nPos = model.PositionOf(i);
  // A group row is not the end even when its only record is the last one, because Next still goes
  // down to that record. Without a current row, only an empty list counts as being at its end.
  return nPos < 0 ? model.DisplayedCount() == 0
                  : model.Kind(i) == TSYS_GridModel::TRowKind::Data && nPos >= model.DisplayedCount() - 1;
}

int TSYS_Grid::CurrentDataSetRow() const { return model.DataSetRow(pView->currentIndex()); }

QList<int> TSYS_Grid::DisplayedRecNos() const {
  QList<int> a;
  a.reserve(model.DisplayedCount());
  for (int p = 0; p < model.DisplayedCount(); ++p)
    a << model.DisplayedRow(p) + 1;
  return a;
}

QList<int> TSYS_Grid::DisplayedRecords() const {
  QList<int> a;
  // The list stays empty when there is no record column or its field is not bound to the dataset;
  // otherwise it has one number for each displayed record, in display order.
  const int nCol = RecordColumn();
  if (nCol < 0 || model.Column(nCol).nField < 0)
    return a;
  a.reserve(model.DisplayedCount());
  for (int p = 0; p < model.DisplayedCount(); ++p)
    a << model.DataSet()->RowValue(model.DisplayedRow(p), model.Column(nCol).nField).toInt();
  return a;
}

void TSYS_Grid::ExpandAll() { pView->expandAll(); }
void TSYS_Grid::CollapseAll() { pView->collapseAll(); }

// Open groups are remembered by the chain of their values and opened again after
// the rows were rebuilt (a filter typed, a sort changed, the list refreshed).
void TSYS_Grid::SaveExpanded() {
  aExpanded.clear();
  std::function<void(const QModelIndex&, const QString&)> walk = [&](const QModelIndex& parent, const QString& sPath) {
    const int n = model.rowCount(parent);
    for (int r = 0; r < n; ++r) {
      const QModelIndex i = model.index(r, 0, parent);
      if (model.Kind(i) != TSYS_GridModel::TRowKind::Group || !pView->isExpanded(i))
        continue;
      // The separator keeps chains apart that would otherwise join into the same text, such as
      // "ab" with "c" and "a" with "bc". RestoreExpanded must build the path in exactly the same
      // way.
      const QString s = sPath + QChar(0x1f) + model.GroupValueText(i);
      aExpanded.insert(s);
      walk(i, s);
    }
  };
  if (model.GroupLevels() > 0)
    walk(QModelIndex(), QString());
}

void TSYS_Grid::RestoreExpanded() {
  if (aExpanded.isEmpty() || model.GroupLevels() == 0)
    return;
  std::function<void(const QModelIndex&, const QString&)> walk = [&](const QModelIndex& parent, const QString& sPath) {
    const int n = model.rowCount(parent);
    for (int r = 0; r < n; ++r) {
      const QModelIndex i = model.index(r, 0, parent);
      if (model.Kind(i) != TSYS_GridModel::TRowKind::Group)
        continue;
      const QString s = sPath + QChar(0x1f) + model.GroupValueText(i);
      if (aExpanded.contains(s)) {
        // The walk goes only into groups found in the set; a group whose value is no longer there
        // is simply never met.
        pView->expand(i);
        walk(i, s);
      }
    }
  };
  walk(QModelIndex(), QString());
}

// ---- selection

std::vector<QModelIndex> TSYS_Grid::SelectedRows() const {
  std::vector<QModelIndex> a;
  for (const QItemSelectionRange& r : pView->selectionModel()->selection())
    for (int nRow = r.top(); nRow <= r.bottom(); ++nRow) {
      const QModelIndex i = model.index(nRow, 0, r.parent());
      if (i.isValid() && model.Kind(i) != TSYS_GridModel::TRowKind::GroupFooter)
        a.push_back(i);
    }
  // Ranges come in the order they were selected and may overlap. Sorting by display key puts equal
  // rows side by side, which std::unique needs: 5 to 7 and 6 to 8 become 5, 6, 7, 8.
  std::sort(a.begin(), a.end(), [&](const QModelIndex& x, const QModelIndex& y) {
    return model.DisplayKey(x) < model.DisplayKey(y);
  });
  a.erase(std::unique(a.begin(), a.end()), a.end());
  return a;
}

int TSYS_Grid::MarkedCount() const { return int(SelectedRows().size()); }

QList<int> TSYS_Grid::MarkedRecords(const QString& sField) const {
  const int nCol = model.FindColumn(sField);
  if (nCol < 0 || model.Column(nCol).nField < 0)
    return {};
  const std::vector<QModelIndex> a = SelectedRows();
  QList<int> aRecords;
  aRecords.reserve(qsizetype(a.size()));
  const int nField = model.Column(nCol).nField;
  for (const QModelIndex& i : a) {
    const int nRow = model.DataSetRow(i);
    // A selected group row is entered as 0, so the list has as many items as MarkedCount, and
    // callers must expect zeros among the record numbers. An unknown field gives an empty list
    // instead.
    aRecords << (nRow < 0 ? 0 : model.DataSet()->RowValue(nRow, nField).toInt());
  }
  return aRecords;
}

void TSYS_Grid::CitajPoOknach() {
  // Without a dataset the call has no effect, so the dataset must be set first. The model takes
  // ownership of the new object.
  if (TSYS_DataSet* ds = model.DataSet())
    model.SetStranky(std::make_unique<TSYS_StrankyZoznamu>(*ds, *this));
}

void TSYS_Grid::SelectAll() {
  // Called before any row is counted, because the ranges below are built from the model's row
  // counts.
  model.VsetkyRiadky();
  QItemSelection s;
  const int nLast = model.ColumnCount() - 1;
  if (nLast < 0)
    return;
  std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
    // A selection range cannot cross parents, so each group gets its own. A group of 3 records has
    // 4 children with its footer, and rows 0 to 2 are selected.
    int n = model.rowCount(parent);
    if (parent.isValid())
      --n; // the group footer is not selectable
    if (n <= 0)
      return;
    s.select(model.index(0, 0, parent), model.index(n - 1, nLast, parent));
    for (int r = 0; r < n; ++r) {
      const QModelIndex i = model.index(r, 0, parent);
      if (model.Kind(i) == TSYS_GridModel::TRowKind::Group)
        walk(i);
    }
  };
  walk(QModelIndex());
  pView->selectionModel()->select(s, QItemSelectionModel::ClearAndSelect);
}

void TSYS_Grid::ClearSelection() { pView->selectionModel()->clearSelection(); }

// f receives the dataset row, counted from 0. Neighbouring matches are gathered into one range, so
// matches at 0, 1, 2 and 5 of an ungrouped list make two ranges instead of four. When nothing
// matches, the former selection is still cleared.
void TSYS_Grid::SelectWhere(const std::function<bool(int)>& f) {
  model.VsetkyRiadky();
  QItemSelection s;
  const int nLast = model.ColumnCount() - 1;
  QModelIndex first, last;
  auto flush = [&] {
    if (first.isValid())
      s.select(first, model.index(last.row(), nLast, last.parent()));
    first = last = QModelIndex();
  };
  for (int p = 0; p < model.DisplayedCount() && nLast >= 0; ++p) {
    if (!f(model.DisplayedRow(p))) {
      flush();
      continue;
    }
    const QModelIndex i = model.IndexAt(p);
    for (QModelIndex q = i.parent(); q.isValid(); q = q.parent())
      pView->expand(q);
    // A range ends where the parent changes or a row is left out, since it can only hold
    // consecutive rows of one parent.
    if (first.isValid() && (i.parent() != last.parent() || i.row() != last.row() + 1))
      flush();
    if (!first.isValid())
      first = i;
    last = i;
  }
  // Writes the run that reaches the end of the list, which no later row has closed.
  flush();
  pView->selectionModel()->select(s, QItemSelectionModel::ClearAndSelect);
}

// ---- incremental search

bool TSYS_Grid::IncrementalSearch(const QString& sTyped) {
  TSYS_DataSet* ds = model.DataSet();
  if (!ds || sTyped.isEmpty())
    return false;
  // The new text is only tried here and kept after a match. With "no" found and "x" typed, "nox"
  // without a match leaves "no" in place, and the next letter continues from it.
  const QString s = sSearch + sTyped;
  int nCol = pView->currentIndex().isValid() ? pView->currentIndex().column() : -1;
  // Without a usable current column the search runs in the leftmost visible one.
  if (nCol < 0 || pHeader->isSectionHidden(nCol)) {
    const QList<int> aVisible = VisibleColumns();
    if (aVisible.isEmpty())
      return false;
    nCol = aVisible.first();
  }
  const int nField = model.Column(nCol).nField;
  if (nField < 0)
    return false;
  // A list read by windows first reads the window of its first matching row.
  if (Stranky() && !Stranky()->Hladaj(nField, s))
    return false;
  // Each search starts from the first displayed record, not the current one, and compares the
  // beginning of the displayed text without regard to case.
  for (int p = 0; p < model.DisplayedCount(); ++p) {
    if (ds->RowText(model.DisplayedRow(p), nField).startsWith(s, Qt::CaseInsensitive)) {
      // GoTo changes the current row, and CurrentChanged would clear the text typed so far if this
      // flag were not set.
      bSearching = true;
      GoTo(p, nCol);
      bSearching = false;
      sSearch = s;
      return true;
    }
  }
  return false;
}

// ---- header and footer menus

void TSYS_Grid::HeaderClicked(int nCol) {
  if (nCol < 0 || nCol >= model.ColumnCount())
    return;
  const Qt::KeyboardModifiers m = QApplication::keyboardModifiers();
  const TSYS_GridColumn& c = model.Column(nCol);
  if (m & Qt::ControlModifier) {
    // Ctrl takes the column out of the sort. A grouped column keeps its direction, because its
    // groups still need an order.
    model.SetSort(nCol, -1, c.nGroupIndex >= 0 ? c.nSortOrder : 1);
    return;
  }
  // Ascending turns to descending; descending or unsorted turns to ascending.
  const int nNext = c.nSortOrder == 2 ? 3 : 2;
  if (c.nGroupIndex >= 0) {
    model.SetSort(nCol, c.nSortIndex, nNext); // a grouped column orders its groups
    return;
  }
  if (m & Qt::ShiftModifier) {
    int nIndex = c.nSortIndex;
    if (nIndex < 0) {
      nIndex = 0;
      // A column added with Shift goes behind those already sorted: with indexes 0 and 1 in use it
      // gets 2. Unsorted columns hold -1 and so count as 0. A column already in the sort keeps its
      // place and only changes direction.
      for (int i = 0; i < model.ColumnCount(); ++i)
        nIndex = std::max(nIndex, model.Column(i).nSortIndex + 1);
    }
    model.SetSort(nCol, nIndex, c.nSortIndex >= 0 ? nNext : 2);
    return;
  }
  // A plain click makes this the only sorted column besides the grouped ones. If it was already
  // sorted, even as the second key, its direction turns over; otherwise it starts ascending.
  model.BeginUpdate();
  for (int i = 0; i < model.ColumnCount(); ++i)
    if (i != nCol && model.Column(i).nGroupIndex < 0)
      model.SetSort(i, -1, 1);
  model.SetSort(nCol, 0, c.nSortIndex >= 0 ? nNext : 2);
  model.EndUpdate();
}

void TSYS_Grid::HeaderMenu(const QPoint& pos) {
  const int nCol = pHeader->logicalIndexAt(pos);
  QMenu menu(this);
  if (nCol >= 0) {
    const TSYS_GridColumn& c = model.Column(nCol);
    menu.addAction(QStringLiteral("Zoradiť vzostupne"), this, [this, nCol] {
      // An unsorted column has index -1 and becomes 0; one already in the sort keeps its place
      // among the keys.
      model.SetSort(nCol, std::max(0, model.Column(nCol).nSortIndex), 2);
    });
    menu.addAction(QStringLiteral("Zoradiť zostupne"), this, [this, nCol] {
      model.SetSort(nCol, std::max(0, model.Column(nCol).nSortIndex), 3);
    });
    menu.addAction(QStringLiteral("Zrušiť zoradenie"), this, [this, nCol] { model.SetSort(nCol, -1, 1); });
    menu.addSeparator();
    if (c.nGroupIndex < 0)
      menu.addAction(QStringLiteral("Zoskupiť podľa tohto stĺpca"), this, [this, nCol] {
        // The number of levels is the next free index, so the column becomes the innermost group:
        // with levels 0 and 1 present it gets 2.
        model.SetGroupIndex(nCol, model.GroupLevels());
      });
    else
      menu.addAction(QStringLiteral("Zrušiť zoskupenie podľa tohto stĺpca"), this, [this, nCol] {
        model.SetGroupIndex(nCol, -1);
      });
  }
  menu.addAction(QStringLiteral("Rozbaliť všetko"), this, [this] { ExpandAll(); });
  menu.addAction(QStringLiteral("Zbaliť všetko"), this, [this] { CollapseAll(); });
  menu.addSeparator();
  QMenu* pColumns = menu.addMenu(QStringLiteral("Stĺpce"));
  for (int i = 0; i < model.ColumnCount(); ++i) {
    QAction* a = pColumns->addAction(model.Column(i).sCaption);
    a->setCheckable(true);
    a->setChecked(ColumnVisible(i));
    // Connected only after the initial tick is set, so building the menu does not itself show or
    // hide columns.
    connect(a, &QAction::toggled, this, [this, i](bool b) { SetColumnVisible(i, b); });
  }
  menu.exec(pHeader->mapToGlobal(pos));
}

void TSYS_Grid::FooterMenu(const QPoint& pos) {
  const int nCol = pFooter->ColumnAt(pos.x());
  if (nCol < 0)
    return;
  QMenu menu(this);
  const std::pair<TSumTyp, const char*> aKinds[] = {{TSumTyp::Sum, "Súčet"},   {TSumTyp::Min, "Minimum"},
                                                    {TSumTyp::Max, "Maximum"}, {TSumTyp::Count, "Počet"},
                                                    {TSumTyp::Average, "Priemer"}, {TSumTyp::None, "Žiadny"}};
  for (const auto& [nKind, sText] : aKinds) {
    QAction* a = menu.addAction(QString::fromUtf8(sText));
    a->setCheckable(true);
    a->setChecked(model.Column(nCol).nSum == nKind);
    // A plain copy, because a name from a structured binding cannot be captured by a lambda before
    // C++20.
    const TSumTyp k = nKind;
    // Only the footer's sum changes; the group sum is handed back as it was, since SetSummary sets
    // both.
    connect(a, &QAction::triggered, this, [this, nCol, k] { model.SetSummary(nCol, k, model.Column(nCol).nGroupSum); });
  }
  menu.exec(pFooter->mapToGlobal(pos));
}

// ---- export

QList<TExportColumn> TSYS_Grid::Columns() const {
  QList<TExportColumn> a;
  for (int nCol : VisibleColumns()) {
    const TSYS_GridColumn& c = model.Column(nCol);
    a << TExportColumn{c.sCaption, c.sField, ColumnWidth(nCol), c.bNumeric};
  }
  return a;
}

// Builds the export rows once and keeps them until the model or the footer changes. It walks the
// model, not the view, so collapsed groups are exported too. Two groups with 3 and 1 records give
// 9 rows: 2 headings, 4 records, 2 group footers and the grid's footer.
void TSYS_Grid::BuildFlat() const {
  if (bFlatValid)
    return;
  aFlat.clear();
  std::function<void(const QModelIndex&)> walk = [&](const QModelIndex& parent) {
    const int n = model.rowCount(parent);
    for (int r = 0; r < n; ++r) {
      const QModelIndex i = model.index(r, 0, parent);
      switch (model.Kind(i)) {
      case TSYS_GridModel::TRowKind::Data: aFlat.push_back({TExportRowKind::Data, i}); break;
      case TSYS_GridModel::TRowKind::GroupFooter: aFlat.push_back({TExportRowKind::GroupFooter, i}); break;
      case TSYS_GridModel::TRowKind::Group:
        aFlat.push_back({TExportRowKind::Group, i});
        walk(i);
        break;
      }
    }
  };
  walk(QModelIndex());
  if (bFooter)
    aFlat.push_back({TExportRowKind::Footer, QModelIndex()});
  bFlatValid = true;
}

int TSYS_Grid::RowCount() const {
  BuildFlat();
  return int(aFlat.size());
}

TExportRow TSYS_Grid::Row(int nRow) const {
  BuildFlat();
  TExportRow row;
  // A row number out of range returns an empty default row.
  if (nRow < 0 || nRow >= int(aFlat.size()))
    return row;
  const TFlat& f = aFlat[std::size_t(nRow)];
  row.nKind = f.nKind;
  // The grid's footer has no model index, so its level is set here and not asked from the model.
  row.nLevel = f.nKind == TExportRowKind::Footer ? 0 : model.Level(f.index);
  const QList<int> aCols = VisibleColumns();
  for (int k = 0; k < aCols.size(); ++k) {
    const int nCol = aCols[k];
    switch (f.nKind) {
    case TExportRowKind::Data: {
      // The stored index stands for the whole row, so the cell of each column is looked up beside
      // it under the same parent.
      const QModelIndex i = model.index(f.index.row(), nCol, f.index.parent());
      row.aTexts << model.data(i, Qt::DisplayRole).toString();
      row.aValues << model.data(i, Qt::UserRole);
      break;
    }
    case TExportRowKind::Group:
      // The caption goes into the first visible column and the others get empty items, so each row
      // has as many items as Columns returns and in the same order.
      row.aTexts << (k == 0 ? model.GroupCaption(f.index) : QString());
      row.aValues << (k == 0 ? model.GroupValue(f.index) : QVariant());
      break;
    case TExportRowKind::GroupFooter: {
      const QModelIndex i = model.index(f.index.row(), nCol, f.index.parent());
      row.aTexts << model.data(i, Qt::DisplayRole).toString();
      row.aValues << model.GroupFooterValue(f.index, nCol);
      break;
    }
    case TExportRowKind::Footer:
      row.aTexts << model.FooterText(nCol);
      row.aValues << model.FooterValue(nCol);
      break;
    }
  }
  return row;
}
