/*
 * Binds class 32 to its posting: both functions hand over to one payable rule set up with the
 * year's parameter ucet_dod, and the macros at the end register them.
 */
#include "invoices/received/UCT_EZavUctovanie.h"

#include "accounting/rules/UCT_UctovnePravidlo.h"
#include "invoices/received/UCT_EZavZaznam.h"
#include "invoices/UCT_FakturaUctovanie.h"

namespace {

// Built on first use, then shared by both functions below.
const TUCT_FakturaUctovanie& Uctovanie() {
  static const TUCT_FakturaUctovanie f = TUCT_FakturaUctovanie::Zavazok(QStringLiteral("ucet_dod"));
  return f;
}

} // namespace

QString UctovnyDatumPrijatejFaktury(const QString& sPodlaDodania) { return Uctovanie().UctovnyDatum(sPodlaDodania); }

QList<TUctRiadok> UctujPrijatuFakturu(TSYS_DataSet& h, TSYS_DataSet& p) { return Uctovanie().Uctuj(h, p); }

KOLMAR_REGISTER_POSTING_RULE(32, &TUCT_EZavZaznam::PopisTriedy, &TUCT_EZavZaznam::PopisRiadkov, &UctujPrijatuFakturu);
KOLMAR_REGISTER_POSTING_DATE(32, &UctovnyDatumPrijatejFaktury);
