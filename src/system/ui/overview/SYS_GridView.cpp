/*
 * Paints a tree so that it looks like a grid, and turns keys and double clicks into requests to
 * the grid that owns it. Group rows are painted here in full, while data rows go through QTreeView
 * first and get their lines on top. The model and the search text sSearch belong to the grid, so
 * the view adds no state of its own beyond the reference; editing is asked for by emitting the
 * grid's EditRequested.
 */
#include "system/ui/overview/SYS_GridView.h"

#include "system/ui/overview/SYS_Grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

void TSYS_GridView::drawRow(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const TSYS_GridModel& m = grid.model;
  // Right edge of the columns in viewport coordinates: 900 pixels of columns scrolled by 200 give
  // 700.
  const int nRight = header()->length() - header()->offset();
  if (m.Kind(index) == TSYS_GridModel::TRowKind::Group) {
    const bool bSelected = selectionModel()->isSelected(index);
    // The band is at least as wide as the viewport, so narrow columns leave no gap beside it.
    const QRect r(option.rect.left(), option.rect.top(), std::max(nRight, viewport()->width()), option.rect.height());
    p->fillRect(r, bSelected ? palette().color(QPalette::Highlight) : TSYS_GridModel::clGroup);
    const int nIndent = indentation() * (m.Level(index) + 1);
    const int nX = -header()->offset();
    drawBranches(p, QRect(nX, r.top(), nIndent, r.height()), index);
    p->setPen(bSelected ? palette().color(QPalette::HighlightedText) : palette().color(QPalette::Text));
    QFont f = font();
    f.setBold(true);
    p->setFont(f);
    p->drawText(QRect(nX + nIndent + 4, r.top(), r.width() - nIndent - 8, r.height()),
                Qt::AlignLeft | Qt::AlignVCenter, m.GroupCaption(index));
    p->setPen(TSYS_Grid::clGridLine);
    p->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    return;
  }
  QTreeView::drawRow(p, option, index);
  // Grid lines: under the row and at the right of every cell.
  p->save();
  p->setPen(TSYS_Grid::clGridLine);
  const int nLeft = m.GroupLevels() > 0 ? indentation() * m.Level(index) - header()->offset() : 0;
  p->drawLine(nLeft, option.rect.bottom(), nRight - 1, option.rect.bottom());
  for (int v = 0; v < header()->count(); ++v) {
    const int l = header()->logicalIndex(v);
    if (header()->isSectionHidden(l))
      continue;
    const int x = header()->sectionViewportPosition(l) + header()->sectionSize(l) - 1;
    p->drawLine(x, option.rect.top(), x, option.rect.bottom());
  }
  p->restore();
}

void TSYS_GridView::paintEvent(QPaintEvent* e) {
  QTreeView::paintEvent(e);
  if (model() && model()->rowCount() == 0) {
    QPainter p(viewport());
    p.setPen(palette().color(QPalette::PlaceholderText));
    p.drawText(viewport()->rect().adjusted(0, 8, 0, 0), Qt::AlignHCenter | Qt::AlignTop, TSYS_Grid::sEmptyText);
  }
}

void TSYS_GridView::keyboardSearch(const QString& s) { grid.IncrementalSearch(s); }

void TSYS_GridView::keyPressEvent(QKeyEvent* e) {
  const Qt::KeyboardModifiers m = e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier);
  if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && m == Qt::NoModifier) {
    emit grid.EditRequested();
    return;
  }
  // The shortened text is searched afresh: after "abc", sSearch is emptied before
  // IncrementalSearch gets "ab". Removing the last letter leaves the search empty.
  if (e->key() == Qt::Key_Backspace && !grid.sSearch.isEmpty()) {
    const QString s = grid.sSearch.chopped(1);
    grid.sSearch.clear();
    if (!s.isEmpty())
      grid.IncrementalSearch(s);
    return;
  }
  // Escape drops the search and still goes on to QTreeView.
  if (e->key() == Qt::Key_Escape)
    grid.ResetSearch();
  QTreeView::keyPressEvent(e);
}

void TSYS_GridView::mouseDoubleClickEvent(QMouseEvent* e) {
  const QModelIndex i = indexAt(e->position().toPoint());
  if (i.isValid() && grid.model.Kind(i) == TSYS_GridModel::TRowKind::Data) {
    emit grid.EditRequested();
    return;
  }
  QTreeView::mouseDoubleClickEvent(e);
}
