#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "system/data/connection/SYS_Result.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <functional>

class TSYS_DataSet;

// One column of a dataset. Getters read the current record (the edit buffer while
// the dataset edits or inserts); setters need the edit or insert state. NULL reads as
// '', 0, false or an invalid date. Amounts are exact: a numeric column is a Currency
// field.
class TSYS_Field {
public:
  // The shown text of a value (NULL as an invalid QVariant), in place of the formatted one.
  using TGetText = std::function<QString(const TSYS_Field& field, const QVariant& value)>;

  TSYS_Field(TSYS_DataSet& dataSet, QString sName, TFieldType nType, int nSize);
  TSYS_Field(const TSYS_Field&) = delete;
  TSYS_Field& operator=(const TSYS_Field&) = delete;

  const QString& FieldName() const { return sName; }
  TFieldType DataType() const { return nType; }
  int Size() const { return nSize; } // declared length of a text column, else 0
  int Index() const { return nIndex; }
  TSYS_DataSet& DataSet() const { return *pDataSet; }
  // DisplayLabel, or the field's name when it has none.
  QString DisplayName() const { return DisplayLabel.isEmpty() ? sName : DisplayLabel; }

  int Tag = 0;           // negative: the field is never copied to a new record
  QString DisplayFormat; // FormatCurr or FormatDateTime pattern of DisplayText
  QString DisplayLabel;
  TGetText OnGetText;
  std::function<void(TSYS_Field&)> OnChange; // after the value was set

  bool IsNull() const;
  void Clear();
  // The shown text: OnGetText's, else the value formatted by DisplayFormat ('' for NULL).
  QString DisplayText() const;

  QString AsString() const;
  int AsInteger() const;
  qint64 AsLargeInt() const;
  double AsFloat() const;
  Currency AsCurrency() const;
  QDate AsDate() const;         // invalid for NULL
  QDateTime AsDateTime() const; // invalid for NULL
  bool AsBoolean() const;
  QByteArray AsBlob() const;
  // The value as a QVariant of the field's kind (Currency for amounts); NULL as QVariant().
  QVariant Value() const;
  // The value as the database holds it: before the pending changes of this record.
  QVariant OldValue() const;

  // An empty text sets NULL except in a text field; an invalid date sets NULL. A value
  // that does not convert to the field's type raises EKolmar.
  void SetAsString(const QString& s);
  void SetAsInteger(int n) { SetAsLargeInt(n); }
  void SetAsLargeInt(qint64 n);
  void SetAsFloat(double n);
  void SetAsCurrency(const Currency& c);
  void SetAsDate(const QDate& d);
  void SetAsDateTime(const QDateTime& d);
  void SetAsBoolean(bool b);
  void SetAsBlob(const QByteArray& a);
  void SetValue(const QVariant& v); // an invalid or null QVariant sets NULL

private:
  friend class TSYS_DataSet;

  // A value in the form of the column store.
  struct TCell {
    bool bNull = true;
    qint64 n = 0;
    double f = 0;
    QByteArray s;
  };
  TCell Convert(TFieldType nTo, const QVariant& v) const;
  void Assign(const TCell& cell);
  QVariant ValueAt(int nRow) const;
  QString StringAt(int nRow) const;
  QString TextAt(int nRow) const; // the display text of a stored row
  QString Formatted(int nRow) const;
  [[noreturn]] void Unconvertible(const QVariant& v) const;

  TSYS_DataSet* pDataSet;
  QString sName;
  TFieldType nType;
  int nSize;
  int nIndex = 0;
};
