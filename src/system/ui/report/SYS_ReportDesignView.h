#pragma once
#include <QHash>
#include <QImage>
#include <QWidget>

class TSYS_Report;
class TSYS_ReportPage;
class TSYS_ReportBand;
class TSYS_ReportObject;

// The page of a template as the designer shows it: the sheet with its margins, the
// bands one below the other, each under a caption strip, and their objects drawn by
// the report painter (texts show their expressions). A click selects; a drag moves
// an object, its bottom right corner resizes it, a band's lower edge resizes the
// band; every position snaps to the grid. The view changes the template only while
// it drags, between DragStarted and DragFinished.
class TSYS_ReportDesignView : public QWidget {
  Q_OBJECT
public:
  static constexpr double nGrid = 4;  // 1/96 inch
  static constexpr int nGap = 20;     // pixels around the sheet
  static constexpr int nCaption = 16; // the strip that names a band

  explicit TSYS_ReportDesignView(QWidget* pParent = nullptr);

  void SetPage(TSYS_Report* pReport, TSYS_ReportPage* pPage);
  void SetSelection(TSYS_ReportBand* pBand, TSYS_ReportObject* pObject);

  // The places in the widget, in pixels (one pixel per 1/96 inch).
  QRectF BandRect(const TSYS_ReportBand& band) const;
  QRectF ObjectRect(const TSYS_ReportObject& object) const;
  // A position snapped to the grid.
  static double Snap(double n);

  QSize sizeHint() const override;

signals:
  // Both null: the page itself.
  void Selected(TSYS_ReportBand* pBand, TSYS_ReportObject* pObject);
  // A click on a band while an object waits to be placed: the point in the band.
  void PlaceRequested(TSYS_ReportBand* pBand, QPointF pos);
  void DragStarted();
  void DragFinished();
  // Arrow keys: move the selection by the grid, with Shift resize it.
  void Nudged(double nDx, double nDy, bool bResize);
  void DeleteRequested();

protected:
  void paintEvent(QPaintEvent* pEvent) override;
  void mousePressEvent(QMouseEvent* pEvent) override;
  void mouseMoveEvent(QMouseEvent* pEvent) override;
  void mouseReleaseEvent(QMouseEvent* pEvent) override;
  void keyPressEvent(QKeyEvent* pEvent) override;

public:
  bool bPlacing = false; // the next click on a band places a new object

private:
  enum class TDrag { None, Move, Resize, BandHeight };
  double BandTop(const TSYS_ReportBand& band) const; // of the band's area, below its caption
  double ContentHeight() const;
  QImage Picture(const QString& sFile);
  void PaintObjects(QPainter& painter);

  TSYS_Report* pReport = nullptr;
  TSYS_ReportPage* pPage = nullptr;
  TSYS_ReportBand* pSelBand = nullptr;
  TSYS_ReportObject* pSelObject = nullptr;
  TDrag nDrag = TDrag::None;
  QPointF dragStart;
  QRectF startGeometry; // of the object, or the band's height in its height
  QHash<QString, QImage> aPictures;
};
