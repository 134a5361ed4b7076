#pragma once
#include "system/report/SYS_ReportBand.h"

#include <QPageLayout>
#include <QSizeF>

// A page of a template: paper, orientation and margins (millimetres, as the print
// settings give them), an optional scanned background under every sheet it prints,
// and its bands in the order of the template.
class TSYS_ReportPage {
public:
  explicit TSYS_ReportPage(QString sName) : sName(std::move(sName)) {}

  const QString& Name() const { return sName; }

  QSizeF PaperMm{210, 297}; // portrait width and height
  QPageLayout::Orientation Orientation = QPageLayout::Portrait;
  double MarginLeft = 10, MarginTop = 10, MarginRight = 10, MarginBottom = 10;
  QString Background; // picture file under the sheets of this page; empty for none
  bool Visible = true;
  // A dataset whose every record prints this page and the pages after it that name
  // the same dataset, the set of them once per record (the pages of one form per
  // employee); empty: the page prints once.
  QString DataSet;

  // The sheet in 1/96 inch, turned by the orientation.
  QSizeF SheetSize() const;
  static double MmToUnits(double nMm) { return nMm * 96.0 / 25.4; }

  const std::vector<std::unique_ptr<TSYS_ReportBand>>& Bands() const { return aBands; }
  TSYS_ReportBand* FindBand(const QString& sName) const;

private:
  friend class TSYS_Report;
  QString sName;
  std::vector<std::unique_ptr<TSYS_ReportBand>> aBands;
};
