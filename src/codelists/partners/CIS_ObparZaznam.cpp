/*
 * Describes the partner's columns, fills the defaults of a new partner and checks its data,
 * whichever way the partner is being saved. PopisTriedy supplies the column rules that the
 * constructor puts into Popis. FAfterReset prepares a new record, and FKontrola runs the bank
 * check and then puts outdated check states back. That order matters, because the second step
 * reads the IBAN which the first may have filled in.
 */
#include "codelists/partners/CIS_ObparZaznam.h"

#include "codelists/money/CIS_BankoveSpojenie.h"

#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/data/records/SYS_RecordRoutines.h"

namespace {
// Used only to find the default constant symbol in FAfterReset.
constexpr int nZlozkaKS = 6;
} // namespace

// The code, business name and short name are required in this order, blanks alone
// counting as empty; the check-state columns are never copied, so that a copy
// starts unchecked.
TSYS_ZaznamPopis TCIS_ObparZaznam::PopisTriedy() {
  // Both flags share this one choice list, as both check dates share one format.
  const TSYS_ComboColumn& anoNie = TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::AnoNie);
  const QString sDatum = QStringLiteral("dd.mm.yyyy");
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.obchodni_partneri"))
      .Pole(QStringLiteral("refer"))
      .Povinny(QStringLiteral("Poradové číslo partnera je povinný údaj !"), true)
      .Pole(QStringLiteral("nazov"))
      .Povinny(QStringLiteral("Obchodný názov partnera je povinný údaj !"), true)
      .Stlpce({QStringLiteral("nazov2"), QStringLiteral("adresa"), QStringLiteral("obec"), QStringLiteral("psc")})
      .Stlpec(QStringLiteral("sknazov"))
      .Povinny(QStringLiteral("Skrátený názov partnera je povinný údaj !"), true)
      .Stlpec(QStringLiteral("penurok"))
      .Format(QStringLiteral("0.00"))
      .Stlpce({QStringLiteral("ico"), QStringLiteral("dic"), QStringLiteral("ucet"), QStringLiteral("iban"),
               QStringLiteral("sidlo_banky"), QStringLiteral("telefon"), QStringLiteral("mobil"),
               QStringLiteral("email"), QStringLiteral("zastupca"), QStringLiteral("poznamky")})
      .Stlpec(QStringLiteral("zlava"))
      .Format(QStringLiteral("0"))
      .Stlpce({QStringLiteral("p_nazov"), QStringLiteral("p_nazov2"), QStringLiteral("p_adresa"),
               QStringLiteral("p_obec"), QStringLiteral("p_psc"), QStringLiteral("icdph"),
               QStringLiteral("dlhy_nazov")})
      .Stlpec(QStringLiteral("icdph_platne"))
      .Volby(anoNie)
      .Nekopirovat()
      .Stlpec(QStringLiteral("icdph_datum_kontroly"))
      .Format(sDatum)
      .Nekopirovat()
      .Stlpec(QStringLiteral("externe_id"))
      .Stlpec(QStringLiteral("ucet_platny"))
      .Volby(anoNie)
      .Nekopirovat()
      .Stlpec(QStringLiteral("ucet_datum_kontroly"))
      .Format(sDatum)
      .Nekopirovat()
      .Odkaz(QStringLiteral("skupina"))
      .Odkaz(QStringLiteral("kod_banky"))
      .Odkaz(QStringLiteral("cislo_du"))
      .Stlpec(QStringLiteral("dni_splatnosti"))
      .Odkaz(QStringLiteral("ks"), QStringLiteral("ksz.subjekty"), QStringLiteral("cislo_subjektu"),
             {QStringLiteral("refer")});
}

TCIS_ObparZaznam::TCIS_ObparZaznam() { Popis = PopisTriedy(); }

bool TCIS_ObparZaznam::FAfterReset() {
  // The rate is built from text because 0.05 has no exact binary floating-point form.
  Pole("penurok").SetAsCurrency(Currency(QStringLiteral("0.05")));
  Pole("dni_splatnosti").SetAsInteger(14);
  const int nKS = GetCisloSubjektu(QStringLiteral("0308"), nZlozkaKS);
  // When the symbol 0308 is not found, nKS is not positive and the displayed code stays empty
  // instead of being looked up.
  Pole("ks").SetAsInteger(nKS);
  Nastav("ks_refer", nKS > 0 ? GetReferSubjektu(nKS) : QString());
  // The flags are set to "N" while the dates are left alone; "N" without a date is what the
  // overview takes as not checked.
  Nastav("icdph_platne", QStringLiteral("N"));
  Nastav("ucet_platny", QStringLiteral("N"));
  return true;
}

bool TCIS_ObparZaznam::FKontrola() {
  // The result is kept in a variable so that ZrusKontroly also runs after a refusal. The bank
  // check comes first: with an account and bank but no IBAN it fills the IBAN, and the account's
  // state then survives the test below.
  const bool bOk = KontrolaBanky();
  ZrusKontroly();
  return bOk;
}

bool TCIS_ObparZaznam::KontrolaBanky() {
  return TCIS_BankoveSpojenie{"ucet", "kod_banky", "iban"}.Skontroluj(*this);
}

void TCIS_ObparZaznam::ZrusKontroly() {
  // Flag and date must go together: "N" with the old date left in place would read as checked and
  // invalid, and the overview would show the partner in red. An empty VAT number resets both
  // pairs, since it does not start with SK either; one starting with CZ resets just the account
  // pair.
  const auto zrus = [this](const char* sPlatne, const char* sDatum) {
    Nastav(sPlatne, QStringLiteral("N"));
    Pole(sDatum).Clear();
  };
  // A VAT number removed was never checked; a changed one keeps its state until checked again.
  if (Hodnota("icdph").trimmed().isEmpty())
    zrus("icdph_platne", "icdph_datum_kontroly");
  // The account list holds Slovak VAT payers' IBANs only.
  if (!Hodnota("icdph").startsWith(QLatin1String("SK")) || Hodnota("iban").trimmed().isEmpty())
    zrus("ucet_platny", "ucet_datum_kontroly");
}

KOLMAR_REGISTER_ZAZNAM(TCIS_ObparForm, TCIS_ObparZaznam);
