/*
 * Loads the payroll's payment-order configuration of the working year into aData, addressed by
 * payee row and column, and marks which statutory payee rows are complete. NacitajKonfigPrikazu
 * has to run before OverSkupinyPrikazu, which judges only what the loading left in aData and
 * nZrSocF. Neither calls Vycisti.
 */
#include "money/orders/SLU_KonfigPrikazu.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/records/SYS_RecordRoutines.h"

namespace {

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

constexpr int nZlozkaZrazok = 908;

// The configuration's column prefix of each statutory payee row.
struct TSkupina {
  int nRiadok;
  const char* sPredpona;
};
// The prefix and a common ending make the column name, "dan_" and "ucet" giving "dan_ucet".
// Loading and checking both walk this table, so a new row takes part in both.
constexpr TSkupina aSkupiny[] = {{TSLU_KonfigPrikazu::riDan, "dan_"},
                                 {TSLU_KonfigPrikazu::riSocialna, "soc_"},
                                 {TSLU_KonfigPrikazu::riSocFond, "zsfo_"},
                                 {TSLU_KonfigPrikazu::riZrazkovaDan, "danzvl_"}};

// The table name is put into the text because SQL cannot bind an identifier; the callers pass
// literals. One row with an account and a bank, or with an IBAN alone, is enough for true.
bool MaPlatobneUdaje(const char* sTabulka) {
  return Work()
      .Value(QStringLiteral("SELECT EXISTS (SELECT 1 FROM ksz.%1 WHERE (trim(coalesce(ucet, '')) <> '' "
                            "AND coalesce(banka, 0) <> 0) OR trim(coalesce(iban, '')) <> '')")
                 .arg(QLatin1String(sTabulka)))
      .toBool();
}

} // namespace

void TSLU_KonfigPrikazu::Vycisti() {
  for (auto& riadok : aData)
    riadok.fill(QString());
}

// Nothing is caught here, so a failed query reaches the caller as an exception.
void TSLU_KonfigPrikazu::NacitajPoistovne() {
  bZdrP = MaPlatobneUdaje("mzd_zp");
  bDocP = MaPlatobneUdaje("mzd_ddp");
}

bool TSLU_KonfigPrikazu::NacitajKonfigPrikazu() {
  try {
    const TSYS_Result r = Work().Exec(QStringLiteral("SELECT * FROM ksz.mzd_konfig_prikaz WHERE rok = :rok"),
                                      {{QStringLiteral("rok"), SYS_Global->sRok.toInt()}});
    // A year without a configuration row is no failure: both helpers then give empty texts and the
    // loading still succeeds.
    const auto text = [&](const QString& sStlpec) {
      return r.RowCount() > 0 ? r.AsString(0, r.Column(sStlpec)).trimmed() : QString();
    };
    const auto refer = [&](const QString& sStlpec) {
      const int nCislo = r.RowCount() > 0 ? int(r.AsInteger(0, r.Column(sStlpec))) : 0;
      return nCislo ? GetReferSubjektu(nCislo).trimmed() : QString();
    };
    // These two rows receive a constant symbol only; their other cells keep what they held before.
    aData[riPoistenie][stKonsym] = refer(QStringLiteral("pois_kons"));
    aData[riOstatne][stKonsym] = refer(QStringLiteral("osta_kons"));
    for (const TSkupina& s : aSkupiny) {
      const QString p = QLatin1String(s.sPredpona);
      auto& a = aData[s.nRiadok];
      a[stUcet] = text(p + QStringLiteral("ucet"));
      // Bank and constant symbol are stored as record numbers, so refer looks up their reference;
      // a number of 0 becomes an empty text.
      a[stBanka] = refer(p + QStringLiteral("bank"));
      a[stVarsym] = text(p + QStringLiteral("varsym"));
      a[stKonsym] = refer(p + QStringLiteral("konsym"));
      a[stSpecsym] = text(p + QStringLiteral("specsym"));
      a[stIBAN] = text(p + QStringLiteral("iban"));
    }
    nZrSocF = r.RowCount() > 0 ? r.AsCurrency(0, r.Column(QStringLiteral("zrsocf"))) : Currency();
    nDMRocZuc = GetCisloSubjektu(QStringLiteral("470"), nZlozkaZrazok);
    nDMPremia = GetCisloSubjektu(QStringLiteral("472"), nZlozkaZrazok);
    nDMBonus = GetCisloSubjektu(QStringLiteral("473"), nZlozkaZrazok);
    nDMUroky = GetCisloSubjektu(QStringLiteral("474"), nZlozkaZrazok);
    return true;
  } catch (...) {
    // Values assigned before the exception stay, so after false the table may be partly new.
    SYS_Error->SetFail(QStringLiteral("Chyba pri naplnení konfiguračných parametrov, chybové hlásenie:\r\r") +
                       ExceptionText(std::current_exception()));
    return false;
  }
}

void TSLU_KonfigPrikazu::OverSkupinyPrikazu() {
  for (const TSkupina& s : aSkupiny) {
    auto& a = aData[s.nRiadok];
    // Account, bank and constant symbol decide; the other symbols and the IBAN are not consulted.
    bool bKompletna = !a[stUcet].isEmpty() && !a[stBanka].isEmpty() && !a[stKonsym].isEmpty();
    // The social fund row also needs an amount above zero: with nZrSocF 0.00 it is marked "0" even
    // when its account data are filled.
    if (s.nRiadok == riSocFond)
      bKompletna = bKompletna && nZrSocF > Currency();
    a[stKompletna] = bKompletna ? QStringLiteral("1") : QStringLiteral("0");
  }
}
