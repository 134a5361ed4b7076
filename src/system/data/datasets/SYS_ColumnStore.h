#pragma once
#include "system/data/connection/SYS_Result.h"

#include <QByteArrayView>
#include <QDateTime>
#include <cstdint>
#include <vector>

// The rows of a dataset held column by column, compactly: integers, booleans, day
// numbers and times of day in 32-bit vectors, big integers, Currency ten-thousandths
// and timestamps in 64-bit ones, floats as doubles, texts and blobs as bytes in one
// arena per column with end offsets, NULL in a bitset.
//
// Rows are only appended. A row's bytes can be rewritten only while it is the last
// row: the dataset's edit buffer is always the last row.
class TSYS_ColumnStore {
public:
  enum class TKind : std::uint8_t { Int32, Int64, Double, Bytes };
  static TKind KindOf(TFieldType nType);

  // Drops every row and sets the columns' types.
  void Reset(const std::vector<TFieldType>& aTypes);
  int RowCount() const { return nRows; }

  // Appends nCount NULL rows and returns the number of the first.
  int AppendRows(int nCount);
  int AppendCopy(int nRow);
  void RemoveLast();
  // Appends the rows of a result, its columns in order into the store's columns,
  // exactly: numeric into Currency ten-thousandths. Raises EKolmar for a numeric
  // that is no number or outside the Currency range.
  void Load(const TSYS_Result& r);

  bool IsNull(int nRow, int nCol) const {
    return (aColumns[nCol].aNull[std::size_t(nRow) >> 6] >> (nRow & 63)) & 1u;
  }
  qint64 Int(int nRow, int nCol) const {
    const TColumn& c = aColumns[nCol];
    return c.nKind == TKind::Int32 ? c.a32[nRow] : c.a64[nRow];
  }
  double Float(int nRow, int nCol) const { return aColumns[nCol].aDouble[nRow]; }
  QByteArrayView Bytes(int nRow, int nCol) const {
    const TColumn& c = aColumns[nCol];
    const std::uint32_t nStart = nRow ? c.aEnd[nRow - 1] : 0;
    return QByteArrayView(c.aArena.data() + nStart, qsizetype(c.aEnd[nRow] - nStart));
  }

  void SetNull(int nRow, int nCol);
  void SetInt(int nRow, int nCol, qint64 n);
  void SetFloat(int nRow, int nCol, double n);
  void SetBytes(int nRow, int nCol, QByteArrayView s); // nRow: the last row

  // The stored form of a timestamp: day number and milliseconds of the day.
  static qint64 EncodeDateTime(const QDateTime& d) {
    return d.date().toJulianDay() * nMsPerDay + d.time().msecsSinceStartOfDay();
  }
  static QDateTime DecodeDateTime(qint64 n) {
    const qint64 nDay = n >= 0 ? n / nMsPerDay : (n - nMsPerDay + 1) / nMsPerDay;
    return QDateTime(QDate::fromJulianDay(nDay), QTime::fromMSecsSinceStartOfDay(int(n - nDay * nMsPerDay)));
  }

private:
  static constexpr qint64 nMsPerDay = 86400000;
  struct TColumn {
    TFieldType nType = TFieldType::String;
    TKind nKind = TKind::Bytes;
    std::vector<std::int32_t> a32;
    std::vector<qint64> a64;
    std::vector<double> aDouble;
    std::vector<char> aArena;
    std::vector<std::uint32_t> aEnd; // end of each row's bytes in aArena
    std::vector<std::uint64_t> aNull;
  };
  void Grow(TColumn& c, int nCount);
  void SetNullBit(TColumn& c, int nRow, bool bNull);
  // The NULL bit of a row whose word exists already.
  static void SetLoadedNull(TColumn& c, int nRow, bool bNull) {
    const std::uint64_t nBit = std::uint64_t(1) << (nRow & 63);
    std::uint64_t& nWord = c.aNull[std::size_t(nRow) >> 6];
    nWord = bNull ? nWord | nBit : nWord & ~nBit;
  }
  void LoadColumn(TColumn& c, int nFirst, const TSYS_Result& r, int nFrom);
  void LoadBytes(TColumn& c, int nFirst, const TSYS_Result& r, int nFrom);
  static void CheckRoom(const TColumn& c, std::size_t nMore);
  void AppendBytes(TColumn& c, QByteArrayView s);

  std::vector<TColumn> aColumns;
  int nRows = 0;
};
