/*
 * Describes, checks and deletes VAT documents of both kinds with one record class, the class
 * number deciding between input and output. The two static descriptions give the header and line
 * fields; the constructor hands them to the record, and Vytvor adds what depends on the kind
 * before it calls the base. A new line takes its defaults from the header and is checked against
 * the kind's rules, and a deletion takes the lines' VAT sums with it. The same descriptions are
 * registered with the posting rules at the end, one rule for each class.
 */
#include "vat/UCT_DanovyDokladZaznam.h"

#include "accounting/rules/UCT_ObdobieDPH.h"
#include "accounting/rules/UCT_UctovnePravidlo.h"
#include "accounting/rules/UCT_VypocetDPH.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "vat/UCT_DanovyDokladUctovanie.h"

// The names are used again as plain strings: Vytvor names typ, datum and suma, and a new line
// reads nazov and datum and sets datum_kurzu, so a rename has to reach those places too. The VAT
// total starts as a zero amount.
TSYS_ZaznamPopis TUCT_DanovyDokladZaznam::PopisTriedy() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.danove_doklady_hlavicka"))
      .Pole(QStringLiteral("refer")).Popis(QStringLiteral("Doklad"))
      .Stlpec(QStringLiteral("typ"))
      .Stlpec(QStringLiteral("stav")).Volby(TSYS_ComboBoxStyle::Column(TSYS_ComboBoxStyle::StavDokladu))
      .Stlpec(QStringLiteral("parznak")).Popis(QStringLiteral("Párovací znak"))
      .Stlpec(QStringLiteral("datum")).Popis(QStringLiteral("Dátum")).Format(QStringLiteral("dd.mm.yyyy"))
      .PredvolenyDnes()
      .Povinny(QStringLiteral("Dátum je povinný údaj !"))
      .Pole(QStringLiteral("nazov")).Povinny(QStringLiteral("Text je povinný údaj !"), true)
      .Stlpec(QStringLiteral("suma")).Popis(QStringLiteral("Suma DPH")).Suma().Predvolena(CurrVar(Currency()))
      .Stlpce({QStringLiteral("kurz"), QStringLiteral("pocet_meny"), QStringLiteral("datum_kurzu")})
      .Pole(QStringLiteral("datum_kurzu")).PredvolenyDnes()
      .Odkaz(QStringLiteral("partner")).Pole(QStringLiteral("partner_refer")).Popis(QStringLiteral("Partner"))
      .Odkaz(QStringLiteral("suv_doklad"))
      .Pole(QStringLiteral("suv_doklad_refer")).Popis(QStringLiteral("Súvisiaci doklad"))
      .Odkaz(QStringLiteral("mena"));
}

// The templates offered are the ordinary ones.
TSYS_ZaznamPopis TUCT_DanovyDokladZaznam::PopisRiadkov() {
  // The filter on kontacia treats a template whose specialna is NULL like one marked 'N', so both
  // are offered; one with another mark, or with no row in kontacia_hlavicka, is left out.
  return TSYS_ZaznamPopis::Riadky(QStringLiteral("ksz.danove_doklady_polozka"))
      .Stlpec(QStringLiteral("text_r")).Popis(QStringLiteral("Text riadku"))
      .Povinny(QStringLiteral("Text riadku je povinný údaj !"), true)
      .Stlpec(QStringLiteral("odsek")).Popis(QStringLiteral("Kód podľa §20"))
      .Stlpec(QStringLiteral("suma_r")).Popis(QStringLiteral("Základ DPH")).Suma()
      .Stlpec(QStringLiteral("suma_r_cm"))
      .Stlpec(QStringLiteral("dph")).Popis(QStringLiteral("DPH")).Suma()
      .Stlpec(QStringLiteral("dph_cm"))
      .Odkaz(QStringLiteral("sadzba")).Povinny(QStringLiteral("Kód DPH je povinný údaj !"))
      .Pole(QStringLiteral("sadzba_refer")).Popis(QStringLiteral("Kód DPH"))
      .Odkaz(QStringLiteral("kontacia"))
      .Filter(QStringLiteral(" AND EXISTS (SELECT 1 FROM ksz.kontacia_hlavicka k WHERE "
                             "k.cislo_subjektu = subjekty.cislo_subjektu AND coalesce(k.specialna, 'N') = 'N')"))
      .Pole(QStringLiteral("kontacia_refer")).Popis(QStringLiteral("Kontácia"));
}

// The class number has to be known before Vytvor, where Vstup reads it; the two descriptions are
// the same for both kinds.
TUCT_DanovyDokladZaznam::TUCT_DanovyDokladZaznam(int nTrieda) {
  nCislo_triedy = nTrieda;
  Popis = PopisTriedy();
  PopisPolozky = PopisRiadkov();
}

QString TUCT_DanovyDokladZaznam::Strana() const { return Vstup() ? QStringLiteral("VST") : QStringLiteral("VYS"); }

// The kind's settings are made first so that the base Vytvor finds them in place. Class 39 gives
// type U, "-" and the odsek field; class 40 gives type I, "+" and an empty field name, as an
// output line has no deduction code.
void TUCT_DanovyDokladZaznam::Vytvor() {
  Popis.Pole(QStringLiteral("typ")).Predvolena(Vstup() ? QStringLiteral("U") : QStringLiteral("I"));
  dphRiadkov = TDPHRiadkov{Vstup() ? QStringLiteral("-") : QStringLiteral("+"),
                           Vstup() ? QStringLiteral("odsek") : QString(), QStringLiteral("datum"),
                           QStringLiteral("suma")};
  TUCT_DokladUctZaznam::Vytvor();
}

bool TUCT_DanovyDokladZaznam::FAfterReset() {
  NastavHlavnuMenu();
  return true;
}

bool TUCT_DanovyDokladZaznam::FAfterResetPolozka() {
  // A saved document's header is edited by its new line (a shown form edits it as
  // soon as a line is edited; code saving the record has nobody else to do it).
  if (!Hlavicka.Editing())
    Hlavicka.Edit();
  // datum_kurzu is a field of the header, not of the line, which is why the header has to be in
  // edit state by now.
  Pole("datum_kurzu").SetAsDate(Pole("datum").AsDate());
  Polozka.FieldByName(QStringLiteral("text_r")).SetAsString(Pole("nazov").AsString());
  return true;
}

bool TUCT_DanovyDokladZaznam::FKontrolaPolozka() {
  if (Vstup() && !JePlatnyKod20(Polozka.FieldByName(QStringLiteral("odsek")).AsString()))
    return OdmietniPolozku(QStringLiteral("Neplatný kód podľa §20 !"), QStringLiteral("odsek"));
  // Exactly zero is refused; a negative base such as -50 passes, and the VAT amount itself is not
  // tested here.
  if (Polozka.FieldByName(QStringLiteral("suma_r")).AsCurrency() == Currency())
    return OdmietniPolozku(QStringLiteral("Suma riadku je povinný údaj !"), QStringLiteral("suma_r"));
  // The question has shown its own warning; the user goes back to the line's text.
  if (bVizualny && !KontrolaObdobiaDPH(Pole("datum").AsDate(), Strana())) {
    // The record may have no view attached, so the view is told only when there is one; the line
    // is refused either way.
    if (pPohladDokladu)
      pPohladDokladu->FOdmietnutaPolozka(QStringLiteral("text_r"));
    return false;
  }
  return true;
}

// ---- delete

QString TUCT_DanovyDokladZaznam::ChybaVymazu() const {
  return Vstup() ? QStringLiteral("Chyba pri vymazaní vstupného daňového dokladu č. %1 !")
                 : QStringLiteral("Chyba pri vymazaní výstupného daňového dokladu č. %1 !");
}

bool TUCT_DanovyDokladZaznam::FBeforeDelete(int nCislo) { return StrazVymazu(nCislo, ChybaVymazu()); }

// The base walks the lines and calls the lambda with the lines' result and a row index; the two
// texts are its messages for a failed deletion.
bool TUCT_DanovyDokladZaznam::FBeforeDeleteInTrans(int nCislo) {
  return VymazRiadkyDokladu(nCislo, ChybaVymazu(),
                            Vstup() ? QStringLiteral("Vymazanie položiek vstupného daňového dokladu č. %1 nebolo úspešné !")
                                    : QStringLiteral("Vymazanie položiek výstupného daňového dokladu č. %1 nebolo úspešné !"),
                            [nCislo](const TSYS_Result&, const TSYS_Result& r, int i) {
                              return DeleteSumaDPH(nCislo, int(r.AsInteger(i, r.Column(QStringLiteral("riadok")))));
                            });
}

KOLMAR_REGISTER_ZAZNAM(TUCT_VstDanForm, TUCT_DanovyDokladZaznam);
KOLMAR_REGISTER_ZAZNAM(TUCT_VysDanForm, TUCT_DanovyDokladZaznam);
// 39 and 40 are the values of nTriedaVstupu and nTriedaVystupu; the two rules share the
// descriptions and differ in the posting function.
KOLMAR_REGISTER_POSTING_RULE(39, &TUCT_DanovyDokladZaznam::PopisTriedy, &TUCT_DanovyDokladZaznam::PopisRiadkov,
                             &UctujVstupnyDanovyDoklad);
KOLMAR_REGISTER_POSTING_RULE(40, &TUCT_DanovyDokladZaznam::PopisTriedy, &TUCT_DanovyDokladZaznam::PopisRiadkov,
                             &UctujVystupnyDanovyDoklad);
