#pragma once
#include <QHeaderView>
#include <vector>

class QLineEdit;
class TSYS_Grid;

// The grid's column header: captions with sort marks over the filter row. The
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
  void paintSection(QPainter* p, const QRect& rect, int nLogical) const override;
  void paintEvent(QPaintEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

private:
  TSYS_Grid& grid;
  std::vector<QLineEdit*> aEditors;
  bool bEditing = false;
};
