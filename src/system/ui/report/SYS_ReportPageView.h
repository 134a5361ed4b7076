#pragma once
#include "system/report/SYS_PreparedReport.h"

#include <QSet>
#include <QWidget>

// The sheets of a prepared report one below the other at a scale, for the preview's
// scroll area. A paint event draws only the sheets it touches; the object found
// last is highlighted.
class TSYS_ReportPageView : public QWidget {
  Q_OBJECT
public:
  static constexpr int nGap = 12; // pixels around and between the sheets

  explicit TSYS_ReportPageView(QWidget* pParent = nullptr);

  void SetReport(const TSYS_PreparedReport* pReport);
  void SetScale(double nScale);
  double Scale() const { return nScale; }
  void SetHighlight(int nSheet, int nItem);

  // The place of a sheet in the widget, in pixels.
  QRect SheetRect(int nSheet) const;
  // The sheet at a height of the widget: the last whose top is above it.
  int SheetAtY(int nY) const;
  // The object of a sheet under a point in 1/96 inch (the topmost), or -1.
  int ItemAt(int nSheet, const QPointF& pos) const;
  // A point of the widget as a sheet and a point on it in 1/96 inch; false outside.
  bool SheetPoint(const QPoint& pt, int& nSheet, QPointF& pos) const;
  // The item's box in the widget, in pixels.
  QRect ItemRect(int nSheet, int nItem) const;

  const QSet<int>& Painted() const { return aPainted; }
  QSize sizeHint() const override;

  // An object whose click opens a record: its description ends with "_REFER" or "_NAZOV".
  static bool IsLink(const TSYS_PreparedReport::TItem& item);

signals:
  void Clicked(int nSheet, QPointF pos);

protected:
  void paintEvent(QPaintEvent* pEvent) override;
  void mousePressEvent(QMouseEvent* pEvent) override;
  void mouseMoveEvent(QMouseEvent* pEvent) override;

private:
  void UpdateLayout();
  const TSYS_PreparedReport* pReport = nullptr;
  double nScale = 1;
  std::vector<int> aTops; // pixel top of each sheet
  QSize size;
  int nHighlightSheet = -1, nHighlightItem = -1;
  QSet<int> aPainted;
};
