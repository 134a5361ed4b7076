#pragma once
#include <QWidget>

class TSYS_Grid;

// The grid's footer: the summaries under their columns.
class TSYS_GridFooter : public QWidget {
public:
  TSYS_GridFooter(TSYS_Grid& grid, QWidget* pParent);
  // The column under x; -1 for none.
  int ColumnAt(int x) const;

protected:
  int Offset() const;
  void paintEvent(QPaintEvent*) override;

private:
  TSYS_Grid& grid;
};
