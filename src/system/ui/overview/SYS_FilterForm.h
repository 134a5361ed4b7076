#pragma once
#include <QDialog>
#include <QPalette>
#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TSYS_DataSet;

// The filter window: the user narrows a report to the records that meet conditions
// built from the expressions offered for the report's dialog (rows of
// ksz.filter_report of one form_name). Each condition is a row of the grid;
// "Alebo" rows split the rows into groups joined by OR, the rows of a group are
// joined by AND. On OK the rows become an SQL condition for the report's WHERE
// clause and a readable form for the report's header.
//
// The condition is SQL text appended to the report's query, not a statement with
// bound parameters, so nothing in it may come from the user unchecked:
// - expressions and the "yes" conditions of logical rows are taken only from
//   ksz.filter_report, which the application role cannot write;
// - typed values are validated for the expression's type and written as
//   literals: numbers as numbers ("12,5" and "1 000" are accepted), dates as
//   DATE 'yyyy-mm-dd', texts between apostrophes with every apostrophe doubled
//   (the connection runs with standard_conforming_strings on, so a backslash is
//   an ordinary character), and "obsahuje" escapes %, _ and \ so they match
//   themselves. A value that fits no literal of its type adds no row.
// Texts compare ignoring letter case and trailing blanks; "prázdny" on a text is
// NULL or empty, on a date NULL.
//
// One window serves the whole run (SYS_FilterForm); every report dialog prepares
// it with InitFilter and releases it with StopFilter.
class TSYS_FilterForm : public QDialog {
  Q_OBJECT
public:
  explicit TSYS_FilterForm(QWidget* pParent = nullptr);
  ~TSYS_FilterForm() override;

  // Prepares the window for the expressions of filter type Typ; clears any filter.
  void InitFilter(const QString& Typ);
  // Shows the window; OK builds the filter, Cancel keeps the former one. True when
  // a filter is set. A type without expressions gets a warning and no window.
  bool RunFilter();
  // Forgets the type's expressions and the filter.
  void StopFilter();
  // " AND " + the condition + " " when a filter is set, else empty.
  QString GetFilterString() const;
  // "Filter: " + the readable form, or empty when there is none.
  QString GetPrintString() const;
  QString GetTyp() const { return sTyp; }

  QString sFilterString; // the SQL condition of the confirmed filter
  QString sPrintString;  // its readable form
  bool bJeFilter = false; // the current type offers at least one expression
  QString sTyp;

  QTableWidget* Vyrazy = nullptr; // one row per condition or "Alebo"; the condition in Qt::UserRole
  QComboBox* cmbLava = nullptr;   // offered expressions; the full text in Qt::UserRole
  QComboBox* cmbCenter = nullptr; // operations of the chosen expression's type
  QLineEdit* Prava = nullptr;     // the value
  QPushButton* btnPridaj = nullptr;
  QPushButton* btnVymaz = nullptr;
  QPushButton* btnSkupina = nullptr;
  QPushButton* btnNovy = nullptr;
  QPushButton* btnOk = nullptr;
  QPushButton* btnZrus = nullptr;

  // What the controls run; public so that code can drive the window as a user would.
  void cmbLavaClick();
  void cmbCenterClick();
  void btnPridajClick();
  void btnVymazClick();
  void btnSkupinaClick();
  void btnNovyClick();

protected:
  void keyPressEvent(QKeyEvent* pEvent) override;
  void showEvent(QShowEvent* pEvent) override;

private:
  void CreateControls();
  void OpenFilterRows(const QString& Typ);
  void FillVyrazy();
  void ResetGrid();
  void SetValueEditable(bool bEditable);
  void UpdateButtons();
  bool IsOrRow(int nRow) const;
  void DeleteRow(int nRow);
  void AppendRow(const QString& sText, const QString& sCondition);
  void MoveRow(int nFrom, int nTo);
  void BuildFilter();
  // The typed value when it fits the chosen expression and operation; on a
  // refusal the message is shown, the focus set and false returned.
  bool CheckValue(const QString& sTyp, const QString& sOp, const QString& sValue);

  std::unique_ptr<TSYS_DataSet> tblFilter;
  QPalette editPalette; // the value edit in the window colour
};

// The one filter window of the program, created after the login; null before.
extern TSYS_FilterForm* SYS_FilterForm;
