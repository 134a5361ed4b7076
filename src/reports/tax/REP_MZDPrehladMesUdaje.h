#pragma once
#include "reports/tax/REP_DanovyDialog.h"
#include "reports/tax/REP_MZDPrehladMesCast5.h"
#include "reports/tax/REP_MZDPrehladMesVypocet.h"
#include "system/core/numbers_dates/Currency.h"

#include <QDate>
#include <QString>

// What one monthly tax statement file says: the firm's data (the base), the
// dialog's header and what the review form held when it was closed.
struct TREP_MZDPrehladMesUdaje : TREP_DanovyDialog::TFirma {
  bool bOpravny = false;
  QDate dOpravny; // the date a corrective statement names
  int nMesiac = 0, nRok = 0;
  QString sPriezvisko, sMeno, sTitul; // a natural person
  QString sObchodne, sForma;          // a legal person

  TREP_MZDPrehladMesVypocet::TRiadky aRiadky{};
  QDate dDatum01; // the payment date of row 1; null when the form held none
  // Line 1a: the month (0 when none was chosen), the year and the amount.
  int nMesiac01a = 0, nRok01a = 0;
  Currency nSuma01a;
  bool bPostup08b = false;

  bool bZiadostB = false, bZiadostP = false, bZiadostU = false;
  Currency nBonus, nPremium, nUrok;
  bool bPoukazka = false, bUcet = false;
  QString sIban;

  QString sVyhotovil;
  QDate dVyhotovenie;

  // The form versions before 2019: the tax office, the firm's fax (sFax of the
  // firm's data), the payment date of row 8; the bank account of the request (2016: prefix, number and bank code
  // beside sIban; 2013: number and code of the bonus block, with its quarter).
  QString sUrad;
  QDate dDatum08;
  QString sPredcislie, sUcet, sBanka, sStvrtrok;
  // 2013's request of the premium difference of the year sRokP: its ways of payment
  // and account (bZiadostP its box).
  QString sRokP, sUcetP, sBankaP;
  bool bPoukazkaP = false, bUcetP = false;
  // 2012: the employees of part V.
  QList<TREP_PrehladCast5Riadok> aCast5;
};
