#include "support/PartnerList.h"
#include "support/ScriptedPrompter.h"
#include "support/TempHome.h"
#include "system/core/text/SYS_Format.h"
#include "system/report/SYS_PreparedReport.h"
#include "system/report/SYS_ReportDesignData.h"
#include "system/report/SYS_ReportWriter.h"
#include "system/ui/report/SYS_ReportDesignView.h"
#include "system/ui/report/SYS_ReportDesigner.h"
#include "system/ui/report/SYS_ReportForm.h"
#include "system/ui/report/SYS_ReportPreview.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

void Mouse(QWidget* pWidget, QEvent::Type nType, const QPoint& pt) {
  const Qt::MouseButtons nButtons = nType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent e(nType, QPointF(pt), pWidget->mapToGlobal(QPointF(pt)), nType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                nButtons, Qt::NoModifier);
  QApplication::sendEvent(pWidget, &e);
}

// Pressed at one point, dragged to another, released there.
void Drag(QWidget* pWidget, const QPoint& from, const QPoint& to) {
  Mouse(pWidget, QEvent::MouseButtonPress, from);
  Mouse(pWidget, QEvent::MouseMove, to);
  Mouse(pWidget, QEvent::MouseButtonRelease, to);
}

void Key(QWidget* pWidget, int nKey, Qt::KeyboardModifiers nModifiers = Qt::NoModifier) {
  QKeyEvent e(QEvent::KeyPress, nKey, nModifiers);
  QApplication::sendEvent(pWidget, &e);
}

// The line of the prepared dump for an object's first print: "page, name, box, text".
QString FirstLine(const TSYS_PreparedReport& prepared, const QString& sObject) {
  for (const QString& sLine : prepared.TextDump().split(QLatin1Char('\n')))
    if (sLine.section(QLatin1Char('\t'), 1, 1) == sObject)
      return sLine;
  return QString();
}

// The partner list's template in a folder of the user's own, open in a shown
// designer with the data of a run.
struct TDesigned {
  TPartnerList t{12};
  TScriptedPrompter prompter;
  QString sFile = t.folder.File(QStringLiteral("frx_partneri.xml"));
  QByteArray aOriginal = FileContent(sFile);
  TSYS_ReportDesigner designer;

  TDesigned() {
    EXPECT_TRUE(designer.Open(sFile));
    designer.SetData(std::make_shared<const TSYS_ReportDesignData>(t.report));
    designer.show();
    QApplication::processEvents();
  }
  TSYS_ReportDesignView& View() const { return *designer.View(); }
  // The saved template run with the list's data.
  TSYS_PreparedReport Reloaded() {
    TSYS_Report reloaded;
    reloaded.LoadFromFile(sFile);
    reloaded.SetDataSet(QStringLiteral("Master Data"), &t.ds);
    return reloaded.Prepare();
  }
  // A band resized and an object moved with the mouse, a text expression edited in
  // the property list, an object added and moved by a key.
  void Change() {
    const QRectF band = View().BandRect(designer.Report().Band(QStringLiteral("MasterData")));
    const QPoint edge(int(band.center().x()), int(band.bottom()));
    Drag(&View(), edge, edge + QPoint(0, 12));

    const QRectF nazov = View().ObjectRect(designer.Report().Object(QStringLiteral("DNazov")));
    const QPoint from(int(nazov.left()) + 20, int(nazov.top()) + 5);
    Drag(&View(), from, from + QPoint(41, 3));

    designer.SelectObject(QStringLiteral("DSuma"));
    EXPECT_TRUE(designer.SetProperty(QStringLiteral("Text"), QStringLiteral(R"(["Master Data"."suma" * 2])")));

    EXPECT_TRUE(designer.AddObject(TSYS_ReportDesigner::TTool::Text, QStringLiteral("Summary"), QPointF(100, 9)));
    EXPECT_TRUE(designer.SetProperty(QStringLiteral("Text"), QStringLiteral("Koniec ")));
    EXPECT_TRUE(designer.InsertExpression(QStringLiteral("COUNT(MasterData)")));
    Key(&View(), Qt::Key_Right);
  }
};

} // namespace

// A band resized, an object moved, an expression edited and an object added are
// saved, read back by the engine's reader and print the changed layout; the old
// file stays as the backup.
TEST(SYS_ReportDesigner, ChangedTemplateIsSavedAndPrintsTheChangedLayout) {
  TDesigned d;
  const TSYS_PreparedReport before = d.t.report.Prepare();
  d.Change();
  EXPECT_EQ(d.designer.Report().Band(QStringLiteral("MasterData")).Height, 32) << "18 + 12 snapped to the grid of 4";
  const TSYS_ReportObject& nazov = d.designer.Report().Object(QStringLiteral("DNazov"));
  EXPECT_EQ(nazov.Left, 88) << "48 + 41 on the grid of 4";
  EXPECT_EQ(nazov.Top, 4);
  ASSERT_TRUE(d.designer.Save());
  EXPECT_FALSE(d.designer.Modified());
  EXPECT_EQ(FileContent(TSYS_ReportWriter::BackupName(d.sFile)), d.aOriginal);

  const TSYS_PreparedReport after = d.Reloaded();
  const QString sFirst = FirstLine(before, QStringLiteral("DNazov")), sMoved = FirstLine(after, QStringLiteral("DNazov"));
  ASSERT_FALSE(sFirst.isEmpty());
  const QStringList aBox = sFirst.section(QLatin1Char('\t'), 2, 2).split(QLatin1Char(','));
  const QStringList aMoved = sMoved.section(QLatin1Char('\t'), 2, 2).split(QLatin1Char(','));
  EXPECT_EQ(aMoved[0].toInt(), aBox[0].toInt() + 40) << qPrintable(sMoved);
  EXPECT_EQ(aMoved[1].toInt(), aBox[1].toInt() + 4) << qPrintable(sMoved);
  // The second record of the first town lies one band height (32) below the first.
  QList<int> aTops;
  for (const QString& sLine : after.TextDump().split(QLatin1Char('\n')))
    if (sLine.startsWith(QStringLiteral("1\tDCislo\t")))
      aTops << sLine.section(QLatin1Char('\t'), 2, 2).section(QLatin1Char(','), 1, 1).toInt();
  ASSERT_GE(aTops.size(), 2);
  EXPECT_EQ(aTops[1] - aTops[0], 32);
  // The amount doubled, the new object counting the records.
  const TPartner& first = *std::find_if(d.t.aPartners.begin(), d.t.aPartners.end(), [&](const TPartner& p) {
    return FirstLine(before, QStringLiteral("DNazov")).endsWith(p.sNazov);
  });
  EXPECT_TRUE(FirstLine(after, QStringLiteral("DSuma"))
                  .endsWith(FormatCurr(QStringLiteral("#,##0.00"), first.nSuma * 2)))
      << qPrintable(FirstLine(after, QStringLiteral("DSuma")));
  const QString sNew = d.designer.Report().Pages()[0]->FindBand(QStringLiteral("Summary"))->Objects().back()->Name();
  const QString sKoniec = FirstLine(after, sNew);
  EXPECT_TRUE(sKoniec.endsWith(QStringLiteral("Koniec 12"))) << qPrintable(sKoniec);
  EXPECT_TRUE(sKoniec.section(QLatin1Char('\t'), 2, 2).startsWith(QStringLiteral("%1,").arg(
      FirstLine(after, QStringLiteral("SPocet")).section(QLatin1Char('\t'), 2, 2).section(QLatin1Char(','), 0, 0).toInt() -
      48 + 104)))
      << "left 100 snapped to 100, then one grid step right";
}

// Undo steps back through every change to the template exactly as it was loaded;
// redo brings the last change back.
TEST(SYS_ReportDesigner, UndoReturnsToTheLoadedLayoutExactly) {
  TDesigned d;
  const QByteArray aLoaded = d.designer.Report().ToXml();
  const QString sPrinted = d.t.report.Prepare().TextDump();
  d.Change();
  const QByteArray aChanged = d.designer.Report().ToXml();
  ASSERT_NE(aChanged, aLoaded);
  int nSteps = 0;
  while (d.designer.Undo())
    ++nSteps;
  EXPECT_EQ(nSteps, 7);
  EXPECT_EQ(d.designer.Report().ToXml(), aLoaded);
  TSYS_Report undone;
  undone.LoadFromFile(d.t.folder.Write(QStringLiteral("frx_spat.xml"), QString::fromUtf8(d.designer.Report().ToXml())));
  undone.SetDataSet(QStringLiteral("Master Data"), &d.t.ds);
  undone.SetVariable(QStringLiteral("SPRACOVAL"), QStringLiteral("Ing. Šárka Ťažká"));
  EXPECT_EQ(undone.Prepare().TextDump(), sPrinted);
  while (d.designer.Redo())
    ;
  EXPECT_EQ(d.designer.Report().ToXml(), aChanged);
  EXPECT_EQ(FileContent(d.sFile), d.aOriginal) << "nothing is saved by editing";
}

// A damaged template does not open: the message names the line (or the object), the
// designer keeps what it had and nothing is written.
TEST(SYS_ReportDesigner, DamagedTemplateRefusesToOpen) {
  struct TCase {
    const char* sTemplate;
    QStringList aNeedles;
  };
  const TCase aCases[] = {
      {"<report>\n<page name=\"P\">\n<report-title name=\"R\" height=\"10\">\n<text name=\"T\">x</text>\n"
       "</page>\n</report>\n",
       {QStringLiteral("Chyba v súbore na riadku 5, stĺpec "), QStringLiteral(": koncová značka nezodpovedá začiatočnej")}},
      {"<report>\n<page name=\"P\">\n<report-title name=\"R\" height=\"10\">\n\n<kruh name=\"K\"/>\n"
       "</report-title>\n</page>\n</report>\n",
       {QStringLiteral("prvok <kruh>"), QStringLiteral("riadok 5")}},
      {"<report><page name=\"P\"><report-title name=\"R\" height=\"10\"><text name=\"Zly\">[SUM(</text>"
       "</report-title></page></report>",
       {QStringLiteral("objekt Zly")}},
      {"<report><page name=\"P\"><report-title name=\"R\" height=\"10\"><picture name=\"Obr\" file=\"text.png\"/>"
       "</report-title></page></report>",
       {QStringLiteral("objekt Obr"), QStringLiteral("text.png")}},
  };
  TDesigned d;
  const QByteArray aOpen = d.designer.Report().ToXml();
  for (const TCase& c : aCases) {
    TReportFolder folder;
    folder.Write(QStringLiteral("text.png"), QStringLiteral("toto nie je obrázok"));
    const QString sBad = folder.Write(QStringLiteral("frx_zly.xml"), QString::fromUtf8(c.sTemplate));
    d.prompter.aMessages.clear();
    EXPECT_FALSE(d.designer.Open(sBad));
    ASSERT_EQ(d.prompter.aMessages.size(), 1);
    EXPECT_EQ(d.prompter.aMessages[0].kind, TMsgKind::Fail);
    for (const QString& s : c.aNeedles)
      EXPECT_TRUE(d.prompter.aMessages[0].sText.contains(s)) << qPrintable(d.prompter.aMessages[0].sText);
    EXPECT_EQ(FileContent(sBad), QByteArray(c.sTemplate));
    EXPECT_EQ(QDir(QFileInfo(sBad).path()).entryList(QDir::Files).size(), 2) << "no backup, no temporary file";
    EXPECT_EQ(d.designer.FileName(), d.sFile);
    EXPECT_EQ(d.designer.Report().ToXml(), aOpen);
  }
}

// An expression that does not parse, a picture file that is not an image and a value
// the property cannot take are refused with a message; the open template stays as
// it was, without an undo step, and nothing is saved.
TEST(SYS_ReportDesigner, RefusedChangesLeaveTheTemplateAsItWas) {
  TDesigned d;
  const QString sText = d.t.folder.Write(QStringLiteral("obrazok.png"), QStringLiteral("toto nie je obrázok"));
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(Qt::red);
  const QString sImage = d.t.folder.File(QStringLiteral("logo.png"));
  ASSERT_TRUE(image.save(sImage));
  ASSERT_TRUE(d.designer.AddObject(TSYS_ReportDesigner::TTool::Rectangle, QStringLiteral("ReportTitle")));
  d.prompter.aOpenFiles = {sImage};
  ASSERT_TRUE(d.designer.AddObject(TSYS_ReportDesigner::TTool::Picture, QStringLiteral("ReportTitle")));
  const QString sPicture = d.designer.SelectedObject()->Name();
  EXPECT_EQ(d.designer.SelectedObject()->Picture, QStringLiteral("logo.png"));
  const QByteArray aOpen = d.designer.Report().ToXml();
  d.prompter.aMessages.clear();

  struct TCase {
    QString sObject, sLabel, sValue, sNeedle;
  };
  const TCase aCases[] = {
      {QStringLiteral("DSuma"), QStringLiteral("Text"), QStringLiteral("[\"Master Data\".\"suma\" *]"),
       QStringLiteral("objekt DSuma")},
      {QStringLiteral("DSuma"), QStringLiteral("Text"), QStringLiteral("[nedokončené"), QStringLiteral("chýba \"]\"")},
      {sPicture, QStringLiteral("Obrázok"), QStringLiteral("obrazok.png"), QStringLiteral("obrazok.png")},
      {QStringLiteral("DSuma"), QStringLiteral("Zarovnanie"), QStringLiteral("hocikde"), QStringLiteral("Zarovnanie")},
      {QStringLiteral("DSuma"), QStringLiteral("Šírka"), QStringLiteral("-3"), QStringLiteral("Šírka")},
      {QStringLiteral("DSuma"), QStringLiteral("Objekt"), QStringLiteral("Iny"), QStringLiteral("Objekt")},
  };
  for (const TCase& c : aCases) {
    d.designer.SelectObject(c.sObject);
    d.prompter.aMessages.clear();
    EXPECT_FALSE(d.designer.SetProperty(c.sLabel, c.sValue)) << qPrintable(c.sValue);
    ASSERT_EQ(d.prompter.aMessages.size(), 1) << qPrintable(c.sValue);
    EXPECT_TRUE(d.prompter.aMessages[0].sText.contains(c.sNeedle)) << qPrintable(d.prompter.aMessages[0].sText);
    EXPECT_EQ(d.designer.Report().ToXml(), aOpen) << qPrintable(c.sValue);
  }
  d.prompter.aOpenFiles = {sText};
  d.prompter.aMessages.clear();
  EXPECT_FALSE(d.designer.AddObject(TSYS_ReportDesigner::TTool::Picture, QStringLiteral("ReportTitle")));
  ASSERT_EQ(d.prompter.aMessages.size(), 1);
  EXPECT_TRUE(d.prompter.aMessages[0].sText.contains(QStringLiteral("nie je obrázok")));
  EXPECT_EQ(d.designer.Report().ToXml(), aOpen);
  d.designer.Undo();
  d.designer.Undo();
  EXPECT_FALSE(d.designer.CanUndo()) << "the refused changes left no step";
  EXPECT_EQ(FileContent(d.sFile), d.aOriginal);
  EXPECT_FALSE(QFile::exists(TSYS_ReportWriter::BackupName(d.sFile)));
}

// Pages and bands: a new page is A4 portrait with margins of 10 mm; bands are added
// after the selected one, moved and removed, and the saved file keeps their order.
TEST(SYS_ReportDesigner, PagesAndBandsAreAddedMovedAndRemoved) {
  TDesigned d;
  ASSERT_TRUE(d.designer.AddPage());
  const TSYS_ReportPage& page = *d.designer.Report().Pages().back();
  EXPECT_EQ(page.PaperMm, QSizeF(210, 297));
  EXPECT_EQ(page.Orientation, QPageLayout::Portrait);
  for (double n : {page.MarginLeft, page.MarginTop, page.MarginRight, page.MarginBottom})
    EXPECT_EQ(n, 10);
  EXPECT_TRUE(d.designer.SetProperty(QStringLiteral("Orientácia"), QStringLiteral("na šírku")));
  EXPECT_TRUE(d.designer.SetProperty(QStringLiteral("Okraj vľavo (mm)"), QStringLiteral("12,5")));
  ASSERT_TRUE(d.designer.AddBand(TReportBandKind::ReportTitle));
  ASSERT_TRUE(d.designer.AddObject(TSYS_ReportDesigner::TTool::QrCode, d.designer.SelectedBand()->Name()));
  EXPECT_TRUE(d.designer.SetProperty(QStringLiteral("Text"), QStringLiteral("SPD*1.0*[NADPIS]")));
  // Resized by its corner with the mouse (96 + 21 onto the grid), then by Shift+Down.
  QApplication::processEvents();
  const QPointF corner = d.View().ObjectRect(*d.designer.SelectedObject()).bottomRight();
  Drag(&d.View(), corner.toPoint(), corner.toPoint() + QPoint(21, 0));
  Key(&d.View(), Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(d.designer.SelectedObject()->Width, 116);
  EXPECT_EQ(d.designer.SelectedObject()->Height, 100);

  d.designer.SelectPage(0);
  d.designer.SelectBand(QStringLiteral("PageHeader"));
  ASSERT_TRUE(d.designer.AddBand(TReportBandKind::Child));
  EXPECT_EQ(d.designer.SelectedBand()->Name(), QStringLiteral("Child"));
  d.designer.SelectBand(QStringLiteral("Summary"));
  ASSERT_TRUE(d.designer.MoveBand(1)); // below the page footer
  d.designer.SelectBand(QStringLiteral("ReportTitle"));
  ASSERT_TRUE(d.designer.RemoveBand());
  ASSERT_TRUE(d.designer.Save());

  TSYS_Report saved;
  saved.LoadFromFile(d.sFile);
  QStringList aBands;
  for (const auto& b : saved.Pages()[0]->Bands())
    aBands << b->Name();
  EXPECT_EQ(aBands, (QStringList{QStringLiteral("PageHeader"), QStringLiteral("Child"), QStringLiteral("GroupHeader"),
                                 QStringLiteral("MasterData"), QStringLiteral("GroupFooter"),
                                 QStringLiteral("PageFooter"), QStringLiteral("Summary")}));
  ASSERT_EQ(saved.Pages().size(), 2u);
  EXPECT_EQ(saved.Pages()[1]->Orientation, QPageLayout::Landscape);
  EXPECT_EQ(saved.Pages()[1]->MarginLeft, 12.5);
  EXPECT_EQ(saved.Pages()[1]->Bands().at(0)->Objects().at(0)->Width, 116);
  saved.SetDataSet(QStringLiteral("Master Data"), &d.t.ds);
  const TSYS_PreparedReport prepared = saved.Prepare();
  EXPECT_EQ(prepared.aSheets.back().nOrientation, QPageLayout::Landscape);
  EXPECT_EQ(prepared.aSheets.back().aItems.at(0).sText, QStringLiteral("SPD*1.0*Zoznam partnerov"));
}

// Only an administrator saves over a template the program delivers; anyone else is
// told so and saves under a name of their own, never over a delivered file.
TEST(SYS_ReportDesigner, DeliveredTemplateIsSavedOverOnlyByAnAdministrator) {
  TTempHome home;
  TPartnerList t(3);
  TScriptedPrompter prompter;
  QDir(home.Path()).mkpath(QStringLiteral("reports"));
  const QString sDelivered = home.File(QStringLiteral("reports/frx_partneri.xml"));
  const QString sOther = home.File(QStringLiteral("reports/frx_ine.xml"));
  for (const QString& s : {sDelivered, sOther}) {
    QFile f(s);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(sListTemplate);
  }
  TSYS_ReportDesigner designer;
  bool bAdmin = false;
  designer.IsAdministrator = [&] { return bAdmin; };
  ASSERT_TRUE(designer.Open(sDelivered));
  designer.SelectBand(QStringLiteral("MasterData"));
  ASSERT_TRUE(designer.SetProperty(QStringLiteral("Výška"), QStringLiteral("24")));

  const QString sOwn = t.folder.File(QStringLiteral("frx_moje.xml"));
  prompter.aSaveFiles = {sOther, sOwn};
  EXPECT_FALSE(designer.Save()) << "a delivered file is not overwritten under another name either";
  EXPECT_TRUE(designer.Save());
  EXPECT_EQ(FileContent(sDelivered), QByteArray(sListTemplate));
  EXPECT_EQ(FileContent(sOther), QByteArray(sListTemplate));
  ASSERT_EQ(prompter.aMessages.size(), 3);
  EXPECT_TRUE(prompter.aMessages[0].sText.contains(QStringLiteral("len administrátor")));
  EXPECT_EQ(designer.FileName(), sOwn);
  TSYS_Report own;
  own.LoadFromFile(sOwn);
  EXPECT_EQ(own.Band(QStringLiteral("MasterData")).Height, 24);
  EXPECT_FALSE(QFile::exists(TSYS_ReportWriter::BackupName(sDelivered)));

  bAdmin = true;
  ASSERT_TRUE(designer.Open(sDelivered));
  designer.SelectBand(QStringLiteral("MasterData"));
  ASSERT_TRUE(designer.SetProperty(QStringLiteral("Výška"), QStringLiteral("26")));
  EXPECT_TRUE(designer.Save());
  TSYS_Report saved;
  saved.LoadFromFile(sDelivered);
  EXPECT_EQ(saved.Band(QStringLiteral("MasterData")).Height, 26);
  EXPECT_EQ(FileContent(TSYS_ReportWriter::BackupName(sDelivered)), QByteArray(sListTemplate));
}

// The preview's edit button opens the report's template in the designer with the
// run's fields and variables, also after the datasets of the run are gone, and the
// designer's preview runs the edited template with that data.
TEST(SYS_ReportDesigner, PreviewEditButtonOpensTheTemplateWithTheRunsData) {
  TTempHome home;
  TScriptedPrompter prompter;
  TSYS_ReportForm host;
  QDir(home.Path()).mkpath(QStringLiteral("reports"));
  {
    QFile f(home.File(QStringLiteral("reports/frx_partneri.xml")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(sListTemplate);
  }
  QPointer<TSYS_ReportPreview> pPreview;
  {
    TPartnerList t(25);
    host.LoadReport(QStringLiteral("partneri"));
    host.frxReport.SetDataSet(QStringLiteral("Master Data"), &t.ds);
    host.frxReport.SetVariable(QStringLiteral("SPRACOVAL"), QStringLiteral("Ing. Šárka Ťažká"));
    host.nTyp = 1;
    host.PrintReport();
    pPreview = host.pPreview;
    host.frxReport.Clear();
  }
  ASSERT_TRUE(pPreview);
  pPreview->Edit();
  TSYS_ReportDesigner* pDesigner = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* p = qobject_cast<TSYS_ReportDesigner*>(w); p && p->isVisible())
      pDesigner = p;
  ASSERT_TRUE(pDesigner);
  EXPECT_EQ(pDesigner->FileName(), home.File(QStringLiteral("reports/frx_partneri.xml")));
  const QStringList aExpressions = pDesigner->Expressions();
  for (const QString& s : {QStringLiteral("\"Master Data\".\"nazov\""), QStringLiteral("SPRACOVAL"),
                           QStringLiteral("NADPIS"), QStringLiteral("Page#")})
    EXPECT_TRUE(aExpressions.contains(s)) << qPrintable(s);
  pDesigner->SelectObject(QStringLiteral("PSpracoval"));
  ASSERT_TRUE(pDesigner->SetProperty(QStringLiteral("Text"), QStringLiteral("Zostavil: [SPRACOVAL]")));
  TSYS_ReportPreview* pShown = pDesigner->Preview();
  ASSERT_TRUE(pShown);
  EXPECT_EQ(pShown->Report().PageCount(), pPreview->Report().PageCount());
  EXPECT_TRUE(pShown->Report().TextDump().contains(QStringLiteral("Zostavil: Ing. Šárka Ťažká")));
  EXPECT_EQ(pShown->Report().TextDump().count(QStringLiteral("\tDNazov\t")), 25);

  // What the screen shows: the designer with the template open.
  pDesigner->resize(1280, 860);
  pDesigner->SelectObject(QStringLiteral("DNazov"));
  QApplication::processEvents();
  EXPECT_TRUE(pDesigner->grab().toImage().save(QDir::temp().filePath(QStringLiteral("report-designer.png"))));
  pShown->close();
  prompter.Expect(QStringLiteral("Uložiť zmeny"), TAnswer::No);
  pDesigner->close(); // changed: the question is answered No
  EXPECT_EQ(prompter.aQuestions.size(), 1);
  pPreview->close();
}

// The property list's texts reach the template's members and survive a save: each
// case sets one property of DSuma (right-aligned, centred vertically) or of the
// page, and checks the member read back from the saved file.
TEST(SYS_ReportDesigner, PropertiesAreSavedAsTheirMembers) {
  TDesigned d;
  struct TCase {
    QString sLabel, sValue;
    std::function<bool(const TSYS_Report&)> fCheck;
  };
  auto suma = [](const TSYS_Report& r) -> const TSYS_ReportObject& { return r.Object(QStringLiteral("DSuma")); };
  const TCase aCases[] = {
      {QStringLiteral("Štýl"), QStringLiteral("tučné kurzíva"),
       [&](const TSYS_Report& r) { return suma(r).Font.bold() && suma(r).Font.italic() && !suma(r).Font.underline(); }},
      {QStringLiteral("Zarovnanie"), QStringLiteral("na stred"),
       [&](const TSYS_Report& r) { return (suma(r).Align & Qt::AlignHorizontal_Mask) == Qt::AlignHCenter; }},
      {QStringLiteral("Zvislé zarovnanie"), QStringLiteral("dole"),
       [&](const TSYS_Report& r) { return suma(r).Align == (Qt::AlignHCenter | Qt::AlignBottom); }},
      {QStringLiteral("Rámček"), QStringLiteral("vľavo dole"),
       [&](const TSYS_Report& r) { return suma(r).Frame == (frLeft | frBottom); }},
      {QStringLiteral("Výplň"), QStringLiteral("#f0e0d0"),
       [&](const TSYS_Report& r) { return suma(r).Fill == QColor(0xf0, 0xe0, 0xd0); }},
      {QStringLiteral("Veľkosť písma"), QStringLiteral("11,5"),
       [&](const TSYS_Report& r) { return suma(r).Font.pointSizeF() == 11.5; }},
      {QStringLiteral("Rast"), QStringLiteral("do výšky"),
       [&](const TSYS_Report& r) { return suma(r).Grow == TReportGrow::Height; }},
      {QStringLiteral("Formát"), QStringLiteral("#,##0.000"),
       [&](const TSYS_Report& r) { return suma(r).DisplayFormat == QStringLiteral("#,##0.000"); }},
      {QStringLiteral("Zalamovať riadky"), QStringLiteral("nie"), [&](const TSYS_Report& r) { return !suma(r).WordWrap; }},
  };
  d.designer.SelectObject(QStringLiteral("DSuma"));
  for (const TCase& c : aCases)
    EXPECT_TRUE(d.designer.SetProperty(c.sLabel, c.sValue)) << qPrintable(c.sLabel);
  // The vertical part stayed when the horizontal one changed, and the other way round.
  EXPECT_EQ(d.designer.Report().Object(QStringLiteral("DSuma")).Align, Qt::AlignHCenter | Qt::AlignBottom);
  // The list itself: a value typed into its cell.
  QTableWidget* pList = d.designer.PropertyList();
  for (int i = 0; i < pList->rowCount(); ++i)
    if (pList->item(i, 0)->text() == QStringLiteral("Výška"))
      pList->item(i, 1)->setText(QStringLiteral("22"));
  d.designer.SelectPage(0);
  EXPECT_TRUE(d.designer.SetProperty(QStringLiteral("Papier"), QStringLiteral("A5")));
  ASSERT_TRUE(d.designer.Save());

  TSYS_Report saved;
  saved.LoadFromFile(d.sFile);
  for (const TCase& c : aCases)
    EXPECT_TRUE(c.fCheck(saved)) << qPrintable(c.sLabel);
  EXPECT_EQ(suma(saved).Height, 22);
  EXPECT_EQ(saved.Pages()[0]->PaperMm, QSizeF(148, 210));
}
