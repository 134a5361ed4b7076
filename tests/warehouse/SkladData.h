#pragma once
#include <QDate>
#include <QString>

class TSYS_Connection;

// The warehouse's records of a test, written as the owner straight into the tables
// (register row first): what the queries and forms under test read, set up in one
// statement each.
class TSkladData {
public:
  explicit TSkladData(TSYS_Connection& owner) : c(owner) {}

  // A register row of folder nZlozka (nRok 0: no year), its record number.
  int Zaznam(int nZlozka, const QString& sRefer, const QString& sNazov, int nRok = 0);
  // An organisational unit of folder 3 that is a store, with its surcharge accounts.
  int Sklad(const QString& sRefer, int nUcetMD = 0, int nUcetDAL = 0);
  int Skupina(const QString& sRefer, int nUcet, const QString& sPrirSpot = QStringLiteral("0"),
              const QString& sPrirPred = QStringLiteral("0"));
  int Material(const QString& sRefer, int nSkupina, const QString& sPrirSpot = QStringLiteral("0"),
               const QString& sPrirPred = QStringLiteral("0"));
  int Pohyb(const QString& sRefer, const QString& sTyp);
  int Pravidlo(int nPohyb, int nSkupina, int nUcet);
  int Mj(const QString& sRefer);
  // A card of year nRok; sStlpce/sHodnoty: further columns and their SQL values.
  int Karta(int nSklad, int nMaterial, int nRok, const QString& sStlpce = {}, const QString& sHodnoty = {});
  // A movement line of a card: its line number, date, kind, unit price and source document.
  void Riadok(int nKarta, int nRiadok, const QDate& dDatum, int nPohyb, const QString& sJednCena, int nDoklad = 0);

private:
  TSYS_Connection& c;
};
