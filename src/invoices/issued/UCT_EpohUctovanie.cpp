/*
 * Books issued invoices through the shared receivable posting with account key ucet_odb, and
 * registers the lines and date of class 31.
 */
#include "invoices/issued/UCT_EpohUctovanie.h"

#include "accounting/rules/UCT_UctovnePravidlo.h"
#include "invoices/issued/UCT_EpohZaznam.h"
#include "invoices/UCT_FakturaUctovanie.h"

namespace {

const TUCT_FakturaUctovanie& UctovanieVydanejFaktury() {
  static const TUCT_FakturaUctovanie f = TUCT_FakturaUctovanie::Pohladavka(QStringLiteral("ucet_odb"));
  return f;
}

} // namespace

// Asks the same rule object as the lines do; class 36 registers this function for its date too.
QString UctovnyDatumFaktury(const QString& sPodlaDodania) {
  return UctovanieVydanejFaktury().UctovnyDatum(sPodlaDodania);
}

QList<TUctRiadok> UctujVydanuFakturu(TSYS_DataSet& h, TSYS_DataSet& p) {
  return UctovanieVydanejFaktury().Uctuj(h, p);
}

KOLMAR_REGISTER_POSTING_RULE(31, &TUCT_EpohZaznam::PopisTriedy, &TUCT_EpohZaznam::PopisRiadkov, &UctujVydanuFakturu);
KOLMAR_REGISTER_POSTING_DATE(31, &UctovnyDatumFaktury);
