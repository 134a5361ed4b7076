#pragma once
#include "reports/tax/REP_DanovyDialog.h"
#include "reports/tax/REP_MZDHlasenieDanRiadky.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QStringList>
#include <array>

// What one annual tax statement is written from: the firm's data of the year (the
// base), the dialog's header, the amounts of the rows as the review form held them (by row
// index: 0 to 13, A to F as 14 to 19, the row "1a." as 99; in the forms of 19 rows
// before 2019 0 to 12, A to F as 13 to 18), the account of the
// payroll configuration, the parts IV and V and the employees' children lists.
// A null date is a date field left empty.
struct TREP_MZDHlasenieDanUdaje : TREP_DanovyDialog::TFirma {
  int nRok = 0;
  int nDruh = 0; // 0 statement, 1 corrective, 2 supplementary
  QDate dDodatocne, dZuctovania, dVypracovania;
  QString sUrad, sPriezvisko, sMeno, sTitul, sObchodne, sForma, sVypracoval;
  QString sIban;
  std::array<Currency, 100> aRiadky{};
  QList<TREP_MZDHlasenieDanCast4> aCast4;
  QList<TREP_MZDHlasenieDanCast5> aCast5;
  QHash<int, QStringList> aDeti;
};
