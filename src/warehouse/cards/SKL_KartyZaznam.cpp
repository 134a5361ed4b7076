/*
 * Describes the stock card and its movement lines to the record framework, and decides when a card
 * may be edited and saved by hand. The constructor hands over both descriptions. The edit gate and
 * the save check ask the same question, whether the opening balance is open, so the two agree on
 * when amounts matter. The check itself works on plain values and touches no record, so code
 * without an open card can call it too.
 */
#include "warehouse/cards/SKL_KartyZaznam.h"

#include "system/core/runtime/SYS_Global.h"
#include "warehouse/SKL_Ponuky.h"

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
const QString sStyri = QStringLiteral(",0.0000");
const QString sDve = QStringLiteral(",0.00");
} // namespace

TSYS_ZaznamPopis TSKL_KartyZaznam::PopisTriedy() {
  // A Filter narrows the link named just before it, so the order of this chain matters: moving one
  // would restrict another look-up.
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.skl_karty_hlavicka"));
  p.Stlpce({S("mnozstvo"), S("mnozstvo_11"), S("jedn_cena"), S("cena"), S("min_poc"), S("max_poc"), S("krit_poc"),
            S("pred_cena"), S("prirazka")})
      // Only organisational units that are stores.
      .Odkaz(S("sklad"))
      .Filter(SKL_Ponuky::sSklady)
      .Odkaz(S("material"))
      .Odkaz(S("mj"))
      .Odkaz(S("sadzba_dane"))
      .Filter(SKL_Ponuky::PlatneSadzby(), SKL_Ponuky::PlatnostDnes());
  for (const char* s : {"mnozstvo", "mnozstvo_11", "min_poc", "max_poc", "krit_poc", "cena", "prirazka"})
    p.Pole(QLatin1String(s)).Format(sDve);
  for (const char* s : {"jedn_cena", "pred_cena"})
    p.Pole(QLatin1String(s)).Format(sStyri);
  return p;
}

TSYS_ZaznamPopis TSKL_KartyZaznam::PopisRiadkov() {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Riadky(QStringLiteral("ksz.skl_karty_polozka"));
  p.Stlpce({S("datum"), S("prv_riadok"), S("prijem"), S("vydaj"), S("jedn_cena"), S("zostatok"), S("zmena_ceny")})
      .Odkaz(S("prv_doklad"))
      .Odkaz(S("pohyb"))
      .Pole(S("datum")).Format(S("dd.mm.yyyy"))
      .Pole(S("jedn_cena")).Format(sStyri);
  // Quantities keep four decimals (two shown); only the value change is in cents.
  for (const char* s : {"prijem", "vydaj", "zostatok"})
    p.Pole(QLatin1String(s)).Format(S(",0.00##"));
  p.Pole(S("zmena_ceny")).Format(sDve);
  // The value change has a format above but no column here, so it is loaded with the line without
  // being listed.
  return p.Zoznam(S("riadok"), S("R."), 40)
      .Zoznam(S("datum"), S("Dátum"), 80)
      .Zoznam(S("prv_doklad_refer"), S("Doklad"), 90)
      .Zoznam(S("prv_riadok"), S("Riad."), 45)
      .Zoznam(S("pohyb_refer"), S("DP"), 40)
      .Zoznam(S("prijem"), S("Príjem"), 90)
      .Zoznam(S("vydaj"), S("Výdaj"), 90)
      .Zoznam(S("jedn_cena"), S("Jednotková cena"), 110)
      .Zoznam(S("zostatok"), S("Zostatok"), 90);
}

TSKL_KartyZaznam::TSKL_KartyZaznam() {
  Popis = PopisTriedy();
  PopisPolozky = PopisRiadkov();
}

bool TSKL_KartyZaznam::PociatocnyStav() { return SYS_Global->GetUzavVar(QStringLiteral("SKLAD")) == QLatin1String("1"); }

Currency TSKL_KartyZaznam::Hodnota(const Currency& nMnozstvo, const Currency& nJednCena) {
  // The first rounding can decide the second: 0.5 × 0.0099 = 0.00495 is a tie that goes to 0.0050
  // and then to 0.01, while one rounding to cents would give 0.00.
  return Currency::Multiply(nMnozstvo, nJednCena, 4, Currency::TRound::HalfEven).RoundHalfUp(2);
}

bool TSKL_KartyZaznam::FCanEdit(bool bPolozka) {
  (void)bPolozka;
  if (PociatocnyStav())
    return true;
  sCanEditMessage = S("Skladovú kartu nie je možné priamo opravovať !");
  return false;
}

bool TSKL_KartyZaznam::FKontrola() {
  const std::optional<TOdmietnutie> o =
      Kontrola(Pole("sklad").AsInteger(), Pole("material").AsInteger(), Pole("mnozstvo_11").AsCurrency(),
               Pole("mj").AsInteger(), Pole("jedn_cena").AsCurrency(), Pole("cena").AsCurrency(), PociatocnyStav());
  // Odmietni runs only on a refusal, and its result then becomes the result of the check.
  return !o || Odmietni(o->sText, o->sPole);
}

std::optional<TSKL_KartyZaznam::TOdmietnutie> TSKL_KartyZaznam::Kontrola(int nSklad, int nMaterial,
                                                                         const Currency& nMnozstvo11, int nMj,
                                                                         const Currency& nJednCena,
                                                                         const Currency& nCena, bool bPociatocny) {
  // The first failing test wins, so the order here decides which message and field the user gets.
  if (nSklad == 0)
    return TOdmietnutie{S("Sklad je povinný údaj !"), S("sklad")};
  if (nMaterial == 0)
    return TOdmietnutie{S("Skladová položka je povinný údaj !"), S("material")};
  // Zero and negative are both refused here. Outside the opening balance the three amount tests
  // are skipped, so a card emptied by issues can still be saved.
  if (bPociatocny && nMnozstvo11 <= Currency())
    return TOdmietnutie{S("Množstvo k 1.1. musí byť väčšie ako nula !"), S("mnozstvo_11")};
  if (nMj == 0)
    return TOdmietnutie{S("Merná jednotka je povinný údaj !"), S("mj")};
  if (bPociatocny && nJednCena <= Currency())
    return TOdmietnutie{S("Jednotková cena je povinný údaj !"), S("jedn_cena")};
  if (bPociatocny && nCena <= Currency())
    return TOdmietnutie{S("Cena je povinný údaj !"), S("cena")};
  return std::nullopt;
}

KOLMAR_REGISTER_ZAZNAM(TSKL_KartyForm, TSKL_KartyZaznam);
