/*
 * Describes how an advance record is stored in ksz.zalohy and checks it when it is saved.
 * FKontrola first sends a shown or hand-typed record through KontrolaRucnehoZaznamu, which both
 * checks it and fills in fields, and then tests the exchange rate of a record in a foreign
 * currency. A refusal is reported on the way and comes back as false.
 */
#include "accounting/documents/UCT_ZalohyZaznam.h"

#include "accounting/documents/UCT_Kurz.h"
#include "accounting/rules/UCT_VypocetDPH.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_Prepocet.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/session/SYS_SessionRoutines.h"

// The filter's parameters :typ and :d_vystav are matched by the field names in its last list, so a
// renamed column has to change in both places.
TSYS_ZaznamPopis TUCT_ZalohyZaznam::PopisTriedy() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.zalohy"))
      .Stlpce({QStringLiteral("typ"), QStringLiteral("parznak"), QStringLiteral("prv_riadok"),
               QStringLiteral("d_vystav"), QStringLiteral("datum_kurzu"), QStringLiteral("kurz"),
               QStringLiteral("pocet_meny"), QStringLiteral("suma"), QStringLiteral("suma_cm"),
               QStringLiteral("suma_cerp"), QStringLiteral("suma_cerp_cm"), QStringLiteral("cerp_11"),
               QStringLiteral("cerp_11_cm"), QStringLiteral("dph_11"), QStringLiteral("suma_dph"),
               QStringLiteral("suma_dph_cerp")})
      .Odkaz(QStringLiteral("prv_doklad"))
      .Odkaz(QStringLiteral("partner"))
      .Odkaz(QStringLiteral("dan_doklad"))
      .Odkaz(QStringLiteral("mena"))
      .Odkaz(QStringLiteral("sadzba"))
      // The codes of the advance's side, received advances output VAT and provided
      // ones input VAT, valid on its date; an advance of no type is offered none.
      .Filter(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.kody_dph_hlavicka k WHERE k.cislo_subjektu = "
                             "subjekty.cislo_subjektu AND k.strana = CASE :typ WHEN 'I' THEN 'VYS' WHEN 'U' THEN 'VST' "
                             "ELSE '' END AND EXISTS (SELECT 1 FROM ksz.kody_dph_polozka p WHERE p.cislo_subjektu = "
                             "k.cislo_subjektu AND ") +
                  PlatnyRiadokKoduDPH(QStringLiteral("p"), QStringLiteral(":d_vystav")) + QStringLiteral("))"),
              {}, {QStringLiteral("typ"), QStringLiteral("d_vystav")});
}

TUCT_ZalohyZaznam::TUCT_ZalohyZaznam() {
  Popis = PopisTriedy();
}

// The manual check has to come first, because it can fill in the currency that the next test
// reads.
bool TUCT_ZalohyZaznam::FKontrola() {
  if ((bVizualny || bRucny) && !KontrolaRucnehoZaznamu())
    return false;
  // A main-currency record is accepted here without a look at its rate.
  if (ReferOdkazu(Hlavicka, QStringLiteral("mena")) == SYS_Global->GetHlavnaMena())
    return true;
  try {
    // A refused rate arrives as an EKolmar exception, which is turned into a reported message and
    // false; other exceptions pass through to the caller.
    KontrolaKurzu(Pole("kurz").AsCurrency(), Pole("pocet_meny").AsCurrency());
    return true;
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(e.Text());
    return false;
  }
}

// The checks stop at the first failure and come before the first assignment, so a refused record
// keeps what was typed.
bool TUCT_ZalohyZaznam::KontrolaRucnehoZaznamu() {
  if (!JeRokPocStavu()) {
    SYS_Error->SetFail(
        QStringLiteral("Ručné nahrávanie a oprava záloh je povolené len v prvom roku (počiatočný stav) klienta !"));
    return false;
  }
  if (Pole("partner").AsInteger() < 1)
    return Odmietni(QStringLiteral("Partner je povinný údaj!"), QStringLiteral("partner_refer"));
  // A symbol made of spaces alone counts as empty, as does such a type below.
  if (Pole("parznak").AsString().trimmed().isEmpty())
    return Odmietni(QStringLiteral("Párovací znak je povinný údaj!"), QStringLiteral("parznak"));
  if (Pole("d_vystav").IsNull())
    return Odmietni(QStringLiteral("Dátum vystavenia je povinný údaj!"), QStringLiteral("d_vystav"));
  if (Pole("typ").AsString().trimmed().isEmpty())
    return Odmietni(QStringLiteral("Typ zálohy je povinný údaj!"), QStringLiteral("typ"));
  // A typed advance comes from no document line, so its link to a source is cleared.
  Pole("prv_doklad").SetAsInteger(0);
  Pole("prv_riadok").SetAsInteger(0);
  const int nMena = Pole("mena").AsInteger();
  if (nMena != 0 && !JeHlavnaMena(nMena))
    return true; // a foreign record keeps what was typed
  // In the main currency both sets of amounts are equal: suma 120.00 gives suma_cm 120.00,
  // whatever suma_cm held before.
  Pole("suma_cm").SetAsCurrency(Pole("suma").AsCurrency());
  Pole("suma_cerp_cm").SetAsCurrency(Pole("suma_cerp").AsCurrency());
  Pole("cerp_11_cm").SetAsCurrency(Pole("cerp_11").AsCurrency());
  // No currency chosen means the main one; its number and its refer are set together so that they
  // agree.
  if (nMena == 0) {
    Pole("mena").SetAsInteger(SYS_Global->GetHlavnaMenaID());
    Pole("mena_refer").SetAsString(SYS_Global->GetHlavnaMena());
  }
  // The date of issue is known to be filled by now, as the check above refuses a null one.
  Pole("datum_kurzu").SetAsDate(Pole("d_vystav").AsDate());
  Pole("kurz").SetAsCurrency(Currency(1));
  Pole("pocet_meny").SetAsCurrency(Currency(1));
  return true;
}

KOLMAR_REGISTER_ZAZNAM(TUCT_ZalohyForm, TUCT_ZalohyZaznam);
