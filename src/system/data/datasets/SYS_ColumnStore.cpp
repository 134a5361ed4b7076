/*
 * Decodes the server's text of each value into typed column vectors, and lets a row be added,
 * copied or taken off at the end. Load picks a path per column: LoadColumn parses numbers, dates
 * and times through Encode and ParseDouble, LoadBytes appends raw or hex-decoded bytes. A NULL
 * takes a slot in the vectors like any value, so a row number indexes them directly. When rows are
 * added nRows changes last, because the helpers take it as the number of the first new row.
 */
#include "system/data/datasets/SYS_ColumnStore.h"

#include "system/core/runtime/SYS_Error.h"

#include <charconv>
#include <cstring>
#include <limits>

namespace {

// The server's text of one value.
struct TText {
  // The readers stop at n and do not look for a terminating zero.
  const char* p;
  int n;
};

// Leading digits of s from i on; i is moved past them.
int Digits(const TText& s, int& i) {
  // With no digit at i the result is 0 and i stays where it was; DayNumber uses this to notice a
  // missing year.
  int v = 0;
  for (; i < s.n && s.p[i] >= '0' && s.p[i] <= '9'; ++i)
    v = v * 10 + (s.p[i] - '0');
  return v;
}

[[noreturn]] void Unreadable(const TText& s) {
  throw EKolmar(QStringLiteral("Hodnotu '%1' nemožno načítať.").arg(QString::fromUtf8(s.p, s.n)));
}

// yyyy-mm-dd (DateStyle ISO), optionally " BC"; the day number. i ends after it.
qint64 DayNumber(const TText& s, int& i) {
  // "2024-03-05" gives y 2024 with i at 4; each ++i steps over a hyphen, so m is 3, d is 5 and the
  // day number 2460375.
  int y = Digits(s, i);
  const int nYearEnd = i;
  ++i;
  const int m = Digits(s, i);
  ++i;
  const int d = Digits(s, i);
  // QDate has no year 0 and takes 1 BC as -1, so the year is just negated. The mark is sought at
  // the end of the whole text, since in a timestamp the time stands before it.
  if (s.n >= 3 && std::memcmp(s.p + s.n - 3, " BC", 3) == 0)
    y = -y;
  const QDate date(y, m, d);
  // A text such as "infinity" starts with no digit and is refused here.
  if (nYearEnd == 0 || !date.isValid())
    Unreadable(s);
  return date.toJulianDay();
}

// hh:mm:ss[.ffffff] from i on, in milliseconds.
qint64 Milliseconds(const TText& s, int i) {
  const int h = Digits(s, i);
  ++i;
  const int m = Digits(s, i);
  ++i;
  const int sec = Digits(s, i);
  int ms = 0;
  if (i < s.n && s.p[i] == '.') {
    ++i;
    // Digits after the third are dropped, not rounded: ".1239" adds 100, 20 and 3, then nScale is
    // 0.
    for (int nScale = 100; nScale > 0 && i < s.n && s.p[i] >= '0' && s.p[i] <= '9'; nScale /= 10, ++i)
      ms += (s.p[i] - '0') * nScale;
  }
  return ((h * 60 + m) * 60 + sec) * 1000LL + ms;
}

qint64 ParseInt(const TText& s) {
  qint64 n = 0;
  if (std::from_chars(s.p, s.p + s.n, n).ec != std::errc())
    Unreadable(s);
  return n;
}

double ParseDouble(const TText& s) {
  double n = 0;
  if (std::from_chars(s.p, s.p + s.n, n).ec != std::errc())
    Unreadable(s);
  return n;
}

qint64 Encode(TFieldType nType, const TText& s) {
  int i = 0;
  switch (nType) {
  case TFieldType::Boolean: return s.n > 0 && (s.p[0] == 't' || s.p[0] == '1');
  case TFieldType::Date: return DayNumber(s, i);
  case TFieldType::Time: return Milliseconds(s, 0);
  case TFieldType::DateTime: {
    const qint64 nDay = DayNumber(s, i);
    // A text that ends with the date counts as midnight; otherwise i + 1 skips the separator
    // before the hour.
    return nDay * 86400000LL + (i < s.n ? Milliseconds(s, i + 1) : 0);
  }
  case TFieldType::Currency: {
    const std::optional<Currency> c = Currency::Parse(QLatin1StringView(s.p, s.n));
    if (!c)
      throw EKolmar(QStringLiteral("Suma %1 je mimo povoleného rozsahu.").arg(QLatin1StringView(s.p, s.n)));
    return c->Raw();
  }
  // Integer and LargeInt end here; floats, texts and blobs do not pass through Encode.
  default: return ParseInt(s);
  }
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9')
    return c - '0';
  // Setting bit 0x20 folds "A" to "a", so both give 10. The character must be a hex digit.
  return (c | 0x20) - 'a' + 10;
}

} // namespace

// A day number and the 86400000 milliseconds of a day fit 32 bits; a timestamp, the day number
// times 86400000, needs 64.
TSYS_ColumnStore::TKind TSYS_ColumnStore::KindOf(TFieldType nType) {
  switch (nType) {
  case TFieldType::Integer: case TFieldType::Boolean: case TFieldType::Date: case TFieldType::Time:
    return TKind::Int32;
  case TFieldType::LargeInt: case TFieldType::Currency: case TFieldType::DateTime:
    return TKind::Int64;
  case TFieldType::Float:
    return TKind::Double;
  default:
    return TKind::Bytes;
  }
}

void TSYS_ColumnStore::Reset(const std::vector<TFieldType>& aTypes) {
  aColumns.assign(aTypes.size(), TColumn());
  for (std::size_t i = 0; i < aTypes.size(); ++i) {
    aColumns[i].nType = aTypes[i];
    aColumns[i].nKind = KindOf(aTypes[i]);
  }
  nRows = 0;
}

void TSYS_ColumnStore::SetNullBit(TColumn& c, int nRow, bool bNull) {
  // Row 64 is bit 0 of word 1; the word is added when its first row comes.
  const std::size_t nWord = std::size_t(nRow) >> 6;
  if (nWord >= c.aNull.size())
    c.aNull.resize(nWord + 1, 0);
  SetLoadedNull(c, nRow, bNull);
}

void TSYS_ColumnStore::Grow(TColumn& c, int nCount) {
  switch (c.nKind) {
  case TKind::Int32: c.a32.resize(c.a32.size() + nCount, 0); break;
  case TKind::Int64: c.a64.resize(c.a64.size() + nCount, 0); break;
  case TKind::Double: c.aDouble.resize(c.aDouble.size() + nCount, 0); break;
  // A new row ends where the arena ends now, so its bytes are empty.
  case TKind::Bytes: c.aEnd.resize(c.aEnd.size() + nCount, std::uint32_t(c.aArena.size())); break;
  }
  for (int i = 0; i < nCount; ++i)
    SetNullBit(c, nRows + i, true);
}

int TSYS_ColumnStore::AppendRows(int nCount) {
  for (TColumn& c : aColumns)
    Grow(c, nCount);
  nRows += nCount;
  return nRows - nCount;
}

int TSYS_ColumnStore::AppendCopy(int nRow) {
  for (TColumn& c : aColumns) {
    switch (c.nKind) {
    case TKind::Int32: c.a32.push_back(c.a32[nRow]); break;
    case TKind::Int64: c.a64.push_back(c.a64[nRow]); break;
    case TKind::Double: c.aDouble.push_back(c.aDouble[nRow]); break;
    case TKind::Bytes: {
      const std::uint32_t nStart = nRow ? c.aEnd[nRow - 1] : 0, nLength = c.aEnd[nRow] - nStart;
      const std::size_t nOld = c.aArena.size();
      // The arena grows before the copy because resizing may move it; both pointers are taken
      // afterwards. With ends 3 and 7, copying row 0 adds 3 bytes and the new end is 10.
      c.aArena.resize(nOld + nLength);
      std::memcpy(c.aArena.data() + nOld, c.aArena.data() + nStart, nLength);
      c.aEnd.push_back(std::uint32_t(c.aArena.size()));
      break;
    }
    }
    SetNullBit(c, nRows, (c.aNull[std::size_t(nRow) >> 6] >> (nRow & 63)) & 1u);
  }
  return nRows++;
}

// The row's NULL bit is left behind: each way of adding a row writes the bit anew.
void TSYS_ColumnStore::RemoveLast() {
  --nRows;
  for (TColumn& c : aColumns) {
    switch (c.nKind) {
    case TKind::Int32: c.a32.pop_back(); break;
    case TKind::Int64: c.a64.pop_back(); break;
    case TKind::Double: c.aDouble.pop_back(); break;
    case TKind::Bytes:
      c.aEnd.pop_back();
      c.aArena.resize(c.aEnd.empty() ? 0 : c.aEnd.back());
      break;
    }
  }
}

void TSYS_ColumnStore::SetNull(int nRow, int nCol) {
  TColumn& c = aColumns[nCol];
  if (c.nKind == TKind::Bytes)
    SetBytes(nRow, nCol, {});
  // This comes after SetBytes, which clears the NULL bit.
  SetNullBit(c, nRow, true);
}

void TSYS_ColumnStore::SetInt(int nRow, int nCol, qint64 n) {
  TColumn& c = aColumns[nCol];
  if (c.nKind == TKind::Int32)
    c.a32[nRow] = std::int32_t(n);
  else
    c.a64[nRow] = n;
  SetNullBit(c, nRow, false);
}

void TSYS_ColumnStore::SetFloat(int nRow, int nCol, double n) {
  TColumn& c = aColumns[nCol];
  c.aDouble[nRow] = n;
  SetNullBit(c, nRow, false);
}

// The end offsets are 32-bit.
void TSYS_ColumnStore::CheckRoom(const TColumn& c, std::size_t nMore) {
  if (c.aArena.size() + nMore > std::numeric_limits<std::uint32_t>::max())
    throw EKolmar(QStringLiteral("Príliš veľa údajov v jednom stĺpci."));
}

void TSYS_ColumnStore::AppendBytes(TColumn& c, QByteArrayView s) {
  CheckRoom(c, std::size_t(s.size()));
  c.aArena.insert(c.aArena.end(), s.begin(), s.end());
}

void TSYS_ColumnStore::SetBytes(int nRow, int nCol, QByteArrayView s) {
  Q_ASSERT(nRow == nRows - 1);
  TColumn& c = aColumns[nCol];
  // Cuts off the row's former bytes, which is possible only while no later row's bytes follow
  // them. The view s must not point into this same arena, since the insert may move it.
  c.aArena.resize(nRow ? c.aEnd[nRow - 1] : 0);
  AppendBytes(c, s);
  c.aEnd[nRow] = std::uint32_t(c.aArena.size());
  SetNullBit(c, nRow, false);
}

// Results come one row at a time while the server sends them, or all at once: the
// columns grow by appending, so that either stays linear.
void TSYS_ColumnStore::Load(const TSYS_Result& r) {
  const int nCount = r.RowCount();
  if (nCount == 0)
    return;
  for (std::size_t i = 0; i < aColumns.size(); ++i) {
    TColumn& c = aColumns[i];
    // Makes the bitset words for all the new rows at once, as SetLoadedNull does not grow it: 100
    // rows need (100 + 63) >> 6 = 2 words.
    c.aNull.resize((std::size_t(nRows + nCount) + 63) >> 6, 0);
    if (c.nKind == TKind::Bytes)
      LoadBytes(c, nRows, r, int(i));
    else
      LoadColumn(c, nRows, r, int(i));
  }
  // Counted only when all columns are filled, so an exception on the way leaves the row count as
  // it was.
  nRows += nCount;
}

void TSYS_ColumnStore::LoadColumn(TColumn& c, int nFirst, const TSYS_Result& r, int nFrom) {
  const int nCount = r.RowCount();
  for (int i = 0; i < nCount; ++i) {
    const bool bNull = r.IsNull(i, nFrom);
    const TText s{bNull ? nullptr : r.Raw(i, nFrom), bNull ? 0 : r.RawLength(i, nFrom)};
    switch (c.nKind) {
    case TKind::Int32: c.a32.push_back(bNull ? 0 : std::int32_t(Encode(c.nType, s))); break;
    case TKind::Int64: c.a64.push_back(bNull ? 0 : Encode(c.nType, s)); break;
    default: c.aDouble.push_back(bNull ? 0 : ParseDouble(s)); break;
    }
    SetLoadedNull(c, nFirst + i, bNull);
  }
}

void TSYS_ColumnStore::LoadBytes(TColumn& c, int nFirst, const TSYS_Result& r, int nFrom) {
  const int nCount = r.RowCount();
  const bool bBlob = c.nType == TFieldType::Blob;
  for (int i = 0; i < nCount; ++i) {
    const bool bNull = r.IsNull(i, nFrom);
    const char* p = r.Raw(i, nFrom);
    const int n = bNull ? 0 : r.RawLength(i, nFrom);
    if (!bBlob)
      AppendBytes(c, QByteArrayView(p, n));
    else if (n >= 2 && p[0] == '\\' && p[1] == 'x') { // bytea_output hex
      // Half the text is an upper bound for the decoded bytes: "\x4a6b" has 6 characters, reserves
      // room for 3 and yields 2, 74 and 107.
      CheckRoom(c, std::size_t(n) / 2);
      for (int k = 2; k + 1 < n; k += 2)
        c.aArena.push_back(char(HexDigit(p[k]) << 4 | HexDigit(p[k + 1])));
    } else
      AppendBytes(c, r.AsBlob(i, nFrom));
    c.aEnd.push_back(std::uint32_t(c.aArena.size()));
    SetLoadedNull(c, nFirst + i, bNull);
  }
}
