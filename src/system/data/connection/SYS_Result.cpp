/*
 * Wraps a libpq result and turns its text cells into Qt values and Currency. Copies of a
 * TSYS_Result share one pg_result, which PQclear releases when the last copy goes. The column's
 * type number decides how a cell is read: Value picks the As method of its kind, and AsString
 * formats what Value returns, except for text columns, which it decodes itself. Vyrez builds a
 * new, independent result from chosen rows and columns.
 */
#include "system/data/connection/SYS_Result.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_Params.h"

#include <QTimeZone>
#include <algorithm>
#include <vector>
#include <libpq-fe.h>

namespace {
// Type numbers of pg_type that the program meets.
enum : unsigned {
  oidBool = 16, oidBytea = 17, oidChar = 18, oidName = 19, oidInt8 = 20, oidInt2 = 21, oidInt4 = 23,
  oidText = 25, oidOid = 26, oidFloat4 = 700, oidFloat8 = 701, oidBpchar = 1042, oidVarchar = 1043,
  oidDate = 1082, oidTime = 1083, oidTimestamp = 1114, oidTimestamptz = 1184, oidNumeric = 1700,
};

// Reads the digits by position, so only the first ten characters count and a timestamp's text
// works too: "2024-03-05" gives num(0, 4) = 2024, num(5, 2) = 3 and num(8, 2) = 5. Shorter text,
// "infinity" among it, gives a null date.
QDate ParseDate(const char* s) {
  // yyyy-mm-dd, as DateStyle ISO writes it.
  if (!s || std::strlen(s) < 10)
    return {};
  auto num = [&](int from, int len) {
    int n = 0;
    for (int i = from; i < from + len; ++i)
      n = n * 10 + (s[i] - '0');
    return n;
  };
  return QDate(num(0, 4), num(5, 2), num(8, 2));
}
} // namespace

// Takes ownership of pResult; a null one is allowed, as PQclear ignores it.
TSYS_Result::TSYS_Result(pg_result* pResult) : pRes(pResult, PQclear) {}

int TSYS_Result::RowCount() const { return pRes ? PQntuples(pRes.get()) : 0; }
int TSYS_Result::ColumnCount() const { return pRes ? PQnfields(pRes.get()) : 0; }

QString TSYS_Result::ColumnName(int nCol) const { return QString::fromUtf8(PQfname(pRes.get(), nCol)); }

int TSYS_Result::Column(const QString& sName) const {
  for (int i = 0; i < ColumnCount(); ++i)
    if (ColumnName(i).compare(sName, Qt::CaseInsensitive) == 0)
      return i;
  return -1;
}

TFieldType TSYS_Result::TypeOfOid(unsigned nOid) {
  switch (nOid) {
  case oidBool: return TFieldType::Boolean;
  case oidBytea: return TFieldType::Blob;
  case oidInt2: case oidInt4: case oidOid: return TFieldType::Integer;
  case oidInt8: return TFieldType::LargeInt;
  case oidFloat4: case oidFloat8: return TFieldType::Float;
  case oidNumeric: return TFieldType::Currency;
  case oidDate: return TFieldType::Date;
  case oidTime: return TFieldType::Time;
  case oidTimestamp: case oidTimestamptz: return TFieldType::DateTime;
  case oidChar: case oidName: case oidText: case oidBpchar: case oidVarchar: return TFieldType::String;
  // Types not listed, such as uuid or json, are read as the text the server sent.
  default: return TFieldType::String;
  }
}

TFieldType TSYS_Result::ColumnType(int nCol) const { return TypeOfOid(PQftype(pRes.get(), nCol)); }

int TSYS_Result::ColumnSize(int nCol) const {
  const unsigned oid = PQftype(pRes.get(), nCol);
  const int mod = PQfmod(pRes.get(), nCol);
  // The server's type modifier is the declared length plus 4: varchar(20) has 24 and gives 20,
  // while a column without a length has -1 and gives 0.
  return (oid == oidVarchar || oid == oidBpchar) && mod > 4 ? mod - 4 : 0;
}

int TSYS_Result::AffectedRows() const {
  const char* s = pRes ? PQcmdTuples(pRes.get()) : "";
  return s && *s ? std::atoi(s) : 0;
}

bool TSYS_Result::IsNull(int nRow, int nCol) const { return PQgetisnull(pRes.get(), nRow, nCol); }
const char* TSYS_Result::Raw(int nRow, int nCol) const { return PQgetvalue(pRes.get(), nRow, nCol); }
int TSYS_Result::RawLength(int nRow, int nCol) const { return PQgetlength(pRes.get(), nRow, nCol); }

QString TSYS_Result::AsString(int nRow, int nCol) const {
  if (IsNull(nRow, nCol))
    return {};
  // Text has to be answered here: Value's default case calls AsString back, and the two would
  // otherwise call each other without end.
  if (ColumnType(nCol) == TFieldType::String)
    return QString::fromUtf8(Raw(nRow, nCol), RawLength(nRow, nCol));
  return ValueText(Value(nRow, nCol));
}

qint64 TSYS_Result::AsInteger(int nRow, int nCol) const {
  if (IsNull(nRow, nCol))
    return 0;
  // The server writes booleans as "t" and "f", which toLongLong would both read as 0.
  if (ColumnType(nCol) == TFieldType::Boolean)
    return AsBoolean(nRow, nCol) ? 1 : 0;
  return QByteArray::fromRawData(Raw(nRow, nCol), RawLength(nRow, nCol)).toLongLong();
}

bool TSYS_Result::AsBoolean(int nRow, int nCol) const {
  return !IsNull(nRow, nCol) && (Raw(nRow, nCol)[0] == 't' || Raw(nRow, nCol)[0] == '1');
}

double TSYS_Result::AsFloat(int nRow, int nCol) const {
  return IsNull(nRow, nCol) ? 0.0 : QByteArray::fromRawData(Raw(nRow, nCol), RawLength(nRow, nCol)).toDouble();
}

Currency TSYS_Result::AsCurrency(int nRow, int nCol) const {
  if (IsNull(nRow, nCol))
    return Currency();
  // Parsed straight from the decimal text; an amount Currency cannot take raises an error instead
  // of passing on as zero.
  const std::optional<Currency> c = Currency::Parse(QLatin1StringView(Raw(nRow, nCol), RawLength(nRow, nCol)));
  if (!c)
    throw EKolmar(QStringLiteral("Hodnota %1 stĺpca %2 je mimo rozsahu sumy !")
                      .arg(QString::fromLatin1(Raw(nRow, nCol)), ColumnName(nCol)));
  return *c;
}

QDate TSYS_Result::AsDate(int nRow, int nCol) const {
  return IsNull(nRow, nCol) ? QDate() : ParseDate(Raw(nRow, nCol));
}

QDateTime TSYS_Result::AsDateTime(int nRow, int nCol) const {
  if (IsNull(nRow, nCol))
    return {};
  if (ColumnType(nCol) == TFieldType::Date)
    return QDateTime(ParseDate(Raw(nRow, nCol)), QTime(0, 0));
  const QString s = QString::fromLatin1(Raw(nRow, nCol), RawLength(nRow, nCol));
  // 23 characters reach to the milliseconds: "2024-03-05 10:20:30.123456" is cut to "2024-03-05
  // 10:20:30.123". If that does not parse, the first 19, up to the whole seconds, are tried.
  QDateTime d = QDateTime::fromString(s.left(23), Qt::ISODateWithMs);
  if (!d.isValid())
    d = QDateTime::fromString(s.left(19), Qt::ISODate);
  return d;
}

QByteArray TSYS_Result::AsBlob(int nRow, int nCol) const {
  if (IsNull(nRow, nCol))
    return {};
  size_t n = 0;
  unsigned char* p = PQunescapeBytea(reinterpret_cast<const unsigned char*>(Raw(nRow, nCol)), &n);
  // The bytes are copied before PQfreemem, because libpq allocated the buffer and has to free it
  // itself.
  QByteArray data(reinterpret_cast<const char*>(p), qsizetype(n));
  PQfreemem(p);
  return data;
}

QVariant TSYS_Result::Value(int nRow, int nCol) const {
  if (IsNull(nRow, nCol))
    return {};
  switch (ColumnType(nCol)) {
  case TFieldType::Integer: return QVariant(int(AsInteger(nRow, nCol)));
  case TFieldType::LargeInt: return QVariant(AsInteger(nRow, nCol));
  case TFieldType::Boolean: return QVariant(AsBoolean(nRow, nCol));
  case TFieldType::Float: return QVariant(AsFloat(nRow, nCol));
  case TFieldType::Currency: return CurrVar(AsCurrency(nRow, nCol));
  case TFieldType::Date: return QVariant(AsDate(nRow, nCol));
  case TFieldType::DateTime: return QVariant(AsDateTime(nRow, nCol));
  case TFieldType::Time: return QVariant(QTime::fromString(QString::fromLatin1(Raw(nRow, nCol)).left(8), Qt::ISODate));
  case TFieldType::Blob: return QVariant(AsBlob(nRow, nCol));
  default: return QVariant(AsString(nRow, nCol));
  }
}

// ---- rows picked from a result

TSYS_Result TSYS_Result::Riadky(const QList<int>& aRiadky) const { return Vyrez(0, ColumnCount(), aRiadky); }

TSYS_Result TSYS_Result::Vyrez(int nPrvy, int nPocet, const QList<int>& aRiadky) const {
  if (!pRes)
    return {};
  TSYS_Result r(PQmakeEmptyPGresult(nullptr, PGRES_TUPLES_OK));
  if (!r.pRes)
    throw EKolmar(QStringLiteral("out of memory"));
  std::vector<PGresAttDesc> aStlpce(std::size_t(std::max(nPocet, 0)));
  for (int j = 0; j < nPocet; ++j) {
    const int k = nPrvy + j;
    // libpq copies the names; it takes no const pointer.
    aStlpce[std::size_t(j)] = {PQfname(pRes.get(), k), PQftable(pRes.get(), k), PQftablecol(pRes.get(), k),
                               PQfformat(pRes.get(), k), PQftype(pRes.get(), k), PQfsize(pRes.get(), k),
                               PQfmod(pRes.get(), k)};
  }
  // The columns have to be set before any value, as PQsetvalue refuses a column the result does
  // not have yet.
  if (!PQsetResultAttrs(r.pRes.get(), nPocet, aStlpce.data()))
    throw EKolmar(QStringLiteral("out of memory"));
  // PQsetvalue adds a row only directly after the last one, so the target rows are filled upwards
  // from 0. With aRiadky {5, 2}, source row 5 becomes row 0 and source row 2 becomes row 1; a row
  // listed twice is copied twice.
  for (int i = 0; i < aRiadky.size(); ++i)
    for (int j = 0; j < nPocet; ++j) {
      // PQgetvalue returns an empty string for NULL too, so NULL is passed on as a null pointer
      // with length -1; otherwise it would turn into ''.
      const bool bNull = IsNull(aRiadky[i], nPrvy + j);
      if (!PQsetvalue(r.pRes.get(), i, j, bNull ? nullptr : const_cast<char*>(Raw(aRiadky[i], nPrvy + j)),
                      bNull ? -1 : RawLength(aRiadky[i], nPrvy + j)))
        throw EKolmar(QStringLiteral("out of memory"));
    }
  return r;
}
