/*
 * Wraps a document's payload into by-square text and unwraps it again, holding the last text until
 * the fields change. Data asks the subclass's EncodeData, which passes its payload to Encode;
 * SetData runs DecodeData, which gets the split fields from Decode. An empty aData means that no
 * text matches the fields.
 */
#include "system/core/bysquare/TBySquare.h"

#include "system/core/bysquare/SYS_BySquareCoding.h"
#include "system/core/bysquare/TPayBySquareError.h"

namespace {

// Lowest byte first: 0x12345678 becomes 78 56 34 12.
QByteArray LittleEndian32(quint32 n) {
  QByteArray a(4, Qt::Uninitialized);
  for (int k = 0; k < 4; ++k)
    a[k] = char((n >> (8 * k)) & 0xFF);
  return a;
}

} // namespace

QByteArray TBySquare::Data() {
  if (aData.isEmpty())
    aData = EncodeData();
  return aData;
}

void TBySquare::SetData(const QByteArray& aText) {
  aData.clear();
  DecodeData(aText);
  // Stored last, because setters run by DecodeData may call Changed, which clears it; a raise
  // before this leaves no text held.
  aData = aText;
}

QByteArray TBySquare::Encode(const QByteArray& aPayload, int nExpectedVersion) {
  aClientData = aPayload;
  // The limits of the document's fields keep the block far below the 65,535 bytes of
  // its size field.
  const QByteArray aBlock = LittleEndian32(Crc32(aPayload)) + aPayload;
  QByteArray aHeader(4, Qt::Uninitialized);
  aHeader[0] = char(nExpectedVersion << 4); // the by-square type 0 in the low half
  aHeader[1] = 0;                           // document type 0, reserved 0
  // The size is that before compression and includes the four CRC bytes: 300 is written as 2C 01.
  aHeader[2] = char(aBlock.size() & 0xFF);
  aHeader[3] = char(aBlock.size() >> 8);
  aBinaryData = aHeader + LzmaCompress(aBlock);
  return Base32HexEncode(aBinaryData);
}

TBySquare::TFields TBySquare::Decode(const QByteArray& aText, int nExpectedVersion) {
  aBinaryData = Base32HexDecode(aText);
  if (aBinaryData.size() <= 4)
    throw TPayBySquareError("Incorrect data");
  const quint8 n0 = quint8(aBinaryData[0]), n1 = quint8(aBinaryData[1]);
  nBySquareType = n0 & 15;
  nVersion = n0 >> 4;
  nDocumentType = n1 & 15;
  nReserved = n1 >> 4;
  if (nBySquareType != 0)
    throw TPayBySquareError("Incorrect BySquare type");
  if (nVersion != nExpectedVersion)
    throw TPayBySquareError("Incorrect version");
  if (nDocumentType != 0)
    throw TPayBySquareError("Incorrect document type");
  if (nReserved != 0)
    throw TPayBySquareError("Incorrect data");
  const int nSize = quint8(aBinaryData[2]) | (quint8(aBinaryData[3]) << 8);
  if (nSize <= 4)
    throw TPayBySquareError("Incorrect decompressed size");
  const QByteArray aBlock = LzmaDecompress(aBinaryData.mid(4), nSize);
  // An end marker can stop the stream before nSize bytes; a shorter block gets past this check and
  // is then judged by its CRC.
  if (aBlock.size() <= 4)
    throw TPayBySquareError("Incorrect output data");
  aClientData = aBlock.mid(4);
  quint32 nCrc = 0;
  // Reads from the highest byte down, undoing LittleEndian32.
  for (int k = 3; k >= 0; --k)
    nCrc = (nCrc << 8) | quint8(aBlock[k]);
  if (nCrc != Crc32(aClientData))
    throw TPayBySquareError("Incorrect CRC");
  // Empty fields between tabs are kept, so positions do not shift.
  return aClientData.split('\t');
}
