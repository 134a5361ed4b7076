#include "system/report/SYS_ReportPainter.h"

#include "system/core/runtime/SYS_Error.h"

#include <QFontMetricsF>
#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>
#include <cmath>
#include <qrencode.h>

void TSYS_ReportPainter::Paint(QPainter& painter, const TSYS_PreparedReport::TSheet& sheet, double nScale) {
  painter.save();
  painter.scale(nScale, nScale);
  const QRectF page(QPointF(0, 0), sheet.size);
  painter.fillRect(page, Qt::white);
  if (!sheet.background.isNull())
    painter.drawImage(page, sheet.background);
  for (const auto& item : sheet.aItems)
    PaintItem(painter, item);
  painter.restore();
}

void TSYS_ReportPainter::PaintItem(QPainter& painter, const TSYS_PreparedReport::TItem& item) {
  const QRectF& r = item.rect;
  if (item.fill.isValid())
    painter.fillRect(r, item.fill);
  switch (item.nKind) {
  case TReportObjectKind::Text: PaintText(painter, item); break;
  case TReportObjectKind::Line:
    painter.setPen(QPen(item.frameColor, item.nFrameWidth));
    painter.drawLine(r.topLeft(), r.bottomRight());
    return;
  case TReportObjectKind::Picture: PaintPicture(painter, item.picture, r, item.bKeepAspect); break;
  case TReportObjectKind::QrCode: PaintQr(painter, item); break;
  case TReportObjectKind::RichText: PaintRichText(painter, item); break;
  }
  PaintFrame(painter, item);
}

// The font is sized so that the device lays the text out as it was measured at
// 96 dpi, and the painter's scale makes it large again: lines break and end where
// the layout expected on every device. A text too long for its fixed box shows as
// many whole lines as the box holds.
void TSYS_ReportPainter::PaintText(QPainter& painter, const TSYS_PreparedReport::TItem& item) {
  QFont font = item.font;
  font.setPointSizeF(font.pointSizeF() * 96.0 / painter.device()->logicalDpiY());
  const QRectF inner = item.rect.adjusted(nPadding, 0, -nPadding, 0);
  const int nWrap = item.bWordWrap ? Qt::TextWordWrap : 0;
  QRectF box = inner;
  Qt::Alignment align = item.align;
  const QFontMetricsF fm(font, painter.device());
  if (fm.boundingRect(inner, int(align) | nWrap, item.sText).height() > inner.height() + 0.5) {
    const double nLines = std::max(1.0, std::floor(inner.height() / fm.lineSpacing())) * fm.lineSpacing();
    const double nFree = inner.height() - nLines;
    box.setTop(inner.top() + (align.testFlag(Qt::AlignVCenter)  ? nFree / 2
                              : align.testFlag(Qt::AlignBottom) ? nFree
                                                                : 0));
    box.setHeight(nLines);
    align = (align & Qt::AlignHorizontal_Mask) | Qt::AlignTop;
  }
  painter.save();
  painter.setFont(font);
  painter.setPen(item.color);
  painter.drawText(box, int(align) | nWrap, item.sText); // clipped to the box
  painter.restore();
}

// The HTML is laid out on the painter's own device, at its resolution, so that
// its point sizes come out as points; the box's width, in device pixels, breaks
// the lines, and what does not fit in the box is cut at its bottom.
void TSYS_ReportPainter::PaintRichText(QPainter& painter, const TSYS_PreparedReport::TItem& item) {
  const double nScale = painter.worldTransform().m11();
  QTextDocument document;
  document.documentLayout()->setPaintDevice(painter.device());
  document.setDefaultFont(item.font);
  document.setDocumentMargin(nPadding * nScale);
  document.setHtml(item.sText);
  document.setTextWidth(item.rect.width() * nScale);
  painter.save();
  painter.translate(item.rect.topLeft());
  painter.scale(1 / nScale, 1 / nScale);
  const QRectF clip(QPointF(0, 0), item.rect.size() * nScale);
  painter.setClipRect(clip);
  QAbstractTextDocumentLayout::PaintContext context;
  context.clip = clip;
  context.palette.setColor(QPalette::Text, item.color);
  document.documentLayout()->draw(&painter, context);
  painter.restore();
}

void TSYS_ReportPainter::PaintPicture(QPainter& painter, const QImage& image, const QRectF& r, bool bKeepAspect) {
  if (image.isNull())
    return;
  QRectF target = r;
  if (bKeepAspect) {
    const QSizeF s = QSizeF(image.size()).scaled(r.size(), Qt::KeepAspectRatio);
    target = QRectF(r.topLeft() + QPointF((r.width() - s.width()) / 2, (r.height() - s.height()) / 2), s);
  }
  painter.drawImage(target, image);
}

// The symbol as dark squares in the largest square that fits, with a quiet zone of
// two modules around it; nothing for an empty text.
void TSYS_ReportPainter::PaintQr(QPainter& painter, const TSYS_PreparedReport::TItem& item) {
  const QRectF& r = item.rect;
  if (item.sText.isEmpty())
    return;
  const QByteArray utf8 = item.sText.toUtf8();
  QRcode* pCode = QRcode_encodeString(utf8.constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
  if (!pCode)
    throw EKolmar(
        QStringLiteral("Objekt %1: QR kód sa z textu dĺžky %2 nedá vytvoriť !").arg(item.sName).arg(utf8.size()));
  const int nWidth = pCode->width;
  const double nModule = std::min(r.width(), r.height()) / (nWidth + 4);
  const QPointF origin = r.topLeft() + QPointF(2 * nModule, 2 * nModule);
  painter.save();
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  for (int y = 0; y < nWidth; ++y)
    for (int x = 0; x < nWidth; ++x)
      if (pCode->data[y * nWidth + x] & 1)
        painter.drawRect(QRectF(origin + QPointF(x * nModule, y * nModule), QSizeF(nModule, nModule)));
  painter.restore();
  QRcode_free(pCode);
}

void TSYS_ReportPainter::PaintFrame(QPainter& painter, const TSYS_PreparedReport::TItem& item) {
  if (!item.nFrame)
    return;
  const QRectF& r = item.rect;
  painter.setPen(QPen(item.frameColor, item.nFrameWidth, Qt::SolidLine, Qt::SquareCap));
  if (item.nFrame & frLeft)
    painter.drawLine(r.topLeft(), r.bottomLeft());
  if (item.nFrame & frTop)
    painter.drawLine(r.topLeft(), r.topRight());
  if (item.nFrame & frRight)
    painter.drawLine(r.topRight(), r.bottomRight());
  if (item.nFrame & frBottom)
    painter.drawLine(r.bottomLeft(), r.bottomRight());
}
