#pragma once
#include "system/report/SYS_PreparedReport.h"
#include "system/report/SYS_ReportPage.h"

#include <vector>

// A sheet of a prepared report as the word-processor exports (DOCX, RTF) lay it
// out in the exact page layout: the page header and footer as lines of text in the
// document's header and footer; the body's one-line texts and straight rules as
// lines of exact height with tab stops where the texts stand (word processors lay
// those out fast); every other object in a box at its place on the page
// (pictures, QR codes and slanted lines as PNG pictures). Positions stay in 1/96
// inch from the sheet's top left corner.
class TSYS_DocumentPage {
public:
  using TItem = TSYS_PreparedReport::TItem;
  using TSheet = TSYS_PreparedReport::TSheet;

  // One text of a header or footer line, after a tab stop at nTab from the left
  // margin, of the kind its alignment gives (left, right or centred).
  struct TRun {
    const TItem* pItem;
    double nTab;
    // A left-aligned text at the left margin takes no tab: a tab there would go on
    // to the next stop.
    bool AtMargin() const { return nTab < 0.5 && !(pItem->align & (Qt::AlignRight | Qt::AlignHCenter)); }
  };
  // A line of the header or footer: texts side by side, or a rule (a border above
  // an empty line) from nRuleLeft to nRuleRight, both from the left margin.
  struct TLine {
    std::vector<TRun> aRuns;
    // In twips, rounded on the positions so that no error adds up down the page:
    // the room above the line (from the line above, or the top of its part) and
    // the line's exact height.
    int nSpaceBefore = 0;
    int nHeight = 0;
    const TItem* pRule = nullptr;
    double nRuleLeft = 0, nRuleRight = 0;
  };
  enum class TBoxKind { Text, Rule, Picture };
  // An object in a box: a text (with the room above it its vertical alignment
  // leaves), a horizontal or vertical line drawn as the box's top or left border,
  // or a picture.
  struct TBox {
    TBoxKind nKind = TBoxKind::Text;
    QRectF rect;
    const TItem* pItem = nullptr;
    double nSpaceBefore = 0;
    int nBorder = 0; // TReportFrameSide flags
    QImage picture;
  };

  explicit TSYS_DocumentPage(const TSheet& sheet);

  const TSheet& Sheet() const { return sheet; }
  double MarginLeft() const { return TSYS_ReportPage::MmToUnits(sheet.margins.left()); }
  double MarginRight() const { return TSYS_ReportPage::MmToUnits(sheet.margins.right()); }
  double MarginTop() const { return TSYS_ReportPage::MmToUnits(sheet.margins.top()); }
  double MarginBottom() const { return TSYS_ReportPage::MmToUnits(sheet.margins.bottom()); }
  // From the sheet's top to the header's first line, and from the footer's last
  // line to the sheet's bottom.
  double HeaderDistance() const { return nHeaderTop; }
  double FooterDistance() const { return nFooterBottom; }

  // The top of the body's first line (the section's top margin) and the top of
  // the footer (the section's bottom margin from the sheet's bottom).
  double BodyTop() const { return nBodyTop; }
  double BodyBottomMargin() const { return nBodyBottom; }

  std::vector<TLine> aHeader, aBody, aFooter;
  std::vector<TBox> aBoxes;

  // The line breaks of a text as they are, the characters the document formats
  // cannot hold (control characters but tab and line feed) left out.
  static QString CleanText(const QString& s);
  // 1/96 inch in twips (1/1440 inch) and in English Metric Units.
  static int Twips(double nUnits) { return qRound(nUnits * 15); }
  static qint64 Emu(double nUnits) { return qRound64(nUnits * 9525); }
  // The resolution of the PNG pictures.
  static constexpr int nPictureDpi = 192;

private:
  std::vector<TLine> Lines(const std::vector<const TItem*>& aItems, double nStart) const;
  void AddBox(const TItem& item);
  static double TextOffset(const TItem& item); // the room above the text that its vertical alignment leaves
  static bool IsOneLine(const TItem& item);

  const TSheet& sheet;
  double nHeaderTop = 0, nFooterBottom = 0, nBodyTop = 0, nBodyBottom = 0;
};
