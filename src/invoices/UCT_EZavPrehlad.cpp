/*
 * Builds the list of received invoices and ties its functions to their handlers. The query
 * extensions and the colour rule come from TUCT_EPohPrehlad, applied to the payables' header
 * table, so a change there shows in this list too. The protected constructor sets only the colours
 * and is the entry for derived overviews, while the public one runs it first, then builds the
 * columns and registers the functions. The handlers shown pass the form on to shared routines and
 * keep no state of their own.
 */
#include "invoices/UCT_EZavPrehlad.h"

#include "accounting/documents/UCT_Precislovanie.h"
#include "accounting/documents/UCT_Samozdanenie.h"

#include "invoices/UCT_EPohPrehlad.h"
#include "invoices/UCT_EZavUctovanie.h"
#include "invoices/UCT_RozdelenieVydavkov.h"
#include "invoices/UCT_EZavZaznam.h"
#include "system/core/SYS_Global.h"
#include "system/ui/overview/SYS_Grid.h"

// A derived overview that uses this constructor has no columns and no functions until it calls
// Vytvor and RegisterFunkcia itself.
TUCT_EZavPrehlad::TUCT_EZavPrehlad(TInaTrieda) {
  DevGrid->SetRowStyle([this](int nRow) { return StylRiadku(nRow); });
}

TUCT_EZavPrehlad::TUCT_EZavPrehlad()
    : TUCT_EZavPrehlad(TInaTrieda{}) {
  const auto S = [](const char* s) { return QString::fromUtf8(s); };
  // PopisZoznamu pastes the table name into its SQL, so ksz.zavazky_hlavicka must have
  // cislo_subjektu, partner, fakt_suma and fakt_suma_cm. The default flags apply here, and all
  // three have a column below. The hidden VAT columns read the joined sums and the base is worked
  // out from them: an invoice of 246.00 with VAT 46.00 shows the base 200.00.
  Vytvor(TUCT_EPohPrehlad::PopisZoznamu(TUCT_EZavZaznam::PopisTriedy(), S("ksz.zavazky_hlavicka"))
             .Zoznam(S("refer"), S("Doklad"), 90)
             .Zoznam(S("stav"), S("Stav dokladu"), 90)
             .Zoznam(S("mena_refer"), S("Mena"), 50)
             .Zoznam(S("partner_refer"), S("Partner"), 80)
             .Zoznam(S("partner_nazov"), S("Názov partnera"), 180)
             .Zoznam(S("parznak"), S("Var. symbol"), 90)
             .Zoznam(S("konst_sym_refer"), S("Konšt. sym."), 60)
             .Zoznam(S("d_dodania"), S("D. dodania"), 80)
             .Zoznam(S("d_vyhotovenia"), S("D. vyhotovenia"), 80)
             .Zoznam(S("d_splatnosti"), S("D. splatnosti"), 80)
             .Zoznam(S("nazov"), S("Text do knihy"), 200)
             .Zoznam(S("fakt_suma_cm"), S("Fakt. suma v CM"))
             .Zoznam(S("zaloha_suma_cm"), S("Záloha v CM"))
             .Zoznam(S("neuhr_suma_cm"), S("Neuhr. suma v CM"))
             .Zoznam(S("suma_cm"), S("Suma v CM"))
             .Zoznam(S("fakt_suma"), S("Fakt. suma v TM"))
             .Zoznam(S("zaloha_suma"), S("Záloha v TM"))
             .Zoznam(S("neuhr_suma"), S("Neuhr. suma v TM"))
             .Zoznam(S("suma"), S("Suma v TM"))
             .Zoznam(S("sposob_uhr_nazov"), S("Spôsob úhrady"), 120)
             .Zoznam(S("sknazov"), S("Skrátený názov"), 120)
             .Zoznam(S("skupina_faktury_refer"), S("Skupina fakt."), 80)
             .Zoznam(S("opravny"), S("Opravný"), 60)
             .Zoznam(S("spec_sym"), S("Špec. sym."), 80).Skryty()
             .Zoznam(S("d_evidencie"), S("D. evidencie"), 80).Skryty()
             .Zoznam(S("d_prikazu"), S("D. príkazu"), 80).Skryty()
             .Zoznam(S("datum_kurzu"), S("Dátum kurzu"), 80).Skryty()
             .Zoznam(S("kurz"), S("Kurz"), 80).Skryty()
             .Zoznam(S("p_ucet"), S("Účet"), 120).Skryty()
             .Zoznam(S("p_kod_b_refer"), S("Banka"), 60).Skryty()
             .Zoznam(S("p_iban"), S("IBAN"), 200).Skryty()
             .Zoznam(S("povodna_faktura_refer"), S("Pôvodná faktúra"), 90)
             .Zoznam(S("por_cislo_faktury"), S("Por. číslo do KV"), 90)
             .Zoznam(S("kod_kv"), S("Kód do KV"), 60)
             .Zoznam(S("por_cislo_pov_faktury"), S("Por. číslo pôvodnej fa."), 90)
             .Zoznam(S("datum_kv"), S("Dátum pre KV"), 80)
             .Zoznam(S("dodatocne_kv"), S("Dodatočné KV"), 110)
             .Zoznam(S("je_ico"), S("Je IČO"), 50).Skryty()
             .Zoznam(S("je_dic"), S("Je DIČ"), 50).Skryty()
             .Zoznam(S("je_icdph"), S("Je IČ DPH"), 50).Skryty()
             .Zoznam(S("dph_po_platbe"), S("DPH po platbe"), 60)
             .Zoznam(S("suma_dph"), S("DPH v TM")).Skryty().CitajAko(S("dph.dph"))
             .Zoznam(S("suma_dph_cm"), S("DPH v CM")).Skryty().CitajAko(S("dph.dph_cm"))
             .Zoznam(S("zaklad_dph"), S("Základ v TM")).Skryty()
             .Zoznam(S("zaklad_dph_cm"), S("Základ v CM")).Skryty()
             .Zoznam(S("nevymahatelna_pohladavka"), S("Nevym. poh."), 60));
  // The lambdas call the handlers on this form, so they see the marks and parameters as they are
  // when the function runs.
  RegisterFunkcia(nFunkciaImportZavazkov, [this] { FImportZavazkov(); });
  RegisterFunkcia(nFunkciaPrecislovanie, [this] { FPrecislovanie(); });
  RegisterFunkcia(nFunkciaSamozdanenie, [this] { FSamozdanenie(); });
  RegisterFunkcia(nFunkciaRozdelenieVydavkov, [this] { FRozdelenieVydavkov(); });
}

void TUCT_EZavPrehlad::FSamozdanenie() { SpustiSamozdanenie(*this); }

void TUCT_EZavPrehlad::FRozdelenieVydavkov() { UCT_RozdelenieVydavkov::Spusti(*this); }

void TUCT_EZavPrehlad::FPrecislovanie() {
  // Renumbering goes by d_evidencie here, while issued invoices go by d_vyhotovenia. The column
  // and its h. form must name the same date. The last member is empty because no payment payload
  // has to be renewed after the new numbers.
  TUCT_Precislovanie{QStringLiteral("ksz.zavazky_hlavicka"), QStringLiteral("d_evidencie"),
                     QStringLiteral("h.d_evidencie"), {}}
      .Spusti(*this);
}

// Works for payables because their header uses the same names, neuhr_suma_cm and suma_cm, for the
// unpaid and the total amount. Red therefore means that nothing has been paid to the supplier yet.
TGridRowStyle TUCT_EZavPrehlad::StylRiadku(int nRow) const { return TUCT_EPohPrehlad::StylRiadkuUhrady(Hlavicka, nRow); }

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_EZavPrehlad);
