/*
 * Gives a dataset's field its typed reads, writes and texts. The field keeps no value of its own:
 * it addresses the dataset's column store by its column index and a store row, so what it reads
 * follows the current record. A write turns the given value into a cell of the field's type with
 * Convert, and Assign then puts that cell into the row being edited and tells the dataset. Reads
 * go straight to the store when the asked type matches the field's, and otherwise take the value
 * through the same Convert. Display texts add the format or the callback on top.
 */
#include "system/data/datasets/SYS_Field.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_Format.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/connection/SYS_Params.h"

#include <limits>

namespace {

using TKind = TSYS_ColumnStore::TKind;

bool IsCurrency(const QVariant& v) { return v.metaType() == QMetaType::fromType<Currency>(); }

// Bool is left out on purpose of the callers: the branches of Convert that take a bool test for it
// separately, and Float does not, so setting true on a Float field raises.
bool IsWhole(const QVariant& v) {
  switch (v.typeId()) {
  case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
  case QMetaType::Short: case QMetaType::UShort: case QMetaType::Char: case QMetaType::UChar:
    return true;
  default:
    return false;
  }
}

bool IsReal(const QVariant& v) { return v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float; }

// Tries the form with seconds first, then the one without: "7:05:30" and "7:05" both parse. The
// result is an invalid QTime when neither fits.
QTime ParseTime(const QString& s) {
  QTime t = QTime::fromString(s, QStringLiteral("H:mm:ss"));
  return t.isValid() ? t : QTime::fromString(s, QStringLiteral("H:mm"));
}

// "dd.mm.yyyy", optionally followed by a time of day.
QDateTime ParseDateTime(const QString& s) {
  const qsizetype nBlank = s.indexOf(QLatin1Char(' '));
  const QDate d = StrToDate(nBlank < 0 ? s : s.left(nBlank));
  // For "24.12.2024 7:05" the blank is at 10, so the date is the first ten characters and the time
  // "7:05". Without a blank the time is midnight; a time that doesn't parse makes the whole value
  // invalid instead of falling back to midnight.
  const QTime t = nBlank < 0 ? QTime(0, 0) : ParseTime(s.mid(nBlank + 1).trimmed());
  return d.isValid() && t.isValid() ? QDateTime(d, t) : QDateTime();
}

} // namespace

TSYS_Field::TSYS_Field(TSYS_DataSet& dataSet, QString sFieldName, TFieldType nFieldType, int nFieldSize)
    : pDataSet(&dataSet), sName(std::move(sFieldName)), nType(nFieldType), nSize(nFieldSize) {}

// Raises EKolmar with the offending value and the field's name; it does not return to Convert.
void TSYS_Field::Unconvertible(const QVariant& v) const {
  throw EKolmar(QStringLiteral("Hodnotu '%1' nemožno previesť pre pole %2 !").arg(ValueText(v), sName));
}

// The value v in the stored form of a field of type nTo.
TSYS_Field::TCell TSYS_Field::Convert(TFieldType nTo, const QVariant& v) const {
  TCell c;
  if (!v.isValid() || v.isNull())
    return c;
  const bool bText = v.typeId() == QMetaType::QString;
  const QString sText = bText ? v.toString().trimmed() : QString();
  // Blank text means null for numbers, dates and booleans, so "  " clears an Integer field.
  // String, Unknown and Blob fields go on and keep it as a text that is not null.
  if (bText && sText.isEmpty() && nTo != TFieldType::String && nTo != TFieldType::Unknown && nTo != TFieldType::Blob)
    return c;
  c.bNull = false;
  bool bOk = true;
  switch (nTo) {
  case TFieldType::Integer:
  case TFieldType::LargeInt:
    // A Currency is rounded to whole units before the division by its scale, which would otherwise
    // cut the fraction off. Text must be a whole number: "12" passes, "12,5" raises.
    if (IsCurrency(v))
      c.n = v.value<Currency>().RoundHalfUp(0).Raw() / Currency::nScale;
    else if (IsReal(v))
      c.n = RoundHalfUp(v.toDouble());
    else if (IsWhole(v) || v.typeId() == QMetaType::Bool)
      c.n = v.toLongLong();
    else if (bText)
      c.n = sText.toLongLong(&bOk);
    else
      bOk = false;
    // The cell holds 64 bits, so the narrower range is checked here: 3000000000 is accepted for
    // LargeInt and raises for Integer.
    if (nTo == TFieldType::Integer && (c.n < std::numeric_limits<int>::min() || c.n > std::numeric_limits<int>::max()))
      bOk = false;
    break;
  case TFieldType::Boolean:
    // Text is judged by its first character alone: "Yes" and "1" give true, "No" and "0" false,
    // and "x" raises. Currency and floating-point values are not accepted.
    if (IsWhole(v) || v.typeId() == QMetaType::Bool)
      c.n = v.toLongLong() != 0;
    else if (bText && QStringLiteral("TtYy1").contains(sText[0]))
      c.n = 1;
    else
      bOk = bText && QStringLiteral("FfNn0").contains(sText[0]);
    break;
  case TFieldType::Currency:
    if (IsCurrency(v))
      c.n = v.value<Currency>().Raw();
    else if (IsWhole(v) || v.typeId() == QMetaType::Bool)
      c.n = Currency(v.toLongLong()).Raw();
    else if (IsReal(v))
      c.n = DoubleToCurr(v.toDouble()).Raw();
    else if (bText)
      c.n = StrToCurr(sText).Raw();
    else
      bOk = false;
    break;
  // Text may have blanks between digits and a decimal comma: "1 234,5" becomes "1234.5" before it
  // is parsed.
  case TFieldType::Float:
    if (IsCurrency(v))
      c.f = v.value<Currency>().ToDouble();
    else if (IsWhole(v) || IsReal(v))
      c.f = v.toDouble();
    else if (bText)
      c.f = QString(sText).remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&bOk);
    else
      bOk = false;
    break;
  case TFieldType::Date: {
    const QDate d = v.typeId() == QMetaType::QDate       ? v.toDate()
                    : v.typeId() == QMetaType::QDateTime ? v.toDateTime().date()
                    : bText                              ? StrToDate(sText)
                                                         : QDate();
    // An invalid QDate or QDateTime counts as "no date" and gives a null cell, while text that is
    // no date, or a value of an unrelated type, raises. DateTime and Time below keep the same
    // rule.
    bOk = d.isValid() || v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime;
    c.bNull = !d.isValid();
    c.n = d.toJulianDay();
    break;
  }
  case TFieldType::DateTime: {
    const QDateTime d = v.typeId() == QMetaType::QDateTime ? v.toDateTime()
                        : v.typeId() == QMetaType::QDate   ? QDateTime(v.toDate(), QTime(0, 0))
                        : bText                            ? ParseDateTime(sText)
                                                           : QDateTime();
    bOk = d.isValid() || v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime;
    c.bNull = !d.isValid();
    // Only a valid date and time is encoded; a null cell gets 0, which Assign does not store.
    c.n = c.bNull ? 0 : TSYS_ColumnStore::EncodeDateTime(d);
    break;
  }
  case TFieldType::Time: {
    const QTime t = v.typeId() == QMetaType::QTime       ? v.toTime()
                    : v.typeId() == QMetaType::QDateTime ? v.toDateTime().time()
                    : bText                              ? ParseTime(sText)
                                                         : QTime();
    bOk = t.isValid() || v.typeId() == QMetaType::QTime || v.typeId() == QMetaType::QDateTime;
    c.bNull = !t.isValid();
    c.n = t.msecsSinceStartOfDay();
    break;
  }
  // Takes the untrimmed text, since surrounding blanks are part of a blob's content.
  case TFieldType::Blob:
    if (v.typeId() == QMetaType::QByteArray || bText)
      c.s = bText ? v.toString().toUtf8() : v.toByteArray();
    else
      bOk = false;
    break;
  // Bytes go into a text field unchanged, and ValueAt decodes them as UTF-8 when reading; other
  // values are stored as the UTF-8 of their text.
  default:
    c.s = v.typeId() == QMetaType::QByteArray ? v.toByteArray() : ValueText(v).toUtf8();
  }
  if (!bOk)
    Unconvertible(v);
  return c;
}

void TSYS_Field::Assign(const TCell& cell) {
  // EditRow comes first because it raises when no record is being edited, before anything is
  // written. The setters convert before they call Assign, so a value that can't be converted
  // leaves the record untouched too.
  const int nRow = pDataSet->EditRow(*this);
  TSYS_ColumnStore& s = pDataSet->store;
  if (cell.bNull)
    s.SetNull(nRow, nIndex);
  else if (TSYS_ColumnStore::KindOf(nType) == TKind::Bytes)
    s.SetBytes(nRow, nIndex, cell.s);
  else if (TSYS_ColumnStore::KindOf(nType) == TKind::Double)
    s.SetFloat(nRow, nIndex, cell.f);
  else
    s.SetInt(nRow, nIndex, cell.n);
  // Told only after the store holds the new value, so that whatever reads the field from here on
  // sees it.
  pDataSet->FieldWritten(*this);
}

// nRow is a store row, not a position in the dataset's order. A negative one means there is no
// such row (no current record, or no old values) and reads like null, as an invalid QVariant.
QVariant TSYS_Field::ValueAt(int nRow) const {
  const TSYS_ColumnStore& s = pDataSet->store;
  if (nRow < 0 || s.IsNull(nRow, nIndex))
    return {};
  switch (nType) {
  case TFieldType::Integer: return QVariant(int(s.Int(nRow, nIndex)));
  case TFieldType::LargeInt: return QVariant(s.Int(nRow, nIndex));
  case TFieldType::Boolean: return QVariant(s.Int(nRow, nIndex) != 0);
  case TFieldType::Float: return QVariant(s.Float(nRow, nIndex));
  case TFieldType::Currency: return CurrVar(Currency::FromRaw(s.Int(nRow, nIndex)));
  case TFieldType::Date: return QVariant(QDate::fromJulianDay(s.Int(nRow, nIndex)));
  case TFieldType::DateTime: return QVariant(TSYS_ColumnStore::DecodeDateTime(s.Int(nRow, nIndex)));
  case TFieldType::Time: return QVariant(QTime::fromMSecsSinceStartOfDay(int(s.Int(nRow, nIndex))));
  case TFieldType::Blob: return QVariant(s.Bytes(nRow, nIndex).toByteArray());
  default: return QVariant(QString::fromUtf8(s.Bytes(nRow, nIndex)));
  }
}

// The plain text, without DisplayFormat. The common types are turned into text straight from the
// store; the rest go through ValueAt. Null gives an empty text.
QString TSYS_Field::StringAt(int nRow) const {
  const TSYS_ColumnStore& s = pDataSet->store;
  if (nRow < 0 || s.IsNull(nRow, nIndex))
    return {};
  switch (nType) {
  case TFieldType::Integer: case TFieldType::LargeInt: return QString::number(s.Int(nRow, nIndex));
  case TFieldType::Currency: return CurrToStr(Currency::FromRaw(s.Int(nRow, nIndex)));
  case TFieldType::Date: return DateToStr(QDate::fromJulianDay(s.Int(nRow, nIndex)));
  case TFieldType::String: case TFieldType::Blob: case TFieldType::Unknown:
    return QString::fromUtf8(s.Bytes(nRow, nIndex));
  default: return ValueText(ValueAt(nRow));
  }
}

QString TSYS_Field::Formatted(int nRow) const {
  const TSYS_ColumnStore& s = pDataSet->store;
  // Null never reaches the format functions, so an empty field shows as empty and not as a
  // formatted zero.
  if (DisplayFormat.isEmpty() || nRow < 0 || s.IsNull(nRow, nIndex))
    return StringAt(nRow);
  // A floating-point column keeps no whole number: only the other kinds read one.
  if (nType == TFieldType::Float)
    return FormatFloat(DisplayFormat, s.Float(nRow, nIndex));
  const qint64 n = s.Int(nRow, nIndex);
  switch (nType) {
  case TFieldType::Currency: return FormatCurr(DisplayFormat, Currency::FromRaw(n));
  // Whole numbers borrow the Currency formatter, so one DisplayFormat syntax serves both.
  case TFieldType::Integer: case TFieldType::LargeInt: return FormatCurr(DisplayFormat, Currency(n));
  case TFieldType::Date: return FormatDateTime(DisplayFormat, QDate::fromJulianDay(n));
  case TFieldType::DateTime: return FormatDateTime(DisplayFormat, TSYS_ColumnStore::DecodeDateTime(n));
  case TFieldType::Time:
    // A time has no day, but the formatter takes a date with it, so a fixed one is supplied; it
    // shows only if the format asks for date parts.
    return FormatDateTime(DisplayFormat, QDateTime(QDate(1899, 12, 30), QTime::fromMSecsSinceStartOfDay(int(n))));
  default: return StringAt(nRow);
  }
}

// OnGetText replaces DisplayFormat altogether and is called for null values too. Its argument is
// the value of the row asked for, which in a grid need not be the current record, so a callback
// should use it and not the field's own Value.
QString TSYS_Field::TextAt(int nRow) const { return OnGetText ? OnGetText(*this, ValueAt(nRow)) : Formatted(nRow); }

// Also true when there is no current record, which lets the getters below test just this before
// they read the store.
bool TSYS_Field::IsNull() const {
  const int nRow = pDataSet->CurrentStoreRow();
  return nRow < 0 || pDataSet->store.IsNull(nRow, nIndex);
}

void TSYS_Field::Clear() { Assign(TCell()); }

QString TSYS_Field::DisplayText() const { return TextAt(pDataSet->CurrentStoreRow()); }
QString TSYS_Field::AsString() const { return StringAt(pDataSet->CurrentStoreRow()); }
QVariant TSYS_Field::Value() const { return ValueAt(pDataSet->CurrentStoreRow()); }

QVariant TSYS_Field::OldValue() const {
  const TSYS_DataSet& d = *pDataSet;
  // Goes from position to bookmark to record, then to the store row of the values the database
  // holds. For a new record nOld is -1, which ValueAt turns into an invalid QVariant.
  return d.nRow >= 0 ? ValueAt(d.aRecords[d.aRows[d.nRow]].nOld) : QVariant();
}

int TSYS_Field::AsInteger() const {
  // Another type passes the range check in Convert, so a LargeInt field holding 3000000000 raises
  // here instead of being cut to 32 bits.
  return nType == TFieldType::Integer ? int(AsLargeInt()) : int(Convert(TFieldType::Integer, Value()).n);
}

qint64 TSYS_Field::AsLargeInt() const {
  // Booleans are stored as 0 or 1 in the same whole-number form, so they can be read directly;
  // AsBoolean relies on this.
  if (nType == TFieldType::Integer || nType == TFieldType::LargeInt || nType == TFieldType::Boolean)
    return IsNull() ? 0 : pDataSet->store.Int(pDataSet->CurrentStoreRow(), nIndex);
  return Convert(TFieldType::LargeInt, Value()).n;
}

double TSYS_Field::AsFloat() const {
  if (nType == TFieldType::Float)
    return IsNull() ? 0.0 : pDataSet->store.Float(pDataSet->CurrentStoreRow(), nIndex);
  return Convert(TFieldType::Float, Value()).f;
}

Currency TSYS_Field::AsCurrency() const {
  if (nType == TFieldType::Currency)
    return IsNull() ? Currency() : Currency::FromRaw(pDataSet->store.Int(pDataSet->CurrentStoreRow(), nIndex));
  return Currency::FromRaw(Convert(TFieldType::Currency, Value()).n);
}

QDate TSYS_Field::AsDate() const {
  if (nType == TFieldType::Date)
    return IsNull() ? QDate() : QDate::fromJulianDay(pDataSet->store.Int(pDataSet->CurrentStoreRow(), nIndex));
  const TCell c = Convert(TFieldType::Date, Value());
  // The null check can't be dropped: day number 0 is a valid QDate thousands of years back, not an
  // empty one.
  return c.bNull ? QDate() : QDate::fromJulianDay(c.n);
}

QDateTime TSYS_Field::AsDateTime() const {
  const TCell c = Convert(TFieldType::DateTime, Value());
  return c.bNull ? QDateTime() : TSYS_ColumnStore::DecodeDateTime(c.n);
}

bool TSYS_Field::AsBoolean() const {
  if (nType == TFieldType::Boolean)
    return AsLargeInt() != 0;
  return Convert(TFieldType::Boolean, Value()).n != 0;
}

// Convert takes only bytes and text for a blob, so this raises on a number or date field that is
// not null; a String field gives its UTF-8 bytes.
QByteArray TSYS_Field::AsBlob() const { return Convert(TFieldType::Blob, Value()).s; }

// The setters differ only in the type of the QVariant they hand over, which picks the branch in
// Convert; the target is the field's own type. An empty text therefore clears a number or date
// field.
void TSYS_Field::SetAsString(const QString& s) { Assign(Convert(nType, s)); }
void TSYS_Field::SetAsLargeInt(qint64 n) { Assign(Convert(nType, n)); }
void TSYS_Field::SetAsFloat(double n) { Assign(Convert(nType, n)); }
void TSYS_Field::SetAsCurrency(const Currency& c) { Assign(Convert(nType, CurrVar(c))); }
// An invalid QDate sets a Date or DateTime field to null.
void TSYS_Field::SetAsDate(const QDate& d) { Assign(Convert(nType, d)); }
void TSYS_Field::SetAsDateTime(const QDateTime& d) { Assign(Convert(nType, d)); }
void TSYS_Field::SetAsBoolean(bool b) { Assign(Convert(nType, b)); }
void TSYS_Field::SetAsBlob(const QByteArray& a) { Assign(Convert(nType, a)); }
void TSYS_Field::SetValue(const QVariant& v) { Assign(Convert(nType, v)); }
