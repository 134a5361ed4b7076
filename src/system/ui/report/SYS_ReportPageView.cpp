/*
 * Draws the sheets of a report in one column and converts between widget pixels and places on a
 * sheet. UpdateLayout works out the sheet tops and the widget's size from the report and the
 * scale, and painting, hit tests and item boxes rely on those tops. The report is held by a plain
 * pointer, so its owner must keep it alive and call SetReport again after changing its sheets.
 */
#include "system/ui/report/SYS_ReportPageView.h"

#include "system/report/SYS_ReportPainter.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

TSYS_ReportPageView::TSYS_ReportPageView(QWidget* pParent) : QWidget(pParent) {
  // Without tracking, Qt sends move events just while a button is held, and the hand cursor would
  // not appear on hovering.
  setMouseTracking(true);
  // Qt then does not clear the background, so paintEvent has to fill its whole area itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TSYS_ReportPageView::SetReport(const TSYS_PreparedReport* p) {
  pReport = p;
  // The indexes belong to the former report's sheets and could point past the end of the new one.
  nHighlightSheet = nHighlightItem = -1;
  aPainted.clear();
  UpdateLayout();
}

void TSYS_ReportPageView::SetScale(double n) {
  nScale = n;
  UpdateLayout();
}

void TSYS_ReportPageView::SetHighlight(int nSheet, int nItem) {
  nHighlightSheet = nSheet;
  nHighlightItem = nItem;
  update();
}

void TSYS_ReportPageView::UpdateLayout() {
  aTops.clear();
  // Two sheets of 800 by 1100 at scale 0.5 get the tops 12 and 574, and the widget becomes 424 by
  // 1136.
  int nY = nGap, nWidth = 0;
  if (pReport)
    for (const auto& sheet : pReport->aSheets) {
      aTops.push_back(nY);
      nY += qCeil(sheet.size.height() * nScale) + nGap;
      nWidth = std::max(nWidth, qCeil(sheet.size.width() * nScale));
    }
  size = QSize(nWidth + 2 * nGap, nY);
  updateGeometry();
  update();
}

QSize TSYS_ReportPageView::sizeHint() const { return size; }

QRect TSYS_ReportPageView::SheetRect(int nSheet) const {
  const QSizeF s = pReport->aSheets.at(nSheet).size * nScale;
  // Centres the sheet in a wide widget: 1000 pixels and a sheet of 400 give 300. In a narrow one
  // the gap is kept.
  const int nLeft = std::max(nGap, (width() - qCeil(s.width())) / 2);
  return QRect(nLeft, aTops.at(nSheet), qCeil(s.width()), qCeil(s.height()));
}

int TSYS_ReportPageView::SheetAtY(int nY) const {
  // With tops 12 and 574, height 573 gives sheet 0 and 574 gives sheet 1. Heights above the first
  // top also give 0, and a gap counts to the sheet above it.
  const auto it = std::upper_bound(aTops.begin(), aTops.end(), nY);
  return std::max(0, int(it - aTops.begin()) - 1);
}

int TSYS_ReportPageView::ItemAt(int nSheet, const QPointF& pos) const {
  if (!pReport || nSheet < 0 || nSheet >= pReport->PageCount())
    return -1;
  const auto& aItems = pReport->aSheets[nSheet].aItems;
  // Searched from the end, since later items lie over earlier ones.
  for (int i = int(aItems.size()) - 1; i >= 0; --i)
    if (aItems[i].rect.contains(pos))
      return i;
  return -1;
}

bool TSYS_ReportPageView::SheetPoint(const QPoint& pt, int& nSheet, QPointF& pos) const {
  if (!pReport || aTops.empty())
    return false;
  nSheet = SheetAtY(pt.y());
  const QRect r = SheetRect(nSheet);
  // SheetAtY goes by height alone, so points in the gaps or beside the sheet are turned away here.
  if (!r.contains(pt))
    return false;
  pos = QPointF(pt - r.topLeft()) / nScale;
  return true;
}

QRect TSYS_ReportPageView::ItemRect(int nSheet, int nItem) const {
  const QRectF& r = pReport->aSheets.at(nSheet).aItems.at(nItem).rect;
  // Rounded outwards, so the box covers the item's partly filled edge pixels too.
  return QRectF(r.topLeft() * nScale, r.size() * nScale).toAlignedRect().translated(SheetRect(nSheet).topLeft());
}

bool TSYS_ReportPageView::IsLink(const TSYS_PreparedReport::TItem& item) {
  return item.sDescription.endsWith(QLatin1String("_REFER")) || item.sDescription.endsWith(QLatin1String("_NAZOV"));
}

void TSYS_ReportPageView::paintEvent(QPaintEvent* pEvent) {
  QPainter painter(this);
  painter.fillRect(pEvent->rect(), QColor(0x80, 0x80, 0x80));
  if (!pReport || aTops.empty())
    return;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  const QRect area = pEvent->rect();
  // The tops ascend, so the loop can stop at the first sheet that begins below the area.
  for (int i = SheetAtY(area.top()); i < pReport->PageCount() && aTops[i] <= area.bottom(); ++i) {
    const QRect r = SheetRect(i);
    if (!r.intersects(area))
      continue;
    aPainted.insert(i);
    painter.fillRect(r.translated(3, 3), QColor(0x50, 0x50, 0x50)); // shadow
    painter.save();
    painter.translate(r.topLeft());
    // Keeps an item that reaches past its sheet from drawing over the gap or the next sheet.
    painter.setClipRect(QRect(QPoint(0, 0), r.size()));
    TSYS_ReportPainter::Paint(painter, pReport->aSheets[i], nScale);
    painter.restore();
    // Drawn after restore, because ItemRect gives widget coordinates and not those of the sheet.
    if (i == nHighlightSheet && nHighlightItem >= 0) {
      painter.setPen(QPen(QColor(0xd0, 0x20, 0x20), 2));
      painter.setBrush(QColor(0xff, 0xe0, 0x00, 0x60));
      painter.drawRect(ItemRect(i, nHighlightItem).adjusted(-1, -1, 1, 1));
    }
  }
}

void TSYS_ReportPageView::mousePressEvent(QMouseEvent* pEvent) {
  int nSheet = -1;
  QPointF pos;
  if (pEvent->button() == Qt::LeftButton && SheetPoint(pEvent->position().toPoint(), nSheet, pos))
    emit Clicked(nSheet, pos);
  QWidget::mousePressEvent(pEvent);
}

// The pointing hand over objects that open a record.
void TSYS_ReportPageView::mouseMoveEvent(QMouseEvent* pEvent) {
  int nSheet = -1;
  QPointF pos;
  bool bLink = false;
  if (SheetPoint(pEvent->position().toPoint(), nSheet, pos)) {
    const int nItem = ItemAt(nSheet, pos);
    bLink = nItem >= 0 && IsLink(pReport->aSheets[nSheet].aItems[nItem]);
  }
  setCursor(bLink ? Qt::PointingHandCursor : Qt::ArrowCursor);
  QWidget::mouseMoveEvent(pEvent);
}
