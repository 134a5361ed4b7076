/*
 * Draws the column summaries in a strip that lines up with the header's sections. The texts come
 * from the model at paint time and nothing is kept here, so a changed total or a moved, resized or
 * scrolled column shows after a repaint.
 */
#include "system/ui/overview/SYS_GridFooter.h"

#include "system/ui/overview/SYS_Grid.h"
#include "system/ui/overview/SYS_GridHeader.h"

#include <QPainter>

TSYS_GridFooter::TSYS_GridFooter(TSYS_Grid& grid, QWidget* pParent) : QWidget(pParent), grid(grid) {
  setFixedHeight(fontMetrics().height() + 10);
  setContextMenuPolicy(Qt::CustomContextMenu);
}

int TSYS_GridFooter::ColumnAt(int x) const {
  const QHeaderView& h = *grid.pHeader;
  return h.logicalIndexAt(x - Offset());
}

// The header and this strip may start at different x positions within the grid. With the header at
// 20 and the footer at 2 the result is 18, added when painting and subtracted when ColumnAt looks
// up a column.
int TSYS_GridFooter::Offset() const {
  return grid.pHeader->mapTo(&grid, QPoint(0, 0)).x() - mapTo(&grid, QPoint(0, 0)).x();
}

void TSYS_GridFooter::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().color(QPalette::Window));
  const QHeaderView& h = *grid.pHeader;
  const int nOff = Offset();
  for (int v = 0; v < h.count(); ++v) {
    const int l = h.logicalIndex(v);
    if (h.isSectionHidden(l))
      continue;
    const QRect r(nOff + h.sectionViewportPosition(l) + 1, 2, h.sectionSize(l) - 3, height() - 5);
    const QString s = grid.model.FooterText(l);
    if (s.isEmpty())
      continue;
    p.fillRect(r, palette().color(QPalette::Base));
    p.setPen(TSYS_Grid::clGridLine);
    p.drawRect(r);
    p.setPen(palette().color(QPalette::Text));
    p.drawText(r.adjusted(3, 0, -3, 0),
               (grid.model.Column(l).bNumeric ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
               fontMetrics().elidedText(s, Qt::ElideRight, r.width() - 6));
  }
  p.setPen(TSYS_Grid::clGridLine);
  p.drawLine(0, 0, width(), 0);
}
