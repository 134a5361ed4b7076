/*
 * Describes the row of the year's payment-order configuration and checks it before saving.
 * Prijemcovia supplies the column prefixes from which PopisTriedy generates six columns for each
 * payee, while Ucty names the account fields that FKontrola hands to the shared check. The two
 * lists are kept by hand and have to agree: a payee added to the first also needs its account in
 * the second, or its number and IBAN are saved unchecked.
 */
#include "payroll/setup/MZD_KonfigPrikazZaznam.h"

#include "system/core/runtime/SYS_Error.h"

// The prefixes end in an underscore because column names are made by plain joining: "dan_" and
// "ucet" give dan_ucet. The card also compares the prefix with "zsfo_" to place the fund's rate,
// so that one cannot be renamed here alone.
const QList<TMZD_KonfigPrikazZaznam::TPrijemca>& TMZD_KonfigPrikazZaznam::Prijemcovia() {
  static const QList<TPrijemca> a = {
      {"dan_", "Daň"}, {"danzvl_", "Daň zrážková"}, {"soc_", "Sociálna poisťovňa"}, {"zsfo_", "Odvod do soc. fondu"}};
  return a;
}

// The third name is the lookup's _refer field, which holds the bank's code, and not the reference
// column itself (banka, dan_bank).
const QList<TMZD_UcetKonfiguracie>& TMZD_KonfigPrikazZaznam::Ucty() {
  static const QList<TMZD_UcetKonfiguracie> a = {{"ucet", "iban", "banka_refer"},
                                                 {"dan_ucet", "dan_iban", "dan_bank_refer"},
                                                 {"danzvl_ucet", "danzvl_iban", "danzvl_bank_refer"},
                                                 {"soc_ucet", "soc_iban", "soc_bank_refer"},
                                                 {"zsfo_ucet", "zsfo_iban", "zsfo_bank_refer"}};
  return a;
}

TSYS_ZaznamPopis TMZD_KonfigPrikazZaznam::PopisTriedy() {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Rocny(QStringLiteral("ksz.mzd_konfig_prikaz"));
  // Two shorthands that capture p by reference: stlpec adds a plain column, odkaz a reference to
  // another record, each with its label.
  const auto stlpec = [&p](const QString& sStlpec, const QString& sPopis) { p.Stlpec(sStlpec).Popis(sPopis); };
  const auto odkaz = [&p](const QString& sStlpec, const QString& sPopis) { p.Odkaz(sStlpec).Popis(sPopis); };
  odkaz(QStringLiteral("ucet_banky"), QStringLiteral("Účet"));
  odkaz(QStringLiteral("banka"), QStringLiteral("Banka"));
  stlpec(QStringLiteral("pobocka"), QStringLiteral("Pobočka"));
  stlpec(QStringLiteral("ucet"), QStringLiteral("Číslo účtu"));
  stlpec(QStringLiteral("iban"), QStringLiteral("IBAN"));
  stlpec(QStringLiteral("miesto"), QStringLiteral("Miesto  vystavenia"));
  stlpec(QStringLiteral("cesta"), QStringLiteral("Export"));
  stlpec(QStringLiteral("dorucil"), QStringLiteral("Doručiteľ príkazu"));
  for (const TPrijemca& r : Prijemcovia()) {
    // The payee's name goes before each label, so that equal columns can be told apart: dan_ucet
    // is labelled "Daň: Číslo účtu", soc_ucet "Sociálna poisťovňa: Číslo účtu".
    const QString sPrefix = QLatin1String(r.sPrefix), sKto = QString::fromUtf8(r.sPopis) + QStringLiteral(": ");
    stlpec(sPrefix + QStringLiteral("ucet"), sKto + QStringLiteral("Číslo účtu"));
    odkaz(sPrefix + QStringLiteral("bank"), sKto + QStringLiteral("Banka"));
    stlpec(sPrefix + QStringLiteral("iban"), sKto + QStringLiteral("IBAN"));
    stlpec(sPrefix + QStringLiteral("varsym"), sKto + QStringLiteral("Variabilný symbol"));
    odkaz(sPrefix + QStringLiteral("konsym"), sKto + QStringLiteral("Konšt. sym."));
    stlpec(sPrefix + QStringLiteral("specsym"), sKto + QStringLiteral("Špecifický symbol"));
  }
  odkaz(QStringLiteral("pois_kons"), QStringLiteral("Poistky"));
  odkaz(QStringLiteral("osta_kons"), QStringLiteral("Bankové zrážky"));
  odkaz(QStringLiteral("dmroczuc"), QStringLiteral("DM pre ročné zúčt. dane"));
  odkaz(QStringLiteral("dmpremia"), QStringLiteral("DM pre zam. prémiu"));
  stlpec(QStringLiteral("zrsocf"), QStringLiteral("Odvod do soc. fondu"));
  stlpec(QStringLiteral("konst"), QStringLiteral("Konštantné symboly v riadkoch príkazu"));
  stlpec(QStringLiteral("odpoc_zraz_dan"), QStringLiteral("Odpočítať daňový bonus zo zrážkovej dane"));
  stlpec(QStringLiteral("pocpol"), QStringLiteral("Počet položiek na stranu"));
  return p;
}

TMZD_KonfigPrikazZaznam::TMZD_KonfigPrikazZaznam() { Popis = PopisTriedy(); }

bool TMZD_KonfigPrikazZaznam::FKontrola() {
  try {
    // May change the row as well as judge it, since the check normalises the IBANs and fills in
    // empty ones.
    return KontrolaUctovKonfiguracie(*this, Ucty());
  } catch (...) {
    // No exception leaves the check: its text is handed to SYS_Error and the row is refused like
    // one that failed the check.
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
}
