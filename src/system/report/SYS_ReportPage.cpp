/*
 * Converts a page's paper size to layout units, swapping the sides for landscape, and finds bands
 * by name regardless of letter case.
 */
#include "system/report/SYS_ReportPage.h"

QSizeF TSYS_ReportPage::SheetSize() const {
  const QSizeF s(MmToUnits(PaperMm.width()), MmToUnits(PaperMm.height()));
  return Orientation == QPageLayout::Landscape ? s.transposed() : s;
}

TSYS_ReportBand* TSYS_ReportPage::FindBand(const QString& sName) const {
  for (const auto& p : aBands)
    if (p->Name().compare(sName, Qt::CaseInsensitive) == 0)
      return p.get();
  return nullptr;
}
