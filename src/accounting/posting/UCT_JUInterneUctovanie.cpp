/*
 * Turns an internal document into cash-book rows: the lines are walked in order, RiadkyJU makes
 * the rows of each, and the results are joined into one list. The two registrations at the end tie
 * this rule and its field descriptions to class 52.
 */
#include "accounting/posting/UCT_JUInterneUctovanie.h"

#include "accounting/posting/UCT_JUInterneZaznam.h"
#include "accounting/rules/UCT_RiadkyJU.h"
#include "accounting/rules/UCT_UctovnePravidlo.h"
#include "system/data/datasets/SYS_DataSet.h"
#include "system/data/records/SYS_JUDennik.h"

namespace {

TSYS_ZaznamPopis RiadkyNaUctovanie() { return RiadkyNaUctovanieJU(TUCT_JUInterneZaznam::PopisRiadkov()); }

} // namespace

QList<TJUDennik> UctujJUInternyDoklad(TSYS_DataSet& h, TSYS_DataSet& p) {
  // Midnight of the document's date, so the rows of one document share one time.
  const QDateTime dDatum(h.FieldByName("datum").AsDate(), QTime(0, 0));
  QList<TJUDennik> aRiadky;
  for (p.First(); !p.Eof(); p.Next())
    aRiadky << RiadkyJU(h, p, dDatum, TPeniazeJU::Ziadne);
  return aRiadky;
}

KOLMAR_REGISTER_POSTING_RULE(52, &TUCT_JUInterneZaznam::PopisTriedy, &RiadkyNaUctovanie, nullptr);
KOLMAR_REGISTER_SINGLE_ENTRY_RULE(52, &UctujJUInternyDoklad);
