#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QDate>
#include <QString>

// One movement of one asset card (function 66 of the card list), as its dialog set
// it up: the page that belongs to the kind's type names the case, the fields below
// carry what the user entered or the dialog computed. The run changes the card
// through its own record, writes or reverses its accounting records, updates the
// machine and, for a single-entry sale, writes the internal document of the
// residual price, all in one transaction under the year's and the card's locks.
struct TMAJ_VstupPohybu {
  QString sStrana; // "Neuctovna", "NeuctPre", "NeuctRoz", "ZmenaOc", "Vyradenie", "OpravaOdp", "VyrNespZar",
                   // "ZarNespVyr"; any other runs no case
  int nPohyb = 0;
  QDate dDatum;
  // "Neuctovna": the card's data.
  QString sNazov, sVyrCislo, sPoznamky;
  int nPocet = 1, nOdpP = 0;
  bool bUplatnit = false;
  // "NeuctPre": where the card belongs.
  int nUtvar = 0, nOkruh = 0, nKp = 0, nKs = 0, nOdp = 0;
  // "NeuctRoz": the new card's share in percent and the old card's input price left.
  Currency nPomer, nVstStara;
  // "ZmenaOc": the prices before and after, the new tax year of an improvement.
  bool bTechZhod = false, bPlus = true;
  Currency nSUVst, nNDVst, nNUVst, nNDZost, nNUZost, nUOpr;
  int nNRok = 0;
  // "Vyradenie": the document, the machine's answer, the sale of a single-entry card.
  QString sDoklad;
  bool bVyraditStroj = false, bZauctZost = false;
  int nDruhPv = 0;
  Currency nZostCena;
  // "OpravaOdp": the old and the new column and, for a change of rate, the rate and
  // period.
  bool bZmenaSadzby = false;
  Currency nSadzba, nDoba;
  Currency nOVst, nOOpr, nOZost, nOOdpis, nOOd11, nNVst, nNOpr, nNZost, nNOdpis, nNOd11, nRozdiel;
};

// Carries out movement v of card nKarta; the outcome is reported through SYS_Error,
// a failure with its text and "Vytvorenie pohybu nebolo úspešné !", and then every
// change of the run rolls back.
void VytvorPohybKarty(int nKarta, const TMAJ_VstupPohybu& v);

// The new card's share of an amount x of the old card split at p percent: x × p / 100
// rounded to cents, halves away from zero; the old card keeps the rest.
Currency PodielRozdelenia(const Currency& x, const Currency& p);
