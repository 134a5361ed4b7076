#pragma once
#include "reports/tax/REP_DanovyDialog.h"
#include "system/core/numbers_dates/Currency.h"

#include <QDate>
#include <QStringList>
#include <array>

// The e-filing XML of the quarterly statement of withheld tax advances of 2010 to
// 2012 ("dokument", universal.xsd): every value in a CDATA section, one element a
// line, two blanks a level, always 197 lines.
class TREP_MZDPrehladZrazXml {
public:
  // One request of the statement as the dialog holds it.
  struct TZiadost {
    bool bZiadost = false, bPoukazka = false, bUcet = false;
    QString sUcet, sBanka;
    Currency nSuma;
  };
  // What the file says: the dialog's header, the firm's data of the working year,
  // the reviewed amounts and dates of the quarter's three months (row n of quarter
  // month k under [k - 1][n - 1]; dates on rows 1, 8, 9 and 13, null when none) and
  // the bonus flags of the year's twelve months.
  struct TUdaje : TREP_DanovyDialog::TFirma {
    QString sUrad, sRok;
    bool bOpravny = false;
    int nStvrtrok = 1;
    QString sPriezvisko, sMeno, sTitul, sObchodne, sForma;
    QString sVyhotovil; // who prepared it: the printed form names them, the XML does not
    QDate dVyhotovenie;
    std::array<std::array<Currency, 21>, 3> aSumy{};
    std::array<std::array<QDate, 21>, 3> aDatumy{};
    std::array<bool, 12> aBonus{};
    TZiadost bonus, premia;
  };

  static QStringList Riadky(const TUdaje& u);
};
