#include "system/report/SYS_DocumentPage.h"

#include "system/report/SYS_ReportEngine.h"
#include "system/report/SYS_ReportPainter.h"

#include <QFontMetricsF>
#include <algorithm>

namespace {

// Objects whose tops lie this close stand on one line of a header or footer.
constexpr double nSnap = 4;
constexpr double nPadding = TSYS_ReportPainter::nPadding;

bool IsText(const TSYS_PreparedReport::TItem& item) { return item.nKind == TReportObjectKind::Text; }
bool IsStraight(const TSYS_PreparedReport::TItem& item) {
  return item.nKind == TReportObjectKind::Line && (item.rect.height() < 0.5 || item.rect.width() < 0.5);
}

} // namespace

TSYS_DocumentPage::TSYS_DocumentPage(const TSheet& s) : sheet(s) {
  nHeaderTop = MarginTop();
  nFooterBottom = MarginBottom();
  if (!sheet.background.isNull()) {
    TBox box;
    box.nKind = TBoxKind::Picture;
    box.rect = QRectF(QPointF(0, 0), sheet.size);
    box.picture = sheet.background;
    aBoxes.push_back(std::move(box));
  }
  // Only texts and straight lines go into the header and footer as text: a
  // picture there keeps its place in a box.
  std::vector<const TItem*> aHeaderItems, aFooterItems;
  for (const TItem& item : sheet.aItems) {
    const bool bAsText = IsText(item) || IsStraight(item);
    if (bAsText && item.nBand == TReportBandKind::PageHeader)
      aHeaderItems.push_back(&item);
    else if (bAsText && item.nBand == TReportBandKind::PageFooter)
      aFooterItems.push_back(&item);
    else
      AddBox(item);
  }
  const auto top = [](const std::vector<const TItem*>& a) {
    double n = 1e9;
    for (const TItem* p : a)
      n = std::min(n, p->rect.top());
    return n;
  };
  if (!aHeaderItems.empty()) {
    nHeaderTop = top(aHeaderItems);
    aHeader = Lines(aHeaderItems, nHeaderTop);
  }
  if (!aFooterItems.empty()) {
    double nBottom = 0;
    for (const TItem* p : aFooterItems)
      nBottom = std::max(nBottom, p->rect.bottom());
    nFooterBottom = std::max(0.0, sheet.size.height() - nBottom);
    aFooter = Lines(aFooterItems, top(aFooterItems));
  }
}

// The items by their tops into lines, each line's texts from the left; a line
// object is a line of its own.
std::vector<TSYS_DocumentPage::TLine> TSYS_DocumentPage::Lines(const std::vector<const TItem*>& aItems,
                                                              double nStart) const {
  std::vector<const TItem*> aSorted = aItems;
  std::stable_sort(aSorted.begin(), aSorted.end(),
                   [](const TItem* a, const TItem* b) { return a->rect.top() < b->rect.top(); });
  std::vector<TLine> aLines;
  double nLineTop = 0, nBottom = nStart;
  const auto open = [&](const TItem* p) {
    TLine line;
    line.nSpaceBefore = std::max(0.0, p->rect.top() - nBottom);
    nLineTop = std::max(p->rect.top(), nBottom);
    aLines.push_back(std::move(line));
  };
  for (const TItem* p : aSorted) {
    if (p->nKind == TReportObjectKind::Line) {
      open(p);
      TLine& line = aLines.back();
      line.pRule = p;
      line.nRuleLeft = p->rect.left() - MarginLeft();
      line.nRuleRight = p->rect.right() - MarginLeft();
      line.nHeight = std::max(1.0, p->rect.height());
      nBottom = nLineTop + line.nHeight;
      continue;
    }
    if (aLines.empty() || aLines.back().pRule || p->rect.top() - nLineTop >= nSnap)
      open(p);
    TLine& line = aLines.back();
    const QRectF& r = p->rect;
    const double nTab = p->align & Qt::AlignRight     ? r.right() - nPadding
                        : p->align & Qt::AlignHCenter ? r.center().x()
                                                      : r.left() + nPadding;
    line.aRuns.push_back({p, nTab - MarginLeft()});
    line.nHeight = std::max(line.nHeight, r.bottom() - nLineTop);
    nBottom = nLineTop + line.nHeight;
  }
  for (TLine& line : aLines)
    std::stable_sort(line.aRuns.begin(), line.aRuns.end(),
                     [](const TRun& a, const TRun& b) { return a.nTab < b.nTab; });
  return aLines;
}

void TSYS_DocumentPage::AddBox(const TItem& item) {
  TBox box;
  box.pItem = &item;
  box.rect = item.rect;
  switch (item.nKind) {
  case TReportObjectKind::Text: {
    box.nBorder = item.nFrame;
    const Qt::Alignment v = item.align & Qt::AlignVertical_Mask;
    if (v & (Qt::AlignVCenter | Qt::AlignBottom)) {
      const QFontMetricsF fm(item.font, &ReportMeasureDevice());
      const double nWidth = std::max(1.0, item.rect.width() - 2 * nPadding);
      const double nText =
          fm.boundingRect(QRectF(0, 0, nWidth, 1e6), item.bWordWrap ? Qt::TextWordWrap : 0, item.sText).height();
      const double nFree = std::max(0.0, item.rect.height() - nText);
      box.nSpaceBefore = v & Qt::AlignVCenter ? nFree / 2 : nFree;
    }
    break;
  }
  case TReportObjectKind::Line:
    if (IsStraight(item)) {
      box.nKind = TBoxKind::Rule;
      box.nBorder = item.rect.height() < 0.5 ? frTop : frLeft;
      box.rect.setWidth(std::max(1.0, box.rect.width()));
      box.rect.setHeight(std::max(1.0, box.rect.height()));
      break;
    }
    [[fallthrough]];
  case TReportObjectKind::Picture:
  case TReportObjectKind::QrCode:
    box.nKind = TBoxKind::Picture;
    box.picture = TSYS_PreparedReport::ItemImage(item, nPictureDpi);
    box.nBorder = item.nKind == TReportObjectKind::Line ? 0 : item.nFrame;
    break;
  }
  aBoxes.push_back(std::move(box));
}

QString TSYS_DocumentPage::CleanText(const QString& s) {
  QString t;
  t.reserve(s.size());
  for (QChar c : s)
    if ((c.unicode() >= 0x20 && c.unicode() < 0xFFFE) || c == u'\t' || c == u'\n')
      t += c;
  return t;
}
