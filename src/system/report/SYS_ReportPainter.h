#pragma once
#include "system/report/SYS_PreparedReport.h"

class QPainter;

// Draws a prepared sheet on any paint device: PDF writer, picture or printer.
// nScale is device pixels per 1/96 inch; everything is drawn in 1/96 inch.
class TSYS_ReportPainter {
public:
  static constexpr double nPadding = 2; // inside a text box, left and right
  static void Paint(QPainter& painter, const TSYS_PreparedReport::TSheet& sheet, double nScale);

private:
  static void PaintItem(QPainter& painter, const TSYS_PreparedReport::TItem& item);
  static void PaintText(QPainter& painter, const TSYS_PreparedReport::TItem& item);
  static void PaintPicture(QPainter& painter, const QImage& image, const QRectF& r, bool bKeepAspect);
  static void PaintRichText(QPainter& painter, const TSYS_PreparedReport::TItem& item);
  static void PaintQr(QPainter& painter, const TSYS_PreparedReport::TItem& item);
  static void PaintFrame(QPainter& painter, const TSYS_PreparedReport::TItem& item);
};
