#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "system/data/connection/SYS_Connection.h"

#include <QDate>
#include <QList>
#include <QString>

// The state of single-entry stock cards from their opening and their movements, in
// date order (and the order they were entered in): a receipt adds its quantity and
// makes the moving average of the value before it and its own (its quantity times
// its price to four decimals) to four decimals; an issue takes its quantity; a
// revaluation sets the price; after each the value is the quantity times the price
// to the cent. Counted by the server in one statement.
struct TStavKarty {
  int nKarta = 0;
  Currency nStav, nCena, nHodnota;
  // A receipt left the quantity at 0, so that no average is made (the state is then
  // that before it).
  bool bNulovy = false;
};

// The cards of sKarty (a SELECT of the columns karta, stav_ps, cena_ps, with the
// named parameters of params) with their movements dated up to dDo (invalid: all),
// each card's final state, by card number.
QList<TStavKarty> StavKariet(const QString& sKarty, TSYS_Params params, const QDate& dDo = {});

// The value of the stock at dDatum over the cards of the working year, of the kind
// sDruh (the first digit of the item number; empty: all): the sum of the cards'
// values, 0 after a reported failure, a receipt that leaves a card at 0 included.
Currency GetHodnotaJUKariet(const QString& sDruh, const QDate& dDatum);

// What a card whose receipt leaves it at 0 is refused with.
inline const QString sNulovyStavKarty =
    QStringLiteral("Po pohybe je množstvo na karte nulové, priemernú cenu nie je možné určiť !");
