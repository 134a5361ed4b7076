#pragma once
#include "system/core/runtime/SYS_AuditLog.h"

#include <QAbstractTableModel>
#include <QDialog>

class QPushButton;
class QTableView;

// The rows of the function log as the grid shows them: the type column as words
// in its colour, the message as collected.
class TSYS_AuditLogModel : public QAbstractTableModel {
  Q_OBJECT
public:
  enum TColumn { colTyp, colSprava, colCount };
  using QAbstractTableModel::QAbstractTableModel;

  void SetRows(const QList<TAuditRow>& aNewRows);
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int nRole = Qt::DisplayRole) const override;
  QVariant headerData(int nSection, Qt::Orientation orientation, int nRole = Qt::DisplayRole) const override;

  static QString TypText(const QString& sTyp); // "I", "W", "E" as words, else empty
  static QColor TypColor(const QString& sTyp); // black, green, red

private:
  QList<TAuditRow> aRows;
};

// The function-log window. It is the viewer of SYS_AuditLog while it lives:
// ShowAudit shows the collected rows in it modally.
class TSYS_AuditLogForm : public QDialog {
  Q_OBJECT
public:
  explicit TSYS_AuditLogForm(QWidget* parent = nullptr);
  ~TSYS_AuditLogForm() override;

  // Shows aRows from the first row, modally; the rows are dropped when it closes.
  // The window is titled by the rows: error messages when one is a failure, else
  // information.
  void ShowRows(const QList<TAuditRow>& aRows);
  static QString Caption(const QList<TAuditRow>& aRows);

  TSYS_AuditLogModel* Model() const { return pModel; }
  QTableView* DBGrid = nullptr;
  QPushButton* btnOK = nullptr;

protected:
  void keyPressEvent(QKeyEvent* e) override;

private:
  void CenterOnScreen();
  int TypColumnWidth() const;
  TSYS_AuditLogModel* pModel = nullptr;
};
