#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QDate>
#include <QMap>
#include <QString>

class TREP_DPH_PriznanieVST;

// What the files of a VAT return take, read once the line dialog was confirmed:
// the working-papers record, the firm row of the working year, the report dialog's
// header and the line dialog's amounts.
struct TREP_DPH_Priznanie {
  int nRok = 0;
  QString sDruh;     // druh_vykazu as stored: "R", "O", "D"
  int nMesiac = 0;   // 1..12 of a monthly return, else 0
  int nStvrtrok = 0; // 1..4 of a quarterly return, else 0
  // The firm: dic, icdph, firma_nazov, firma_nazov2, ulica, cislo, psc, obec,
  // telefon, email.
  QString sDic, sIcDph, sNazov, sNazov2, sUlica, sCislo, sPsc, sObec, sTelefon, sEmail;
  // The report dialog: tax office, authorised person with phone and e-mail, no
  // liability nor claim, the taxpayer's kind (0..5), the two dates and whether the
  // print keeps the firm name's case.
  QString sDanovyUrad, sOsoba, sTelefonOsoby, sEmailOsoby;
  bool bNarok = false;
  int nPlatitel = 0;
  QDate dZostavena, dDodatocne;
  bool bBez = false;
  // The line dialog: every amount by its edit's name ("R01") and the mark of § 79 (2).
  QMap<QString, Currency> aRiadky;
  bool bPodm = false;

  // The firm's columns from its row of the year nRok (empty without one).
  void NacitajFirmu();
  // Every amount of the line dialog d and its mark of § 79 (2), as it was left.
  void NacitajRiadky(const TREP_DPH_PriznanieVST& d);

  // The amount of line nRiadok ("R" and two digits); 0 for a line not held.
  Currency Riadok(int nRiadok) const;
  // The period and kind in the file's name: "2017Q4_D", "2018M03_R".
  QString Obdobie() const;
};
