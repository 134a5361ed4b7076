#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>

struct pg_result;

// The kind of a column as the datasets see it.
enum class TFieldType { Unknown, String, Integer, LargeInt, Boolean, Float, Currency, Date, DateTime, Time, Blob };

// The rows of one statement as the server sent them (text format). Values are
// read exactly: numeric text becomes Currency without passing through double.
class TSYS_Result {
public:
  TSYS_Result() = default;
  explicit TSYS_Result(pg_result* pResult);

  int RowCount() const;
  int ColumnCount() const;
  QString ColumnName(int nCol) const; // as the server names it (lower case unless quoted)
  int Column(const QString& sName) const; // -1 when missing; letter case ignored
  TFieldType ColumnType(int nCol) const;
  int ColumnSize(int nCol) const; // declared length of varchar/char columns, else 0
  int AffectedRows() const;       // rows an INSERT/UPDATE/DELETE touched

  bool IsNull(int nRow, int nCol) const;
  const char* Raw(int nRow, int nCol) const; // the server's text, UTF-8
  int RawLength(int nRow, int nCol) const;
  // The value as the program writes it: numbers with ",", dates "dd.mm.yyyy",
  // booleans "True"/"False", texts as stored; '' for NULL. Raw() gives the server's text.
  QString AsString(int nRow, int nCol) const;
  qint64 AsInteger(int nRow, int nCol) const;
  bool AsBoolean(int nRow, int nCol) const;
  double AsFloat(int nRow, int nCol) const;
  Currency AsCurrency(int nRow, int nCol) const;
  QDate AsDate(int nRow, int nCol) const;
  QDateTime AsDateTime(int nRow, int nCol) const;
  QByteArray AsBlob(int nRow, int nCol) const;
  // The value as a QVariant of the column's kind (Currency for numeric); null as QVariant().
  QVariant Value(int nRow, int nCol) const;

  static TFieldType TypeOfOid(unsigned nOid);

private:
  std::shared_ptr<pg_result> pRes;

public:
  // ---- rows picked from a result
  // A result of this one's columns with its rows aRiadky alone, in that order: the
  // rows a statement of a condition would have read, picked from all rows read once.
  TSYS_Result Riadky(const QList<int>& aRiadky) const;
  // The same of its nPocet columns from column nPrvy on: the rows of one table read
  // beside another's in one statement.
  TSYS_Result Vyrez(int nPrvy, int nPocet, const QList<int>& aRiadky) const;
};
