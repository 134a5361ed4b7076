#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QList>
#include <QString>

class TSYS_PrehladGridForm;

// The split of a paid expense in single-entry books: the part of a received
// invoice's (or other payable's) paid base and VAT that may not reduce the tax base
// moves from the expense kinds the payments carried to kinds that do not affect it,
// by one single-entry internal document.
namespace UCT_RozdelenieVydavkov {

// What the payments paired with an invoice paid, and under which expense kinds.
struct TUhrady {
  Currency nZaklad, nDPH;   // the paid base (payments less their VAT) and the paid VAT
  QList<int> aDruhy;        // the distinct kinds of the lines that carried the payments, in payment order
  Currency nNeuhradene;     // the invoice's unpaid amount in the main currency
  QString sRefer;           // the invoice's number
  Currency Celkom() const { return nZaklad + nDPH; }
};
// Invoice nFaktura's payments; raises EKolmar with the database's text.
TUhrady Uhrady(int nFaktura);

// p % of nSuma rounded down to cents (towards minus infinity).
Currency Podiel(const Currency& nSuma, int nPercento);

// The percentage as the dialog's headings show it: "20%".
QString Nadpis(int nPercento);
// The name of the internal document moving nPercento % of invoice sRefer.
QString NazovDokladu(int nPercento, const QString& sRefer);

// What the document moves and where.
struct TPresun {
  int nFaktura = 0;
  int nPercento = 20; // the part that does not affect the tax base
  Currency nZaklad, nDPH; // the base and the VAT to move
  int nDruhZaklad = 0, nDruhDPH = 0;         // the kinds they leave (affecting the tax base)
  int nNovyDruhZaklad = 0, nNovyDruhDPH = 0; // the kinds they move to
};
// Writes the internal document of the move in one transaction: the header dated by
// the invoice's issue date, then for a base and for a VAT other than 0 each a line
// taking the amount off its kind and a line putting it on the new one, the document
// saved after each line; its id, 0 after a reported failure (nothing written then,
// the cause followed by "Vytvorenie interného dokladu nebolo úspešné !").
// The run's steps go to the function log as information.
int Vytvor(const TPresun& p);

// Function 141 (received invoices): the move the dialog of overview prehlad was
// confirmed with, for the first marked document. A move that could not be written
// is reported after its cause as "Vytvorenie interného dokladu nebolo úspešné !".
void Spusti(TSYS_PrehladGridForm& prehlad);
// Function 142 (other payables): function 141 of the received invoices created and
// run with the dialog of overview prehlad, lent to it and given back, for the first
// marked document; "Chyba pri vytvorení funkcie pre rozdelenie výdavkov !" when it
// cannot be created, its failure after "Chyba pri vykonaní funkcie, chybové hlásenie:".
void Preposli(TSYS_PrehladGridForm& prehlad);

} // namespace UCT_RozdelenieVydavkov
