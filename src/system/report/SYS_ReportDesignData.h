#pragma once
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

class TSYS_DataSet;
class TSYS_Report;

// A copy of what a report run had besides its template: its datasets (fields and
// rows, as in-memory tables) and its variables. The template designer offers the
// fields and variables for expressions and previews the edited template with them,
// also after the report dialog that owned the datasets has closed.
class TSYS_ReportDesignData {
public:
  TSYS_ReportDesignData();
  // Copies the datasets linked to the report and its variables.
  explicit TSYS_ReportDesignData(const TSYS_Report& report);
  ~TSYS_ReportDesignData();

  // The expressions of every field ("Master Data"."suma") and every variable
  // (SPRACOVAL), then the page numbers: what an expression may use.
  QStringList Expressions() const;
  // The names the datasets are linked under, as the run linked them.
  QStringList DataSetNames() const;
  // Links the copied datasets and sets the copied variables on a report to run.
  void Link(TSYS_Report& report) const;

private:
  struct TDataSet {
    QString sName;
    std::unique_ptr<TSYS_DataSet> pDataSet;
  };
  std::vector<TDataSet> aDataSets;
  std::vector<std::pair<QString, QVariant>> aVariables;
};
