/*
 * Draws captions in the upper half of the header and a filter row in the lower half. A press in
 * the filter row creates the line editors and shows them over their sections; typing there goes
 * straight to the model, which filters its rows again. Editors are stored by logical column, so
 * they have to be placed anew whenever sections move, resize or scroll. While they are hidden, the
 * painting code shows the filter texts or the hint instead.
 */
#include "system/ui/overview/SYS_GridHeader.h"

#include "system/ui/overview/SYS_Grid.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QToolTip>
#include <algorithm>

TSYS_GridHeader::TSYS_GridHeader(TSYS_Grid& grid, QWidget* pParent) : QHeaderView(Qt::Horizontal, pParent), grid(grid) {
  setSectionsMovable(true);
  setSectionsClickable(true);
  setHighlightSections(false);
  setMinimumSectionSize(5);
  setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  connect(this, &QHeaderView::sectionResized, this, [this] { PlaceEditors(); });
  connect(this, &QHeaderView::sectionMoved, this, [this] { PlaceEditors(); });
  connect(this, &QHeaderView::geometriesChanged, this, [this] { PlaceEditors(); });
}

QSize TSYS_GridHeader::sizeHint() const {
  QSize s = QHeaderView::sizeHint();
  // CaptionHeight asks the base class, not this override, so it stays the undoubled height: a base
  // height of 24 gives a header of 48 with the filter row starting at y 24.
  s.setHeight(s.height() * 2);
  return s;
}

void TSYS_GridHeader::Columns() {
  // Creates just the editors still lacking, so repeated calls are harmless. The position in
  // aEditors is the logical column, which the connection below captures.
  while (int(aEditors.size()) < count()) {
    const int nCol = int(aEditors.size());
    auto* e = new QLineEdit(viewport());
    e->setFrame(false);
    e->setAlignment(grid.model.Column(nCol).bNumeric ? Qt::AlignRight : Qt::AlignLeft);
    e->setText(grid.model.Column(nCol).sFilter);
    e->hide();
    e->installEventFilter(this);
    connect(e, &QLineEdit::textChanged, this, [this, nCol](const QString& s) { grid.model.SetFilter(nCol, s); });
    aEditors.push_back(e);
  }
}

void TSYS_GridHeader::SetText(int nCol, const QString& s) {
  Columns();
  // Setting a text reaches the model through textChanged. Equal text is left alone, since setText
  // would move the cursor to the end and drop the undo history.
  if (aEditors[nCol]->text() != s)
    aEditors[nCol]->setText(s);
  if (!s.isEmpty())
    ShowEditors(true);
}

void TSYS_GridHeader::PlaceEditors() {
  const int nTop = CaptionHeight();
  for (int l = 0; l < int(aEditors.size()); ++l) {
    QLineEdit* e = aEditors[l];
    // Sections can be fewer than the editors made earlier; an editor without a section or with a
    // hidden one stays hidden.
    const bool bShow = bEditing && l < count() && !isSectionHidden(l);
    if (bShow)
      e->setGeometry(sectionViewportPosition(l) + 1, nTop + 1, std::max(0, sectionSize(l) - 2), height() - nTop - 2);
    e->setVisible(bShow);
  }
  viewport()->update();
}

void TSYS_GridHeader::ShowEditors(bool b) {
  bEditing = b;
  PlaceEditors();
}

bool TSYS_GridHeader::AnyFilter() const {
  for (int c = 0; c < grid.model.ColumnCount(); ++c)
    if (!grid.model.Column(c).sFilter.isEmpty())
      return true;
  return false;
}

namespace {
// The room of the sort mark at the right of a caption.
constexpr int nSortMarkWidth = 16;
// Below this width a section shows no sort mark.
constexpr int nSortMarkMinSection = 20;
} // namespace

int TSYS_GridHeader::SortMark(int nLogical) const {
  const TSYS_GridColumn& c = grid.model.Column(nLogical);
  // The mark of every sorted or grouped column, so that several show at once.
  const int nOrder = c.nGroupIndex >= 0 && c.nSortOrder == 1 ? 2 : c.nSortOrder;
  // Order 1 means unsorted, but a grouped column with order 1 is grouped ascending and so shows
  // mark 2. An ungrouped column with order 1 shows none, whatever its sort index.
  const bool bMark = (c.nSortIndex >= 0 || c.nGroupIndex >= 0) && nOrder != 1 &&
                     sectionSize(nLogical) > nSortMarkMinSection;
  return bMark ? nOrder : 0;
}

QString TSYS_GridHeader::Caption(int nLogical) const {
  return model() ? model()->headerData(nLogical, Qt::Horizontal).toString() : QString();
}

QString TSYS_GridHeader::ShownCaption(int nLogical) const {
  // The style draws the caption inside the header margin on either side.
  const int nMargin = style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
  // A section of 100 with margins of 4 leaves 92 for the caption, or 76 beside a sort mark. A very
  // narrow section gives a negative room, raised to 0 below.
  const int nRoom = sectionSize(nLogical) - 2 * nMargin - (SortMark(nLogical) != 0 ? nSortMarkWidth : 0);
  return fontMetrics().elidedText(Caption(nLogical), Qt::ElideRight, std::max(0, nRoom));
}

void TSYS_GridHeader::initStyleOptionForIndex(QStyleOptionHeader* pOption, int nLogical) const {
  QHeaderView::initStyleOptionForIndex(pOption, nLogical);
  // The base class paints the text of this option, so the drawn caption is the very one
  // viewportEvent compares when it decides on a tooltip.
  pOption->text = ShownCaption(nLogical);
}

bool TSYS_GridHeader::viewportEvent(QEvent* e) {
  if (e->type() != QEvent::ToolTip)
    return QHeaderView::viewportEvent(e);
  // Only a caption that does not fit has a tooltip: the whole caption.
  const auto* h = static_cast<QHelpEvent*>(e);
  const int l = logicalIndexAt(h->pos());
  if (l >= 0 && h->pos().y() < CaptionHeight() && ShownCaption(l) != Caption(l))
    QToolTip::showText(h->globalPos(), Caption(l), this);
  else
    QToolTip::hideText();
  return true;
}

void TSYS_GridHeader::paintSection(QPainter* p, const QRect& rect, int nLogical) const {
  const int nTop = CaptionHeight();
  p->save();
  // The base class gets the caption half alone; with the full rectangle it would centre the
  // caption over both rows. Painter state is saved around it because the drawing below continues
  // with the same painter.
  QHeaderView::paintSection(p, QRect(rect.left(), rect.top(), rect.width(), nTop), nLogical);
  p->restore();
  const TSYS_GridColumn& c = grid.model.Column(nLogical);
  if (const int nOrder = SortMark(nLogical); nOrder != 0) {
    const int x = rect.right() - 10, y = rect.top() + nTop / 2;
    QPolygon tri;
    if (nOrder == 2)
      tri << QPoint(x - 4, y + 2) << QPoint(x + 4, y + 2) << QPoint(x, y - 3);
    else
      tri << QPoint(x - 4, y - 2) << QPoint(x + 4, y - 2) << QPoint(x, y + 3);
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(Qt::NoPen);
    p->setBrush(palette().color(QPalette::Dark));
    p->drawPolygon(tri);
    p->restore();
  }
  const QRect f(rect.left(), rect.top() + nTop, rect.width(), rect.height() - nTop);
  p->fillRect(f, palette().color(QPalette::Base));
  p->setPen(TSYS_Grid::clGridLine);
  p->drawLine(f.topRight(), f.bottomRight());
  p->drawLine(f.bottomLeft(), f.bottomRight());
  // During editing the line editor shows this text itself.
  if (!c.sFilter.isEmpty() && !bEditing) {
    p->setPen(palette().color(QPalette::Text));
    p->drawText(f.adjusted(3, 0, -3, 0), (c.bNumeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, c.sFilter);
  }
}

void TSYS_GridHeader::paintEvent(QPaintEvent* e) {
  QHeaderView::paintEvent(e);
  if (bEditing || AnyFilter())
    return;
  // No filter: the hint across the whole filter row.
  QPainter p(viewport());
  const int nTop = CaptionHeight();
  const QRect f(0, nTop, viewport()->width(), height() - nTop);
  p.fillRect(f.adjusted(0, 0, 0, -1), palette().color(QPalette::Base));
  p.setPen(TSYS_Grid::clGridLine);
  p.drawLine(f.bottomLeft(), f.bottomRight());
  p.setPen(palette().color(QPalette::PlaceholderText));
  p.drawText(f.adjusted(6, 0, -6, 0), Qt::AlignLeft | Qt::AlignVCenter, TSYS_Grid::sFilterHint);
}

void TSYS_GridHeader::mousePressEvent(QMouseEvent* e) {
  if (e->position().y() >= CaptionHeight()) {
    // The editors must exist before ShowEditors, which places those it finds. The press is not
    // passed to the base class, so a click in the filter row neither sorts nor drags a column.
    Columns();
    ShowEditors(true);
    const int l = logicalIndexAt(e->position().toPoint());
    if (l >= 0 && l < int(aEditors.size()))
      aEditors[l]->setFocus(Qt::MouseFocusReason);
    return;
  }
  QHeaderView::mousePressEvent(e);
}

bool TSYS_GridHeader::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::FocusOut) {
    // Back to the hint once the filter row is empty and left.
    QMetaObject::invokeMethod(this, [this] {
      // This runs queued, after the focus change has finished, so stepping from one editor to the
      // next does not count as leaving the row.
      const bool bInside = std::any_of(aEditors.begin(), aEditors.end(), [](QLineEdit* x) { return x->hasFocus(); });
      if (!bInside && !AnyFilter())
        ShowEditors(false);
      else
        viewport()->update();
    }, Qt::QueuedConnection);
  } else if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape) {
    // Clearing emits textChanged, which removes the column's filter. The key is consumed, so
    // Escape does not travel on to, say, a surrounding dialog.
    static_cast<QLineEdit*>(o)->clear();
    return true;
  }
  return QHeaderView::eventFilter(o, e);
}
