#pragma once
#include "support/ClientSession.h"
#include "warehouse/SkladData.h"

#include <QDate>
#include <QList>
#include <QString>

class TSKL_DokladyZaznam;

// A client of working year 2026 open for stock documents (warehouse state "2", no
// earlier year) with one store "S1" and its document folder, the material group
// "07" on stock account 112001, two materials of it, the unit "ks", a VAT rate of
// 23 % and a movement kind of each type the documents need, each with its posting
// rule: "01" purchase, "02" other receipt, "50" sale, "60" consumption, "70"
// shortage, "90" revaluation.
struct TSkladDoklady {
  TSkladDoklady();
  ~TSkladDoklady();

  // One line as code writes it: the material as the form proposes it, then the
  // quantity and, for a receipt or a revaluation, the unit price; the value as the
  // form computes it unless sCena is given.
  struct TRiadok {
    int nMaterial;
    const char* sMnozstvo;
    const char* sJednCena = "";
    const char* sCena = "";
  };
  // A document of kind nPohyb dated d with these lines, saved by code through the
  // class's record with its checks; its record number, 0 when refused.
  int Doklad(int nPohyb, const QDate& d, const QList<TRiadok>& aRiadky);
  // Function 95 on aDoklady as the overview runs it: its function log, a row
  // "Typ|Správa" a line.
  QString Realizuj(const QList<int>& aDoklady);
  // The card of the material in the store for 2026 as "mnozstvo|cena|jedn_cena"; "-" without one.
  QString Karta(int nMaterial, int nRok = 2026);
  // The warehouse state of year nRok.
  void Stav(int nRok, const char* sStav);
  QVariant Owner(const QString& sSql) { return t.owner.Value(sSql); }

  TClientSession t;
  TSkladData data{t.owner};
  int nSklad = 0, nZlozka = 0, nMj = 0, nSkupina = 0, nMaterial = 0, nMaterial2 = 0, nSadzba = 0;
  int nNakup = 0, nPrijem = 0, nPredaj = 0, nSpotreba = 0, nManko = 0, nPrecenenie = 0;

private:
  QDate dPovodny;
};
