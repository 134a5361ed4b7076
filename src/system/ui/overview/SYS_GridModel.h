#pragma once
#include "system/core/text/SYS_GridTypes.h"
#include "system/data/datasets/SYS_DataSetObserver.h"

#include <QAbstractItemModel>
#include <QColor>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class TSYS_DataSet;
class TSYS_StrankyZoznamu;

// How a row of an overview is drawn; the overview decides by the row's record.
enum class TGridRowStyle { Default, Red, Green, Bold };

// One column of the grid, bound to a dataset field by name.
struct TSYS_GridColumn {
  QString sField;
  QString sCaption;
  int nWidth = 100;
  bool bVisible = true;
  bool bNumeric = false; // right-aligned; the filter compares numbers
  int nGroupIndex = -1;
  int nSortIndex = -1;
  int nSortOrder = 1; // 1 none, 2 ascending, 3 descending (as the layout stores it)
  TSumTyp nSum = TSumTyp::None;
  TSumTyp nGroupSum = TSumTyp::None;
  QString sFilter;
  QColor clTitle; // of the title's text; invalid: the header's own colour
  bool bBold = false; // the column's values in bold type
  int nField = -1; // index of the bound field in the dataset, -1 while unbound
};

// The rows of a dataset as a tree for a QTreeView: group rows, data rows and one
// group footer at the end of every group. Rows are served on request: the model
// keeps only positions of dataset rows (filtered, grouped, sorted) and, per column
// that is sorted, grouped or summarised, one rank per row.
class TSYS_GridModel : public QAbstractItemModel, public TSYS_DataSetObserver {
  Q_OBJECT
public:
  enum class TRowKind { Data, Group, GroupFooter };
  static inline const QColor clRed{255, 168, 168};
  static inline const QColor clGreen{191, 240, 202};
  static inline const QColor clEven{241, 251, 255};
  static inline const QColor clGroup{228, 232, 238};
  static inline const QColor clGroupFooter{240, 240, 240};

  explicit TSYS_GridModel(QObject* pParent = nullptr);
  ~TSYS_GridModel() override;

  void SetDataSet(TSYS_DataSet* p);
  TSYS_DataSet* DataSet() const { return pDataSet; }
  // The windows the dataset is read by (a long list); null when it is read whole.
  // A grouping, sort, summary or filter reads the rest of the list first.
  void SetStranky(std::unique_ptr<TSYS_StrankyZoznamu> p);
  TSYS_StrankyZoznamu* Stranky() const { return pStranky.get(); }
  // Every row of a list read by windows read, when bTreba (a selection of all rows,
  // an export, or the grouping, sort, summary or filter below).
  void VsetkyRiadky(bool bTreba = true);

  // A new column at the end; numeric when the field is a number. Its logical index.
  int AddColumn(const QString& sField, const QString& sCaption = QString(), int nWidth = 100);
  int ColumnCount() const { return int(aColumns.size()); }
  const TSYS_GridColumn& Column(int nCol) const { return aColumns[nCol]; }
  int FindColumn(const QString& sField) const; // exact name; -1 when none
  void SetColumnWidth(int nCol, int nWidth) { aColumns[nCol].nWidth = nWidth; }
  void SetColumnVisible(int nCol, bool b) { aColumns[nCol].bVisible = b; }
  void SetNumeric(int nCol, bool b);
  void SetCaption(int nCol, const QString& sCaption);
  void SetTitleColor(int nCol, const QColor& cl);
  void SetBold(int nCol, bool b) { aColumns[nCol].bBold = b; }

  // Changes of grouping, sorting, summaries and filters rebuild the rows at once,
  // or once at the last EndUpdate.
  void BeginUpdate() { ++nUpdate; }
  void EndUpdate();
  void SetGroupIndex(int nCol, int nIndex); // -1 ungroups
  void SetSort(int nCol, int nSortIndex, int nSortOrder);
  void ClearSort();
  void SetSummary(int nCol, TSumTyp nFooter, TSumTyp nGroup);
  void SetFilter(int nCol, const QString& sText);
  void ClearFilters();
  QList<int> GroupColumns() const; // by group index
  QList<int> SortColumns() const;  // by sort index, grouped columns left out
  int GroupLevels() const { return int(aGroupCols.size()); }

  std::function<TGridRowStyle(int nDataSetRow)> RowStyle;

  // Rows: data rows by their position in the displayed order.
  TRowKind Kind(const QModelIndex& i) const;
  int DataSetRow(const QModelIndex& i) const; // 0-based; -1 for group and footer rows
  int DisplayedCount() const { return int(aOrder.size()); }
  int DisplayedRow(int nPos) const { return aOrder[nPos]; }
  int PositionOf(int nDataSetRow) const; // -1 when filtered out
  int PositionOf(const QModelIndex& i) const; // data row: its position; group: its first row's
  QModelIndex IndexAt(int nPos, int nCol = 0) const;
  QModelIndex IndexOfDataSetRow(int nDataSetRow, int nCol = 0) const;
  // A key ordering all rows of the tree as they show with every group expanded.
  qint64 DisplayKey(const QModelIndex& i) const;
  int Level(const QModelIndex& i) const; // depth: 0 for top rows

  // Summaries: the footer's over all displayed rows, a group footer's over its group.
  QVariant FooterValue(int nCol) const;
  QString FooterText(int nCol) const;
  QVariant GroupFooterValue(const QModelIndex& i, int nCol) const;
  QString GroupCaption(const QModelIndex& i) const;
  QString GroupValueText(const QModelIndex& i) const; // the grouped column's text of a group row
  QVariant GroupValue(const QModelIndex& i) const;
  int GroupCount(const QModelIndex& i) const; // data rows of a group row

  // QAbstractItemModel
  QModelIndex index(int nRow, int nCol, const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& i) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& i, int nRole = Qt::DisplayRole) const override;
  QVariant headerData(int nSection, Qt::Orientation o, int nRole = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& i) const override;

  // TSYS_DataSetObserver
  void StateChanged(TSYS_DataSet&) override;
  void RecordChanged(TSYS_DataSet&) override;
  void FieldChanged(TSYS_DataSet&, TSYS_Field&) override;
  void RowsInserted(TSYS_DataSet&, int, int) override;
  void RowsRemoved(TSYS_DataSet&, int, int) override;
  void Reloaded(TSYS_DataSet&) override;
  void DataSetDestroyed(TSYS_DataSet&) override;

signals:
  // The dataset's current record moved (from outside the grid).
  void CurrentRecordChanged();
  // The rows were rebuilt (grouping, sorting, filter or data changed).
  void Rebuilt();
  // Values of the rows changed where the rows keep their places; the footer's
  // summaries were computed again.
  void Refreshed();

private:
  struct TGroup {
    int nParent = -1;
    int nLevel = 0;
    int nRow = 0;             // row within its parent
    int nFirst = 0, nEnd = 0; // positions in aOrder
    int nChildFirst = -1, nChildCount = 0; // subgroups, contiguous in aGroups
  };
  // A summary being gathered; minimum and maximum by rank, so any type works.
  int GroupRow(const TGroup& g) const;
  struct TAcc {
    qint64 nCount = 0;
    qint64 nRawSum = 0; // Currency ten-thousandths or whole numbers
    double fSum = 0;
    int nMinRow = -1, nMaxRow = -1;
    void Add(const TAcc& a, const std::vector<int>& aRank);
  };
  enum : quintptr { kData = 0, kGroup = 1, kFooter = 2 };

  void Rebuild();
  void Refresh();
  bool InDataSetOrder() const;
  void Compute();
  void SumFooter();
  void Bind();
  void Invalidate();
  const std::vector<int>& Ranks(int nField) const;
  bool Passes(int nRow) const;
  void Accumulate(TAcc& a, int nCol, int nRow) const;
  QVariant AccValue(int nCol, TSumTyp nKind, const TAcc& a) const;
  QString AccText(int nCol, TSumTyp nKind, const TAcc& a) const;
  const TAcc* GroupAcc(int nGroup, int nCol, TSumTyp& nKind) const;
  int LeafGroupOf(int nPos) const;
  int ChildCount(int nGroup) const;
  const TGroup* GroupOf(const QModelIndex& i) const;

  TSYS_DataSet* pDataSet = nullptr;
  std::unique_ptr<TSYS_StrankyZoznamu> pStranky;
  std::vector<TSYS_GridColumn> aColumns;
  int nUpdate = 0;
  bool bPending = false;
  bool bDirty = false; // a field of the current record was set: values changed
  int nLastState = 0;  // TDataSetState as last seen
  std::vector<bool> aNumericSet; // per column: SetNumeric decided, not the field type

  mutable std::unordered_map<int, std::vector<int>> mRanks; // by field: 0 for NULL, then 1, 2 ...
  std::vector<int> aOrder;   // displayed data rows
  std::vector<int> aPosOf;   // dataset row -> position, -1 when filtered out
  std::vector<int> aGroupCols, aSortCols;
  std::vector<TGroup> aGroups;
  int nTopGroups = 0;
  int nLeafFirst = 0; // first group of the deepest level
  std::vector<int> aSumCols, aGroupSumCols;
  std::vector<TAcc> aFooter;    // per aSumCols
  std::vector<TAcc> aGroupAccs; // per group x aGroupSumCols
};
