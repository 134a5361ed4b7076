#pragma once
#include "system/data/datasets/SYS_DataSetObserver.h"

#include <QLineEdit>
#include <QPointer>

class TSYS_DataSet;
class TSYS_Grid;

// A search edit over a grid: every change of its text moves the dataset to the
// first row whose search field (DataField) starts with the text, letter case
// ignored. FilterChar is taken out of the text first, so "1.2.3" finds "123" when
// it is ".". The search runs only with a grid, a search field and a browsing open
// dataset; the grid's title of the search field shows in purple.
class TWLookupEdit : public QLineEdit, private TSYS_DataSetObserver {
  Q_OBJECT
public:
  static inline const QColor clSearchTitle{128, 0, 128};
  static inline const QColor clTitle{0, 0, 0};

  explicit TWLookupEdit(QWidget* pParent = nullptr);
  ~TWLookupEdit() override;

  void SetDataSource(TSYS_DataSet* pDataSet);
  TSYS_DataSet* DataSource() const { return pDataSource; }
  // Recolours the grid's titles: the column of this field (exact name) purple.
  void SetDataField(const QString& sField);
  const QString& DataField() const { return sDataField; }
  void SetGrid(TSYS_Grid* pGrid);
  TSYS_Grid* Grid() const { return pGrid; }
  void SetFilterChar(const QString& s) { sFilterChar = s; }
  const QString& FilterChar() const { return sFilterChar; }

private:
  void Search(const QString& sText);
  void ColourTitles();
  void DataSetDestroyed(TSYS_DataSet&) override { pDataSource = nullptr; }

  TSYS_DataSet* pDataSource = nullptr;
  QPointer<TSYS_Grid> pGrid;
  QString sDataField;
  QString sFilterChar;
};
