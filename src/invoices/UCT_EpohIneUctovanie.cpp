/*
 * Posts other receivables (class 36) by giving the shared invoice posting one fixed configuration,
 * then registers the resulting rule for the class. Both the posting date and the posting lines
 * come from that same configuration, so they cannot drift apart.
 */
#include "invoices/UCT_EpohIneUctovanie.h"

#include "accounting/rules/UCT_UctovnePravidlo.h"
#include "invoices/UCT_EpohIneZaznam.h"
#include "invoices/UCT_FakturaUctovanie.h"

namespace {

// Built at the first call and kept for the rest of the run, so it does not depend on the order in
// which static objects of other sources are initialised.
const TUCT_FakturaUctovanie& UctovanieInejPohladavky() {
  static const TUCT_FakturaUctovanie f{true,
                                       TUCT_FakturaZaznam::Pohladavky().sPolozka,
                                       QStringLiteral("ucet_zvlpoh"),
                                       QStringLiteral("ucet_pripred"),
                                       QStringLiteral("ucet_pripred_dph"),
                                       QStringLiteral("D_VYHOTOVENIA"),
                                       false};
  return f;
}

} // namespace

QString UctovnyDatumInejPohladavky(const QString& sPodlaDodania) {
  return UctovanieInejPohladavky().UctovnyDatum(sPodlaDodania);
}

QList<TUctRiadok> UctujInuPohladavku(TSYS_DataSet& h, TSYS_DataSet& p) { return UctovanieInejPohladavky().Uctuj(h, p); }

KOLMAR_REGISTER_POSTING_RULE(36, &TUCT_EpohIneZaznam::PopisTriedy, &TUCT_EpohIneZaznam::PopisRiadkov,
                             &UctujInuPohladavku);
