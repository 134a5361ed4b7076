/*
 * Splits one sheet of a prepared report into what a word processor can lay out: lines for the
 * header, body and footer, and boxes for the rest. The constructor does the whole split, so the
 * results are ready when it returns. It first settles the header and footer, whose edges then
 * decide which of the remaining items flow as body lines. Lines() stacks the chosen items and
 * converts them to twips, AddBox() keeps an item at its own place, and both take a text's start
 * from TextOffset().
 */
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
// Less than half a unit in either direction counts as straight, so vertical lines pass too: 300 by
// 0.3 is straight, 100 by 5 is slanted.
bool IsStraight(const TSYS_PreparedReport::TItem& item) {
  return item.nKind == TReportObjectKind::Line && (item.rect.height() < 0.5 || item.rect.width() < 0.5);
}

} // namespace

// The lines and boxes point into the sheet's items and the sheet itself is held by reference, so
// the sheet must outlive this object unchanged.
TSYS_DocumentPage::TSYS_DocumentPage(const TSheet& s) : sheet(s) {
  nHeaderTop = MarginTop();
  nFooterBottom = MarginBottom();
  // The background's box has no item: its pItem stays null, which users of aBoxes must allow for.
  if (!sheet.background.isNull()) {
    TBox box;
    box.nKind = TBoxKind::Picture;
    box.rect = QRectF(QPointF(0, 0), sheet.size);
    box.picture = sheet.background;
    aBoxes.push_back(std::move(box));
  }
  // Only texts and straight lines go into the header and footer as text: a
  // picture there keeps its place in a box.
  std::vector<const TItem*> aHeaderItems, aFooterItems, aRest;
  for (const TItem& item : sheet.aItems) {
    const bool bAsText = IsText(item) || IsStraight(item);
    if (bAsText && item.nBand == TReportBandKind::PageHeader)
      aHeaderItems.push_back(&item);
    else if (bAsText && item.nBand == TReportBandKind::PageFooter)
      aFooterItems.push_back(&item);
    else
      aRest.push_back(&item);
  }
  // Without header or footer items the margins bound the body. A header reaching below the top
  // margin moves the upper bound down, while footer items replace the lower bound outright.
  double nHeaderBottom = MarginTop(), nFooterTop = sheet.size.height() - MarginBottom();
  if (!aHeaderItems.empty()) {
    nHeaderTop = 1e9;
    for (const TItem* p : aHeaderItems) {
      nHeaderTop = std::min(nHeaderTop, p->rect.top());
      nHeaderBottom = std::max(nHeaderBottom, p->rect.bottom());
    }
    aHeader = Lines(aHeaderItems, nHeaderTop);
  }
  if (!aFooterItems.empty()) {
    double nBottom = 0;
    nFooterTop = 1e9;
    for (const TItem* p : aFooterItems) {
      nBottom = std::max(nBottom, p->rect.bottom());
      nFooterTop = std::min(nFooterTop, p->rect.top());
    }
    nFooterBottom = std::max(0.0, sheet.size.height() - nBottom);
    aFooter = Lines(aFooterItems, nFooterTop);
  }
  // The body's lines begin below the header; what stands above it (the title
  // above the first sheet's header) or is more than one plain line of text goes
  // into a box.
  std::vector<const TItem*> aFlow;
  // A text is judged by where its letters start, not by its box: with the header ending at 95, a
  // text whose box starts at 90 still flows if its offset is 6. Vertical rules fail the height
  // test and go into boxes.
  for (const TItem* p : aRest) {
    const bool bLine = IsStraight(*p) && p->rect.height() < 0.5;
    if ((bLine || IsOneLine(*p)) && p->rect.top() + (bLine ? 0 : TextOffset(*p)) >= nHeaderBottom &&
        p->rect.bottom() <= nFooterTop)
      aFlow.push_back(p);
    else
      AddBox(*p);
  }
  nBodyTop = nHeaderBottom;
  nBodyBottom = std::max(0.0, sheet.size.height() - nFooterTop);
  // The highest start becomes the body's top, so the first body line gets no room above it.
  if (!aFlow.empty()) {
    double nFirst = 1e9;
    for (const TItem* p : aFlow)
      nFirst = std::min(nFirst, p->rect.top() + (IsText(*p) ? TextOffset(*p) : 0));
    nBodyTop = nFirst;
    aBody = Lines(aFlow, nBodyTop);
  }
}

double TSYS_DocumentPage::TextOffset(const TItem& item) {
  const Qt::Alignment v = item.align & Qt::AlignVertical_Mask;
  if (!(v & (Qt::AlignVCenter | Qt::AlignBottom)))
    return 0;
  const QFontMetricsF fm(item.font, &ReportMeasureDevice());
  const double nWidth = std::max(1.0, item.rect.width() - 2 * nPadding);
  const double nText =
      fm.boundingRect(QRectF(0, 0, nWidth, 1e6), item.bWordWrap ? Qt::TextWordWrap : 0, item.sText).height();
  // A box 40 high with a text of 16 gives 12 when centred and 24 at the bottom; a text taller than
  // its box gives 0.
  const double nFree = std::max(0.0, item.rect.height() - nText);
  return v & Qt::AlignVCenter ? nFree / 2 : nFree;
}

// A text on one line within its box, with neither frame nor background.
bool TSYS_DocumentPage::IsOneLine(const TItem& item) {
  if (!IsText(item) || item.nFrame || item.fill.isValid() || item.sText.contains(u'\n') || item.sText.contains(u'\t'))
    return false;
  const QFontMetricsF fm(item.font, &ReportMeasureDevice());
  return fm.horizontalAdvance(item.sText) <= item.rect.width() - 2 * nPadding &&
         fm.height() <= item.rect.height() + 0.5;
}

// The items by their tops into lines, each line's texts from the left; a line
// object is a line of its own. A text's line begins where its text does.
std::vector<TSYS_DocumentPage::TLine> TSYS_DocumentPage::Lines(const std::vector<const TItem*>& aItems,
                                                              double nStart) const {
  struct TPlaced {
    const TItem* p;
    double nTop, nBottom;
  };
  std::vector<TPlaced> aPlaced;
  for (const TItem* p : aItems) {
    if (p->nKind == TReportObjectKind::Line)
      aPlaced.push_back({p, p->rect.top(), p->rect.top() + std::max(1.0, p->rect.height())});
    else {
      const double nTop = p->rect.top() + TextOffset(*p);
      const double nHeight = QFontMetricsF(p->font, &ReportMeasureDevice()).height();
      aPlaced.push_back({p, nTop, nTop + std::min(nHeight, p->rect.bottom() - nTop)});
    }
  }
  std::stable_sort(aPlaced.begin(), aPlaced.end(), [](const TPlaced& a, const TPlaced& b) { return a.nTop < b.nTop; });
  std::vector<TLine> aLines;
  double nLineTop = 0, nBottom = nStart;
  std::vector<double> aTops, aBottoms; // of each line, in 1/96 inch
  const auto open = [&](double nTop) {
    aLines.emplace_back();
    // Lines of a document can only stack, so one that would overlap the line before is moved down
    // to that line's bottom.
    nLineTop = std::max(nTop, nBottom);
    aTops.push_back(nLineTop);
    aBottoms.push_back(nLineTop);
  };
  for (const TPlaced& placed : aPlaced) {
    const TItem* p = placed.p;
    if (p->nKind == TReportObjectKind::Line) {
      open(placed.nTop);
      TLine& line = aLines.back();
      line.pRule = p;
      line.nRuleLeft = p->rect.left() - MarginLeft();
      line.nRuleRight = p->rect.right() - MarginLeft();
      aBottoms.back() = nBottom = nLineTop + (placed.nBottom - placed.nTop);
      continue;
    }
    // The distance is taken from the line's top, not from the last text, so small steps cannot
    // chain: a line at 100 takes a text at 103, but one at 104 opens a new line.
    if (aLines.empty() || aLines.back().pRule || placed.nTop - nLineTop >= nSnap)
      open(placed.nTop);
    TLine& line = aLines.back();
    const QRectF& r = p->rect;
    const double nTab = p->align & Qt::AlignRight     ? r.right() - nPadding
                        : p->align & Qt::AlignHCenter ? r.center().x()
                                                      : r.left() + nPadding;
    line.aRuns.push_back({p, nTab - MarginLeft()});
    aBottoms.back() = nBottom = std::max(aBottoms.back(), nLineTop + (placed.nBottom - placed.nTop));
  }
  // Positions are rounded, not distances: from a start of 100 (1500 twips), a line from 100 to
  // 116.2 is 243 high and ends at 1743, and the next at 120.2 (1803) gets 60 above it.
  int nPrior = Twips(nStart);
  for (std::size_t i = 0; i < aLines.size(); ++i) {
    TLine& line = aLines[i];
    std::stable_sort(line.aRuns.begin(), line.aRuns.end(), [](const TRun& a, const TRun& b) { return a.nTab < b.nTab; });
    line.nSpaceBefore = std::max(0, Twips(aTops[i]) - nPrior);
    line.nHeight = std::max(15, Twips(aBottoms[i]) - Twips(aTops[i]));
    nPrior = std::max(nPrior, Twips(aTops[i])) + line.nHeight;
  }
  return aLines;
}

void TSYS_DocumentPage::AddBox(const TItem& item) {
  TBox box;
  box.pItem = &item;
  box.rect = item.rect;
  switch (item.nKind) {
  case TReportObjectKind::Text:
    box.nBorder = item.nFrame;
    box.nSpaceBefore = TextOffset(item);
    break;
  case TReportObjectKind::Line:
    if (IsStraight(item)) {
      box.nKind = TBoxKind::Rule;
      box.nBorder = item.rect.height() < 0.5 ? frTop : frLeft;
      // A rule of 300 by 0 becomes a box of 300 by 1, as a box needs some extent to carry its
      // border.
      box.rect.setWidth(std::max(1.0, box.rect.width()));
      box.rect.setHeight(std::max(1.0, box.rect.height()));
      break;
    }
    [[fallthrough]];
  case TReportObjectKind::Picture:
  case TReportObjectKind::QrCode:
  case TReportObjectKind::RichText:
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
  // A carriage return is dropped, so CR LF leaves one line break. Surrogates lie within the range
  // kept, so characters beyond the 16-bit range survive.
  for (QChar c : s)
    if ((c.unicode() >= 0x20 && c.unicode() < 0xFFFE) || c == u'\t' || c == u'\n')
      t += c;
  return t;
}
