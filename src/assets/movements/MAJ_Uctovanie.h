#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QDate>
#include <QString>

// The asset accounting records of a movement: the check that a movement kind may be
// used for a card of a department, and the writer of the records its posting rule
// gives. Single-entry books keep no records: both succeed there without a look.

// The seven amounts a movement hands over; the kind's item codes choose among them.
struct TMAJ_SumyPohybu {
  Currency nVstCenaPred{}; // A1, the input price before the movement
  Currency nVstCenaPo{};   // A2, after it
  Currency nOpravky{};     // A3
  Currency nZostCena{};    // A4
  Currency nMesacnyPred{}; // A5, the monthly depreciation before
  Currency nMesacnyPo{};   // A6, after
  Currency nOd11{};        // A7, the depreciation since 1 January
};

// The value of the record of item code sKod ("01" .. "09"; any other 0).
Currency HodnotaPolozky(const QString& sKod, const TMAJ_SumyPohybu& a);

// True when kind nPohyb may be used for a card of department nOdbor: a kind that is
// not posted always, a posted one when a rule of the pair exists. bHlasit reports a
// missing rule naming the kind and the department.
bool KontrolaUctovaniaPohybu(int nPohyb, int nOdbor, bool bHlasit);

// Where a movement happened and what it touched.
struct TMAJ_Pohyb {
  int nPohyb = 0;
  int nOdbor = 0;
  int nKarta = 0;
  QDate dDatum;
  QString sDoklad;
  int nUtvar = 0, nOkruh = 0, nPracovnik = 0, nStroj = 0;
};

// Writes one record per item of the kind whose rule has a debit account and whose
// value is not 0, inside the caller's transaction; a later depreciation (type "12")
// takes the accounts of the automatic depreciation's rule. False after a reported
// failure; the records written before it go with the caller's rollback.
bool UlozUctovnyZaznamMajetku(const TMAJ_Pohyb& pohyb, const TMAJ_SumyPohybu& a);

// The movement kind of the automatic monthly depreciation: the first posted kind of
// type "10" by code, then record number; 0 when there is none.
int PohybAutomatickehoOdpisu();

// The first posted movement kind of type sTyp by code, then record number, so that
// every run takes the same; 0 when there is none.
int PrvyUctovnyPohyb(const QString& sTyp);
