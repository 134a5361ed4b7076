#include "system/data/datasets/SYS_DataSet.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMap>
#include <QProxyStyle>
#include <QStyleOptionHeader>
#include <QToolTip>
#include <gtest/gtest.h>

namespace {

// The style of the header under test: keeps the caption each section is drawn with.
class TCaptionStyle : public QProxyStyle {
public:
  void drawControl(ControlElement element, const QStyleOption* pOption, QPainter* p,
                   const QWidget* pWidget) const override {
    if (element == CE_Header)
      if (const auto* h = qstyleoption_cast<const QStyleOptionHeader*>(pOption))
        aDrawn[h->section] = h->text;
    QProxyStyle::drawControl(element, pOption, p, pWidget);
  }
  mutable QMap<int, QString> aDrawn;
};

// Hides the tooltip and waits until it is gone: it goes on a timer.
void HideTip() {
  QToolTip::hideText();
  while (QToolTip::isVisible())
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Whether a tooltip event at pos of the header's viewport shows sText.
bool ShowsTip(QHeaderView& header, const QPoint& pos, const QString& sText) {
  HideTip();
  QHelpEvent e(QEvent::ToolTip, pos, header.viewport()->mapToGlobal(pos));
  QApplication::sendEvent(header.viewport(), &e);
  return QToolTip::isVisible() && QToolTip::text() == sText;
}

} // namespace

// A caption wider than its section is drawn cut with "…" and shows whole as the
// tooltip of the caption row; one that fits is drawn whole, without a tooltip. A
// sort mark takes room of its own.
TEST(SYS_GridHeader, CaptionThatDoesNotFitIsElidedWithTheWholeAsTooltip) {
  TCaptionStyle style; // outlives the grid that draws with it
  TSYS_DataSet ds;
  ds.AddField(QStringLiteral("a"), TFieldType::String, 10);
  ds.CreateDataSet();
  TSYS_Grid grid;
  grid.SetDataSet(&ds);
  QHeaderView& header = grid.Header();
  header.setStyle(&style);
  const QFontMetrics fm = header.fontMetrics();
  const int nMargin = header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header);
  const QString sCaption = QStringLiteral("Podľa dokladov");
  // Just wide enough for the caption and the header's margins.
  const int nFits = fm.horizontalAdvance(sCaption) + 2 * nMargin + 1;
  struct {
    int nWidth;
    bool bSorted;
    bool bElided;
  } cases[] = {{nFits, false, false}, {nFits, true, true}, {40, false, true}, {nFits + 60, true, false}};
  int nSortIndex = 0;
  for (const auto& c : cases) {
    const int nCol = grid.AddColumn(QStringLiteral("a"), sCaption, c.nWidth);
    if (c.bSorted)
      grid.SetSort(nCol, nSortIndex++, 2 + nCol % 2); // ascending and descending
  }
  grid.resize(800, 200);
  grid.show();
  grid.grab();

  for (int n = 0; n < int(std::size(cases)); ++n) {
    const auto& c = cases[n];
    ASSERT_EQ(header.sectionSize(n), c.nWidth) << n;
    const QString sDrawn = style.aDrawn.value(n, QStringLiteral("<not drawn>"));
    if (c.bElided) {
      EXPECT_TRUE(sDrawn.endsWith(QChar(0x2026))) << n << " " << sDrawn.toStdString();
      EXPECT_TRUE(sCaption.startsWith(sDrawn.chopped(1))) << n << " " << sDrawn.toStdString();
    } else {
      EXPECT_EQ(sDrawn, sCaption) << n;
    }

    const QPoint pos(header.sectionViewportPosition(n) + c.nWidth / 2, 4);
    EXPECT_EQ(ShowsTip(header, pos, sCaption), c.bElided) << n;
    // The filter row under the captions has no caption tooltip.
    EXPECT_FALSE(ShowsTip(header, QPoint(pos.x(), header.height() - 4), sCaption)) << n;
  }
  HideTip();
}
