#include "support/PartnerList.h"
#include "support/ScriptedPrompter.h"
#include "system/report/SYS_PreparedReport.h"
#include "system/ui/report/SYS_ReportPageView.h"
#include "system/ui/report/SYS_ReportPreview.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <gtest/gtest.h>

namespace {

// A preview of the grouped list, shown on the offscreen screen.
struct TShownPreview {
  TPartnerList t;
  TSYS_ReportPreview preview;
  TSYS_ReportPageView* pView = nullptr;
  QScrollArea* pScroll = nullptr;

  explicit TShownPreview(int nCount = 150) : t(nCount) {
    preview.resize(900, 700);
    preview.SetReport(t.report.Prepare());
    preview.show();
    QApplication::processEvents();
    pView = preview.findChild<TSYS_ReportPageView*>();
    pScroll = preview.findChild<QScrollArea*>();
  }
  // The sheet at the top of the visible area.
  int VisibleSheet() const {
    return pView->SheetAtY(pScroll->verticalScrollBar()->value() + TSYS_ReportPageView::nGap);
  }
  int ShownPageNumber() const { return preview.findChild<QSpinBox*>()->value(); }
};

TSYS_PreparedReport::TItem Linked(const QString& sText, const QRectF& r, const QString& sDescription,
                                  const QString& sTag) {
  TSYS_PreparedReport::TItem item;
  item.sName = sText;
  item.sText = sText;
  item.rect = r;
  item.font = QFont(QStringLiteral("Liberation Sans"), 9);
  item.sDescription = sDescription;
  item.sTag = sTag;
  return item;
}

void Click(QWidget* pWidget, const QPoint& pt) {
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(pt), pWidget->mapToGlobal(QPointF(pt)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(pWidget, &press);
}

} // namespace

// First, prior, next, last and a page number move the view to that sheet and stop
// at the ends; the page field and the signal follow.
TEST(SYS_ReportPreview, PageNavigation) {
  TShownPreview s;
  const int n = s.preview.PageCount();
  ASSERT_GE(n, 4);
  int nSignals = 0;
  QObject::connect(&s.preview, &TSYS_ReportPreview::PageChanged, [&](int) { ++nSignals; });
  const struct {
    const char* sStep;
    std::function<void(TSYS_ReportPreview&)> step;
    int nExpected;
  } aSteps[] = {
      {"next", [](TSYS_ReportPreview& p) { p.NextPage(); }, 1},
      {"last", [](TSYS_ReportPreview& p) { p.LastPage(); }, n - 1},
      {"next at the end", [](TSYS_ReportPreview& p) { p.NextPage(); }, n - 1},
      {"prior", [](TSYS_ReportPreview& p) { p.PriorPage(); }, n - 2},
      {"first", [](TSYS_ReportPreview& p) { p.FirstPage(); }, 0},
      {"prior at the start", [](TSYS_ReportPreview& p) { p.PriorPage(); }, 0},
      {"page past the end", [](TSYS_ReportPreview& p) { p.GoToPage(99); }, n - 1},
      {"page 3", [](TSYS_ReportPreview& p) { p.GoToPage(2); }, 2},
      {"page before the first", [](TSYS_ReportPreview& p) { p.GoToPage(-3); }, 0},
  };
  int nChanges = 0, nPrior = 0;
  for (const auto& c : aSteps) {
    c.step(s.preview);
    nChanges += c.nExpected != nPrior;
    nPrior = c.nExpected;
    EXPECT_EQ(s.preview.CurrentPage(), c.nExpected) << c.sStep;
    EXPECT_EQ(s.VisibleSheet(), c.nExpected) << c.sStep;
    EXPECT_EQ(s.ShownPageNumber(), c.nExpected + 1) << c.sStep;
    EXPECT_EQ(nSignals, nChanges) << c.sStep;
  }
  // Scrolling by hand changes the current page too.
  s.pScroll->verticalScrollBar()->setValue(s.pView->SheetRect(3).top());
  EXPECT_EQ(s.preview.CurrentPage(), 3);
}

// Zoom: the width of the sheet fills the window, the whole sheet fits in it, or a
// percentage of its real size; the page shown stays.
TEST(SYS_ReportPreview, Zoom) {
  TShownPreview s;
  s.preview.GoToPage(2);
  const QSize area = s.pScroll->viewport()->size();
  const QSizeF sheet = s.preview.Report().aSheets[2].size;
  const struct {
    TSYS_ReportPreview::TZoomMode nMode;
    int nPercent;
    std::function<bool(const QRect&)> fits;
    const char* sCase;
  } aCases[] = {
      {TSYS_ReportPreview::TZoomMode::WholePage, 100,
       [&](const QRect& r) { return r.height() <= area.height() && r.width() <= area.width(); }, "whole page"},
      {TSYS_ReportPreview::TZoomMode::Percent, 100,
       [&](const QRect& r) { return r.width() == qCeil(sheet.width()) && r.height() == qCeil(sheet.height()); }, "100 %"},
      {TSYS_ReportPreview::TZoomMode::Percent, 200,
       [&](const QRect& r) { return r.width() == qCeil(2 * sheet.width()); }, "200 %"},
      {TSYS_ReportPreview::TZoomMode::FitWidth, 100,
       [&](const QRect& r) {
         return r.width() <= area.width() - 2 * TSYS_ReportPageView::nGap &&
                r.width() > area.width() - 2 * TSYS_ReportPageView::nGap - 40;
       },
       "page width"},
  };
  for (const auto& c : aCases) {
    s.preview.SetZoom(c.nMode, c.nPercent);
    QApplication::processEvents();
    EXPECT_TRUE(c.fits(s.pView->SheetRect(2))) << c.sCase << ": " << s.pView->SheetRect(2).width() << "x"
                                               << s.pView->SheetRect(2).height();
    EXPECT_EQ(s.preview.CurrentPage(), 2) << c.sCase;
    EXPECT_EQ(s.VisibleSheet(), 2) << c.sCase;
  }
  // The tool bar's choice does the same.
  auto* pZoom = s.preview.findChild<QComboBox*>();
  const int n200 = pZoom->findText(QStringLiteral("200 %"));
  ASSERT_GE(n200, 0);
  pZoom->setCurrentIndex(n200);
  emit pZoom->activated(n200);
  EXPECT_EQ(s.preview.ZoomMode(), TSYS_ReportPreview::TZoomMode::Percent);
  EXPECT_DOUBLE_EQ(s.preview.Scale(), 2.0);
}

// Find goes from object to object holding the text, case ignored, shows its sheet
// and highlights it, and starts again at the top after the last.
TEST(SYS_ReportPreview, FindMovesToTheText) {
  TShownPreview s;
  const TSYS_PreparedReport& r = s.preview.Report();
  std::vector<std::pair<int, int>> aHits; // every object holding "košice", in order
  for (int p = 0; p < r.PageCount(); ++p)
    for (int i = 0; i < int(r.aSheets[p].aItems.size()); ++i)
      if (r.aSheets[p].aItems[i].sText.contains(QStringLiteral("košice"), Qt::CaseInsensitive))
        aHits.emplace_back(p, i);
  ASSERT_GE(aHits.size(), 3u);
  ASSERT_GT(aHits.back().first, 0);
  for (std::size_t k = 0; k <= aHits.size(); ++k) {
    ASSERT_TRUE(s.preview.Find(QStringLiteral("KOŠICE")));
    const auto& hit = aHits[k % aHits.size()]; // after the last comes the first again
    EXPECT_EQ(s.preview.FoundPage(), hit.first) << k;
    EXPECT_EQ(s.preview.FoundItem(), hit.second) << k;
    EXPECT_EQ(s.preview.CurrentPage(), hit.first) << k;
  }
  s.preview.LastPage(); // a new text is looked for from the current page on
  ASSERT_TRUE(s.preview.Find(QStringLiteral("Strana %1 z").arg(r.PageCount())));
  EXPECT_EQ(s.preview.FoundPage(), r.PageCount() - 1);

  EXPECT_FALSE(s.preview.Find(QStringLiteral("Trnava")));
  EXPECT_EQ(s.preview.FoundPage(), -1);
  EXPECT_EQ(s.preview.CurrentPage(), r.PageCount() - 1);
}

// A click on an object whose description ends with "_REFER" or "_NAZOV" gives its
// tag; other objects and the paper around them give nothing.
TEST(SYS_ReportPreview, ObjectClickGivesTheTag) {
  TSYS_PreparedReport report;
  TSYS_PreparedReport::TSheet sheet;
  sheet.size = QSizeF(794, 1123);
  sheet.aItems = {Linked(QStringLiteral("Partner 42"), QRectF(40, 40, 200, 20), QStringLiteral("PARTNER_REFER"), QStringLiteral("42")),
                  Linked(QStringLiteral("Ďurčová"), QRectF(40, 80, 200, 20), QStringLiteral("PARTNER_NAZOV"), QStringLiteral("7")),
                  Linked(QStringLiteral("Poznámka"), QRectF(40, 120, 200, 20), QStringLiteral("POZNAMKA"), QStringLiteral("9")),
                  Linked(QStringLiteral("Ref"), QRectF(40, 160, 200, 20), QStringLiteral("_REFER_X"), QStringLiteral("5"))};
  report.aSheets.push_back(sheet);
  TSYS_ReportPreview preview;
  preview.resize(900, 700);
  preview.SetReport(std::move(report));
  preview.SetZoom(TSYS_ReportPreview::TZoomMode::Percent, 150);
  preview.show();
  QApplication::processEvents();
  auto* pView = preview.findChild<TSYS_ReportPageView*>();
  QList<QStringList> aClicks;
  QObject::connect(&preview, &TSYS_ReportPreview::ObjectClicked,
                   [&](const QString& sTag, const QString& sDescription) { aClicks.append({sTag, sDescription}); });
  const struct {
    int nItem; // -1: the paper beside the objects
    QString sTag;
  } aCases[] = {{0, QStringLiteral("42")}, {1, QStringLiteral("7")}, {2, QString()}, {3, QString()}, {-1, QString()}};
  for (const auto& c : aCases) {
    aClicks.clear();
    const QPoint pt = c.nItem >= 0 ? pView->ItemRect(0, c.nItem).center() : pView->SheetRect(0).topLeft() + QPoint(600, 600);
    Click(pView, pt);
    if (c.sTag.isEmpty()) {
      EXPECT_TRUE(aClicks.isEmpty()) << c.nItem;
      continue;
    }
    ASSERT_EQ(aClicks.size(), 1) << c.nItem;
    EXPECT_EQ(aClicks[0][0], c.sTag);
    EXPECT_EQ(aClicks[0][1], preview.Report().aSheets[0].aItems[c.nItem].sDescription);
  }
}

// Only the sheets in sight are painted: the first ones at the start, the last after
// going there, never all of a long report.
TEST(SYS_ReportPreview, PaintsOnlyVisibleSheets) {
  TShownPreview s(300);
  const int n = s.preview.PageCount();
  ASSERT_GE(n, 5);
  s.preview.grab();
  const QList<int> aStart = s.preview.PaintedSheets();
  ASSERT_FALSE(aStart.isEmpty());
  EXPECT_EQ(aStart.front(), 0);
  EXPECT_LE(aStart.size(), 2);
  s.preview.LastPage();
  s.preview.grab();
  const QList<int> aAfter = s.preview.PaintedSheets();
  EXPECT_TRUE(aAfter.contains(n - 1));
  EXPECT_FALSE(aAfter.contains(n / 2)) << "a sheet never in sight was painted";
  // Pictures to look at: the first page, and a text found.
  s.preview.FirstPage();
  EXPECT_TRUE(s.preview.grab().toImage().save(QDir::temp().filePath(QStringLiteral("report-preview.png"))));
  ASSERT_TRUE(s.preview.Find(QStringLiteral("Košice")));
  EXPECT_TRUE(s.preview.grab().toImage().save(QDir::temp().filePath(QStringLiteral("report-preview-find.png"))));
}

// The export menu asks for the file through the prompter; a cancelled question
// writes nothing.
TEST(SYS_ReportPreview, ExportAsksForTheFile) {
  TShownPreview s;
  TScriptedPrompter prompter;
  s.preview.SetExportName(QStringLiteral("Zoznam partnerov"));
  const QString sCsv = s.t.folder.File(QStringLiteral("z.csv"));
  prompter.aSaveFiles = QStringList{sCsv, QString()};
  EXPECT_TRUE(s.preview.Export(TReportExportKind::Csv));
  EXPECT_TRUE(QFile::exists(sCsv));
  ASSERT_EQ(prompter.aSaveQuestions.size(), 1);
  EXPECT_TRUE(prompter.aSaveQuestions[0].contains(QStringLiteral("Zoznam partnerov.csv")));
  EXPECT_FALSE(s.preview.Export(TReportExportKind::Html));
  EXPECT_TRUE(prompter.aMessages.isEmpty());
}
