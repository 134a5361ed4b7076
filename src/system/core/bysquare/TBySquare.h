#pragma once
#include <QByteArray>
#include <QList>

// The by-square container of a document: its tab-separated payload behind a CRC-32,
// compressed with raw LZMA, after a 4-byte header (type and version, document type
// and a reserved half-byte, the block size), written in base32hex. The document
// class fills the payload from its fields and back.
class TBySquare {
public:
  using TFields = QList<QByteArray>;
  virtual ~TBySquare() = default;

  // The text of the current fields, built when no text is held.
  QByteArray Data();
  // Reads the text into the fields; raises TPayBySquareError and holds no text when
  // it cannot be read.
  void SetData(const QByteArray& aData);
  // Header and compressed data, and the payload, while a text is held; else empty.
  QByteArray BinaryData() const { return aData.isEmpty() ? QByteArray() : aBinaryData; }
  QByteArray ClientData() const { return aData.isEmpty() ? QByteArray() : aClientData; }
  // The header of the text read last.
  int BySquareType() const { return nBySquareType; }
  int Version() const { return nVersion; }
  int DocumentType() const { return nDocumentType; }
  int Reserved() const { return nReserved; }

protected:
  virtual QByteArray EncodeData() = 0;
  virtual void DecodeData(const QByteArray& aText) = 0;
  // The document's fields changed: the text no longer matches them.
  void Changed() { aData.clear(); }
  QByteArray Encode(const QByteArray& aPayload, int nExpectedVersion);
  TFields Decode(const QByteArray& aText, int nExpectedVersion);

private:
  QByteArray aBinaryData;
  QByteArray aClientData;
  QByteArray aData;
  int nBySquareType = 0;
  int nVersion = 0;
  int nDocumentType = 0;
  int nReserved = 0;
};
