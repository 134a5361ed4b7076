/*
 * Books other receivables through the shared receivable posting with account key ucet_zvlpoh, and
 * registers that rule for class 36 beside the posting date of issued invoices.
 */
#include "invoices/issued/UCT_EpohIneUctovanie.h"

#include "accounting/rules/UCT_UctovnePravidlo.h"
#include "invoices/issued/UCT_EpohIneZaznam.h"
#include "invoices/issued/UCT_EpohUctovanie.h"
#include "invoices/UCT_FakturaUctovanie.h"

namespace {

const TUCT_FakturaUctovanie& UctovanieInejPohladavky() {
  // Built at the first posting and then reused by later ones.
  static const TUCT_FakturaUctovanie f = TUCT_FakturaUctovanie::Pohladavka(QStringLiteral("ucet_zvlpoh"));
  return f;
}

} // namespace

QList<TUctRiadok> UctujInuPohladavku(TSYS_DataSet& h, TSYS_DataSet& p) { return UctovanieInejPohladavky().Uctuj(h, p); }

KOLMAR_REGISTER_POSTING_RULE(36, &TUCT_EpohIneZaznam::PopisTriedy, &TUCT_EpohIneZaznam::PopisRiadkov,
                             &UctujInuPohladavku);
// Dated as an issued invoice.
KOLMAR_REGISTER_POSTING_DATE(36, &UctovnyDatumFaktury);
