#pragma once
#include "support/ClientSession.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class TCES_PrikazForm;
class TCES_PrikazZaznam;

// A client with the vehicle of the travel examples: "3", "BA123XY", an AUV of 5.8 l
// at 1.579 with a flat rate of 0.250 (0.3416 per km), based in Nitra at 70 km/h,
// allowances 0.00, 8.30, 12.30 and 18.40; the routes Nitra - Bratislava both ways
// (92 km, codes "1" and "2"), and the purpose "1".
struct TCestyKlient {
  TCestyKlient();

  QVariant Owner(const QString& sSql, const TSYS_Params& params = {}) { return t.owner.Value(sSql, params); }
  // A route saved through its record; its record number.
  int Trasa(const QString& sRefer, const QString& sOdkial, const QString& sKam, const char* sKm);
  // The legs of order n as "date odchod>prichod cas_o-cas_p km cestovne stravne noclazne spolu upravene".
  QStringList Riadky(int n);
  // The header of order n as "datum_zac|miesto_rok|ucet_text".
  QString Hlavicka(int n);

  // One leg as code writes it: a new order (nPrikaz 0) or order nPrikaz gets the leg
  // over route nCesta and is saved with the checks; the order's number, 0 when refused.
  struct TNoha {
    int nCesta;
    QDate dDatum;
    QString sOdchod, sPrichod;
  };
  int Pridaj(int nPrikaz, const TNoha& noha);

  TClientSession t;
  int nVozidlo = 0, nZlozka = 0, nUcel = 0;
  int nNitraBa = 0, nBaNitra = 0;
};
