#pragma once
#include <QDate>
#include <QString>
#include "assets/movements/MAJ_Uctovanie.h"

#include <functional>
#include <vector>

class TMAJ_KartyZaznam;

// What the processing functions of the asset year (the monthly processing, the
// December recalculation, the year closing and the cancel of a month) share: their
// run in one transaction with the progress window, the progress per card, the date
// of a month's records and the saving of a card.

// Runs fKroky in one transaction with the progress window open. A raised failure is
// reported with its text and then sNeuspech, and every change of the run rolls back.
void BehSpracovaniaMajetku(const QString& sNeuspech, const std::function<void()>& fKroky);

// In a handler of a run's failure: reports the caught exception's text, unless it is
// the silent EAbort of a failure reported where it happened, and then sNeuspech.
void HlasNeuspechSpracovania(const QString& sNeuspech);

// The progress window's caption sText at its first position.
void ZaciatokSpracovania(const QString& sText);

// Card i of n: the position i × 100 / n rounded, the caption "Karta i z n ...".
void PriebehKarty(int i, int n);

// The date of asset month nMesiac's records: the working date within its own month,
// else the month's last day.
QDate DatumSpracovania(int nRok, int nMesiac);

// Saves the card with its validation; a refusal raises "Chyba pri uložení karty
// majetku !".
void UlozKartuMajetku(TMAJ_KartyZaznam& karta);

// A card record made once for a run: no version check, as the run holds the cards'
// row locks.
void PripravKartuSpracovania(TMAJ_KartyZaznam& karta);

// The card's columns an archive copy keeps as they stood at a month's closing, and
// which the cancel of that closing puts back.
extern const char* const aArchivovaneStlpce[];
extern const int nArchivovaneStlpce;

// A card as a depreciation run reads it under its row lock: the values it computes
// from and where its records go.
struct TMAJ_OdpisovanaKarta {
  int nCislo = 0;
  QString sRefer, sSposob, sOdbor;
  QDate dZaradenie;
  TMAJ_Pohyb pohyb;
  Currency nVstCena, nSadzba, nOpravky, nZostCena, nOd11;
};

// The cards of the register years up to nRok meeting sPodmienka (over the card k),
// locked, in the order of their inventory numbers.
std::vector<TMAJ_OdpisovanaKarta> KartyNaOdpis(int nRok, const QString& sPodmienka);

// Raises the card's message when kind nPohyb (code sPohyb) has no posting rule for
// the card's department.
void SkontrolujUctovanieKarty(const TMAJ_OdpisovanaKarta& k, int nPohyb, const QString& sPohyb);

// The year's tax depreciation by its own function (of the card list), nested in the
// caller's run: bInit initialises its dialog first, which chooses cancelling for a
// computed year; a dialog left as made computes. Each failure raises its text:
// creating the function, initialising its dialog, running it.
struct TMAJ_ChybyDanovychOdpisov {
  const char *sVytvorenie, *sInicializacia, *sBeh;
};
void SpustiDanoveOdpisy(bool bInit, const TMAJ_ChybyDanovychOdpisov& chyby);
