#pragma once
#include "reports/health/REP_DavkaZP.h"

#include <QDate>
#include <QString>

class TSYS_DataSet;

// The annual summary to a health insurer as the insurers' batch 580: the header, the
// employer and one record per row of the summary, each field followed by "|".
class TREP_MZDSuhrnnyZPDavka {
public:
  struct TVykaz {
    QString sDruh; // "N", "O" or "A"
    int nRok = 0;
    QDate dDatum; // of filling in the summary
    TREP_ZPPoistovna zp;
  };
  // "N5802026.001": the kind, "580", the year, ".001".
  static QString Subor(const TVykaz& v);
  // The batch of the summary v of the rows tblRiadky (in their order) with the
  // year's payroll configuration and firm rows.
  static TREP_DavkaZP Davka(const TVykaz& v, TSYS_DataSet& tblRiadky, const TSYS_DataSet& qMzdy,
                            const TSYS_DataSet& qFirma);
};
