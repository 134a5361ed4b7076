#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QDate>
#include <QString>

// The depreciation rules of the asset cards, as pure functions: the callers read the
// card and its group (once per group, not per card), call the routine and store the
// results. They follow the Slovak income tax rules of the years they apply to: the
// month proportion of the first year for assets included from 2012, the sale within
// the year from working year 2015 and the rounding to cents from 2020.

// A tax depreciation group: the straight-line divisors and the accelerated
// coefficients, index 0 of the first year, 1 of the later years, 2 after an increase
// of the input price. A missing group is all zeros.
struct TMAJ_OdpisovaSkupina {
  Currency aR[3];
  Currency aZ[3];
};

// What the yearly tax depreciation reads of a card.
struct TMAJ_DanovaKarta {
  QString sSposob;        // d_sposob: "R", "Z", "O", "U", "N", "P"
  int nRok = 1;           // d_rok, the ordinal year of tax depreciation
  QString sZvCena;        // zv_cena, "A" when the input price was increased
  Currency nVstCena;      // d_vst_cena
  Currency nOpravky;      // d_opravky
  Currency nOpravkyStary; // d_opravky_stary
  QDate dZaradenie;       // datum_zar
  QDate dVyradenie;       // datum_vyr (or the retirement being entered); null when none
  Currency nSadzba;       // u_sadzba, the accounting rate in per cent
  Currency nZivotnost;    // d_zivotnost: months (O) or per cent a year (P)
  QString sPredaj;        // predaj of the retirement kind; empty when none
};

// The yearly tax depreciation. nSadzba and nNeuplatneny come in with the caller's
// values (nNeuplatneny the card's d_neupl_odp_1rok) and keep them for a card that is
// not depreciated; nNeuplatneny goes out above 0 as the new unclaimed first-year
// depreciation, as -1 when the stored one was claimed this year, else as nothing to
// store.
struct TMAJ_DanovyOdpis {
  Currency nSadzba;     // the divisor, coefficient, months or per cent used
  Currency nNeuplatneny;
  Currency nOdpis;      // d_odpis of the year
  Currency nOdpisStary; // d_odpis_stary, on the full-year basis
};

// Cut to thousandths, then to cents with halves away from zero.
Currency ZaokruhliNaCenty(const Currency& n);

// The tax depreciation of working year nRok; always true. A divisor, coefficient or
// month count of 0 gives 0 rather than a division by zero.
bool GetRocnyDanovyOdpis(const TMAJ_DanovaKarta& karta, const TMAJ_OdpisovaSkupina& skupina, int nRok,
                         TMAJ_DanovyOdpis& odpis);

// The month's accounting depreciation: for method "S" the input price times the rate
// over 1200, cut to cents and rounded up to ten cents, at most what is left to
// depreciate and never below 0; 0 for any other method.
Currency GetMesacnyUctovnyOdpis(const QString& sSposob, const Currency& nVstCena, const Currency& nSadzba,
                                const Currency& nOpravky);
