/*
 * Turns a loaded cash document into journal lines, with one rule for double entry and one for
 * single entry. The registrations at the end tie class 21 to the two descriptions by which its
 * header and lines are read and to the two rules. Both rules walk the lines from first to last and
 * return the collected rows to their caller.
 */
#include "money/cash/UCT_PokladnaUctovanie.h"

#include "accounting/rules/UCT_RiadkyJU.h"
#include "accounting/rules/UCT_UctovnePravidlo.h"
#include "money/UCT_PenazneUctovanie.h"
#include "money/cash/UCT_PokladnaZaznam.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/records/SYS_JUDennik.h"

namespace {

// The document as its posting reads it: the record's own descriptions, the header
// with the ledger account of its cash desk.
TSYS_ZaznamPopis HlavickaNaUctovanie() {
  // PopisTriedy returns a new description, so the added expression does not reach the record's
  // own. A document without a cash desk gets null here.
  TSYS_ZaznamPopis p = TUCT_PokladnaZaznam::PopisTriedy();
  p.Vyraz(QStringLiteral("ucet_pokladne"),
          QStringLiteral("(SELECT k.ucet FROM ksz.pokladne k "
                         "WHERE k.cislo_subjektu = ksz.pokladnicne_doklady_hlavicka.pokladna)"));
  return p;
}

TSYS_ZaznamPopis RiadkyNaUctovanie() { return RiadkyPenaznehoNaUctovanie(TUCT_PokladnaZaznam::PopisRiadkov()); }


QDateTime Datum(TSYS_DataSet& h) { return QDateTime(h.FieldByName("datum").AsDate(), QTime(0, 0)); }

} // namespace

QList<TUctRiadok> UctujPokladnicnyDoklad(TSYS_DataSet& h, TSYS_DataSet& p) {
  const int nDoklad = h.FieldByName("cislo_subjektu").AsInteger();
  const int nUcet = h.FieldByName("ucet_pokladne").AsInteger();
  const int nPartner = h.FieldByName("partner").AsInteger();
  const QDateTime dDatum = Datum(h);
  QList<TUctRiadok> aRiadky;
  // The line rule hands over journal lines through this callback, which holds aRiadky by
  // reference; the list is therefore declared first and outlives the rule.
  TUCT_UctovanieRiadku pravidlo([&aRiadky](const TUctRiadok& r) { aRiadky << r; });
  for (p.First(); !p.Eof(); p.Next())
    pravidlo.FUctujRiadok(RiadokPenazneho(p, nDoklad, nUcet, nPartner, dDatum));
  return aRiadky;
}

QList<TJUDennik> UctujPokladnicnyDokladJU(TSYS_DataSet& h, TSYS_DataSet& p) {
  QList<TJUDennik> aRiadky;
  // First() rewinds the lines, so the result does not depend on where the data set stood. A
  // document without lines gives an empty list.
  for (p.First(); !p.Eof(); p.Next())
    aRiadky << RiadkyJU(h, p, Datum(h), TPeniazeJU::Hotovost);
  return aRiadky;
}

KOLMAR_REGISTER_POSTING_RULE(21, &HlavickaNaUctovanie, &RiadkyNaUctovanie, &UctujPokladnicnyDoklad);
KOLMAR_REGISTER_SINGLE_ENTRY_RULE(21, &UctujPokladnicnyDokladJU);
