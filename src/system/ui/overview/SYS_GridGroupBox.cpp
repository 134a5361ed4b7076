/*
 * Paints one box for each grouped column, joined by short lines, reading the model's group columns
 * and captions afresh at every paint.
 */
#include "system/ui/overview/SYS_GridGroupBox.h"

#include "system/ui/overview/SYS_Grid.h"

#include <QPainter>

TSYS_GridGroupBox::TSYS_GridGroupBox(TSYS_Grid& grid, QWidget* pParent) : QWidget(pParent), grid(grid) {
  setFixedHeight(fontMetrics().height() + 14);
}

void TSYS_GridGroupBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), TSYS_Grid::clGridLine);
  int x = 6;
  const QList<int> aGroups = grid.model.GroupColumns();
  for (int i = 0; i < aGroups.size(); ++i) {
    const QString s = grid.model.Column(aGroups[i]).sCaption;
    const int w = fontMetrics().horizontalAdvance(s) + 16;
    const QRect r(x, 4, w, height() - 8);
    if (i > 0) {
      p.setPen(palette().color(QPalette::HighlightedText));
      p.drawLine(x - 8, r.center().y(), x, r.center().y());
    }
    p.fillRect(r, palette().color(QPalette::Button));
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.setPen(palette().color(QPalette::ButtonText));
    p.drawText(r, Qt::AlignCenter, s);
    // The gap of 10 holds the connecting line: a caption 50 wide makes a box of 66 from x 6 to 71,
    // so the next starts at 82 and its line runs from 74.
    x += w + 10;
  }
}
