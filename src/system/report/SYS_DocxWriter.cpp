/*
 * Writes a prepared report as a DOCX package in memory, one section for each sheet. Document()
 * lays each sheet out with TSYS_DocumentPage, stores its header and footer as parts of their own,
 * and streams its boxes and then its body lines into the document part. TPart writes the XML of
 * one part; TPackage collects the finished parts and hands out the relationship ids the XML refers
 * to. Headers, footers and pictures register themselves while the sheets are written, so the
 * relationships part can be made only after the last sheet. Zip() comes at the very end and packs
 * what was collected.
 */
#include "system/report/SYS_DocxWriter.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/report/SYS_DocumentPage.h"
#include "system/report/SYS_ReportPainter.h"

#include <QBuffer>
#include <functional>
#include <QXmlStreamWriter>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

namespace {

using TItem = TSYS_PreparedReport::TItem;
using TPage = TSYS_DocumentPage;

// The indents of a boxed text must equal the padding that TSYS_DocumentPage subtracts when it
// measures, or texts would wrap at another width than measured.
constexpr double nPadding = TSYS_ReportPainter::nPadding;

// Readers recognise the vocabularies by these exact strings, not by the prefixes Root() binds to
// them. sPic also serves as the uri that tells what kind of graphic a drawing holds.
const QString sW = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");
const QString sR = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
const QString sWp = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing");
const QString sA = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/main");
const QString sPic = QStringLiteral("http://schemas.openxmlformats.org/drawingml/2006/picture");
const QString sRelType = QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/");

// Takes 1/96 inch and gives twips as decimal text: 96 becomes "1440".
QString N(double n) { return QString::number(TPage::Twips(n)); }
// The format wants six hex digits without the leading sign, so "#1a2b3c" becomes "1A2B3C";
// transparency is left out.
QString Hex(const QColor& c) { return c.name(QColor::HexRgb).mid(1).toUpper(); }

// One part of the package being written: an XML writer with the namespaces of
// the document.
class TPart {
public:
  TPart() : x(&aData) {
    x.writeStartDocument(QStringLiteral("1.0"), true);
  }
  // Declares the prefixes on the root, because the names further down are written with their
  // prefix spelled out. It has to come before any other element. The relationships and content
  // types parts use another vocabulary and set a default namespace instead.
  void Root(const QString& sName) {
    x.writeStartElement(QStringLiteral("w:") + sName);
    x.writeNamespace(sW, QStringLiteral("w"));
    x.writeNamespace(sR, QStringLiteral("r"));
    x.writeNamespace(sWp, QStringLiteral("wp"));
    x.writeNamespace(sA, QStringLiteral("a"));
    x.writeNamespace(sPic, QStringLiteral("pic"));
  }
  // writeEndDocument() closes the elements still open; Relations(), ContentTypes() and
  // PackageRelations() rely on it, as they leave their root open.
  QByteArray Finish() {
    x.writeEndDocument();
    return aData;
  }
  // An element of the w namespace with w attributes, empty.
  void Empty(const QString& sName, std::initializer_list<std::pair<const char*, QString>> aAttrs = {}) {
    // The attributes have to follow at once: the next element or text written ends this tag.
    x.writeEmptyElement(QStringLiteral("w:") + sName);
    for (const auto& [sAttr, sValue] : aAttrs)
      x.writeAttribute(QStringLiteral("w:") + QLatin1String(sAttr), sValue);
  }
  void Start(const QString& sName) { x.writeStartElement(QStringLiteral("w:") + sName); }
  // Closes the innermost open element, whatever its name, so a Start() without its End() puts all
  // that follows on the wrong level.
  void End() { x.writeEndElement(); }

  QXmlStreamWriter x;

private:
  QByteArray aData;
};

// The package: its parts, the relationships of the document part and the
// pictures in word/media.
class TPackage {
public:
  // Relations are only ever added, so the count gives a fresh id: the styles get rId1, the first
  // sheet's header and footer rId2 and rId3, and its first picture rId4.
  QString AddRelation(const QString& sType, const QString& sTarget) {
    const QString sId = QStringLiteral("rId%1").arg(aRelations.size() + 1);
    aRelations.push_back({sId, sType, sTarget});
    return sId;
  }
  // The part is stored as "word/media/image1.png" but its relation says "media/image1.png",
  // because targets are resolved from the folder of the document part. Each call stores a new
  // part, even for an image stored before.
  QString AddPicture(const QImage& image) {
    QByteArray a;
    QBuffer buffer(&a);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const QString sName = QStringLiteral("media/image%1.png").arg(++nPictures);
    aParts.push_back({QStringLiteral("word/") + sName, a});
    return AddRelation(QStringLiteral("image"), sName);
  }
  void AddPart(const QString& sName, const QByteArray& a) { aParts.push_back({sName, a}); }
  // The ids of drawings must differ across the whole document, so the counter lives here and not
  // with a sheet.
  int NextDrawingId() { return ++nDrawings; }

  // Lists what is registered at the time of the call; a relation added later would leave its id in
  // the XML leading nowhere.
  QByteArray Relations() const {
    TPart p;
    p.x.writeStartElement(QStringLiteral("Relationships"));
    p.x.writeDefaultNamespace(QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships"));
    for (const auto& r : aRelations) {
      p.x.writeEmptyElement(QStringLiteral("Relationship"));
      p.x.writeAttribute(QStringLiteral("Id"), r.sId);
      p.x.writeAttribute(QStringLiteral("Type"), sRelType + r.sType);
      p.x.writeAttribute(QStringLiteral("Target"), r.sTarget);
    }
    return p.Finish();
  }

  QByteArray Zip() const {
    QByteArray aZip;
    QBuffer buffer(&aZip);
    QuaZip zip(&buffer);
    if (!zip.open(QuaZip::mdCreate))
      throw EKolmar(QStringLiteral("Dokument DOCX sa nedá vytvoriť (chyba %1) !").arg(zip.getZipError()));
    for (const auto& [sName, aData] : aParts) {
      // The archive takes one open entry at a time, so each is closed before the next one opens. A
      // part written short fails like one that cannot be opened, so no truncated document is
      // returned.
      QuaZipFile file(&zip);
      if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(sName)) || file.write(aData) != aData.size())
        throw EKolmar(QStringLiteral("Časť %1 dokumentu DOCX sa nedá zapísať !").arg(sName));
      file.close();
    }
    // Closing writes the archive's directory, so aZip is complete only after it, and a failure of
    // this step can be seen only then.
    zip.close();
    if (zip.getZipError() != 0)
      throw EKolmar(QStringLiteral("Dokument DOCX sa nedá dokončiť (chyba %1) !").arg(zip.getZipError()));
    return aZip;
  }

private:
  struct TRelation {
    QString sId, sType, sTarget;
  };
  std::vector<TRelation> aRelations;
  std::vector<std::pair<QString, QByteArray>> aParts;
  int nPictures = 0, nDrawings = 0;
};

void RunProperties(TPart& p, const TItem& item) {
  // The schema fixes the order of the properties (fonts, bold, italic, colour, size, underline); a
  // new one has to go in at its place.
  p.Start(QStringLiteral("rPr"));
  const QString sFamily = item.font.family();
  p.Empty(QStringLiteral("rFonts"), {{"ascii", sFamily}, {"hAnsi", sFamily}, {"cs", sFamily}});
  if (item.font.bold())
    p.Empty(QStringLiteral("b"));
  if (item.font.italic())
    p.Empty(QStringLiteral("i"));
  if (item.color.isValid())
    p.Empty(QStringLiteral("color"), {{"val", Hex(item.color)}});
  // Sizes count half points: 9 pt gives 18, and 8.25 pt gives 16.5, rounded to 17. szCs repeats
  // the size for complex scripts.
  const QString sSize = QString::number(qRound(item.font.pointSizeF() * 2));
  p.Empty(QStringLiteral("sz"), {{"val", sSize}});
  p.Empty(QStringLiteral("szCs"), {{"val", sSize}});
  if (item.font.underline())
    p.Empty(QStringLiteral("u"), {{"val", QStringLiteral("single")}});
  p.End();
}

// The text as runs, a line break for each line feed and a tab for each tab.
void TextRuns(TPart& p, const TItem& item, const QString& sText) {
  p.Start(QStringLiteral("r"));
  RunProperties(p, item);
  // All pieces share one run and its properties. The text a, tab, b, line feed, c comes out as the
  // elements t, tab, t, br, t.
  const QStringList aLines = TPage::CleanText(sText).split(u'\n');
  for (int i = 0; i < aLines.size(); ++i) {
    if (i > 0)
      p.Empty(QStringLiteral("br"));
    const QStringList aTabbed = aLines[i].split(u'\t');
    for (int j = 0; j < aTabbed.size(); ++j) {
      if (j > 0)
        p.Empty(QStringLiteral("tab"));
      p.Start(QStringLiteral("t"));
      // Without this a reader may drop the spaces at the ends of a piece.
      p.x.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
      p.x.writeCharacters(aTabbed[j]);
      p.End();
    }
  }
  p.End();
}

void Borders(TPart& p, int nSides, const TItem* pItem) {
  // With no sides pItem may be null, as it is for the sheet's background, so this check has to
  // stay ahead of its first use.
  if (!nSides)
    return;
  // One unit is 0.75 pt, hence 6 eighths. The limits run from a quarter point to 12 points, so a
  // width of 0 still draws a thin border.
  const QString sSize = QString::number(std::clamp(qRound(pItem->nFrameWidth * 6), 2, 96)); // eighths of a point
  const QString sColor = Hex(pItem->frameColor);
  p.Start(QStringLiteral("pBdr"));
  // The schema wants the sides in this order.
  const std::pair<int, const char*> aSides[] = {{frTop, "top"}, {frLeft, "left"}, {frBottom, "bottom"}, {frRight, "right"}};
  for (const auto& [nSide, sName] : aSides)
    if (nSides & nSide)
      p.Empty(QLatin1String(sName), {{"val", QStringLiteral("single")}, {"sz", sSize}, {"space", QStringLiteral("0")},
                                     {"color", sColor}});
  p.End();
}

QString Justify(Qt::Alignment align) {
  // The flags are tested one after another, and a text with none of them counts as left-aligned.
  // Only boxed texts use this; the texts of a line are placed by tab stops.
  return align & Qt::AlignRight     ? QStringLiteral("right")
         : align & Qt::AlignHCenter ? QStringLiteral("center")
         : align & Qt::AlignJustify ? QStringLiteral("both")
                                    : QStringLiteral("left");
}

// The room above and the line height in twips; a height of 0 is the font's own.
void SpacingTw(TPart& p, int nBefore, int nLine) {
  // With "auto" the line value counts 240ths of a line, so 240 is single spacing; with "exact" it
  // is in twips. The room after is 0 throughout, so the distance between lines comes from nBefore
  // alone.
  p.Empty(QStringLiteral("spacing"), {{"before", QString::number(nBefore)}, {"after", QStringLiteral("0")},
                                      {"line", nLine ? QString::number(nLine) : QStringLiteral("240")},
                                      {"lineRule", nLine ? QStringLiteral("exact") : QStringLiteral("auto")}});
}

void Spacing(TPart& p, double nBefore, double nLine, bool bExact) {
  // An exact height is kept at 1 twip or more, because SpacingTw() takes 0 for the font's own
  // height.
  SpacingTw(p, TPage::Twips(nBefore), bExact ? std::max(1, TPage::Twips(nLine)) : 0);
}

void Drawing(TPart& p, TPackage& package, const QImage& picture, const QSizeF& size) {
  const QString sRel = package.AddPicture(picture);
  const int nId = package.NextDrawingId();
  // The size on paper comes from the box and not from the pixels: 96 by 48 units give 914400 by
  // 457200 whatever the picture's resolution. The same pair goes into both the outer extent and
  // the shape's own.
  const QString cx = QString::number(TPage::Emu(size.width())), cy = QString::number(TPage::Emu(size.height()));
  QXmlStreamWriter& x = p.x;
  p.Start(QStringLiteral("r"));
  p.Start(QStringLiteral("drawing"));
  // An inline drawing stands in its paragraph like a letter, with no position of its own; the
  // frame that Box() gives the paragraph puts it in place.
  x.writeStartElement(QStringLiteral("wp:inline"));
  for (const char* s : {"distT", "distB", "distL", "distR"})
    x.writeAttribute(QLatin1String(s), QStringLiteral("0"));
  x.writeEmptyElement(QStringLiteral("wp:extent"));
  x.writeAttribute(QStringLiteral("cx"), cx);
  x.writeAttribute(QStringLiteral("cy"), cy);
  x.writeEmptyElement(QStringLiteral("wp:docPr"));
  x.writeAttribute(QStringLiteral("id"), QString::number(nId));
  x.writeAttribute(QStringLiteral("name"), QStringLiteral("Obrázok %1").arg(nId));
  x.writeStartElement(QStringLiteral("a:graphic"));
  x.writeStartElement(QStringLiteral("a:graphicData"));
  x.writeAttribute(QStringLiteral("uri"), sPic);
  x.writeStartElement(QStringLiteral("pic:pic"));
  x.writeStartElement(QStringLiteral("pic:nvPicPr"));
  x.writeEmptyElement(QStringLiteral("pic:cNvPr"));
  x.writeAttribute(QStringLiteral("id"), QString::number(nId));
  x.writeAttribute(QStringLiteral("name"), QStringLiteral("image%1.png").arg(nId));
  x.writeEmptyElement(QStringLiteral("pic:cNvPicPr"));
  x.writeEndElement();
  x.writeStartElement(QStringLiteral("pic:blipFill"));
  x.writeEmptyElement(QStringLiteral("a:blip"));
  // The id is looked up among the relationships of the part that holds the drawing. AddPicture()
  // registers it for the document part, so a drawing written into a header or footer part would
  // not find its picture.
  x.writeAttribute(QStringLiteral("r:embed"), sRel);
  x.writeStartElement(QStringLiteral("a:stretch"));
  x.writeEmptyElement(QStringLiteral("a:fillRect"));
  x.writeEndElement();
  x.writeEndElement();
  x.writeStartElement(QStringLiteral("pic:spPr"));
  x.writeStartElement(QStringLiteral("a:xfrm"));
  x.writeEmptyElement(QStringLiteral("a:off"));
  x.writeAttribute(QStringLiteral("x"), QStringLiteral("0"));
  x.writeAttribute(QStringLiteral("y"), QStringLiteral("0"));
  x.writeEmptyElement(QStringLiteral("a:ext"));
  x.writeAttribute(QStringLiteral("cx"), cx);
  x.writeAttribute(QStringLiteral("cy"), cy);
  x.writeEndElement();
  x.writeStartElement(QStringLiteral("a:prstGeom"));
  x.writeAttribute(QStringLiteral("prst"), QStringLiteral("rect"));
  x.writeEmptyElement(QStringLiteral("a:avLst"));
  x.writeEndElement();
  x.writeEndElement(); // spPr
  x.writeEndElement(); // pic
  x.writeEndElement(); // graphicData
  x.writeEndElement(); // graphic
  x.writeEndElement(); // inline
  p.End();
  p.End();
}

// A box as a framed paragraph at its place on the page.
void Box(TPart& p, TPackage& package, const TPage::TBox& box) {
  const QRectF& r = box.rect;
  const bool bText = box.nKind == TPage::TBoxKind::Text;
  p.Start(QStringLiteral("p"));
  p.Start(QStringLiteral("pPr"));
  // Places count from the page's edges, not from the margins, as box positions do. A text's frame
  // may grow beyond its height when the reader's font runs larger; rules and pictures keep theirs.
  // The properties that follow stand in the schema's order.
  p.Empty(QStringLiteral("framePr"),
          {{"w", N(r.width())}, {"h", N(r.height())}, {"hRule", bText ? QStringLiteral("atLeast") : QStringLiteral("exact")},
           {"wrap", QStringLiteral("around")}, {"vAnchor", QStringLiteral("page")}, {"hAnchor", QStringLiteral("page")},
           {"x", N(r.left())}, {"y", N(r.top())}});
  Borders(p, box.nBorder, box.pItem);
  // The background has no item, hence the null check. A rule takes no fill, since its box is there
  // only to carry the border.
  if (box.pItem && box.pItem->fill.isValid() && box.nKind != TPage::TBoxKind::Rule)
    p.Empty(QStringLiteral("shd"), {{"val", QStringLiteral("clear")}, {"color", QStringLiteral("auto")},
                                    {"fill", Hex(box.pItem->fill)}});
  // Rules and pictures get one line as high as the box, so a vertical rule's left border runs its
  // full length: 200 units make a line of 3000 twips. A text keeps its font's line height.
  Spacing(p, box.nSpaceBefore, r.height(), !bText);
  if (bText) {
    p.Empty(QStringLiteral("ind"), {{"left", N(nPadding)}, {"right", N(nPadding)}});
    p.Empty(QStringLiteral("jc"), {{"val", Justify(box.pItem->align)}});
  }
  p.End(); // pPr
  // A box with an empty text still gets its paragraph, so its border and fill are drawn.
  if (bText && !box.pItem->sText.isEmpty())
    TextRuns(p, *box.pItem, box.pItem->sText);
  else if (box.nKind == TPage::TBoxKind::Picture)
    Drawing(p, package, box.picture, r.size());
  p.End();
}

// A header or footer line: tab stops where its texts begin, end or are centred,
// or an empty line with a border above it for a rule.
// fSection writes the section's properties into the paragraph that ends it.
void Line(TPart& p, const TPage::TLine& line, double nTextWidth, const std::function<void()>& fSection = {}) {
  p.Start(QStringLiteral("p"));
  p.Start(QStringLiteral("pPr"));
  if (line.pRule) {
    Borders(p, frTop, line.pRule);
    SpacingTw(p, line.nSpaceBefore, line.nHeight);
    // The indents cut the border to the rule's length: in a text width of 600, a rule from 0 to
    // 400 gets a right indent of 200 (3000 twips). A rule reaching past the right margin gets 0.
    p.Empty(QStringLiteral("ind"), {{"left", N(line.nRuleLeft)}, {"right", N(std::max(0.0, nTextWidth - line.nRuleRight))}});
    if (fSection)
      fSection();
    p.End();
    p.End();
    return;
  }
  p.Start(QStringLiteral("tabs"));
  // Lines() sorted the texts by nTab, so the stops come out in ascending order and each text's tab
  // leads to its own stop.
  for (const TPage::TRun& run : line.aRuns) {
    if (run.AtMargin())
      continue;
    const Qt::Alignment align = run.pItem->align;
    p.Empty(QStringLiteral("tab"), {{"val", align & Qt::AlignRight     ? QStringLiteral("right")
                                            : align & Qt::AlignHCenter ? QStringLiteral("center")
                                                                       : QStringLiteral("left")},
                                    {"pos", N(run.nTab)}});
  }
  p.End();
  SpacingTw(p, line.nSpaceBefore, line.nHeight);
  p.Empty(QStringLiteral("ind"), {{"left", QStringLiteral("0")}, {"right", QStringLiteral("0")}});
  // The section's properties have to be the last thing written into the paragraph's properties
  // here, after the indents.
  if (fSection)
    fSection();
  p.End(); // pPr
  // The leading tab becomes a tab element in TextRuns(). simplified() turns tabs and line feeds
  // inside a text into spaces, as an inner tab would use up the next text's stop and a line feed
  // would add a line of its own; runs of spaces shrink to one.
  for (const TPage::TRun& run : line.aRuns)
    TextRuns(p, *run.pItem, (run.AtMargin() ? QString() : QStringLiteral("\t")) + run.pItem->sText.simplified());
  p.End();
}

// Serves headers and footers alike; only the root's name differs, "hdr" or "ftr".
QByteArray HeaderPart(const QString& sRoot, const std::vector<TPage::TLine>& aLines, double nTextWidth) {
  TPart p;
  p.Root(sRoot);
  for (const TPage::TLine& line : aLines)
    Line(p, line, nTextWidth);
  if (aLines.empty()) { // a header holds at least one paragraph
    p.Start(QStringLiteral("p"));
    p.End();
  }
  p.End();
  return p.Finish();
}

// Each section names its own header and footer, even when they are empty: a section without a
// reference would show those of the section before.
void SectionProperties(TPart& p, const TPage& page, const QString& sHeader, const QString& sFooter) {
  const TSYS_PreparedReport::TSheet& sheet = page.Sheet();
  p.Start(QStringLiteral("sectPr"));
  // These two mix attributes of the w and r namespaces, which Empty() cannot write.
  p.x.writeEmptyElement(QStringLiteral("w:headerReference"));
  p.x.writeAttribute(QStringLiteral("w:type"), QStringLiteral("default"));
  p.x.writeAttribute(QStringLiteral("r:id"), sHeader);
  p.x.writeEmptyElement(QStringLiteral("w:footerReference"));
  p.x.writeAttribute(QStringLiteral("w:type"), QStringLiteral("default"));
  p.x.writeAttribute(QStringLiteral("r:id"), sFooter);
  p.Empty(QStringLiteral("type"), {{"val", QStringLiteral("nextPage")}});
  // Width and height go out as the sheet has them; the orientation is only stated beside them and
  // swaps nothing.
  p.Empty(QStringLiteral("pgSz"), {{"w", N(sheet.size.width())}, {"h", N(sheet.size.height())},
                                   {"orient", sheet.nOrientation == QPageLayout::Landscape ? QStringLiteral("landscape")
                                                                                           : QStringLiteral("portrait")}});
  // The top margin is where the first body line starts, which is never above the bottom of the
  // header's lines as measured on the sheet. A header taller than the top margin would make the
  // word processor push the body down.
  p.Empty(QStringLiteral("pgMar"), {{"top", N(page.BodyTop())}, {"right", N(page.MarginRight())},
                                    {"bottom", N(page.BodyBottomMargin())}, {"left", N(page.MarginLeft())},
                                    {"header", N(page.HeaderDistance())}, {"footer", N(page.FooterDistance())},
                                    {"gutter", QStringLiteral("0")}});
  p.End();
}

QByteArray Styles() {
  TPart p;
  p.Root(QStringLiteral("styles"));
  p.Start(QStringLiteral("docDefaults"));
  p.Start(QStringLiteral("rPrDefault"));
  p.Start(QStringLiteral("rPr"));
  p.Empty(QStringLiteral("rFonts"), {{"ascii", QStringLiteral("Arial")}, {"hAnsi", QStringLiteral("Arial")}});
  // In half points, so 9 pt.
  p.Empty(QStringLiteral("sz"), {{"val", QStringLiteral("18")}});
  p.Empty(QStringLiteral("lang"), {{"val", QStringLiteral("sk-SK")}});
  p.End();
  p.End();
  p.Start(QStringLiteral("pPrDefault"));
  p.Start(QStringLiteral("pPr"));
  // Paragraphs that set no spacing, such as the one in an empty header, thus add no room above or
  // below.
  Spacing(p, 0, 0, false);
  p.End();
  p.End();
  p.End();
  p.End();
  return p.Finish();
}

// nSheets must match the number of header and footer parts stored by Document(): for 2 sheets the
// overrides run to header2.xml and footer2.xml. The default for xml says only that a part is XML,
// so each word processing part needs an override with its exact type.
QByteArray ContentTypes(int nSheets) {
  TPart p;
  QXmlStreamWriter& x = p.x;
  x.writeStartElement(QStringLiteral("Types"));
  x.writeDefaultNamespace(QStringLiteral("http://schemas.openxmlformats.org/package/2006/content-types"));
  const std::pair<const char*, const char*> aDefaults[] = {
      {"rels", "application/vnd.openxmlformats-package.relationships+xml"}, {"xml", "application/xml"},
      {"png", "image/png"}};
  for (const auto& [sExt, sType] : aDefaults) {
    x.writeEmptyElement(QStringLiteral("Default"));
    x.writeAttribute(QStringLiteral("Extension"), QLatin1String(sExt));
    x.writeAttribute(QStringLiteral("ContentType"), QLatin1String(sType));
  }
  const QString sWml = QStringLiteral("application/vnd.openxmlformats-officedocument.wordprocessingml.");
  // Part names start with a slash here, unlike the names given to AddPart().
  const auto part = [&](const QString& sName, const QString& sType) {
    x.writeEmptyElement(QStringLiteral("Override"));
    x.writeAttribute(QStringLiteral("PartName"), sName);
    x.writeAttribute(QStringLiteral("ContentType"), sWml + sType);
  };
  part(QStringLiteral("/word/document.xml"), QStringLiteral("document.main+xml"));
  part(QStringLiteral("/word/styles.xml"), QStringLiteral("styles+xml"));
  for (int i = 1; i <= nSheets; ++i) {
    part(QStringLiteral("/word/header%1.xml").arg(i), QStringLiteral("header+xml"));
    part(QStringLiteral("/word/footer%1.xml").arg(i), QStringLiteral("footer+xml"));
  }
  return p.Finish();
}

// A reader starts here and follows this relation to the document part. It belongs to the package
// as a whole, so its rId1 does not clash with the ids of TPackage.
QByteArray PackageRelations() {
  TPart p;
  p.x.writeStartElement(QStringLiteral("Relationships"));
  p.x.writeDefaultNamespace(QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships"));
  p.x.writeEmptyElement(QStringLiteral("Relationship"));
  p.x.writeAttribute(QStringLiteral("Id"), QStringLiteral("rId1"));
  p.x.writeAttribute(QStringLiteral("Type"), sRelType + QStringLiteral("officeDocument"));
  p.x.writeAttribute(QStringLiteral("Target"), QStringLiteral("word/document.xml"));
  return p.Finish();
}

} // namespace

QByteArray TSYS_DocxWriter::Document(const TSYS_PreparedReport& report) {
  // Refused before anything is built, since it is the last sheet that supplies the section closing
  // the body.
  if (report.aSheets.empty())
    throw EKolmar(QStringLiteral("Zostava nemá žiadnu stranu !"));
  TPackage package;
  package.AddRelation(QStringLiteral("styles"), QStringLiteral("styles.xml"));
  TPart doc;
  doc.Root(QStringLiteral("document"));
  doc.Start(QStringLiteral("body"));
  const int nSheets = report.PageCount();
  for (int i = 0; i < nSheets; ++i) {
    // The page lives for one turn of the loop; all that is taken from it is written out before the
    // turn ends.
    const TPage page(report.aSheets[i]);
    const QString sHeader = QStringLiteral("header%1.xml").arg(i + 1), sFooter = QStringLiteral("footer%1.xml").arg(i + 1);
    const double nTextWidth = page.Sheet().size.width() - page.MarginLeft() - page.MarginRight();
    package.AddPart(QStringLiteral("word/") + sHeader, HeaderPart(QStringLiteral("hdr"), page.aHeader, nTextWidth));
    package.AddPart(QStringLiteral("word/") + sFooter, HeaderPart(QStringLiteral("ftr"), page.aFooter, nTextWidth));
    const QString sHeaderId = package.AddRelation(QStringLiteral("header"), sHeader);
    const QString sFooterId = package.AddRelation(QStringLiteral("footer"), sFooter);
    const bool bLast = i + 1 == nSheets;
    // Every sheet but the last ends its section inside its last paragraph, which also starts the
    // next page. For the last sheet this writes nothing.
    const auto fSection = [&] {
      if (!bLast)
        SectionProperties(doc, page, sHeaderId, sFooterId);
    };
    // The boxes go before the lines because the last line ends the section; a box written after it
    // would land on the next sheet's page.
    for (const TPage::TBox& box : page.aBoxes)
      Box(doc, package, box);
    // The last line of the sheet ends its section (an empty line when the sheet
    // has none, for its frames to stand by); the last sheet's section ends the body.
    for (std::size_t j = 0; j < page.aBody.size(); ++j)
      Line(doc, page.aBody[j], nTextWidth, j + 1 == page.aBody.size() ? fSection : std::function<void()>());
    if (page.aBody.empty()) {
      doc.Start(QStringLiteral("p"));
      doc.Start(QStringLiteral("pPr"));
      // One unit high, 15 twips, so that the paragraph takes next to no room.
      Spacing(doc, 0, 1, true);
      fSection();
      doc.End();
      doc.End();
    }
    // The final section's properties belong to the body itself, after all its paragraphs.
    if (bLast)
      SectionProperties(doc, page, sHeaderId, sFooterId);
  }
  doc.End(); // body
  doc.End();
  package.AddPart(QStringLiteral("[Content_Types].xml"), ContentTypes(nSheets));
  package.AddPart(QStringLiteral("_rels/.rels"), PackageRelations());
  package.AddPart(QStringLiteral("word/document.xml"), doc.Finish());
  package.AddPart(QStringLiteral("word/styles.xml"), Styles());
  package.AddPart(QStringLiteral("word/_rels/document.xml.rels"), package.Relations());
  // By now every header, footer and picture has its relation, and the relationships part was made
  // from the full list.
  return package.Zip();
}
