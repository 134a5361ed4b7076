/*
 * Describes the bank account and checks it before a save. The check first brings the IBAN to its
 * stored form, then derives a missing one from the account number and bank code, and lastly tests
 * the result, so typed and derived IBANs pass the same test. The shared base looks after the
 * folder and the default flag.
 */
#include "codelists/money/CIS_UctyZaznam.h"

#include "system/core/iban/SYS_IBANRoutines.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/records/SYS_ZaznamPohlad.h"

namespace {
// The class in which NastavSwift looks up a bank's SWIFT code.
constexpr int nTriedaBanky = 10;
} // namespace

// The account number and bank are not declared as required, because a typed IBAN is enough without
// them; FKontrola asks for them when the IBAN is empty.
TSYS_ZaznamPopis TCIS_UctyZaznam::PopisTriedy() {
  // The required fields in the order they are checked.
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.bankove_ucty"))
      .Pole(QStringLiteral("refer"))
      .Povinny(QStringLiteral("Kód účtu je povinný údaj !"), true)
      .Pole(QStringLiteral("nazov"))
      .Povinny(QStringLiteral("Názov účtu je povinný údaj !"), true)
      .Stlpec(QStringLiteral("datum"))
      .Povinny(QStringLiteral("Dátum otvorenia účtu je povinný údaj !"))
      .Odkaz(QStringLiteral("mena"))
      .Povinny(QStringLiteral("Mena je povinný údaj !"))
      .Stlpce({QStringLiteral("cislo_uctu"), QStringLiteral("sidlo_pobocky"), QStringLiteral("poc_stav_tm"),
               QStringLiteral("poc_stav_cm"), QStringLiteral("cesta"), QStringLiteral("iban"), QStringLiteral("swift"),
               QStringLiteral("preddef"), QStringLiteral("dorucitel"), QStringLiteral("neponukat"),
               QStringLiteral("transakcny_ucet")})
      .Odkaz(QStringLiteral("kod_banky"))
      .Odkaz(QStringLiteral("ucet"))
      .Odkaz(QStringLiteral("zlozka_bv"), QStringLiteral("ksz.zlozky"), QStringLiteral("cislo_zlozky"),
             {QStringLiteral("nazov")});
}

// Code 07 gives the folder mask BV07#####. The true means one default for each currency.
TCIS_UctyZaznam::TCIS_UctyZaznam()
    : TCIS_PenaznyUcetZaznam({QStringLiteral("ksz.bankove_ucty"), QStringLiteral("zlozka_bv"), QStringLiteral("BV"), 2,
                              1, true, QStringLiteral("Chyba pri aktualizácií bankového účtu !")}) {
  Popis = PopisTriedy();
}

void TCIS_UctyZaznam::NastavSwift(int nBanka) {
  Pole("swift").SetAsString(nBanka > 0 ? GetTriedaVarS(nTriedaBanky, nBanka, QStringLiteral("swift")) : QString());
}

bool TCIS_UctyZaznam::FAfterReset() {
  if (!TCIS_PenaznyUcetZaznam::FAfterReset())
    return false;
  Pole("transakcny_ucet").SetAsString(QStringLiteral("N"));
  return true;
}

bool TCIS_UctyZaznam::FKontrola() {
  PocStavVHlavnejMene();
  // Stored without blanks and in capitals, as typed in groups.
  TSYS_Field& iban = Pole("iban");
  // This must precede the test for an empty IBAN: "sk12 3456" becomes "SK123456", and a field of
  // blanks alone counts as empty.
  iban.SetAsString(iban.AsString().remove(QLatin1Char(' ')).toUpper());
  if (iban.AsString().isEmpty()) {
    const QString sCislo = Hodnota("cislo_uctu").trimmed();
    if (sCislo.isEmpty())
      return Odmietni(QStringLiteral("Číslo účtu je povinný údaj !"), QStringLiteral("cislo_uctu"));
    if (Pole("kod_banky").AsInteger() <= 0)
      return Odmietni(QStringLiteral("Kód banky je povinný údaj !"), QStringLiteral("kod_banky"));
    // A number that fails was reported as a warning; the account is saved without IBAN.
    const QString sKodBanky = ReferOdkazu(Hlavicka, QStringLiteral("kod_banky")).trimmed();
    // Both a valid number and a bank code are needed; otherwise the IBAN stays empty.
    if (KontrolaCislaUctu(sCislo) && !sKodBanky.isEmpty())
      iban.SetAsString(GetIBANUctu(sCislo, sKodBanky));
  }
  if (KontrolaIBAN(iban.AsString()))
    return true;
  // The check has said why.
  if (pPohlad)
    pPohlad->FOdmietnutePole(QStringLiteral("iban"));
  return false;
}

KOLMAR_REGISTER_ZAZNAM(TCIS_UctyForm, TCIS_UctyZaznam);
