#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QDateTime>
#include <QString>

// One single-entry journal line as a class's single-entry rule hands it to the
// posting engine: plain data, so that the rules that make the lines need no window.
struct TJUDennik {
  int nDoklad = 0;
  int nRiadok = 0;
  QDateTime dDatum;
  QString sDoklad; // code of the journal line
  QString sText;   // its text
  QString sParznak;
  Currency nPHot, nVHot, nPBan, nVBan, nPCel, nVCel, nNeov, nPPri, nVPri, nUver;
  int nUtvar = 0;
  int nOkruh = 0;
  int nDruhPV = 0;
};
