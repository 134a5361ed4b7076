#pragma once
#include "system/core/text/SYS_GridTypes.h"
#include "system/ui/overview/SYS_GridModel.h"

#include <QFrame>
#include <QSet>
#include <functional>
#include <vector>

class QTreeView;
class QHeaderView;
class TSYS_GridView;
class TSYS_GridHeader;
class TSYS_GridFooter;
class TSYS_GridGroupBox;
class TSYS_ZaznamPopis;

// The grid of every overview: column headers with a filter row under them, group
// rows and group footers, a footer row with summaries, multi-select including group
// rows, incremental search and a stored layout. It shows a dataset and never edits
// it; the current row and the dataset's current record follow each other.
class TSYS_Grid : public QFrame, public TSYS_ExportTable {
  Q_OBJECT
public:
  static inline const QString sFilterHint = QStringLiteral("Kliknite sem pre nastavenie filtra");
  static inline const QString sEmptyText = QStringLiteral("Zoznam je prázdny");
  static inline const QColor clGridLine{160, 160, 164};

  explicit TSYS_Grid(QWidget* pParent = nullptr);
  ~TSYS_Grid() override;

  TSYS_GridModel& Model() { return model; }
  const TSYS_GridModel& Model() const { return model; }
  QTreeView& View();
  QHeaderView& Header();
  void SetDataSet(TSYS_DataSet* p) { model.SetDataSet(p); }
  TSYS_DataSet* DataSet() const { return model.DataSet(); }
  // The dataset shown (set already), a long list, is read a window of rows at a time
  // from its next open through Stranky()->Otvor() on.
  void CitajPoOknach();
  // Its windows; null when it is read whole.
  TSYS_StrankyZoznamu* Stranky() const { return model.Stranky(); }

  // Columns by field name (exact); -1 when none.
  int AddColumn(const QString& sField, const QString& sCaption = QString(), int nWidth = 100);
  // The columns of popis's overview (Zoznam), hidden and bold as it says.
  void AddColumns(const TSYS_ZaznamPopis& popis);
  int FindColumn(const QString& sField) const { return model.FindColumn(sField); }
  void SetColumnVisible(int nCol, bool bVisible);
  // A caption that follows the record shown (the currency of a document).
  void SetColumnCaption(int nCol, const QString& sCaption) { model.SetCaption(nCol, sCaption); }
  // The column's values in bold type (a closing balance).
  void SetColumnBold(int nCol, bool bBold) { model.SetBold(nCol, bBold); }
  bool ColumnVisible(int nCol) const;
  void SetColumnWidth(int nCol, int nWidth);
  int ColumnWidth(int nCol) const;
  void MoveColumn(int nCol, int nVisualIndex);
  int VisualIndex(int nCol) const;
  QList<int> VisibleColumns() const; // in the order shown

  void SetGroupIndex(int nCol, int nIndex) { model.SetGroupIndex(nCol, nIndex); }
  void SetSort(int nCol, int nSortIndex, int nSortOrder) { model.SetSort(nCol, nSortIndex, nSortOrder); }
  void SetSummary(int nCol, TSumTyp nFooter, TSumTyp nGroup = TSumTyp::None) {
    model.SetSummary(nCol, nFooter, nGroup);
  }
  void SetRowStyle(std::function<TGridRowStyle(int nDataSetRow)> f);

  // The footer (summary row).
  void SetFooterVisible(bool b);
  bool FooterVisible() const { return bFooter; }
  void ToggleFooter() { SetFooterVisible(!bFooter); }

  // The filter row: the text typed into a column's cell.
  void SetFilterText(int nCol, const QString& sText);
  QString FilterText(int nCol) const { return model.Column(nCol).sFilter; }
  void ClearFilter();

  TGridLayout Layout() const;
  // Applies a stored layout: entries naming no column, or placed beyond the last
  // column, are skipped; the others apply in descending order of position.
  void SetLayout(const TGridLayout& layout);

  // Selection. Marked records: the values of the column bound to sField of the
  // selected rows in displayed order, 0 for a selected group row; empty without
  // such a column. Overviews mark by "cislo_subjektu", line grids by "cislo_objektu".
  QList<int> MarkedRecords(const QString& sField = QStringLiteral("cislo_subjektu")) const;
  // The selected rows, group rows included.
  int MarkedCount() const;
  void SelectAll();
  void ClearSelection();
  // Selects exactly the displayed data rows the predicate accepts, expanding their groups.
  void SelectWhere(const std::function<bool(int nDataSetRow)>& f);

  // Navigation in displayed order over the data rows.
  void First();
  void Prior();
  void Next();
  void Last();
  // The current row is the first / last displayed data row (also when none is shown).
  bool AtFirst() const;
  bool AtLast() const;
  // 0-based dataset row of the current row; -1 when it is no data row.
  int CurrentDataSetRow() const;
  // The data rows as shown: dataset record numbers (RecNo) and record numbers
  // ("cislo_subjektu").
  QList<int> DisplayedRecNos() const;
  QList<int> DisplayedRecords() const;
  void ExpandAll();
  void CollapseAll();

  // Incremental search: the typed text so far extended by sTyped; moves to the first
  // displayed row whose current column starts with it, letter case ignored. False
  // (and the text stays as it was) when no row matches.
  bool IncrementalSearch(const QString& sTyped);
  void ResetSearch() { sSearch.clear(); }
  QString SearchText() const { return sSearch; }

  // TSYS_ExportTable: every row as shown with all groups expanded.
  void SetTitle(const QString& s) { sTitle = s; }
  QString Title() const override { return sTitle; }
  QList<TExportColumn> Columns() const override;
  int RowCount() const override;
  TExportRow Row(int nRow) const override;

signals:
  // Double click on a data row, or Enter: edit the current record.
  void EditRequested();

private:
  friend class TSYS_GridView;
  friend class TSYS_GridHeader;
  friend class TSYS_GridFooter;
  friend class TSYS_GridGroupBox;

  void GoTo(int nPos, int nCol = -1);
  void CurrentChanged(const QModelIndex& i);
  void SyncFromDataSet();
  void SaveExpanded();
  void RestoreExpanded();
  void HeaderClicked(int nCol);
  void HeaderMenu(const QPoint& pos);
  void FooterMenu(const QPoint& pos);
  void BuildFlat() const;
  void RefreshStrips();
  // The selected data and group rows, in displayed order.
  std::vector<QModelIndex> SelectedRows() const;
  int RecordColumn() const { return model.FindColumn(QStringLiteral("cislo_subjektu")); }

  TSYS_GridModel model;
  TSYS_GridView* pView = nullptr;
  TSYS_GridHeader* pHeader = nullptr;
  TSYS_GridFooter* pFooter = nullptr;
  TSYS_GridGroupBox* pGroupBox = nullptr;
  bool bFooter = false;
  bool bSyncing = false;
  bool bSearching = false;
  QString sSearch;
  QString sTitle;
  QSet<QString> aExpanded; // groups open before a rebuild, by their values

  struct TFlat {
    TExportRowKind nKind;
    QModelIndex index; // invalid for the footer row
  };
  mutable std::vector<TFlat> aFlat;
  mutable bool bFlatValid = false;
};
