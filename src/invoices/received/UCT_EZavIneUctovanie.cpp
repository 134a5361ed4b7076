/*
 * Supplies the posting rule and posting date of class 37 by handing both to one
 * TUCT_FakturaUctovanie set up for a payable.
 */
#include "invoices/received/UCT_EZavIneUctovanie.h"

#include "accounting/rules/UCT_UctovnePravidlo.h"
#include "invoices/received/UCT_EZavIneZaznam.h"
#include "invoices/UCT_FakturaUctovanie.h"

namespace {

const TUCT_FakturaUctovanie& Uctovanie() {
  // Created on first use and shared by both functions, so the date and the journal lines follow
  // the same settings.
  static const TUCT_FakturaUctovanie f = TUCT_FakturaUctovanie::Zavazok(QStringLiteral("ucet_zvlzav"));
  return f;
}

} // namespace

QString UctovnyDatumInehoZavazku(const QString& sPodlaDodania) { return Uctovanie().UctovnyDatum(sPodlaDodania); }

QList<TUctRiadok> UctujInyZavazok(TSYS_DataSet& h, TSYS_DataSet& p) { return Uctovanie().Uctuj(h, p); }

KOLMAR_REGISTER_POSTING_RULE(37, &TUCT_EZavIneZaznam::PopisTriedy, &TUCT_EZavIneZaznam::PopisRiadkov, &UctujInyZavazok);
KOLMAR_REGISTER_POSTING_DATE(37, &UctovnyDatumInehoZavazku);
