#pragma once
#include <QString>
#include <QVariant>

class TSYS_Field;
class TSYS_Report;
class TSYS_ReportAggregate;

// What a report expression sees of the running report: it resolves names while the
// expression is bound, and gives variables and page numbers while it is evaluated.
// Resolving raises EKolmar with the Slovak cause ("pole "x" v údajoch "D" neexistuje !").
class TSYS_ReportScope {
public:
  virtual ~TSYS_ReportScope() = default;
  virtual TSYS_Field& ResolveField(const QString& sDataSet, const QString& sField) = 0;
  virtual void ResolveVariable(const QString& sName) = 0;
  // The aggregate counts the records of the named data band from now on.
  virtual void AddAggregate(TSYS_ReportAggregate& aggregate, const QString& sBand) = 0;

  virtual QVariant Variable(const QString& sName) const = 0;
  virtual int Page() const = 0;       // 1-based number of the sheet being made
  virtual int TotalPages() const = 0; // 0 until the sheets are counted
  virtual TSYS_Report& Report() = 0;
};
