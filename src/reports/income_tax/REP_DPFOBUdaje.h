#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QDate>
#include <QString>

// What a type B return's XML is written from: the values the income tax return's
// dialog shows at the moment of the export, as confirmed there, and the natural
// person's identity, address and contacts from the firm's data of the working year.
struct TREP_DPFOBUdaje {
  Currency nParagraf5, nPrijmy6, nVydavky6, nPrijmy7, nVydavky7, nPrijmy8, nVydavky8;
  Currency nUpStrata, nZiskC, nOdp, nOdp2, nOdpSpolu, nZakDaO, nDan, nUlv, nPred, nZraz, nZal, nDoplati;
  bool bPreplatok = false;
  bool b15 = false; // the 15 % rate applied
  Currency nSumaSP, nSumaZP;

  QString sDic, sSkNace, sPriezvisko, sMeno, sTitul, sUlica, sCislo, sPsc, sObec, sTelefon, sMobil, sEmail;
  QDate dDnes; // the day of the export
};
