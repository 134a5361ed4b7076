/*
 * Takes a snapshot of a report's datasets and variables and can hand it to another report. The
 * constructor copies each linked dataset row by row into a table owned here, Expressions and
 * DataSetNames list what was copied, and Link lends the tables to a report. Link passes plain
 * pointers, so this object must outlive their use by that report.
 */
#include "system/report/SYS_ReportDesignData.h"

#include "system/data/datasets/SYS_DataSet.h"
#include "system/report/SYS_Report.h"
#include "system/report/SYS_ReportExpression.h"

namespace {

// The fields and rows of a dataset, opened by the copy when it was not open.
std::unique_ptr<TSYS_DataSet> Copy(TSYS_DataSet& source, const QString& sName) {
  auto pCopy = std::make_unique<TSYS_DataSet>(nullptr, sName);
  // The source is left open afterwards.
  if (!source.Active())
    source.Open();
  for (int f = 0; f < source.FieldCount(); ++f)
    pCopy->AddField(source.Field(f).FieldName(), source.Field(f).DataType());
  // The fields have to be defined before the table is created, and the table before rows are
  // appended.
  pCopy->CreateDataSet();
  for (int r = 0; r < source.RecordCount(); ++r) {
    pCopy->Append();
    for (int f = 0; f < source.FieldCount(); ++f)
      pCopy->Field(f).SetValue(source.RowValue(r, f));
    pCopy->Post();
  }
  pCopy->First();
  return pCopy;
}

} // namespace

TSYS_ReportDesignData::TSYS_ReportDesignData() = default;

TSYS_ReportDesignData::TSYS_ReportDesignData(const TSYS_Report& report) {
  for (const QString& sName : report.DataSetNames())
    if (TSYS_DataSet* pSource = report.FindDataSet(sName)) {
      // The name as the dataset spells it when it is the name it is linked under.
      const QString sShown = pSource->Name().compare(sName, Qt::CaseInsensitive) == 0 ? pSource->Name() : sName;
      aDataSets.push_back(TDataSet{sShown, Copy(*pSource, sShown)});
    }
  for (const QString& sName : report.VariableNames())
    aVariables.emplace_back(sName, report.Variable(sName));
}

TSYS_ReportDesignData::~TSYS_ReportDesignData() = default;

QStringList TSYS_ReportDesignData::Expressions() const {
  QStringList a;
  for (const TDataSet& d : aDataSets)
    for (int f = 0; f < d.pDataSet->FieldCount(); ++f)
      a << TSYS_ReportExpression::FieldText(d.sName, d.pDataSet->Field(f).FieldName());
  for (const auto& [sName, value] : aVariables)
    a << sName;
  a << QStringLiteral("Page#") << QStringLiteral("TotalPages#");
  return a;
}

QStringList TSYS_ReportDesignData::DataSetNames() const {
  QStringList a;
  for (const TDataSet& d : aDataSets)
    a << d.sName;
  return a;
}

void TSYS_ReportDesignData::Link(TSYS_Report& report) const {
  for (const TDataSet& d : aDataSets) {
    // An earlier run leaves the table on some later record, so it is rewound first.
    d.pDataSet->First();
    report.SetDataSet(d.sName, d.pDataSet.get());
  }
  for (const auto& [sName, value] : aVariables)
    report.SetVariable(sName, value);
}
