/*
 * Describes the header and the lines of VAT working papers and checks the header. The two
 * descriptions are static and feed the record through its constructor, while the overview builds
 * its list from the header's one, so a column or caption changed here changes in both. FAfterReset
 * and FAfterResetPolozka fill the defaults of a new header and a new line; FKontrola has the last
 * word on kind and period.
 */
#include "vat/UCT_PodkladyDPHZaznam.h"

#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Global.h"

#include <QDateTime>

// Returns a new description by value, so the overview can append its list columns without touching
// the record's. Popis, Volby and the marks after a column apply to that column, so a new column
// goes before or after such a group, not into it. The dates of creation and of the last change are
// marked Nekopirovat, so a copy does not inherit them; the creation date defaults to today
// instead.
TSYS_ZaznamPopis TUCT_PodkladyDPHZaznam::PopisTriedy() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.podklady_dph_hlavicka"))
      .Pole(QStringLiteral("refer")).Popis(QStringLiteral("Číslo výkazu"))
      .Pole(QStringLiteral("nazov")).Popis(QStringLiteral("Popis"))
      .Stlpec(QStringLiteral("druh_vykazu")).Popis(QStringLiteral("Druh"))
      .Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::DruhVykazuKVDPH))
      .Stlpec(QStringLiteral("obdobie_mesiac")).Popis(QStringLiteral("Mesiac"))
      .Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::Mesiac))
      .Stlpec(QStringLiteral("obdobie_stvrtrok")).Popis(QStringLiteral("Štvrťrok"))
      .Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::Stvrtrok))
      .Stlpec(QStringLiteral("obdobie_rok")).Popis(QStringLiteral("Rok"))
      .Stlpec(QStringLiteral("datum_vytvorenia")).Popis(QStringLiteral("Dátum vytvorenia výkazu")).Nekopirovat()
      .PredvolenyDnes()
      .Stlpec(QStringLiteral("datum_zmeny")).Popis(QStringLiteral("Dátum poslednej zmeny")).Nekopirovat()
      .Stlpec(QStringLiteral("datum_uhrad")).Popis(QStringLiteral("Nápočet úhrad k dátumu"))
      .Stlpec(QStringLiteral("mesiac_od")).Popis(QStringLiteral("( mesiace od"))
      .Stlpec(QStringLiteral("mesiac_do")).Popis(QStringLiteral("do"));
}

// Odkaz names the column that links to another record and the Pole after it the field that shows
// that record's code: "prv_doklad" is the link, "prv_doklad_refer" what the user reads. The same
// pattern serves "sadzba" and "mena".
TSYS_ZaznamPopis TUCT_PodkladyDPHZaznam::PopisRiadkov() {
  TSYS_ZaznamPopis p = TSYS_ZaznamPopis::Riadky(QStringLiteral("ksz.podklady_dph_polozka"));
  p.Stlpec(QStringLiteral("strana")).Popis(QStringLiteral("Strana"))
      .Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::DPH_Strana))
      .Odkaz(QStringLiteral("prv_doklad")).Pole(QStringLiteral("prv_doklad_refer")).Popis(QStringLiteral("Doklad"))
      .Stlpec(QStringLiteral("prv_riadok")).Popis(QStringLiteral("Riadok dokladu"))
      .Stlpec(QStringLiteral("datum")).Popis(QStringLiteral("Dátum"))
      .Stlpec(QStringLiteral("dph_mesiac")).Popis(QStringLiteral("Obdobie"))
      .Stlpec(QStringLiteral("dph_rok")).Popis(QStringLiteral("Rok"))
      .Odkaz(QStringLiteral("sadzba")).Pole(QStringLiteral("sadzba_refer")).Popis(QStringLiteral("Kód DPH"))
      .Odkaz(QStringLiteral("mena")).Pole(QStringLiteral("mena_refer")).Popis(QStringLiteral("Mena"))
      .Stlpec(QStringLiteral("prv_doklad_trieda")).Popis(QStringLiteral("Trieda dokladu"));
  // The loop declares the columns and the chain below picks each again by Pole to caption it. A
  // name added to the loop needs its caption there as well, because the form's grid passes no
  // title for these fields.
  for (const char* s : {"zaklad", "dph", "upr_dph", "zaklad_cm", "dph_cm", "upr_dph_cm"})
    p.Stlpec(QString::fromLatin1(s));
  p.Pole(QStringLiteral("zaklad")).Popis(QStringLiteral("Základ"))
      .Pole(QStringLiteral("dph")).Popis(QStringLiteral("DPH"))
      .Pole(QStringLiteral("upr_dph")).Popis(QStringLiteral("Upravená DPH"))
      .Pole(QStringLiteral("zaklad_cm")).Popis(QStringLiteral("Základ (mena)"))
      .Pole(QStringLiteral("dph_cm")).Popis(QStringLiteral("DPH (mena)"))
      .Pole(QStringLiteral("upr_dph_cm")).Popis(QStringLiteral("Upravená DPH (mena)"));
  // The first five are flags that FAfterResetPolozka sets to "N" on a new line; "odsek" gets no
  // default there.
  for (const char* s : {"cerpanie", "opravny_doklad", "dodatocne", "dph_po_platbe", "nevymahatelna_pohladavka", "odsek"})
    p.Stlpec(QString::fromLatin1(s));
  p.Pole(QStringLiteral("cerpanie")).Popis(QStringLiteral("Čerpanie"))
      .Pole(QStringLiteral("opravny_doklad")).Popis(QStringLiteral("Opravný doklad"))
      .Pole(QStringLiteral("dodatocne")).Popis(QStringLiteral("Dodatočné"))
      .Pole(QStringLiteral("dph_po_platbe")).Popis(QStringLiteral("DPH po platbe"))
      .Pole(QStringLiteral("nevymahatelna_pohladavka")).Popis(QStringLiteral("Nevymožiteľná pohľadávka"))
      .Pole(QStringLiteral("odsek")).Popis(QStringLiteral("Odsek pre koef."));
  // The claimed parts and what they come from, shown as amounts.
  for (const char* s : {"suma_uhrad_k_napoctu", "cena_celkom", "dph_uz_uplatnena", "upl_zaklad", "upl_dph",
                        "upl_upr_dph", "upl_zaklad_cm", "upl_dph_cm", "upl_upr_dph_cm"})
    p.Stlpec(QString::fromLatin1(s)).Suma();
  // Captions for the amounts declared just above. The fields ending in "_cm" repeat the claimed
  // parts in the document's currency, and their captions say so to tell the two sets apart.
  p.Pole(QStringLiteral("suma_uhrad_k_napoctu")).Popis(QStringLiteral("Úhrady k nápočtu"))
      .Pole(QStringLiteral("cena_celkom")).Popis(QStringLiteral("Cena celkom"))
      .Pole(QStringLiteral("dph_uz_uplatnena")).Popis(QStringLiteral("DPH už uplatnená"))
      .Pole(QStringLiteral("upl_zaklad")).Popis(QStringLiteral("Uplat. základ"))
      .Pole(QStringLiteral("upl_dph")).Popis(QStringLiteral("Uplat. DPH"))
      .Pole(QStringLiteral("upl_upr_dph")).Popis(QStringLiteral("Uplat. upr. DPH"))
      .Pole(QStringLiteral("upl_zaklad_cm")).Popis(QStringLiteral("Uplat. základ (mena)"))
      .Pole(QStringLiteral("upl_dph_cm")).Popis(QStringLiteral("Uplat. DPH (mena)"))
      .Pole(QStringLiteral("upl_upr_dph_cm")).Popis(QStringLiteral("Uplat. upr. DPH (mena)"));
  return p;
}

// The base works from these members, so they are filled before the record is used: the class
// number, the header's description and the lines' description.
TUCT_PodkladyDPHZaznam::TUCT_PodkladyDPHZaznam() {
  nCislo_triedy = nTrieda;
  Popis = PopisTriedy();
  PopisPolozky = PopisRiadkov();
}

// "R" is also the kind the computation's input starts with (TVstup::sDruh). No month or quarter is
// set here, so FKontrola refuses the new papers until one is chosen.
bool TUCT_PodkladyDPHZaznam::FAfterReset() {
  Pole("druh_vykazu").SetAsString(QStringLiteral("R"));
  return true;
}

// Writes an explicit "N" so that a line added by hand carries a definite answer in each flag.
bool TUCT_PodkladyDPHZaznam::FAfterResetPolozka() {
  for (const char* s : {"cerpanie", "opravny_doklad", "dodatocne", "nevymahatelna_pohladavka", "dph_po_platbe"})
    Polozka.FieldByName(s).SetAsString(QStringLiteral("N"));
  return true;
}

// The checks run in order and the first that fails ends the method, passing its message and the
// field concerned to Odmietni. A user who left out both kind and year therefore hears of the kind
// first.
bool TUCT_PodkladyDPHZaznam::FKontrola() {
  // Applies to a change ("U") in the shown form; a save by code leaves the date as the code set
  // it. The date is stored as the start of the day, without a time.
  if (bVizualny && sMode == QLatin1String("U"))
    Pole("datum_zmeny").SetAsDateTime(SYS_Global->GetCurDate().startOfDay());
  if (Pole("druh_vykazu").AsString().trimmed().isEmpty())
    return Odmietni(QStringLiteral("Druh výkazu je povinný údaj !"), QStringLiteral("druh_vykazu"));
  // A value of 0 or less counts as not filled. Month 3 with quarter 0 passes, month 0 with quarter
  // 0 fails the first test below, and month 3 with quarter 1 fails the second.
  const bool bMesiac = Pole("obdobie_mesiac").AsInteger() > 0, bStvrtrok = Pole("obdobie_stvrtrok").AsInteger() > 0;
  if (!bMesiac && !bStvrtrok)
    return Odmietni(QStringLiteral("Obdobie výkazu je povinný údaj !"), QStringLiteral("obdobie_mesiac"));
  if (bMesiac && bStvrtrok)
    return Odmietni(QStringLiteral("Ako obdobie výkazu treba vyplniť mesiac alebo štvrťrok !"),
                    QStringLiteral("obdobie_mesiac"));
  if (Pole("obdobie_rok").AsInteger() <= 0)
    return Odmietni(QStringLiteral("Rok výkazu je povinný údaj !"), QStringLiteral("obdobie_rok"));
  return true;
}

// Pairs the record class with its form, so both names must stay in step with the form's own
// registration.
KOLMAR_REGISTER_ZAZNAM(TUCT_PodkladyDPHForm, TUCT_PodkladyDPHZaznam);
