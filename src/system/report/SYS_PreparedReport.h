#pragma once
#include "system/report/SYS_ReportBand.h"

#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <vector>

// The sheets a report run made: every object placed on its sheet with its final
// text, in 1/96 inch from the sheet's top left corner, and the outline of the
// report's groups. Written as PDF or PNG, or as a text dump for tests and
// diagnostics; kept in a file of its own and read back without the template.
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
    TReportBandKind nBand = TReportBandKind::MasterData; // the kind of band that printed it
  };
  struct TSheet {
    QSizeF size; // 1/96 inch
    QPageLayout::Orientation nOrientation = QPageLayout::Portrait;
    QMarginsF margins{10, 10, 10, 10}; // millimetres, as the page of the template gave them
    QImage background;
    std::vector<TItem> aItems;
  };
  // A group header printed: its texts, how deep the group lies (0 the outermost)
  // and where it stands.
  struct TOutlineEntry {
    QString sText;
    int nLevel = 0;
    int nSheet = 0; // 0-based
    double nTop = 0; // 1/96 inch from the sheet's top
  };

  std::vector<TSheet> aSheets;
  std::vector<TOutlineEntry> aOutline; // in the order printed

  int PageCount() const { return int(aSheets.size()); }
  // The paper of a sheet in its orientation, without margins (the sheet holds them).
  static QPageLayout PageLayout(const TSheet& sheet);
  // Writes all sheets; on failure no file is left under sFile. EKolmar with the cause.
  void SavePdf(const QString& sFile) const;
  // One sheet (0-based) as a picture of nDpi dots per inch.
  QImage Render(int nSheet, int nDpi) const;
  void SavePng(int nSheet, const QString& sFile, int nDpi = 150) const;
  // Another paper (portrait width and height in millimetres), orientation and
  // margins for every sheet: the objects keep their places against the new margins,
  // those of the page footer against the bottom one.
  void ApplyPageSetup(const QSizeF& paperMm, QPageLayout::Orientation nOrientation, const QMarginsF& margins);

  // The sheets and the outline in a file of their own; EKolmar with the cause.
  void SaveToFile(const QString& sFile) const;
  // A file SaveToFile wrote; EKolmar when it is none or is damaged.
  static TSYS_PreparedReport LoadFromFile(const QString& sFile);
  // The extension of those files, "kzp".
  static QString FileExtension();

  // One picture or QR object alone, drawn as the sheets draw it, at nDpi.
  static QImage ItemImage(const TItem& item, int nDpi);

  // One line per object: "page<TAB>object<TAB>left,top,width,height<TAB>text", and
  // "page<TAB>(pozadie)" for a sheet with a background; positions rounded to units.
  QString TextDump() const;
};
