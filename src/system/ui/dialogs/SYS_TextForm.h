#pragma once
#include "system/data/connection/SYS_Params.h"

#include <QDialog>
#include <QStringList>

class QListWidget;

// The pick of a text used earlier in a column: the distinct values of the column in
// a table, for records of the last years the parameter "ponuka_text_rok" offers.
class TSYS_TextForm : public QDialog {
  Q_OBJECT
public:
  explicit TSYS_TextForm(QWidget* pParent = nullptr);
  // Lists the distinct values of sField in sTable (a checked table name) whose rows
  // meet sCondition (values bound by params) and shows the list; the modal result.
  // An empty list is an information and gives Rejected without a window.
  int Enter(const QString& sField, const QString& sTable, const QString& sCondition, const TSYS_Params& params = {});
  // The chosen text after Accepted.
  QString Chosen() const;

private:
  QListWidget* pGrid;
};
