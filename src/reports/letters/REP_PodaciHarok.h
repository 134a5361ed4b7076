#pragma once
#include <QByteArray>
#include <QDate>
#include <QString>

class TSYS_DataSet;

// The postal operator's electronic submission sheet, form version 3.0: the sender
// and one consignment per addressee row (NAZOV1, NAZOV2, ULICA, OBEC, PSC), written
// line by line in UTF-8 with CR LF, the values escaped. The scheme and host of its
// namespace are delivered with the database.
class TREP_PodaciHarok {
public:
  struct TOdosielatel {
    QString sMeno, sUlica, sMesto, sPsc, sEmail;
  };

  // The scheme and host of the namespace of version 3.0; raises EKolmar when the
  // database has none.
  static QString Host();
  // The operator's submission portal; empty when the database has none.
  static QString Portal();
  // The sheet of the date dDatum for the rows of adresy, from the first to the last.
  static QByteArray Obsah(const QString& sHost, const TOdosielatel& odosielatel, TSYS_DataSet& adresy, int nPocet,
                          bool bPrvaTrieda, const QDate& dDatum);
  // A postcode with or without blanks as five digits with one blank after the third.
  static QString Psc(const QString& sPsc);
  // The first three characters, a blank, the fourth and the fifth.
  static QString Rozdel(const QString& sPsc);
};
