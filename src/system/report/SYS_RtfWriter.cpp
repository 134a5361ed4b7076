/*
 * Turns a prepared report into RTF by laying out each sheet as a TSYS_DocumentPage and writing
 * that page as one section. Document drives the work: Section writes the paper, margins, header
 * and footer, Box the frames, and Line the text lines. They append to the body of one shared TRtf,
 * which hands out font and colour numbers as they are asked for. The tables stand ahead of the
 * body in the file but are complete only after it, so TRtf::Document joins them last.
 */
#include "system/report/SYS_RtfWriter.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/report/SYS_DocumentPage.h"
#include "system/report/SYS_ReportPainter.h"

#include <QBuffer>
#include <QHash>

namespace {

using TItem = TSYS_PreparedReport::TItem;
using TPage = TSYS_DocumentPage;

constexpr double nPadding = TSYS_ReportPainter::nPadding;

// RTF lengths are whole twips, so page measures pass through here; a value that is in twips
// already must not, or it would be converted twice.
QByteArray N(double n) { return QByteArray::number(TPage::Twips(n)); }

// The document's text with its font and colour tables, numbered as first used.
class TRtf {
public:
  QByteArray aBody;

  int Font(const QString& sFamily) {
    const auto it = aFonts.constFind(sFamily);
    if (it != aFonts.cend())
      return *it;
    // The number is the list's size before the insert, so it equals the family's index in
    // aFontOrder, which Document writes out as the font's number.
    const int n = int(aFonts.size());
    aFonts.insert(sFamily, n);
    aFontOrder.append(sFamily);
    return n;
  }
  int Color(const QColor& c) {
    // Alpha is dropped, so colours differing only in transparency share one entry.
    const QRgb rgb = c.rgb() & 0xFFFFFF;
    const auto it = aColors.constFind(rgb);
    if (it != aColors.cend())
      return *it;
    // The append must come before the size is taken: the first colour then gets 1, matching the
    // table's empty entry 0.
    aColorOrder.append(rgb);
    return *aColors.insert(rgb, int(aColorOrder.size())); // 0 is the default colour
  }
  // Text with the characters RTF gives a meaning escaped, others than ASCII as
  // Unicode with "?" for readers without it.
  void Text(const QString& s) {
    for (QChar c : TPage::CleanText(s)) {
      const ushort u = c.unicode();
      // A backslash or brace left bare would start a control word or open or close a group, and
      // upset everything after it.
      if (u == '\\' || u == '{' || u == '}') {
        aBody += '\\';
        aBody += char(u);
      } else if (u == '\n')
        aBody += "\\line ";
      else if (u == '\t')
        aBody += "\\tab ";
      else if (u < 0x80)
        aBody += char(u);
      else
        aBody += "\\u" + QByteArray::number(qint16(u)) + '?';
    }
  }
  QByteArray Document() const {
    QByteArray a = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1\n{\\fonttbl";
    for (int i = 0; i < aFontOrder.size(); ++i) {
      a += "{\\f" + QByteArray::number(i) + "\\fswiss\\fcharset238 ";
      // A semicolon ends a font's entry and braces or a backslash are RTF syntax, so these and
      // non-ASCII letters become "_" in the name.
      for (QChar c : aFontOrder[i])
        a += c.unicode() < 0x80 && c != u';' && c != u'{' && c != u'}' && c != u'\\' ? char(c.unicode()) : '_';
      a += ";}";
    }
    // The semicolon right after \colortbl is the empty entry 0, which is why Color counts from 1.
    a += "}\n{\\colortbl;";
    for (QRgb rgb : aColorOrder)
      a += "\\red" + QByteArray::number(qRed(rgb)) + "\\green" + QByteArray::number(qGreen(rgb)) + "\\blue" +
           QByteArray::number(qBlue(rgb)) + ';';
    a += "}\n";
    return a + aBody + "}\n";
  }

private:
  QHash<QString, int> aFonts;
  QStringList aFontOrder;
  QHash<QRgb, int> aColors;
  QList<QRgb> aColorOrder;
};

void Character(TRtf& rtf, const TItem& item) {
  // \plain drops the formatting in force, so bold or italic cannot carry over from earlier text.
  // \fs counts half points: 10.5 points give \fs21.
  rtf.aBody += "\\plain\\f" + QByteArray::number(rtf.Font(item.font.family())) + "\\fs" +
               QByteArray::number(qRound(item.font.pointSizeF() * 2));
  if (item.font.bold())
    rtf.aBody += "\\b";
  if (item.font.italic())
    rtf.aBody += "\\i";
  if (item.font.underline())
    rtf.aBody += "\\ul";
  if (item.color.isValid())
    rtf.aBody += "\\cf" + QByteArray::number(rtf.Color(item.color));
  // The space ends the last control word and is swallowed by the reader; without it the text's
  // first letters or digits would be read as part of that word.
  rtf.aBody += ' ';
}

// pItem is read only for a side that is set, so it may be null when nSides is 0.
void Borders(TRtf& rtf, int nSides, const TItem* pItem) {
  const std::pair<int, const char*> aSides[] = {{frTop, "t"}, {frLeft, "l"}, {frBottom, "b"}, {frRight, "r"}};
  for (const auto& [nSide, s] : aSides)
    if (nSides & nSide)
      rtf.aBody += QByteArray("\\brdr") + s + "\\brdrs\\brdrw" + N(std::max(1.0, pItem->nFrameWidth)) + "\\brdrcf" +
                   QByteArray::number(rtf.Color(pItem->frameColor)) + "\\brsp0";
}

QByteArray Justify(Qt::Alignment align) {
  // The flags are tested in this order and the first match wins; no match means left.
  return align & Qt::AlignRight     ? "\\qr"
         : align & Qt::AlignHCenter ? "\\qc"
         : align & Qt::AlignJustify ? "\\qj"
                                    : "\\ql";
}

QByteArray Png(const QImage& image) {
  QByteArray a;
  QBuffer buffer(&a);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  QByteArray hex = a.toHex();
  // The step is 129 because each inserted line end shifts the rest: the first goes in at 128, the
  // next 128 digits fill 129 to 256, and the second goes in at 257.
  for (qsizetype i = 128; i < hex.size(); i += 129) // lines of 128 digits
    hex.insert(i, '\n');
  return hex;
}

void Box(TRtf& rtf, const TPage::TBox& box) {
  const QRectF& r = box.rect;
  const bool bText = box.nKind == TPage::TBoxKind::Text;
  // A negative height is an exact one, a positive one the least.
  rtf.aBody += "\\pard\\plain\\phpg\\posx" + N(r.left()) + "\\pvpg\\posy" + N(r.top()) + "\\absw" + N(r.width()) +
               "\\absh" + (bText ? N(r.height()) : "-" + N(r.height())) + "\\dxfrtext0\\dfrmtxtx0\\dfrmtxty0";
  Borders(rtf, box.nBorder, box.pItem);
  // pItem is tested because a box may come without an item; a text box must have one, as its
  // branch below reads it unchecked.
  if (box.pItem && box.pItem->fill.isValid() && box.nKind != TPage::TBoxKind::Rule)
    rtf.aBody += "\\cbpat" + QByteArray::number(rtf.Color(box.pItem->fill));
  rtf.aBody += "\\sb" + N(box.nSpaceBefore) + "\\sa0";
  if (bText) {
    rtf.aBody += "\\li" + N(nPadding) + "\\ri" + N(nPadding) + Justify(box.pItem->align);
    Character(rtf, *box.pItem);
    rtf.Text(box.pItem->sText);
  } else {
    // The negative \sl fixes the line at the box's full height, and the tiny font keeps the empty
    // paragraph from needing more.
    rtf.aBody += "\\sl-" + N(r.height()) + "\\slmult0\\fs2 ";
    if (box.nKind == TPage::TBoxKind::Picture)
      rtf.aBody += "{\\pict\\pngblip\\picw" + QByteArray::number(box.picture.width()) + "\\pich" +
                   QByteArray::number(box.picture.height()) + "\\picwgoal" + N(r.width()) + "\\pichgoal" +
                   N(r.height()) + '\n' + Png(box.picture) + '}';
  }
  rtf.aBody += "\\par\n";
}

// A header, footer or body line, without the paragraph's end.
void Line(TRtf& rtf, const TPage::TLine& line, double nTextWidth) {
  // nSpaceBefore and nHeight are written as they are, without N, unlike the other measures here.
  rtf.aBody += "\\pard\\plain\\sb" + QByteArray::number(line.nSpaceBefore) + "\\sa0\\sl-" +
               QByteArray::number(line.nHeight) + "\\slmult0";
  if (line.pRule) {
    Borders(rtf, frTop, line.pRule);
    // The rule is the paragraph's top border, cut to length by the indents: in a text width of
    // 700, a rule from 100 to 650 gets a left indent of 100 and a right one of 50. Such a line
    // writes no runs.
    rtf.aBody += "\\li" + N(line.nRuleLeft) + "\\ri" + N(std::max(0.0, nTextWidth - line.nRuleRight)) + "\\fs2 ";
    return;
  }
  // Tab stops belong to the paragraph and are set before its text. Both loops must pass over the
  // same runs at the margin, so that each \tab written below meets its own stop.
  for (const TPage::TRun& run : line.aRuns) {
    if (run.AtMargin())
      continue;
    const Qt::Alignment align = run.pItem->align;
    rtf.aBody += QByteArray(align & Qt::AlignRight ? "\\tqr" : align & Qt::AlignHCenter ? "\\tqc" : "") + "\\tx" +
                 N(run.nTab);
  }
  for (const TPage::TRun& run : line.aRuns) {
    rtf.aBody += '{';
    Character(rtf, *run.pItem);
    if (!run.AtMargin())
      rtf.aBody += "\\tab ";
    // Tabs and line breaks inside the text are folded into spaces, since an extra tab would push
    // the later runs to wrong stops.
    rtf.Text(run.pItem->sText.simplified());
    rtf.aBody += '}';
  }
}

double TextWidth(const TPage& page) {
  return page.Sheet().size.width() - page.MarginLeft() - page.MarginRight();
}

void Section(TRtf& rtf, const TPage& page) {
  const TSYS_PreparedReport::TSheet& sheet = page.Sheet();
  rtf.aBody += "\\sectd\\sbkpage\\pgwsxn" + N(sheet.size.width()) + "\\pghsxn" + N(sheet.size.height()) +
               (sheet.nOrientation == QPageLayout::Landscape ? "\\lndscpsxn" : "") + "\\marglsxn" +
               N(page.MarginLeft()) + "\\margrsxn" + N(page.MarginRight()) + "\\margtsxn" + N(page.BodyTop()) +
               "\\margbsxn" + N(page.BodyBottomMargin()) + "\\headery" + N(page.HeaderDistance()) + "\\footery" +
               N(page.FooterDistance()) + '\n';
  const std::pair<const char*, const std::vector<TPage::TLine>*> aParts[] = {{"header", &page.aHeader},
                                                                             {"footer", &page.aFooter}};
  // Both groups are written even when empty, because a section without its own header or footer
  // takes over the previous section's.
  for (const auto& [sName, pLines] : aParts) {
    rtf.aBody += QByteArray("{\\") + sName + '\n';
    for (const TPage::TLine& line : *pLines) {
      Line(rtf, line, TextWidth(page));
      rtf.aBody += "\\par\n";
    }
    if (pLines->empty())
      rtf.aBody += "\\pard\\plain\\par\n";
    rtf.aBody += "}\n";
  }
}

} // namespace

QByteArray TSYS_RtfWriter::Document(const TSYS_PreparedReport& report) {
  if (report.aSheets.empty())
    throw EKolmar(QStringLiteral("Zostava nemá žiadnu stranu !"));
  TRtf rtf;
  // Taken first so that Arial gets number 0, the default font that \deff0 names.
  rtf.Font(QStringLiteral("Arial"));
  for (int i = 0; i < report.PageCount(); ++i) {
    const TPage page(report.aSheets[i]);
    Section(rtf, page);
    // Frames go before the body lines because they stand by the paragraph that follows them.
    for (const TPage::TBox& box : page.aBoxes)
      Box(rtf, box);
    // The sheet's last line ends its section (an empty line when it has none, for
    // its frames to stand by).
    for (std::size_t j = 0; j < page.aBody.size(); ++j) {
      Line(rtf, page.aBody[j], TextWidth(page));
      if (j + 1 < page.aBody.size())
        rtf.aBody += "\\par\n";
    }
    if (page.aBody.empty())
      rtf.aBody += "\\pard\\plain\\sl-15\\slmult0\\fs2 ";
    // \sect goes only between sheets, so three sheets give two of them; one after the last sheet
    // would begin another section.
    rtf.aBody += i + 1 < report.PageCount() ? "\\sect\n" : "\\par\n";
  }
  return rtf.Document();
}
