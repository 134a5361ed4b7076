#pragma once
#include "reports/health/REP_DavkaZP.h"

#include <QDate>
#include <QString>

class TSYS_DataSet;

// The report of changes of the premium payer as the insurers' batch 601: the
// header, the employer and one line per row of the report, in the rows' order.
class TREP_MZDZmenaDavka {
public:
  struct TVykaz {
    QString sDruh; // "N" or "O"
    int nRok = 0, nMesiac = 0;
    QDate dDatum; // the dialog's date
    QString sSpracoval; // who prepared it, as the settings name him
    TREP_ZPPoistovna zp;
  };
  // "12345678260915.601": the firm's IČO without blanks, its first eight
  // characters, then the date as yymmdd.
  static QString Subor(const QString& sIco, const QDate& dDatum);
  // The batch of the rows tZmena (PORCIS, RC, TITUL, MENO, PRIEZVISKO, KOD,
  // PLATNOST, DATUM) with the year's configuration and firm rows. Raises EKolmar
  // naming the first row without a date: such a line would say nothing to the insurer.
  static TREP_DavkaZP Davka(const TVykaz& v, const TSYS_DataSet& qMzdy, const TSYS_DataSet& qFirma,
                            TSYS_DataSet& tZmena);
};
