#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

// What the overview grid, its stored layout and its file exports share.

// Summary kinds of a footer or group footer (the stored codes).
enum class TSumTyp { None = 0, Sum = 1, Min = 2, Max = 3, Count = 4, Average = 5 };

// The layout of one grid column as ksz.prehlad_konfig keeps it.
struct TGridColumnLayout {
  QString sField;      // field name the column is bound to
  int nIndex = 0;      // position in the view
  int nWidth = 100;    // pixels, at least 5 when stored
  bool bVisible = true;
  int nGroupIndex = -1; // -1: not grouped
  int nSortIndex = -1;  // -1: not sorted
  int nSortOrder = 1;   // 1 none, 2 ascending, 3 descending
  TSumTyp nSum = TSumTyp::None;
  TSumTyp nGroupSum = TSumTyp::None;
};

// The whole layout of a grid: its columns and whether the footer (summary row)
// shows; bFooterKnown false keeps the grid's own setting.
struct TGridLayout {
  QList<TGridColumnLayout> aColumns;
  bool bFooterKnown = false;
  bool bFooter = false;
};

// The displayed content of a grid for a file export: every row, groups expanded.
struct TExportColumn {
  QString sCaption;
  QString sField;
  int nWidth = 100;
  bool bNumeric = false; // amounts and numbers: right-aligned, written as numbers where the format can
};

enum class TExportRowKind { Data, Group, GroupFooter, Footer };

struct TExportRow {
  TExportRowKind nKind = TExportRowKind::Data;
  int nLevel = 0;          // grouping depth of the row (0 for ungrouped data and the footer)
  QStringList aTexts;      // per column, as shown; a group row holds its caption in aTexts[0]
  QList<QVariant> aValues; // per column, the value (Currency, number, date, text; invalid for none)
};

class TSYS_ExportTable {
public:
  virtual ~TSYS_ExportTable() = default;
  virtual QString Title() const = 0;
  virtual QList<TExportColumn> Columns() const = 0;
  virtual int RowCount() const = 0;
  virtual TExportRow Row(int nRow) const = 0;
};
