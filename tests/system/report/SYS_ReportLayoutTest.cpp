/*
 * Lays out reports and checks where objects land, how they are drawn and what the exported PDF
 * contains. Templates are written to a temporary folder and loaded from there, which lets pictures
 * and backgrounds be named by file name alone. Tests then change pages, bands or variables on the
 * loaded report and call Prepare() or ExportPdf(), each of which works from the report's current
 * state. Results are checked as item rectangles, as pixels of Render(), where 96 dpi makes one
 * pixel equal one layout unit, or by external tools run on the PDF.
 */
#include "support/ReportTools.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/report/SYS_PreparedReport.h"
#include "system/report/SYS_Report.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Documents with their lines in memory: a master band with a child band, the lines
// as details of their document, a growing and a fixed text of the same long note.
const char* const sDocumentsTemplate = R"(<?xml version="1.0" encoding="UTF-8"?>
<report size="10">
  <page name="Doklady">
    <master-data name="Hlavicka" dataset="Doklady" height="20" child="HlavickaChild">
      <text name="Memo1" width="200" height="20" style="bold">Doklad [Doklady."cislo"]</text>
    </master-data>
    <child name="HlavickaChild" height="16">
      <text name="Odberatel" width="300" height="16" style="italic">[Doklady."odberatel"]</text>
    </child>
    <detail-data name="Riadky" dataset="Riadky" master-field="cislo" detail-field="doklad" height="18">
      <text name="Popis" left="20" width="240" height="18" grow="height">[Riadky."popis"]</text>
      <text name="Pevny" left="280" width="240" height="18">[Riadky."popis"]</text>
    </detail-data>
  </page>
</report>
)";

// The report keeps the addresses of both datasets, so they are declared before it and destroyed
// after it.
struct TDocuments {
  TSYS_DataSet doklady{nullptr, QStringLiteral("Doklady")};
  TSYS_DataSet riadky{nullptr, QStringLiteral("Riadky")};
  TReportFolder folder;
  TSYS_Report report;

  TDocuments() {
    doklady.AddField(QStringLiteral("cislo"), TFieldType::Integer);
    doklady.AddField(QStringLiteral("odberatel"), TFieldType::String, 40);
    doklady.CreateDataSet();
    Add(doklady, {1, QStringLiteral("Šťastný, s.r.o.")});
    Add(doklady, {2, QStringLiteral("Ľubovnianska a.s.")});
    riadky.AddField(QStringLiteral("doklad"), TFieldType::Integer);
    riadky.AddField(QStringLiteral("popis"), TFieldType::String, 400);
    riadky.CreateDataSet();
    // The line of document 2 is stored first, so printing the lines in stored order without
    // matching them to their document would give a wrong result. The two lines of document 1 keep
    // their stored order.
    Add(riadky, {2, QStringLiteral("Oprava")});
    Add(riadky, {1, QStringLiteral("Dodávka tovaru podľa objednávky č. 15/2026 vrátane dopravy na miesto určenia, "
                                   "montáže, zaškolenia obsluhy a odvozu obalov")});
    Add(riadky, {1, QStringLiteral("Doprava")});
    report.LoadFromFile(folder.Write(QStringLiteral("frx_doklady.xml"), QString::fromUtf8(sDocumentsTemplate)));
    // The template says "Doklady" and "Riadky"; the different case here shows that dataset names
    // match regardless of it.
    report.SetDataSet(QStringLiteral("doklady"), &doklady);
    report.SetDataSet(QStringLiteral("RIADKY"), &riadky);
  }
  // Values are assigned by field position, so a list must follow the order of the AddField()
  // calls.
  static void Add(TSYS_DataSet& ds, const QVariantList& aValues) {
    ds.Append();
    for (int i = 0; i < aValues.size(); ++i)
      ds.Field(i).SetValue(aValues[i]);
    ds.Post();
  }
  // The sheet's objects as "name:text" in the order they were placed, and the items.
  static QStringList Order(const TSYS_PreparedReport& p) {
    // Covers the first sheet. "Pevny" is left out because it repeats the text of "Popis". Seven
    // characters are enough to tell the texts apart, though they cut off the number in "Doklad 1".
    QStringList a;
    for (const auto& item : p.aSheets.at(0).aItems)
      if (item.sName != QLatin1String("Pevny"))
        a << item.sName + QLatin1Char(':') + item.sText.left(7);
    return a;
  }
  // Returns a reference into p, so p has to outlive it.
  static const TSYS_PreparedReport::TItem& Item(const TSYS_PreparedReport& p, const QString& sName, int nNth = 0) {
    // The counter drops just for items whose name matches, because && skips the decrement
    // otherwise. With nNth = 1 the first match lowers it to 0 and the second is returned. Running
    // out of matches throws, so a test never goes on with a wrong item.
    for (const auto& item : p.aSheets.at(0).aItems)
      if (item.sName == sName && nNth-- == 0)
        return item;
    throw EKolmar(sName);
  }
};

} // namespace

// Each document is followed by its child band and then by its own lines only; a
// long note grows its box and pushes the next line down, the fixed one keeps its
// height (its text is clipped).
TEST(SYS_ReportLayout, DetailsChildBandsAndGrowingTexts) {
  TDocuments t;
  const TSYS_PreparedReport p = t.report.Prepare();
  EXPECT_EQ(TDocuments::Order(p), QStringList({QStringLiteral("Memo1:Doklad "), QStringLiteral("Odberatel:Šťastný"),
                                               QStringLiteral("Popis:Dodávka"), QStringLiteral("Popis:Doprava"),
                                               QStringLiteral("Memo1:Doklad "), QStringLiteral("Odberatel:Ľubovni"),
                                               QStringLiteral("Popis:Oprava")}));
  const auto& grown = TDocuments::Item(p, QStringLiteral("Popis"), 0);
  const auto& fixed = TDocuments::Item(p, QStringLiteral("Pevny"), 0);
  const auto& next = TDocuments::Item(p, QStringLiteral("Popis"), 1);
  // A lower bound, since the exact height depends on the font's metrics; it is still far above the
  // box's designed height of 18.
  EXPECT_GE(grown.rect.height(), 3 * 15.0) << "four lines of a 10 pt text";
  EXPECT_EQ(fixed.rect.height(), 18);
  EXPECT_EQ(fixed.rect.top(), grown.rect.top());
  // The whole band grows with its tallest object, so the following line starts exactly where the
  // grown text ends.
  EXPECT_DOUBLE_EQ(next.rect.top(), grown.rect.bottom());

  // On the picture, the grown note has ink below the fixed box's bottom, the fixed
  // note none: its text is cut at its box.
  const QImage sheet = p.Render(0, 96);
  // Looks for one pixel darker than middle grey; the right and bottom edges are excluded.
  // Coordinates of items serve directly as pixels because the sheet is rendered at 96 dpi.
  auto ink = [&](const QRectF& r) {
    for (int y = int(r.top()); y < int(r.bottom()); ++y)
      for (int x = int(r.left()); x < int(r.right()); ++x)
        if (qGray(sheet.pixel(x, y)) < 128)
          return true;
    return false;
  };
  // A strip of zero width from one unit below the fixed box to one above the end of the grown one.
  // Each adjusted() call then gives it the left and right edge of the column to be searched.
  const QRectF below(0, fixed.rect.bottom() + 1, 0, grown.rect.bottom() - fixed.rect.bottom() - 2);
  EXPECT_TRUE(ink(below.adjusted(grown.rect.left(), 0, grown.rect.right(), 0)));
  EXPECT_FALSE(ink(below.adjusted(fixed.rect.left(), 0, fixed.rect.right(), 0)));
  EXPECT_TRUE(ink(fixed.rect));
}

// Code finds bands and objects by name, hides them, moves them and adds its own
// objects under new unique names, as the report dialogs and the builder do.
TEST(SYS_ReportLayout, CodeChangesBandsAndObjectsByName) {
  TDocuments t;
  // Hiding the child band removes "Odberatel" from the expected order without leaving a gap: the
  // first line follows directly below its header.
  t.report.Band(QStringLiteral("hlavickachild")).Visible = false;
  t.report.Object(QStringLiteral("memo1")).Left = 100;
  t.report.Object(QStringLiteral("MEMO1")).Width = 50;
  TSYS_ReportObject& added = t.report.AddObject(t.report.Band(QStringLiteral("Riadky")), TReportObjectKind::Text);
  added.Left = 600;
  added.Width = 60;
  added.Height = 18;
  // COUNT is evaluated as each line is placed, so it shows the lines so far. It runs on across
  // documents: 1 and 2 for the first, then 3 for the second.
  added.Text = QStringLiteral("[IntToStr(COUNT(Riadky))].");
  // The band is now taller than its text of height 20, and the next band starts at the band's end,
  // 30 below the header's top.
  t.report.Band(QStringLiteral("Hlavicka")).Height = 30;
  // "Memo1" is already used by the template, so the next free number is taken.
  EXPECT_EQ(added.Name(), QStringLiteral("Memo2"));
  EXPECT_EQ(t.report.FindObject(QStringLiteral("Odberatel"))->Text, QStringLiteral("[Doklady.\"odberatel\"]"));

  const TSYS_PreparedReport p = t.report.Prepare();
  EXPECT_EQ(TDocuments::Order(p),
            QStringList({QStringLiteral("Memo1:Doklad "), QStringLiteral("Popis:Dodávka"), QStringLiteral("Memo2:1."),
                         QStringLiteral("Popis:Doprava"), QStringLiteral("Memo2:2."), QStringLiteral("Memo1:Doklad "),
                         QStringLiteral("Popis:Oprava"), QStringLiteral("Memo2:3.")}));
  const auto& header = TDocuments::Item(p, QStringLiteral("Memo1"));
  // An object's Left counts from the page margin, which is 10 mm when the template sets none.
  EXPECT_DOUBLE_EQ(header.rect.left(), TSYS_ReportPage::MmToUnits(10) + 100);
  EXPECT_EQ(header.rect.width(), 50);
  EXPECT_DOUBLE_EQ(TDocuments::Item(p, QStringLiteral("Popis")).rect.top(), header.rect.top() + 30);
  try {
    // Object() throws for an unknown name, and the message names the template file it was loaded
    // from.
    t.report.Object(QStringLiteral("Memo9"));
    ADD_FAILURE() << "Memo9 found";
  } catch (const EKolmar& e) {
    EXPECT_EQ(e.Text(), QStringLiteral("Šablóna frx_doklady.xml: objekt Memo9 — v šablóne neexistuje !"));
  }
}

// A scanned form chosen for the run lies under the sheets of its page only: the PDF
// shows it under page 1 and not under page 2, and the PNG of page 1 has it too.
TEST(SYS_ReportLayout, BackgroundUnderItsPageOnly) {
  TReportFolder folder;
  // The picture has the proportions of an A4 sheet, 420 : 594 being 210 : 297.
  QImage scan(420, 594, QImage::Format_RGB32);
  scan.fill(QColor(200, 220, 255));
  ASSERT_TRUE(scan.save(folder.File(QStringLiteral("formular.jpg")), "JPG"));
  TSYS_Report report;
  report.LoadFromFile(folder.Write(QStringLiteral("frx_formular.xml"), QStringLiteral(R"(<report>
  <page name="Strana1"><report-title name="Titul1" height="20"><text name="T1" width="300" height="20">Prvá strana</text></report-title></page>
  <page name="Strana2"><report-title name="Titul2" height="20"><text name="T2" width="300" height="20">Druhá strana</text></report-title></page>
</report>)")));
  // A bare file name is enough because the picture lies in the same folder as the template.
  report.FindPage(QStringLiteral("strana1"))->Background = QStringLiteral("formular.jpg");
  const QString sPdf = folder.File(QStringLiteral("formular.pdf"));
  report.ExportPdf(sPdf);

  const QImage page1 = PdfPage(sPdf, 1, 30), page2 = PdfPage(sPdf, 2, 30);
  ASSERT_FALSE(page1.isNull());
  ASSERT_FALSE(page2.isNull());
  // One spot lies in the margin and one in the lower half, both clear of the title text. JPEG is
  // lossy, hence the tolerance of 6 on page 1, while page 2 has to be pure white.
  for (const QPoint spot : {QPoint(5, 5), QPoint(page1.width() / 2, page1.height() * 3 / 4)}) {
    const QColor c1 = page1.pixelColor(spot), c2 = page2.pixelColor(spot);
    EXPECT_NEAR(c1.red(), 200, 6);
    EXPECT_NEAR(c1.blue(), 255, 6);
    EXPECT_EQ(c2, QColor(Qt::white));
  }
  EXPECT_TRUE(PdfText(sPdf, 1).contains(QStringLiteral("Prvá strana")));
  EXPECT_TRUE(PdfText(sPdf, 2).contains(QStringLiteral("Druhá strana")));

  const TSYS_PreparedReport p = report.Prepare();
  // The background comes first on its sheet, so the texts are drawn over it. The dump rounds
  // positions: a margin of 10 mm is 37.8 units and appears as 38.
  EXPECT_TRUE(p.TextDump().startsWith(QStringLiteral("1\t(pozadie)\n1\tT1\t38,38,300,20\tPrvá strana\n2\tT2")));
  const QString sPng = folder.File(QStringLiteral("formular.png"));
  p.SavePng(0, sPng, 30);
  EXPECT_NEAR(QImage(sPng).pixelColor(5, 5).red(), 200, 6);
  // An invisible page adds no sheet, so of two pages one remains on the next Prepare().
  report.FindPage(QStringLiteral("Strana2"))->Visible = false;
  EXPECT_EQ(report.Prepare().PageCount(), 1);
}

// Variables declared in the template keep their types; the caller's value wins.
TEST(SYS_ReportLayout, TypedVariablesOfTheTemplate) {
  TReportFolder folder;
  TSYS_Report report;
  // Values are written with a decimal comma and converted by the declared type, so ROK + 1 is a
  // sum and not joined text, and 0,2 * 3 stays exactly 0,6. A variable without a type is a text.
  report.LoadFromFile(folder.Write(QStringLiteral("frx_premenne.xml"), QStringLiteral(R"(<report>
  <variable name="ROK" type="integer" value="2026"/>
  <variable name="SADZBA" type="currency" value="0,2"/>
  <variable name="DATUM" type="date" value="31.01.2026"/>
  <variable name="FIRMA" value="Firma"/>
  <page><report-title name="Titul" height="20">
    <text name="Premenne" width="400" height="20">[ROK + 1] [SADZBA * 3] [DATUM] [FIRMA + ' ' + ROK]</text>
  </report-title></page>
</report>)")));
  EXPECT_EQ(report.Prepare().aSheets.at(0).aItems.at(0).sText, QStringLiteral("2027 0,6 31.01.2026 Firma 2026"));
  // Replaces the declared FIRMA regardless of case; the other variables keep their template
  // values.
  report.SetVariable(QStringLiteral("firma"), QStringLiteral("Ďalšia, s.r.o."));
  EXPECT_EQ(report.Prepare().aSheets.at(0).aItems.at(0).sText,
            QStringLiteral("2027 0,6 31.01.2026 Ďalšia, s.r.o. 2026"));
}

// A QR code holds exactly the text it was given: zbarimg reads it back from the PDF.
TEST(SYS_ReportLayout, QrCodeDecodesToItsText) {
  TReportFolder folder;
  TSYS_Report report;
  report.LoadFromFile(folder.Write(QStringLiteral("frx_qr.xml"), QStringLiteral(R"(<report>
  <page><report-title name="Titul" height="160">
    <qr name="Platba" left="10" top="10" width="140" height="140" frame="all">[PLATBA]</qr>
  </report-title></page>
</report>)")));
  const QString sPay = QStringLiteral("0005Q0009S6M2T1IS0BJ2FSJ3OH0VUQK2DQ5R3HTB6O8OI4NN6LDPHVS4E5CB06IHG0SS");
  report.SetVariable(QStringLiteral("PLATBA"), sPay);
  const QString sPdf = folder.File(QStringLiteral("qr.pdf"));
  report.ExportPdf(sPdf);
  // This call has to precede zbarimg: rendering the page leaves the picture "-page1.png" next to
  // the PDF, and that is the file zbarimg reads.
  ASSERT_FALSE(PdfPage(sPdf, 1, 150).isNull());
  // With --raw the tool prints the bare content without the code type in front, and the trim below
  // removes its line end.
  const QString sRead = RunTool(QStringLiteral("zbarimg"),
                                {QStringLiteral("--raw"), QStringLiteral("-q"), sPdf + QStringLiteral("-page1.png")});
  EXPECT_EQ(sRead.trimmed(), sPay);

  // More than a QR code holds: a failure naming the object, and no PDF.
  report.SetVariable(QStringLiteral("PLATBA"), QString(5000, QLatin1Char('x')));
  const QString sTooLong = folder.File(QStringLiteral("dlhy.pdf"));
  try {
    report.ExportPdf(sTooLong);
    ADD_FAILURE() << "a QR code of 5000 characters";
  } catch (const EKolmar& e) {
    EXPECT_EQ(e.Text(), QStringLiteral("Objekt Platba: QR kód sa z textu dĺžky 5000 nedá vytvoriť !"));
  }
  EXPECT_FALSE(QFile::exists(sTooLong));
}

// Orientation and margins set at run time shape the sheets and the PDF pages.
TEST(SYS_ReportLayout, OrientationAndMarginsSetAtRunTime) {
  TDocuments t;
  // Settings changed on the page of the loaded report apply from the next export or Prepare() on;
  // the template file stays as it is.
  TSYS_ReportPage& page = *t.report.FindPage(QStringLiteral("Doklady"));
  page.Orientation = QPageLayout::Landscape;
  page.MarginLeft = 25;
  page.MarginTop = 5;
  const QString sPdf = t.folder.File(QStringLiteral("doklady.pdf"));
  t.report.ExportPdf(sPdf);
  const QString sInfo = RunTool(QStringLiteral("pdfinfo"), {sPdf});
  // A4 is 595 x 842 points upright, so landscape swaps the two.
  EXPECT_TRUE(sInfo.contains(QRegularExpression(QStringLiteral("Page size:\\s+842 x 595 pts \\(A4\\)"))))
      << sInfo.toStdString();
  const TSYS_PreparedReport p = t.report.Prepare();
  EXPECT_GT(p.aSheets.at(0).size.width(), p.aSheets.at(0).size.height());
  // Memo1 stands at the top left of the first band, so its corner is the corner formed by the two
  // margins.
  const auto& header = TDocuments::Item(p, QStringLiteral("Memo1"));
  EXPECT_DOUBLE_EQ(header.rect.left(), TSYS_ReportPage::MmToUnits(25));
  EXPECT_DOUBLE_EQ(header.rect.top(), TSYS_ReportPage::MmToUnits(5));
}

// A picture from a file fills its box keeping its proportions, inside its frame.
TEST(SYS_ReportLayout, PictureInItsFrame) {
  TReportFolder folder;
  QImage logo(100, 50, QImage::Format_RGB32);
  logo.fill(QColor(0, 160, 0));
  ASSERT_TRUE(logo.save(folder.File(QStringLiteral("logo.png"))));
  TSYS_Report report;
  report.LoadFromFile(folder.Write(QStringLiteral("frx_logo.xml"), QStringLiteral(R"(<report>
  <page margin-left="0" margin-top="0"><report-title name="Titul" height="120">
    <picture name="Logo" left="100" top="10" width="96" height="96" file="logo.png"
             frame="all" frame-color="#ff0000" frame-width="2"/>
  </report-title></page>
</report>)")));
  // The logo is twice as wide as high, so in the box of 96 x 96 it takes about half the height,
  // roughly from 34 to 82 below the sheet's top. That makes y = 58 its middle and leaves y = 20
  // white. With zero margins, template positions are pixel positions.
  const QImage sheet = report.Prepare().Render(0, 96);
  EXPECT_EQ(sheet.pixelColor(148, 58), QColor(0, 160, 0)) << "the middle of the picture";
  EXPECT_EQ(sheet.pixelColor(148, 20), QColor(Qt::white)) << "above the picture kept in proportion";
  EXPECT_EQ(sheet.pixelColor(100, 58), QColor(Qt::red)) << "the left side of the frame";
  EXPECT_EQ(sheet.pixelColor(148, 10), QColor(Qt::red)) << "the top side of the frame";
  EXPECT_EQ(sheet.pixelColor(90, 58), QColor(Qt::white));
}

// A picture bound to a field shows each record's own image bytes, and nothing for a
// record without them; the same rows come out of the PDF export.
TEST(SYS_ReportLayout, PictureFromAField) {
  TSYS_DataSet firmy(nullptr, QStringLiteral("Firmy"));
  firmy.AddField(QStringLiteral("nazov"), TFieldType::String, 40);
  firmy.AddField(QStringLiteral("logo"), TFieldType::Blob);
  firmy.CreateDataSet();
  // An unset value and empty bytes between two pictures show that a record without an image does
  // not repeat the previous one. Two equal pictures in a row show that a repeat is still drawn.
  const QVariantList aLogos = {PngOfColor(20, 20, QColor(0, 160, 0)), QVariant(), QByteArray(), PngOfColor(20, 20, QColor(0, 0, 200)),
                               PngOfColor(20, 20, QColor(0, 0, 200))};
  for (const QVariant& logo : aLogos) {
    firmy.Append();
    firmy.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Firma"));
    // A null entry leaves the record's field untouched instead of storing empty bytes.
    if (!logo.isNull())
      firmy.FieldByName(QStringLiteral("logo")).SetAsBlob(logo.toByteArray());
    firmy.Post();
  }
  TReportFolder folder;
  TSYS_Report report;
  report.LoadFromFile(folder.Write(QStringLiteral("frx_logo.xml"), QStringLiteral(R"(<report>
  <page margin-left="0" margin-top="0"><master-data name="Riadok" dataset="Firmy" height="40">
    <picture name="Logo" left="20" top="5" width="30" height="30" dataset="Firmy" field="logo"/>
  </master-data></page>
</report>)")));
  report.SetDataSet(QStringLiteral("Firmy"), &firmy);
  const QImage sheet = report.Prepare().Render(0, 96);
  const QList<QColor> aExpected = {QColor(0, 160, 0), Qt::white, Qt::white, QColor(0, 0, 200), QColor(0, 0, 200)};
  // Rows are 40 high and the picture spans 20 to 50 across and 5 to 35 down, so this is its
  // centre: row 3 is checked at (35, 140).
  for (int i = 0; i < aExpected.size(); ++i)
    EXPECT_EQ(sheet.pixelColor(35, 40 * i + 20), aExpected[i]) << "row " << i;

  const QString sPdf = folder.File(QStringLiteral("logo.pdf"));
  report.ExportPdf(sPdf);
  const QString sPng = folder.File(QStringLiteral("logo"));
  // With -singlefile the tool writes exactly "logo.png" without a page number, and -r 96 keeps one
  // pixel per layout unit, so the same spots can be checked.
  RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                                       QStringLiteral("-singlefile"), sPdf, sPng});
  const QImage page(sPng + QStringLiteral(".png"));
  ASSERT_FALSE(page.isNull());
  // Small colour shifts from drawing the PDF are allowed. Green and blue are enough to tell the
  // expected colours apart: white differs from the green by 255 in blue, and from the blue by 255
  // in green.
  for (int i = 0; i < aExpected.size(); ++i)
    EXPECT_LT(std::abs(page.pixelColor(35, 40 * i + 20).green() - aExpected[i].green()) +
                  std::abs(page.pixelColor(35, 40 * i + 20).blue() - aExpected[i].blue()),
              24)
        << "row " << i << " of the PDF";
}

// Bytes that are no image stop the run and name the object and its field.
TEST(SYS_ReportLayout, PictureFieldWithoutAnImage) {
  TSYS_DataSet firmy(nullptr, QStringLiteral("Firmy"));
  firmy.AddField(QStringLiteral("logo"), TFieldType::Blob);
  firmy.CreateDataSet();
  firmy.Append();
  // The field is filled, so unlike an empty one it must not pass silently as a record without a
  // picture.
  firmy.FieldByName(QStringLiteral("logo")).SetAsBlob(QByteArrayLiteral("nie je obrazok"));
  firmy.Post();
  TReportFolder folder;
  TSYS_Report report;
  report.LoadFromFile(folder.Write(QStringLiteral("frx_zly.xml"), QStringLiteral(R"(<report>
  <page><master-data name="Riadok" dataset="Firmy" height="40">
    <picture name="Logo" width="30" height="30" dataset="Firmy" field="logo"/>
  </master-data></page>
</report>)")));
  report.SetDataSet(QStringLiteral("Firmy"), &firmy);
  // The error already comes from Prepare(), before anything is exported, and its message names the
  // template file, the object and the field.
  try {
    report.Prepare();
    ADD_FAILURE() << "no error";
  } catch (const EKolmar& e) {
    EXPECT_EQ(e.Text(), QStringLiteral("Šablóna frx_zly.xml: objekt Logo — obrázok v poli \"logo\" sa nedá načítať !"));
  }
}
