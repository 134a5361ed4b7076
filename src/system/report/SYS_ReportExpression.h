#pragma once
#include <QString>
#include <QVariant>
#include <memory>

class TSYS_ReportScope;

// One expression of a report: dataset fields (<Data."field">, Data."field",
// "Master Data"."field"), report variables (<NAME> or NAME), literals ('text' with ''
// for a quote, 12, 12.50, True, False), + - * / on numbers and + on texts, comparisons
// = <> < > <= >=, and/or/not, IIF(c, a, b), SUM(expr, Band), COUNT(Band), Page#,
// TotalPages# and the registered functions. It is parsed, never run as code: a value,
// whatever text it holds, stays a value.
class TSYS_ReportExpression {
public:
  // Parses the text; EKolmar with the Slovak cause when it does not parse.
  explicit TSYS_ReportExpression(const QString& sText);
  ~TSYS_ReportExpression();
  TSYS_ReportExpression(TSYS_ReportExpression&&) noexcept;
  TSYS_ReportExpression& operator=(TSYS_ReportExpression&&) noexcept;

  // A dataset field as an expression names it: "Data"."field", quotes doubled.
  static QString FieldText(const QString& sDataSet, const QString& sField);

  const QString& Text() const { return sText; }
  bool UsesTotalPages() const { return bTotalPages; }
  // Resolves fields, variables, functions and aggregate bands; EKolmar with the cause.
  void Bind(TSYS_ReportScope& scope);
  QVariant Evaluate(TSYS_ReportScope& scope) const;

  struct TNode;

private:
  class TParser;
  QString sText;
  std::unique_ptr<TNode> pRoot;
  bool bTotalPages = false;
};
