#pragma once
#include "system/report/SYS_ReportObject.h"

#include <QImage>
#include <QPageLayout>
#include <QRectF>
#include <vector>

// The sheets a report run made: every object placed on its sheet with its final
// text, in 1/96 inch from the sheet's top left corner. Written as PDF or PNG, or as a
// text dump for tests and diagnostics.
class TSYS_PreparedReport {
public:
  struct TItem {
    TReportObjectKind nKind = TReportObjectKind::Text;
    QString sName, sText, sTag, sDescription;
    QRectF rect;
    QFont font;
    Qt::Alignment align;
    bool bWordWrap = true;
    QColor color, fill, frameColor;
    int nFrame = 0;
    double nFrameWidth = 1;
    QImage picture;
    bool bKeepAspect = true;
  };
  struct TSheet {
    QSizeF size; // 1/96 inch
    QPageLayout::Orientation nOrientation = QPageLayout::Portrait;
    QImage background;
    std::vector<TItem> aItems;
  };

  std::vector<TSheet> aSheets;

  int PageCount() const { return int(aSheets.size()); }
  // The paper of a sheet in its orientation, without margins (the sheet holds them).
  static QPageLayout PageLayout(const TSheet& sheet);
  // Writes all sheets; on failure no file is left under sFile. EKolmar with the cause.
  void SavePdf(const QString& sFile) const;
  // One sheet (0-based) as a picture of nDpi dots per inch.
  QImage Render(int nSheet, int nDpi) const;
  void SavePng(int nSheet, const QString& sFile, int nDpi = 150) const;
  // One line per object: "page<TAB>object<TAB>left,top,width,height<TAB>text", and
  // "page<TAB>(pozadie)" for a sheet with a background; positions rounded to units.
  QString TextDump() const;
};
