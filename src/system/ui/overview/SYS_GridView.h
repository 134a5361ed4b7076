#pragma once
#include <QTreeView>

class TSYS_Grid;

// The grid's tree: group rows across the whole width, grid lines, the empty text;
// typing searches, Enter and a double click on a data row ask to edit it.
class TSYS_GridView : public QTreeView {
public:
  TSYS_GridView(TSYS_Grid& grid, QWidget* pParent) : QTreeView(pParent), grid(grid) {}

protected:
  void drawRow(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void paintEvent(QPaintEvent* e) override;
  void keyboardSearch(const QString& s) override;
  void keyPressEvent(QKeyEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
  TSYS_Grid& grid;
};
