/*
 * Writes a TSYS_Report as the XML template that TSYS_ReportReader reads. ToXml builds the whole
 * document in memory, going from variables and pages down to bands and objects, and Save puts
 * those bytes into a file after backing up the old one. Many attributes are left out when they
 * equal the reader's default, so a default changed on one side must be changed on the other too.
 * Each method writes the attributes of an element before its children or text, because
 * QXmlStreamWriter closes the start tag at the first content.
 */
#include "system/report/SYS_ReportWriter.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_Format.h"
#include "system/report/SYS_Report.h"

#include <QFile>
#include <QPageSize>
#include <QSaveFile>
#include <QXmlStreamWriter>

namespace {

// The reverse of BandKinds in the reader. The switch has no default branch, so a compiler can warn
// when a new kind is not handled; the empty string after it is for values outside the enum.
QString BandElement(TReportBandKind nKind) {
  switch (nKind) {
  case TReportBandKind::ReportTitle: return QStringLiteral("report-title");
  case TReportBandKind::PageHeader: return QStringLiteral("page-header");
  case TReportBandKind::GroupHeader: return QStringLiteral("group-header");
  case TReportBandKind::MasterData: return QStringLiteral("master-data");
  case TReportBandKind::DetailData: return QStringLiteral("detail-data");
  case TReportBandKind::GroupFooter: return QStringLiteral("group-footer");
  case TReportBandKind::PageFooter: return QStringLiteral("page-footer");
  case TReportBandKind::Summary: return QStringLiteral("summary");
  case TReportBandKind::Child: return QStringLiteral("child");
  }
  return QString();
}

QString ObjectElement(TReportObjectKind nKind) {
  switch (nKind) {
  case TReportObjectKind::Text: return QStringLiteral("text");
  case TReportObjectKind::Line: return QStringLiteral("line");
  case TReportObjectKind::Picture: return QStringLiteral("picture");
  case TReportObjectKind::QrCode: return QStringLiteral("qr");
  case TReportObjectKind::RichText: return QStringLiteral("rich-text");
  }
  return QString();
}

// The shortest text that reads back as the same number.
QString Number(double n) { return QString::number(n, 'g', 15); }

// An opaque colour is written as "#rrggbb", any other with its alpha in front: red with alpha 128
// gives "#80ff0000". QColor::fromString in the reader accepts both forms.
QString Color(const QColor& c) { return c.name(c.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb); }

// The paper of the reader's list whose size the page has; empty for a size of its own.
QString Paper(const QSizeF& mm) {
  // The sides are compared in their order, so 210 x 297 is "A4" but 297 x 210 is a size of its
  // own. The list must match the papers of ReadPage, which refuses other names.
  for (const auto& [sName, nId] : {std::pair{"A3", QPageSize::A3}, {"A4", QPageSize::A4}, {"A5", QPageSize::A5}})
    if (QPageSize::size(nId, QPageSize::Millimeter) == mm)
      return QString::fromLatin1(sName);
  return QString();
}

// For attributes whose absence the reader takes as an empty string or as its own default.
void Optional(QXmlStreamWriter& xml, const QString& sName, const QString& sValue) {
  if (!sValue.isEmpty())
    xml.writeAttribute(sName, sValue);
}

// nDefault must be the value that the reader assumes for the same attribute, otherwise a number
// left out here comes back as a different one.
void OptionalNumber(QXmlStreamWriter& xml, const QString& sName, double n, double nDefault) {
  if (n != nDefault)
    xml.writeAttribute(sName, Number(n));
}

QString Frame(int nFrame) {
  // Tested first, so that a full frame becomes one word and not four. No sides give an empty
  // string, which Optional drops, and the reader then takes 0. Left and bottom give "left bottom",
  // which Flags reads back.
  if (nFrame == frAll)
    return QStringLiteral("all");
  QStringList a;
  for (const auto& [nSide, sWord] :
       {std::pair{frLeft, "left"}, {frTop, "top"}, {frRight, "right"}, {frBottom, "bottom"}})
    if (nFrame & nSide)
      a << QString::fromLatin1(sWord);
  return a.join(QLatin1Char(' '));
}

} // namespace

QByteArray TSYS_ReportWriter::ToXml() const {
  QByteArray a;
  QXmlStreamWriter xml(&a);
  xml.setAutoFormatting(true);
  xml.setAutoFormattingIndent(2);
  xml.writeStartDocument();
  xml.writeStartElement(QStringLiteral("report"));
  // Only the first family is saved; the reader adds the fallback families itself.
  xml.writeAttribute(QStringLiteral("font"), report.DefaultFont.families().value(0));
  xml.writeAttribute(QStringLiteral("size"), Number(report.DefaultFont.pointSizeF()));
  WriteVariables(xml);
  for (const auto& p : report.Pages())
    WritePage(xml, *p);
  xml.writeEndDocument();
  return a;
}

void TSYS_ReportWriter::Save(const QString& sFile) const {
  // The XML is finished before any file is touched, so a failure while building it leaves the disk
  // as it was.
  const QByteArray aXml = ToXml();
  // QSaveFile writes to a temporary file, and the template under sFile keeps its old content until
  // commit() succeeds. Leaving by an exception before that discards the temporary file.
  QSaveFile file(sFile);
  if (!file.open(QIODevice::WriteOnly) || file.write(aXml) != aXml.size())
    throw EKolmar(QStringLiteral("Šablóna %1 sa nedá zapísať: %2 !").arg(sFile, file.errorString()));
  // The backup is taken after the new content has been written but before it replaces the old, so
  // at this point sFile still holds the previous template. For a new file there is nothing to back
  // up.
  if (QFile::exists(sFile)) {
    const QString sBackup = BackupName(sFile);
    // QFile::copy does not overwrite, so the backup of the previous save has to go first. If the
    // copy then fails, the exception prevents the commit and the template stays unchanged.
    QFile::remove(sBackup);
    if (!QFile::copy(sFile, sBackup))
      throw EKolmar(QStringLiteral("Záloha šablóny %1 sa nedá vytvoriť !").arg(sBackup));
  }
  // Errors that show only when buffered data is flushed or the file is renamed appear here, so the
  // result has to be checked even after a complete write.
  if (!file.commit())
    throw EKolmar(QStringLiteral("Šablóna %1 sa nedá zapísať: %2 !").arg(sFile, file.errorString()));
}

void TSYS_ReportWriter::WriteVariables(QXmlStreamWriter& xml) const {
  // Each variable is written with the value it has now, which on the next reading becomes its
  // default.
  for (const QString& sName : report.VariableNames()) {
    const QVariant value = report.Variable(sName);
    xml.writeEmptyElement(QStringLiteral("variable"));
    xml.writeAttribute(QStringLiteral("name"), sName);
    if (value.metaType() == QMetaType::fromType<QDate>()) {
      xml.writeAttribute(QStringLiteral("type"), QStringLiteral("date"));
      Optional(xml, QStringLiteral("value"), DateToStr(value.toDate()));
    } else if (value.metaType() == QMetaType::fromType<Currency>()) {
      xml.writeAttribute(QStringLiteral("type"), QStringLiteral("currency"));
      xml.writeAttribute(QStringLiteral("value"), CurrToStr(value.value<Currency>()));
    } else if (value.metaType() == QMetaType::fromType<qint64>() || value.metaType() == QMetaType::fromType<int>()) {
      xml.writeAttribute(QStringLiteral("type"), QStringLiteral("integer"));
      xml.writeAttribute(QStringLiteral("value"), QString::number(value.toLongLong()));
    } else {
      // No type is written, because "text" is what the reader assumes without one.
      Optional(xml, QStringLiteral("value"), value.toString());
    }
  }
}

void TSYS_ReportWriter::WritePage(QXmlStreamWriter& xml, const TSYS_ReportPage& page) const {
  xml.writeStartElement(QStringLiteral("page"));
  xml.writeAttribute(QStringLiteral("name"), page.Name());
  const QString sPaper = Paper(page.PaperMm);
  // Either a paper name or both sides are written, never a mixture. The reader lets the sides win
  // over the name, so with a name they must be absent.
  if (sPaper.isEmpty()) {
    xml.writeAttribute(QStringLiteral("paper-width"), Number(page.PaperMm.width()));
    xml.writeAttribute(QStringLiteral("paper-height"), Number(page.PaperMm.height()));
  } else {
    xml.writeAttribute(QStringLiteral("paper"), sPaper);
  }
  // Portrait is the reader's default and is left out. The margins below are written even when they
  // equal their default of 10.
  if (page.Orientation == QPageLayout::Landscape)
    xml.writeAttribute(QStringLiteral("orientation"), QStringLiteral("landscape"));
  xml.writeAttribute(QStringLiteral("margin-left"), Number(page.MarginLeft));
  xml.writeAttribute(QStringLiteral("margin-top"), Number(page.MarginTop));
  xml.writeAttribute(QStringLiteral("margin-right"), Number(page.MarginRight));
  xml.writeAttribute(QStringLiteral("margin-bottom"), Number(page.MarginBottom));
  Optional(xml, QStringLiteral("background"), page.Background);
  Optional(xml, QStringLiteral("dataset"), page.DataSet);
  if (!page.Visible)
    xml.writeAttribute(QStringLiteral("visible"), QStringLiteral("false"));
  for (const auto& b : page.Bands())
    WriteBand(xml, *b);
  xml.writeEndElement();
}

void TSYS_ReportWriter::WriteBand(QXmlStreamWriter& xml, const TSYS_ReportBand& band) const {
  xml.writeStartElement(BandElement(band.Kind()));
  xml.writeAttribute(QStringLiteral("name"), band.Name());
  xml.writeAttribute(QStringLiteral("height"), Number(band.Height));
  if (!band.Visible)
    xml.writeAttribute(QStringLiteral("visible"), QStringLiteral("false"));
  Optional(xml, QStringLiteral("child"), band.Child);
  if (band.Kind() == TReportBandKind::GroupHeader) {
    // Written even when empty, unlike the optional attributes; the reader requires a condition on
    // a group header, and likewise the dataset on data bands below.
    xml.writeAttribute(QStringLiteral("condition"), band.Condition);
    if (band.StartNewPage)
      xml.writeAttribute(QStringLiteral("new-page"), QStringLiteral("true"));
  }
  if (band.Kind() == TReportBandKind::MasterData || band.Kind() == TReportBandKind::DetailData)
    xml.writeAttribute(QStringLiteral("dataset"), band.DataSet);
  // These attributes are limited to detail bands because the reader takes them for that kind only
  // and fails on them elsewhere.
  if (band.Kind() == TReportBandKind::DetailData) {
    Optional(xml, QStringLiteral("master-field"), band.MasterField);
    Optional(xml, QStringLiteral("detail-field"), band.DetailField);
    Optional(xml, QStringLiteral("param"), band.Param);
    if (band.RestartTotals)
      xml.writeAttribute(QStringLiteral("restart-totals"), QStringLiteral("true"));
  }
  for (const auto& o : band.Objects())
    WriteObject(xml, *o);
  xml.writeEndElement();
}

void TSYS_ReportWriter::WriteObject(QXmlStreamWriter& xml, const TSYS_ReportObject& object) const {
  const TReportObjectKind nKind = object.Kind();
  xml.writeStartElement(ObjectElement(nKind));
  xml.writeAttribute(QStringLiteral("name"), object.Name());
  OptionalNumber(xml, QStringLiteral("left"), object.Left, 0);
  OptionalNumber(xml, QStringLiteral("top"), object.Top, 0);
  OptionalNumber(xml, QStringLiteral("width"), object.Width, 0);
  OptionalNumber(xml, QStringLiteral("height"), object.Height, 0);
  if (!object.Visible)
    xml.writeAttribute(QStringLiteral("visible"), QStringLiteral("false"));
  Optional(xml, QStringLiteral("tag"), object.Tag);
  Optional(xml, QStringLiteral("description"), object.Description);
  // Transparent and invalid are different here: a fully transparent colour is still valid and is
  // written with its alpha, while an invalid one means no fill.
  if (object.Fill.isValid())
    xml.writeAttribute(QStringLiteral("fill"), Color(object.Fill));
  // Must follow the same split as ReadObject: a line has its colour and width under "color" and
  // "line-width", and the reader would refuse the frame names on it.
  if (nKind == TReportObjectKind::Line) {
    if (object.FrameColor != Qt::black)
      xml.writeAttribute(QStringLiteral("color"), Color(object.FrameColor));
    OptionalNumber(xml, QStringLiteral("line-width"), object.FrameWidth, 1);
  } else {
    Optional(xml, QStringLiteral("frame"), Frame(object.Frame));
    if (object.FrameColor != Qt::black)
      xml.writeAttribute(QStringLiteral("frame-color"), Color(object.FrameColor));
    OptionalNumber(xml, QStringLiteral("frame-width"), object.FrameWidth, 1);
  }
  if (nKind == TReportObjectKind::Text)
    WriteTextAttributes(xml, object);
  // Attributes of a picture. The reader refuses a file and a field together, so at most one of the
  // two may be set on the object.
  if (nKind == TReportObjectKind::Picture) {
    Optional(xml, QStringLiteral("file"), object.Picture);
    Optional(xml, QStringLiteral("dataset"), object.DataSet);
    Optional(xml, QStringLiteral("field"), object.DataField);
    if (!object.KeepAspect)
      xml.writeAttribute(QStringLiteral("keep-aspect"), QStringLiteral("false"));
  }
  // The text goes last, after the attributes, since no attribute can be added once characters are
  // written. writeCharacters escapes "<" and "&", so expressions may contain them.
  if ((nKind == TReportObjectKind::Text || nKind == TReportObjectKind::QrCode) && !object.Text.isEmpty())
    xml.writeCharacters(object.Text);
  xml.writeEndElement();
}

void TSYS_ReportWriter::WriteTextAttributes(QXmlStreamWriter& xml, const TSYS_ReportObject& object) const {
  const QFont& font = object.Font;
  // Family and size are compared with the report's font, not with fixed values. Leaving them out
  // gives the same result on reading only if a new object starts with the report's font.
  if (font.families().value(0) != report.DefaultFont.families().value(0))
    xml.writeAttribute(QStringLiteral("font"), font.families().value(0));
  OptionalNumber(xml, QStringLiteral("size"), font.pointSizeF(), report.DefaultFont.pointSizeF());
  // Style is written in full whatever the report's font is, because the reader switches off each
  // style that is not named. Bold and italic give "bold italic", and a plain font gives no
  // attribute.
  QStringList aStyle;
  if (font.bold())
    aStyle << QStringLiteral("bold");
  if (font.italic())
    aStyle << QStringLiteral("italic");
  if (font.underline())
    aStyle << QStringLiteral("underline");
  Optional(xml, QStringLiteral("style"), aStyle.join(QLatin1Char(' ')));
  // Align holds both directions in one value, so each is masked out before the comparison; left
  // and top together would otherwise equal neither default.
  const Qt::Alignment h = object.Align & Qt::AlignHorizontal_Mask, v = object.Align & Qt::AlignVertical_Mask;
  // Anything other than left, centre or right is written as "justify".
  if (h != Qt::AlignLeft)
    xml.writeAttribute(QStringLiteral("align"), h == Qt::AlignHCenter ? QStringLiteral("center")
                                                : h == Qt::AlignRight ? QStringLiteral("right")
                                                                      : QStringLiteral("justify"));
  if (v != Qt::AlignTop)
    xml.writeAttribute(QStringLiteral("valign"),
                       v == Qt::AlignVCenter ? QStringLiteral("center") : QStringLiteral("bottom"));
  if (!object.WordWrap)
    xml.writeAttribute(QStringLiteral("wrap"), QStringLiteral("false"));
  if (object.Grow != TReportGrow::None)
    xml.writeAttribute(QStringLiteral("grow"),
                       object.Grow == TReportGrow::Width ? QStringLiteral("width") : QStringLiteral("height"));
  // Same attribute name as the colour of a line, but here it is the colour of the text. The two
  // cannot meet, as this method is not called for lines.
  if (object.Color != Qt::black)
    xml.writeAttribute(QStringLiteral("color"), Color(object.Color));
  Optional(xml, QStringLiteral("format"), object.DisplayFormat);
  Optional(xml, QStringLiteral("dataset"), object.DataSet);
  Optional(xml, QStringLiteral("field"), object.DataField);
}
