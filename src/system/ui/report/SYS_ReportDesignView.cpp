/*
 * Shows a template page as an editable sheet and turns mouse and keys into selection, geometry
 * changes and signals. A press looks for what lies under the pointer and emits Selected; the drag
 * that may follow works on pSelBand and pSelObject, which only SetPage and SetSelection assign, so
 * the receiver of Selected has to call SetSelection during the signal. Moves then compute the new
 * geometry from the one saved at the press, and the release ends the drag. The report, page, band
 * and object are plain pointers that the view does not own, so they must be replaced here before
 * they are deleted.
 */
#include "system/ui/report/SYS_ReportDesignView.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/report/SYS_PreparedReport.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportPainter.h"
#include "system/ui/report/SYS_ReportDesignProperties.h"

#include <QDir>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cmath>

namespace {
constexpr double nHandle = 6; // the resizing corner and the band's edge, in pixels
}

TSYS_ReportDesignView::TSYS_ReportDesignView(QWidget* pParent) : QWidget(pParent) {
  // Without a focus policy the arrow and Delete keys would not reach the view.
  setFocusPolicy(Qt::StrongFocus);
  // Moves arrive only while a button is held, which is all a drag needs.
  setMouseTracking(false);
}

// Drops the selection and a running drag, since both point into the previous page. The pictures
// may stay, as they are kept by absolute path.
void TSYS_ReportDesignView::SetPage(TSYS_Report* pR, TSYS_ReportPage* pP) {
  pReport = pR;
  pPage = pP;
  pSelBand = nullptr;
  pSelObject = nullptr;
  nDrag = TDrag::None;
  resize(sizeHint());
  update();
}

void TSYS_ReportDesignView::SetSelection(TSYS_ReportBand* pBand, TSYS_ReportObject* pObject) {
  pSelBand = pBand;
  pSelObject = pObject;
  update();
}

// Rounds to the nearest multiple of nGrid, halves away from zero: 9 gives 8 and 10 gives 12.
double TSYS_ReportDesignView::Snap(double n) { return std::round(n / nGrid) * nGrid; }

// Adds up captions and heights until it meets the band. After a first band 40 high, the second
// one's area starts 16 + 40 + 16 = 72 below the top margin. A band that is not on the page gets
// the end of the last one.
double TSYS_ReportDesignView::BandTop(const TSYS_ReportBand& band) const {
  double y = nGap + TSYS_ReportPage::MmToUnits(pPage->MarginTop);
  for (const auto& b : pPage->Bands()) {
    y += nCaption;
    if (b.get() == &band)
      return y;
    y += b->Height;
  }
  return y;
}

// Bands that need more room than the paper has make the drawn sheet longer than the paper.
double TSYS_ReportDesignView::ContentHeight() const {
  double y = TSYS_ReportPage::MmToUnits(pPage->MarginTop) + TSYS_ReportPage::MmToUnits(pPage->MarginBottom);
  for (const auto& b : pPage->Bands())
    y += nCaption + b->Height;
  return std::max(y, pPage->SheetSize().height());
}

QRectF TSYS_ReportDesignView::BandRect(const TSYS_ReportBand& band) const {
  const double nLeft = nGap + TSYS_ReportPage::MmToUnits(pPage->MarginLeft);
  const double nWidth = pPage->SheetSize().width() - TSYS_ReportPage::MmToUnits(pPage->MarginLeft) -
                        TSYS_ReportPage::MmToUnits(pPage->MarginRight);
  return QRectF(nLeft, BandTop(band), nWidth, band.Height);
}

// Left and Top count from the band's corner, so an object follows its band when one above it
// grows. An object without a band is measured from the widget's corner.
QRectF TSYS_ReportDesignView::ObjectRect(const TSYS_ReportObject& object) const {
  const TSYS_ReportBand* pBand = pReport->BandOf(object);
  const QPointF origin = pBand ? BandRect(*pBand).topLeft() : QPointF();
  return QRectF(origin + QPointF(object.Left, object.Top), QSizeF(object.Width, object.Height));
}

QSize TSYS_ReportDesignView::sizeHint() const {
  if (!pPage)
    return QSize(400, 300);
  return QSize(int(pPage->SheetSize().width()) + 2 * nGap, int(ContentHeight()) + 2 * nGap);
}

// Relative names are resolved against the report's folder. A file that cannot be read is kept as a
// null image, so repaints do not try to load it again.
QImage TSYS_ReportDesignView::Picture(const QString& sFile) {
  const QString sPath = QDir(pReport->Folder()).absoluteFilePath(sFile);
  auto it = aPictures.find(sPath);
  if (it == aPictures.end())
    it = aPictures.insert(sPath, QImage(sPath));
  return *it;
}

// The objects of every band as the items of one sheet, so that the report painter
// draws them as a run would; texts keep their [expressions].
void TSYS_ReportDesignView::PaintObjects(QPainter& painter) {
  // The sheet is as large as the widget, so that with the scale of 1.0 the items can use widget
  // coordinates.
  TSYS_PreparedReport::TSheet sheet;
  sheet.size = QSizeF(width(), height());
  for (const auto& b : pPage->Bands())
    for (const auto& o : b->Objects()) {
      TSYS_PreparedReport::TItem item;
      item.nKind = o->Kind();
      item.sName = o->Name();
      item.sText = o->Text.isEmpty() && !o->DataField.isEmpty()
                       ? QStringLiteral("[%1.%2]").arg(o->DataSet, o->DataField)
                       : o->Text;
      item.rect = ObjectRect(*o);
      if (o->Grow == TReportGrow::Width) // as wide as its text, as a run makes it
        item.rect.setWidth(std::max(item.rect.width(), QFontMetricsF(o->Font, this).horizontalAdvance(item.sText) +
                                                           2 * TSYS_ReportPainter::nPadding + 1));
      item.font = o->Font;
      item.align = o->Align;
      item.bWordWrap = o->WordWrap;
      item.color = o->Color;
      item.fill = o->Fill;
      item.frameColor = o->FrameColor;
      item.nFrame = o->Frame;
      item.nFrameWidth = o->FrameWidth;
      item.bKeepAspect = o->KeepAspect;
      if (o->Kind() == TReportObjectKind::Picture)
        item.picture = Picture(o->Picture);
      sheet.aItems.push_back(std::move(item));
    }
  try {
    TSYS_ReportPainter::Paint(painter, sheet, 1.0);
  } catch (const EKolmar&) {
    // a QR text too long for a symbol: the run reports it, the designer draws on
  }
}

void TSYS_ReportDesignView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), QColor(0xa0, 0xa0, 0xa0));
  if (!pPage)
    return;
  const QRectF sheet(nGap, nGap, pPage->SheetSize().width(), ContentHeight());
  painter.save();
  painter.setClipRect(sheet);
  PaintObjects(painter); // fills the whole widget white first
  painter.restore();
  // The surroundings are painted grey again after the objects, which hides whatever reaches beyond
  // the sheet. The margins, captions and selection follow, so they lie on top of the objects.
  painter.fillRect(QRectF(0, 0, width(), nGap), QColor(0xa0, 0xa0, 0xa0));
  painter.fillRect(QRectF(0, 0, nGap, height()), QColor(0xa0, 0xa0, 0xa0));
  painter.fillRect(QRectF(sheet.right(), 0, width() - sheet.right(), height()), QColor(0xa0, 0xa0, 0xa0));
  painter.fillRect(QRectF(0, sheet.bottom(), width(), height() - sheet.bottom()), QColor(0xa0, 0xa0, 0xa0));

  const double nLeft = TSYS_ReportPage::MmToUnits(pPage->MarginLeft);
  const double nRight = TSYS_ReportPage::MmToUnits(pPage->MarginRight);
  painter.setPen(QPen(QColor(0x90, 0x90, 0xc0), 1, Qt::DashLine));
  painter.drawRect(sheet.adjusted(nLeft, TSYS_ReportPage::MmToUnits(pPage->MarginTop), -nRight,
                                  -TSYS_ReportPage::MmToUnits(pPage->MarginBottom)));
  QFont caption = font();
  caption.setPointSizeF(7.5);
  painter.setFont(caption);
  for (const auto& b : pPage->Bands()) {
    const QRectF r = BandRect(*b);
    const QRectF strip(r.left(), r.top() - nCaption, r.width(), nCaption);
    // The strip is highlighted only when the band itself is selected, not when one of its objects
    // is.
    painter.fillRect(strip, b.get() == pSelBand && !pSelObject ? QColor(0xff, 0xd8, 0x80) : QColor(0xdc, 0xe6, 0xf4));
    painter.setPen(QColor(0x30, 0x40, 0x60));
    painter.drawText(strip.adjusted(4, 0, -4, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     TSYS_ReportDesignProperties::BandKindName(int(b->Kind())) + QStringLiteral(": ") + b->Name());
    painter.setPen(QPen(QColor(0xb0, 0xb8, 0xc8), 1, Qt::DotLine));
    painter.drawLine(r.bottomLeft(), r.bottomRight());
  }
  // An object that the report finds in no band gets no selection frame.
  if (pSelObject && pReport->BandOf(*pSelObject)) {
    const QRectF r = ObjectRect(*pSelObject).adjusted(-1, -1, 1, 1);
    painter.setPen(QPen(QColor(0x20, 0x60, 0xe0), 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r);
    painter.fillRect(QRectF(r.bottomRight() - QPointF(nHandle / 2, nHandle / 2), QSizeF(nHandle, nHandle)),
                     QColor(0x20, 0x60, 0xe0));
  }
}

void TSYS_ReportDesignView::mousePressEvent(QMouseEvent* pEvent) {
  if (!pPage || pEvent->button() != Qt::LeftButton)
    return;
  setFocus();
  const QPointF p = pEvent->position();
  dragStart = p;
  // Cleared first, so that the paths below which only select or place leave no drag behind.
  nDrag = TDrag::None;
  // Only a press in a band's area places an object; one on a caption or beside the bands goes on
  // as an ordinary click. The flag is not cleared here, so its owner has to do it.
  if (bPlacing)
    for (const auto& b : pPage->Bands())
      if (BandRect(*b).contains(p)) {
        emit PlaceRequested(b.get(), p - BandRect(*b).topLeft());
        return;
      }
  // An object's resizing corner first, then a band's lower edge (which the objects
  // at the bottom of the band touch), then the objects, topmost first, then the band.
  auto start = [&](TSYS_ReportBand* pBand, TSYS_ReportObject* pObject, TDrag nMode) {
    // Comes first so that the receiver can set the selection before DragStarted and the first move
    // rely on it.
    emit Selected(pBand, pObject);
    nDrag = nMode;
    startGeometry = pObject ? QRectF(pObject->Left, pObject->Top, pObject->Width, pObject->Height)
                            : QRectF(0, 0, 0, pBand->Height);
    emit DragStarted();
  };
  // Objects are searched from the last to the first, because the last one is painted on top.
  for (const auto& b : pPage->Bands())
    for (auto it = b->Objects().rbegin(); it != b->Objects().rend(); ++it) {
      const QPointF corner = ObjectRect(**it).bottomRight();
      if (std::abs(p.x() - corner.x()) <= nHandle / 2 && std::abs(p.y() - corner.y()) <= nHandle / 2)
        return start(b.get(), it->get(), TDrag::Resize);
    }
  for (const auto& b : pPage->Bands()) {
    const QRectF r = BandRect(*b);
    // With the band's edge at 100, presses from 99 to 103 take hold of it.
    if (p.y() >= r.bottom() - 1 && p.y() <= r.bottom() + nHandle / 2 && p.x() >= r.left() && p.x() <= r.right())
      return start(b.get(), nullptr, TDrag::BandHeight);
  }
  for (const auto& b : pPage->Bands())
    for (auto it = b->Objects().rbegin(); it != b->Objects().rend(); ++it)
      if (ObjectRect(**it).adjusted(-3, -3, 3, 3).contains(p)) // a line has no height
        return start(b.get(), it->get(), TDrag::Move);
  for (const auto& b : pPage->Bands())
    if (BandRect(*b).adjusted(0, -nCaption, 0, 0).contains(p)) {
      emit Selected(b.get(), nullptr);
      return;
    }
  emit Selected(nullptr, nullptr);
}

void TSYS_ReportDesignView::mouseMoveEvent(QMouseEvent* pEvent) {
  if (nDrag == TDrag::None)
    return;
  // Measured from the press and not from the last move, so rounding does not add up: from Left 8,
  // a pull of 5 gives Snap(13) = 12, and returning to the start gives 8 again.
  const QPointF d = pEvent->position() - dragStart;
  if (nDrag == TDrag::BandHeight && pSelBand)
    pSelBand->Height = std::max(0.0, Snap(startGeometry.height() + d.y()));
  else if (nDrag == TDrag::Move && pSelObject) {
    // Keeps the object from leaving its band to the left or the top; the other two sides are not
    // limited.
    pSelObject->Left = std::max(0.0, Snap(startGeometry.left() + d.x()));
    pSelObject->Top = std::max(0.0, Snap(startGeometry.top() + d.y()));
  } else if (nDrag == TDrag::Resize && pSelObject) {
    // One grid step is the least size, except that a line may have no height, which makes it
    // horizontal.
    pSelObject->Width = std::max(nGrid, Snap(startGeometry.width() + d.x()));
    pSelObject->Height = std::max(pSelObject->Kind() == TReportObjectKind::Line ? 0.0 : nGrid,
                                  Snap(startGeometry.height() + d.y()));
  }
  // A changed band height can change the height of the whole sheet.
  resize(sizeHint());
  update();
}

void TSYS_ReportDesignView::mouseReleaseEvent(QMouseEvent*) {
  // A press that only selected a band or the page emits no DragFinished. A click on an object
  // emits both drag signals even without a move.
  if (nDrag == TDrag::None)
    return;
  nDrag = TDrag::None;
  emit DragFinished();
}

// Changes nothing itself; the receiver of the signals moves, resizes or deletes the selection.
void TSYS_ReportDesignView::keyPressEvent(QKeyEvent* pEvent) {
  const bool bResize = pEvent->modifiers() & Qt::ShiftModifier;
  switch (pEvent->key()) {
  case Qt::Key_Left: emit Nudged(-nGrid, 0, bResize); break;
  case Qt::Key_Right: emit Nudged(nGrid, 0, bResize); break;
  case Qt::Key_Up: emit Nudged(0, -nGrid, bResize); break;
  case Qt::Key_Down: emit Nudged(0, nGrid, bResize); break;
  case Qt::Key_Delete: emit DeleteRequested(); break;
  // Returns before accept, so that QWidget can leave other keys to the parent.
  default: QWidget::keyPressEvent(pEvent); return;
  }
  pEvent->accept();
}
