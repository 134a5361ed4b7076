#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The employee's declaration assigning 2 % (3 %) of his tax of the year before to a
// recipient, with the employer's confirmation of the tax paid: the tax
// authority's form V2Pv25 as its e-filing client reads it.
class TREP_MZDPercentoDaneXml {
public:
  struct TRodic {
    QString sRc, sPriezvisko, sMeno;
  };
  struct TUdaje {
    int nRok = 0; // the working year; the declaration is of the year before
    // The employee and his settlement of the year before.
    QString sRc1, sRc2;
    QDate dNarodenia;
    QString sPriezvisko, sMeno, sTitul, sUlica, sCislo, sPsc, sObec, sStat, sMobil;
    Currency nZaplDan, nNedoplatok, nDan;
    QDate dVykonania;
    // His answers.
    bool b3 = false, bSuhlas = false, bPar50aa = false;
    QString sIco, sMeno1, sMeno2;
    TRodic rodicA, rodicB;
    QDate dDna;
    // The employer.
    QString sDic, sFoPriezvisko, sFoMeno, sFoTitul, sObchodne, sFUlica, sFCislo, sFPsc, sFObec;
    QString sVypracoval;
  };

  // The share: 3 % with b3, else 2 %, of a positive paid tax, cut (not rounded) to cents.
  static Currency Podiel(const Currency& nZaplDan, bool b3);
  static QStringList Xml(const TUdaje& u);
};
