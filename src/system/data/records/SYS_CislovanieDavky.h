#pragma once
#include <QString>

class TSYS_Connection;

// The codes of many new records of one folder and year written by one statement:
// the folder's following free code and the ones after it, the number part padded
// to the width of the first. Read under the folder's lock, as every record save into
// the folder numbers, so that the codes stay free until the transaction ends.
struct TSYS_CislovanieDavky {
  QString sPredpona;
  qint64 nPrvy = 0;
  int nSirka = 0;
  bool bCislovat = false; // false: the folder's codes are no numbers, the records get ''

  static TSYS_CislovanieDavky Nacitaj(TSYS_Connection& c, int nZlozka, bool bPodlaObdobia, const QString& sRok);
  // The SQL expression of the code of the record numbered by the integer
  // expression sPoradie (0 for the first), over the parameters :cislovat,
  // :predpona, :prvy and :sirka.
  static QString KodSql(const QString& sPoradie);
};
