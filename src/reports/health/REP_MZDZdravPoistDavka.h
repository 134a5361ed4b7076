#pragma once
#include "reports/health/REP_DavkaZP.h"
#include "reports/health/REP_MZDZdravPoistUdaje.h"

#include <QDate>
#include <QString>

class TSYS_DataSet;
class TSYS_Result;

// The monthly report of health-insurance advances as the insurers' batch 514: the
// header, the employer, the month's totals and one record per reported employee
// with a birth number (seventeen fields from 2023, fifteen before).
class TREP_MZDZdravPoistDavka {
public:
  struct TVykaz {
    QString sDruh; // "N" or "O"
    int nRok = 0, nMesiac = 0;
    QDate dVystavenie, dVyplata;
    TREP_ZPPoistovna zp;
  };
  // "N5142611.001": the kind, "514", the year's last two digits, the month.
  static QString Subor(const TVykaz& v);
  // The batch of the report v: its totals s, the year's configuration and firm rows
  // and the work table's employee rows rZamestnanci (porcis, rc, dni, sadzba_pod,
  // sadzba_zam, prijem, vym_zaklad, pred_pod, pred_zam_bez_dopoctu, pred_zam,
  // prijem_pre_odp, prijem_ostatne, odp_zp, oslobodene, refer, nazov).
  static TREP_DavkaZP Davka(const TVykaz& v, const TREP_ZdravSumy& s, const TSYS_DataSet& qMzdy,
                            const TSYS_DataSet& qFirma, const TSYS_Result& rZamestnanci);
  // The work table's rows that get a record: those with a birth number, by porcis.
  static TSYS_Result Zamestnanci();
};
