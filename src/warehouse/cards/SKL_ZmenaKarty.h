#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QDate>

// One change of a stock card during an open warehouse year (function 93): a column
// written in place (the unit, optionally also on the document lines realised onto
// the card; the limits; the surcharge; the VAT rate; the sale price), a revaluation
// document, or a transfer: an issue from the card and a receipt in the target store
// at the card's unit price, both realised. All of it in one transaction, which a
// failure rolls back whole.
struct TSKL_ZmenaKarty {
  enum class TDruh { Mj, Mnozstvo, Cena, Prevod, Prirazka, Dph, PredCena };
  TDruh nDruh = TDruh::Mj;

  int nMj = 0;
  bool bMjKniha = true; // the unit also on the lines realised onto the card
  Currency nMin, nMax, nKrit;
  // The revaluation: the card's new value on dDatum, its document's dimensions.
  Currency nCena;
  QDate dDatum;
  int nUtvar = 0, nOkruh = 0, nStroj = 0;
  bool bRealizovat = true;
  // The transfer of nMnozstvo by movement kind nPohyb to material nMaterial of store nSklad.
  int nPohyb = 0, nSklad = 0, nMaterial = 0;
  Currency nMnozstvo;
  QDate dDatumPrevodu;
  int nUtvarP = 0, nOkruhP = 0, nStrojP = 0;
  Currency nPrirazka;
  int nSadzba = 0;
  Currency nPredCena;

  // Changes card nKarta of the working year; false after a reported failure.
  bool Vykonaj(int nKarta) const;
};
