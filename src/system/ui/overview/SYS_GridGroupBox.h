#pragma once
#include <QWidget>

class TSYS_Grid;

// The grid's group-by box: the grouped columns, outermost first.
class TSYS_GridGroupBox : public QWidget {
public:
  TSYS_GridGroupBox(TSYS_Grid& grid, QWidget* pParent);

protected:
  void paintEvent(QPaintEvent*) override;

private:
  TSYS_Grid& grid;
};
