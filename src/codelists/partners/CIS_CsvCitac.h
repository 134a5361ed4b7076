#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// Reads a delimited text record by record: the encoding from a byte-order mark
// (UTF-8 or UTF-16; without one UTF-8, or Windows-1250 where the text is not valid
// UTF-8), a separator, fields that may be enclosed in double quotes (a quote inside
// doubled), records ended by CR LF or LF. The first record is the header; its field
// count is the count of every following record. The constructor raises EKolmar for
// a text in none of those encodings and for a header it cannot read.
class TCIS_CsvCitac {
public:
  TCIS_CsvCitac(const QByteArray& aData, QChar cOddelovac);

  const QStringList& Hlavicka() const { return aHlavicka; }
  // The following record into aPolia; false at the end. Raises EKolmar (naming the
  // line) for a record of another field count than the header, or a control
  // character in an unquoted field.
  bool Dalsi(QStringList& aPolia);
  // The same for a file whose records may have fewer or more fields than its
  // header: the record as it stands, for the caller to judge.
  bool DalsiVolny(QStringList& aPolia) { return Citaj(aPolia); }
  int Riadok() const { return nRiadok; } // line of the record read last, from 1
  // The record read last was ended by a line end; false for one that the end of the
  // text cut off, as the last line of a file saved without one or cut short.
  bool Ukonceny() const { return bUkonceny; }

private:
  bool Citaj(QStringList& aPolia);
  QString sText;
  QChar cOddelovac;
  qsizetype nPos = 0;
  int nRiadok = 0;
  bool bUkonceny = false;
  QStringList aHlavicka;
};
