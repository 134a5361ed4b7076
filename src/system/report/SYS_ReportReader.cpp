/*
 * Builds the pages, bands, objects and variables of a TSYS_Report from the XML of a template.
 * Control goes down one level per method, from ReadReport through ReadPage and ReadBand to
 * ReadObject, and all of them move one shared QXmlStreamReader, so each must leave it at the end
 * tag of its own element. At every level the attributes are copied into a TAttributes, taken one
 * by one and checked for leftovers before the content is read. A failure is thrown as EKolmar and
 * leaves in the report what was added before it. Malformed XML merely ends the loops early, so
 * Read checks for it last.
 */
#include "system/report/SYS_ReportReader.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/files/SYS_FileRoutines.h"
#include "system/core/text/SYS_Format.h"
#include "system/report/SYS_Report.h"

#include <QFile>
#include <QPageSize>
#include <QSet>
#include <QXmlStreamReader>
#include <optional>

namespace {

// The keys are the element names allowed inside a page. ReadPage checks a name here before
// ReadBand looks it up, because value() would quietly give a default kind for an unknown name.
// BandElement in the writer holds the same names the other way round, so a new kind must be added
// in both places.
const QHash<QString, TReportBandKind>& BandKinds() {
  static const QHash<QString, TReportBandKind> a = {{QStringLiteral("report-title"), TReportBandKind::ReportTitle},
                                                    {QStringLiteral("page-header"), TReportBandKind::PageHeader},
                                                    {QStringLiteral("group-header"), TReportBandKind::GroupHeader},
                                                    {QStringLiteral("master-data"), TReportBandKind::MasterData},
                                                    {QStringLiteral("detail-data"), TReportBandKind::DetailData},
                                                    {QStringLiteral("group-footer"), TReportBandKind::GroupFooter},
                                                    {QStringLiteral("page-footer"), TReportBandKind::PageFooter},
                                                    {QStringLiteral("summary"), TReportBandKind::Summary},
                                                    {QStringLiteral("child"), TReportBandKind::Child}};
  return a;
}

// The element names allowed inside a band, used like BandKinds: ReadBand checks the name,
// ReadObject then looks up its kind. ObjectElement in the writer must give the same names.
const QHash<QString, TReportObjectKind>& ObjectKinds() {
  static const QHash<QString, TReportObjectKind> a = {{QStringLiteral("text"), TReportObjectKind::Text},
                                                      {QStringLiteral("line"), TReportObjectKind::Line},
                                                      {QStringLiteral("picture"), TReportObjectKind::Picture},
                                                      {QStringLiteral("qr"), TReportObjectKind::QrCode},
                                                      {QStringLiteral("rich-text"), TReportObjectKind::RichText}};
  return a;
}

// Each line trimmed, blank lines at both ends dropped: the indentation of the
// template is not part of the text.
QString ContentText(const QString& s) {
  // For example "\n    Spolu:\n\n      EUR\n  " becomes "Spolu:\n\nEUR": the blank line in the
  // middle stays, those at the ends go. A text of blanks alone ends as an empty list and so as an
  // empty string.
  QStringList aLines = s.split(QLatin1Char('\n'));
  for (QString& sLine : aLines)
    sLine = sLine.trimmed();
  while (!aLines.isEmpty() && aLines.front().isEmpty())
    aLines.removeFirst();
  while (!aLines.isEmpty() && aLines.back().isEmpty())
    aLines.removeLast();
  return aLines.join(QLatin1Char('\n'));
}

} // namespace

// The attributes of one element; every one must be taken, so an unknown one fails.
class TSYS_ReportReader::TAttributes {
public:
  // Must be constructed while the reader still stands on the start tag, since the attributes are
  // gone once it moves on. Names, values and the line number are copied here, so messages name
  // this line even if the reader has advanced since.
  TAttributes(const TSYS_Report& report, const QXmlStreamReader& xml) : report(report), nLine(xml.lineNumber()) {
    for (const auto& a : xml.attributes())
      aValues.insert(a.qualifiedName().toString(), a.value().toString());
  }
  // Sets the subject of later error messages. Callers set it once the name of the element has been
  // taken; until then the text is the general "prvok".
  void SetWhere(const QString& s) { sWhere = s; }
  // The other getters go through here, which marks the name as known for CheckAllTaken. An absent
  // attribute gives nullopt, while an empty one gives an empty string, so callers can tell the two
  // apart.
  std::optional<QString> Take(const QString& sName) {
    const auto it = aValues.constFind(sName);
    if (it == aValues.constEnd())
      return std::nullopt;
    aTaken.insert(sName);
    return *it;
  }
  QString Text(const QString& sName, const QString& sDefault = QString()) { return Take(sName).value_or(sDefault); }
  double Number(const QString& sName, double nDefault) {
    const auto s = Take(sName);
    if (!s)
      return nDefault;
    bool bOk = false;
    const double n = s->trimmed().toDouble(&bOk);
    if (!bOk)
      Wrong(sName, *s);
    return n;
  }
  bool Bool(const QString& sName, bool bDefault) {
    const auto s = Take(sName);
    if (!s)
      return bDefault;
    if (*s == QLatin1String("true") || *s == QLatin1String("yes"))
      return true;
    if (*s == QLatin1String("false") || *s == QLatin1String("no"))
      return false;
    // No return is needed after this, as Wrong is [[noreturn]] and throws. The words are compared
    // exactly, so "True" or "1" ends here too.
    Wrong(sName, *s);
  }
  QColor Color(const QString& sName, const QColor& cDefault) {
    const auto s = Take(sName);
    if (!s)
      return cDefault;
    const QColor c = QColor::fromString(*s);
    if (!c.isValid())
      Wrong(sName, *s);
    return c;
  }
  // One of the words of aWords; its value.
  template <class T> T Word(const QString& sName, const QHash<QString, T>& aWords, T nDefault) {
    const auto s = Take(sName);
    if (!s)
      return nDefault;
    // The word is matched without its outer blanks but with its case: " A4 " is found, "a4" is
    // not.
    const auto it = aWords.constFind(s->trimmed());
    if (it == aWords.constEnd())
      Wrong(sName, *s);
    return *it;
  }
  // Several words of aWords separated by blanks, their values or-ed.
  int Flags(const QString& sName, const QHash<QString, int>& aWords, int nDefault) {
    const auto s = Take(sName);
    if (!s)
      return nDefault;
    // Starts from 0 and not from nDefault, so a present attribute replaces the default entirely
    // and an empty one gives 0. With the style words, "bold underline" gives 1 | 4 = 5.
    int n = 0;
    for (const QString& sWord : s->split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
      if (!aWords.contains(sWord))
        Wrong(sName, *s);
      n |= aWords.value(sWord);
    }
    return n;
  }
  // Call it after the last Take of the element, otherwise a valid attribute not yet taken is
  // reported as unknown. As the methods take some attributes for certain kinds only, an attribute
  // that belongs to another kind fails as well, for example "condition" on a page header.
  void CheckAllTaken() const {
    for (auto it = aValues.constBegin(); it != aValues.constEnd(); ++it)
      if (!aTaken.contains(it.key()))
        Fail(QStringLiteral("neznámy atribút \"%1\" (riadok %2) !").arg(it.key()).arg(nLine));
  }
  [[noreturn]] void Wrong(const QString& sName, const QString& sValue) const {
    Fail(QStringLiteral("atribút \"%1\" má nesprávnu hodnotu \"%2\" (riadok %3) !").arg(sName, sValue).arg(nLine));
  }
  [[noreturn]] void Fail(const QString& sCause) const { throw EKolmar(report.ErrorText(sWhere, sCause)); }

private:
  // Held by reference for ErrorText only, so the report must outlive this object.
  const TSYS_Report& report;
  qint64 nLine;
  QString sWhere = QStringLiteral("prvok");
  QHash<QString, QString> aValues;
  QSet<QString> aTaken;
};

void TSYS_ReportReader::Read(const QString& sFile) {
  QFile file(sFile);
  if (!file.open(QIODevice::ReadOnly))
    throw EKolmar(QStringLiteral("Šablóna %1 sa nedá otvoriť !").arg(sFile));
  Read(file);
}

void TSYS_ReportReader::Read(QIODevice& device) {
  QXmlStreamReader xml(&device);
  // A device with no content or with broken XML also comes this way, but then hasError() is set.
  // The message about the missing <report> is kept for well-formed XML with another root, and the
  // XML error is left to CheckXmlFile below.
  if (!xml.readNextStartElement() || xml.name() != QLatin1String("report")) {
    if (!xml.hasError())
      throw EKolmar(QStringLiteral("Šablóna %1 nie je zostava: chýba prvok <report> !").arg(report.TemplateName()));
  } else {
    ReadReport(xml);
  }
  // A template read from its file is named by its path, one read from memory by its name.
  const auto* pFile = qobject_cast<const QFile*>(&device);
  // Has to come after the reading: on an XML error readNextStartElement just returns false, which
  // the loops of the methods below cannot tell from the end of an element.
  CheckXmlFile(xml, pFile ? pFile->fileName() : report.TemplateName());
}

// Never returns, which lets callers go straight on to the next read without an else. The element
// is named by its tag, because its attributes have not been read yet.
void TSYS_ReportReader::Unknown(const QXmlStreamReader& xml) const {
  throw EKolmar(report.ErrorText(QStringLiteral("prvok <%1>").arg(xml.name()),
                                 QStringLiteral("neznámy prvok na tomto mieste (riadok %1) !").arg(xml.lineNumber())));
}

void TSYS_ReportReader::ReadReport(QXmlStreamReader& xml) {
  TAttributes a(report, xml);
  a.SetWhere(QStringLiteral("prvok <report>"));
  // The first family is the one the template asks for, the other two are fallbacks for a machine
  // without it. The writer saves only the first, so it must stay in front.
  report.DefaultFont.setFamilies({a.Text(QStringLiteral("font"), QStringLiteral("Liberation Sans")),
                                  QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  // Set before any page is read, so the report's font is already in place when the objects are
  // added.
  report.DefaultFont.setPointSizeF(a.Number(QStringLiteral("size"), 10));
  a.CheckAllTaken();
  while (xml.readNextStartElement()) {
    if (xml.name() == QLatin1String("variable"))
      ReadVariable(xml);
    else if (xml.name() == QLatin1String("page"))
      ReadPage(xml);
    else
      Unknown(xml);
  }
}

// <variable name="ROK" type="integer" value="2026"/>: a default the caller may replace.
void TSYS_ReportReader::ReadVariable(QXmlStreamReader& xml) {
  TAttributes a(report, xml);
  const QString sName = a.Text(QStringLiteral("name"));
  // Set before the check for an empty name, so that even this failure says it concerns a variable.
  a.SetWhere(QStringLiteral("premenná %1").arg(sName));
  if (sName.isEmpty())
    a.Fail(QStringLiteral("chýba názov !"));
  const QString sType = a.Text(QStringLiteral("type"), QStringLiteral("text"));
  const QString sValue = a.Text(QStringLiteral("value"));
  // One of the branches below assigns it or Wrong throws, so SetVariable is not reached with an
  // unknown type. The writer chooses the type word by the kind of QVariant made here, which is why
  // an integer is stored as qint64.
  QVariant value;
  if (sType == QLatin1String("text"))
    value = sValue;
  else if (sType == QLatin1String("integer"))
    value = QVariant(qint64(StrToIntDef(sValue, 0)));
  else if (sType == QLatin1String("currency"))
    value = QVariant::fromValue(StrToCurrDef(sValue, Currency()));
  else if (sType == QLatin1String("date"))
    value = StrToDate(sValue);
  else
    a.Wrong(QStringLiteral("type"), sType);
  a.CheckAllTaken();
  report.SetVariable(sName, value);
  // Moves to the end tag of the variable, from which the loop in ReadReport finds the next
  // sibling.
  xml.skipCurrentElement();
}

void TSYS_ReportReader::ReadPage(QXmlStreamReader& xml) {
  static const QHash<QString, QPageSize::PageSizeId> aPapers = {{QStringLiteral("A3"), QPageSize::A3},
                                                                {QStringLiteral("A4"), QPageSize::A4},
                                                                {QStringLiteral("A5"), QPageSize::A5}};
  static const QHash<QString, QPageLayout::Orientation> aOrientations = {
      {QStringLiteral("portrait"), QPageLayout::Portrait}, {QStringLiteral("landscape"), QPageLayout::Landscape}};
  TAttributes a(report, xml);
  // A page without a name is numbered by its place: with two pages already in the report it
  // becomes "Page3". The page belongs to the report from here on, even if one of its attributes
  // fails later.
  TSYS_ReportPage& page =
      report.AddPage(a.Text(QStringLiteral("name"), QStringLiteral("Page%1").arg(report.Pages().size() + 1)));
  a.SetWhere(QStringLiteral("strana %1").arg(page.Name()));
  // The named sizes are upright ones, A4 being 210 x 297 mm. Landscape does not swap the sides
  // here; it is kept apart in Orientation.
  page.PaperMm = QPageSize::size(a.Word(QStringLiteral("paper"), aPapers, QPageSize::A4), QPageSize::Millimeter);
  // A paper of its own size (an envelope) is given by its sides in millimetres.
  const QSizeF vlastny(a.Number(QStringLiteral("paper-width"), 0), a.Number(QStringLiteral("paper-height"), 0));
  // Both sides must be above zero to replace the named paper. As 0 is the default, a page without
  // these attributes keeps the size set above.
  if (vlastny.width() > 0 && vlastny.height() > 0)
    page.PaperMm = vlastny;
  page.Orientation = a.Word(QStringLiteral("orientation"), aOrientations, QPageLayout::Portrait);
  page.MarginLeft = a.Number(QStringLiteral("margin-left"), 10);
  page.MarginTop = a.Number(QStringLiteral("margin-top"), 10);
  page.MarginRight = a.Number(QStringLiteral("margin-right"), 10);
  page.MarginBottom = a.Number(QStringLiteral("margin-bottom"), 10);
  page.Background = a.Text(QStringLiteral("background"));
  page.Visible = a.Bool(QStringLiteral("visible"), true);
  page.DataSet = a.Text(QStringLiteral("dataset"));
  a.CheckAllTaken();
  while (xml.readNextStartElement()) {
    // Without this check ReadBand would look up a name that BandKinds does not hold and make a
    // band of a default kind.
    if (!BandKinds().contains(xml.name().toString()))
      Unknown(xml);
    ReadBand(xml, page);
  }
}

void TSYS_ReportReader::ReadBand(QXmlStreamReader& xml, TSYS_ReportPage& page) {
  TAttributes a(report, xml);
  const QString sName = a.Text(QStringLiteral("name"));
  a.SetWhere(QStringLiteral("pás %1").arg(sName));
  // The kind comes from the element name, so this must happen while the reader is still on the
  // start tag of the band.
  TSYS_ReportBand& band = report.AddBand(page, BandKinds().value(xml.name().toString()), sName);
  band.Height = a.Number(QStringLiteral("height"), 0);
  band.Visible = a.Bool(QStringLiteral("visible"), true);
  band.Child = a.Text(QStringLiteral("child"));
  // Takes the attributes that belong to one kind only; on other bands they stay untaken and
  // CheckAllTaken refuses them. The required ones are tested before that, so a misspelt "conditon"
  // on a group header is reported as a missing condition and not as an unknown attribute.
  switch (band.Kind()) {
  case TReportBandKind::GroupHeader:
    band.Condition = a.Text(QStringLiteral("condition"));
    band.StartNewPage = a.Bool(QStringLiteral("new-page"), false);
    if (band.Condition.isEmpty())
      a.Fail(QStringLiteral("chýba podmienka skupiny (condition) !"));
    break;
  case TReportBandKind::DetailData:
    band.MasterField = a.Text(QStringLiteral("master-field"));
    band.DetailField = a.Text(QStringLiteral("detail-field"));
    band.Param = a.Text(QStringLiteral("param"));
    band.RestartTotals = a.Bool(QStringLiteral("restart-totals"), false);
    // A detail band needs a dataset just as a master band does, so it shares the code and the
    // check below.
    [[fallthrough]];
  case TReportBandKind::MasterData:
    band.DataSet = a.Text(QStringLiteral("dataset"));
    if (band.DataSet.isEmpty())
      a.Fail(QStringLiteral("chýbajú údaje (dataset) !"));
    break;
  default: break;
  }
  a.CheckAllTaken();
  while (xml.readNextStartElement()) {
    if (!ObjectKinds().contains(xml.name().toString()))
      Unknown(xml);
    ReadObject(xml, band);
  }
}

void TSYS_ReportReader::ReadObject(QXmlStreamReader& xml, TSYS_ReportBand& band) {
  static const QHash<QString, int> aSides = {{QStringLiteral("none"), 0},        {QStringLiteral("all"), frAll},
                                             {QStringLiteral("left"), frLeft},   {QStringLiteral("top"), frTop},
                                             {QStringLiteral("right"), frRight}, {QStringLiteral("bottom"), frBottom}};
  TAttributes a(report, xml);
  const TReportObjectKind nKind = ObjectKinds().value(xml.name().toString());
  // The object is added first and filled in afterwards, because the messages use the name that it
  // reports itself.
  TSYS_ReportObject& object = report.AddObject(band, nKind, a.Text(QStringLiteral("name")));
  a.SetWhere(QStringLiteral("objekt %1").arg(object.Name()));
  object.Left = a.Number(QStringLiteral("left"), 0);
  object.Top = a.Number(QStringLiteral("top"), 0);
  object.Width = a.Number(QStringLiteral("width"), 0);
  object.Height = a.Number(QStringLiteral("height"), 0);
  object.Visible = a.Bool(QStringLiteral("visible"), true);
  object.Tag = a.Text(QStringLiteral("tag"));
  object.Description = a.Text(QStringLiteral("description"));
  // An invalid colour stands for no fill; the writer leaves the attribute out for it.
  object.Fill = a.Color(QStringLiteral("fill"), QColor());
  // A line has no sides to choose, so it uses the frame's colour and width fields under its own
  // attribute names, "color" and "line-width". "frame" on a line is therefore an unknown
  // attribute.
  if (nKind == TReportObjectKind::Line) {
    object.FrameColor = a.Color(QStringLiteral("color"), Qt::black);
    object.FrameWidth = a.Number(QStringLiteral("line-width"), 1);
  } else {
    // "left bottom" gives frLeft | frBottom. "none" adds no bit, so it has an effect only when it
    // stands alone.
    object.Frame = a.Flags(QStringLiteral("frame"), aSides, 0);
    object.FrameColor = a.Color(QStringLiteral("frame-color"), Qt::black);
    object.FrameWidth = a.Number(QStringLiteral("frame-width"), 1);
  }
  if (nKind == TReportObjectKind::Text || nKind == TReportObjectKind::RichText)
    ReadTextAttributes(a, object);
  if (nKind == TReportObjectKind::Picture) {
    object.Picture = a.Text(QStringLiteral("file"));
    object.DataSet = a.Text(QStringLiteral("dataset"));
    object.DataField = a.Text(QStringLiteral("field"));
    object.KeepAspect = a.Bool(QStringLiteral("keep-aspect"), true);
    // Only the two together are refused; a picture with neither is accepted.
    if (!object.Picture.isEmpty() && !object.DataField.isEmpty())
      a.Fail(QStringLiteral("obrázok berie buď súbor (file), alebo pole (field), nie oboje !"));
  }
  a.CheckAllTaken();
  // Both branches leave the reader at the end tag, as the loop in ReadBand needs. A child element
  // inside a text or a QR code raises an XML error in the reader, which comes out through
  // CheckXmlFile.
  if (nKind == TReportObjectKind::Text || nKind == TReportObjectKind::QrCode)
    object.Text = ContentText(xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement));
  else
    xml.skipCurrentElement();
}

void TSYS_ReportReader::ReadTextAttributes(TAttributes& a, TSYS_ReportObject& object) {
  // The numbers are bits private to this method, tested again below when the font is set.
  static const QHash<QString, int> aStyles = {{QStringLiteral("regular"), 0},
                                              {QStringLiteral("bold"), 1},
                                              {QStringLiteral("italic"), 2},
                                              {QStringLiteral("underline"), 4}};
  static const QHash<QString, Qt::Alignment> aAligns = {{QStringLiteral("left"), Qt::AlignLeft},
                                                        {QStringLiteral("center"), Qt::AlignHCenter},
                                                        {QStringLiteral("right"), Qt::AlignRight},
                                                        {QStringLiteral("justify"), Qt::AlignJustify}};
  static const QHash<QString, Qt::Alignment> aVAligns = {{QStringLiteral("top"), Qt::AlignTop},
                                                         {QStringLiteral("center"), Qt::AlignVCenter},
                                                         {QStringLiteral("bottom"), Qt::AlignBottom}};
  static const QHash<QString, TReportGrow> aGrows = {{QStringLiteral("none"), TReportGrow::None},
                                                     {QStringLiteral("width"), TReportGrow::Width},
                                                     {QStringLiteral("height"), TReportGrow::Height}};
  // Take is used instead of Text because there is no default to put in: without the attribute the
  // font keeps the families it already has. The size below falls back on the object's own font in
  // the same way.
  if (const auto sFamily = a.Take(QStringLiteral("font")))
    object.Font.setFamilies({*sFamily, QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
  object.Font.setPointSizeF(a.Number(QStringLiteral("size"), object.Font.pointSizeF()));
  // Style does not fall back like family and size: without the attribute all three flags are
  // switched off.
  const int nStyle = a.Flags(QStringLiteral("style"), aStyles, 0);
  object.Font.setBold(nStyle & 1);
  object.Font.setItalic(nStyle & 2);
  object.Font.setUnderline(nStyle & 4);
  // "center" means a different flag in each direction, hence two word lists. The results are or-ed
  // into one value, and WriteTextAttributes splits it again with the Qt masks.
  object.Align = a.Word(QStringLiteral("align"), aAligns, Qt::Alignment(Qt::AlignLeft)) |
                 a.Word(QStringLiteral("valign"), aVAligns, Qt::Alignment(Qt::AlignTop));
  object.WordWrap = a.Bool(QStringLiteral("wrap"), true);
  object.Grow = a.Word(QStringLiteral("grow"), aGrows, TReportGrow::None);
  object.Color = a.Color(QStringLiteral("color"), Qt::black);
  object.DisplayFormat = a.Text(QStringLiteral("format"));
  object.DataSet = a.Text(QStringLiteral("dataset"));
  object.DataField = a.Text(QStringLiteral("field"));
}
