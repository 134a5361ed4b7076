#pragma once
#include <QHeaderView>
#include <vector>

class QLineEdit;
class TSYS_Grid;

// The grid's column header: captions with sort marks over the filter row. A
// caption wider than its section ends in "…" and shows whole as the tooltip. The
// filter row shows a hint until it is clicked; then each column has an editor whose
// text filters the grid's model.
class TSYS_GridHeader : public QHeaderView {
public:
  TSYS_GridHeader(TSYS_Grid& grid, QWidget* pParent);

  int CaptionHeight() const { return QHeaderView::sizeHint().height(); }
  QSize sizeHint() const override;

  // One editor per column, made when the user first clicks the filter row.
  void Columns();
  void SetText(int nCol, const QString& s);
  void PlaceEditors();
  void ShowEditors(bool b);
  bool AnyFilter() const;

protected:
  void initStyleOptionForIndex(QStyleOptionHeader* pOption, int nLogical) const override;
  bool viewportEvent(QEvent* e) override;
  void paintSection(QPainter* p, const QRect& rect, int nLogical) const override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

private:
  // The sort mark a caption shows: 0 none, 2 ascending, else descending.
  int SortMark(int nLogical) const;
  QString Caption(int nLogical) const;
  // The caption as it fits beside the sort mark: elided with "…" when wider.
  QString ShownCaption(int nLogical) const;

  TSYS_Grid& grid;
  std::vector<QLineEdit*> aEditors;
  bool bEditing = false;
};
