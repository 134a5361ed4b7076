/*
 * Builds the list of other payables on the base of the received-invoice overview, which supplies
 * the row colours through its TInaTrieda constructor. The constructor then makes its own columns
 * with Vytvor and registers the one function this list adds, which passes the form to
 * UCT_RozdelenieVydavkov.
 */
#include "invoices/UCT_EZavInePrehlad.h"

#include "invoices/UCT_EPohPrehlad.h"
#include "invoices/UCT_EZavIneUctovanie.h"
#include "invoices/UCT_EZavIneZaznam.h"
#include "invoices/UCT_RozdelenieVydavkov.h"

// Goes through the protected constructor because the public one would build the received invoices'
// columns and register their import, renumbering and self-taxation here.
TUCT_EZavInePrehlad::TUCT_EZavInePrehlad()
    : TUCT_EZavPrehlad(TInaTrieda{}) {
  const auto S = [](const char* s) { return QString::fromUtf8(s); };
  // The empty list replaces the default flags, as this list has no column for opravny,
  // dph_po_platbe or nevymahatelna_pohladavka. Of what PopisZoznamu adds, only sknazov is shown.
  Vytvor(TUCT_EPohPrehlad::PopisZoznamu(TUCT_EZavIneZaznam::PopisTriedy(), S("ksz.zavazky_hlavicka"), {})
             .Zoznam(S("refer"), S("Doklad"), 90)
             .Zoznam(S("stav"), S("Stav dokladu"), 90)
             .Zoznam(S("mena_refer"), S("Mena"), 50)
             .Zoznam(S("partner_refer"), S("Partner"), 80)
             .Zoznam(S("partner_nazov"), S("Názov partnera"), 180)
             .Zoznam(S("parznak"), S("Var. symbol"), 90)
             .Zoznam(S("konst_sym_refer"), S("Konšt. sym."), 80)
             .Zoznam(S("d_dodania"), S("D. dodania"), 80)
             .Zoznam(S("d_vyhotovenia"), S("D. vyhotovenia"), 100)
             .Zoznam(S("d_splatnosti"), S("D. splatnosti"), 90)
             .Zoznam(S("nazov"), S("Text v knihe"), 200)
             .Zoznam(S("fakt_suma_cm"), S("Fakt. suma v CM"), 120)
             .Zoznam(S("zaloha_suma_cm"), S("Záloha v CM"), 120).Skryty()
             .Zoznam(S("neuhr_suma_cm"), S("Neuhr. suma v CM"), 120)
             .Zoznam(S("suma_cm"), S("Suma v CM"), 120).Skryty()
             .Zoznam(S("fakt_suma"), S("Fakt. suma v TM"), 120)
             .Zoznam(S("zaloha_suma"), S("Záloha v TM"), 120).Skryty()
             .Zoznam(S("neuhr_suma"), S("Neuhr. suma v TM"), 120)
             .Zoznam(S("suma"), S("Suma v TM"), 120).Skryty()
             .Zoznam(S("skupina_faktury_refer"), S("Skupina fakt."), 80)
             .Zoznam(S("sknazov"), S("Skrátený názov"), 120)
             .Zoznam(S("spec_sym"), S("Špec. sym."), 80).Skryty()
             .Zoznam(S("d_evidencie"), S("D. evidencie"), 80).Skryty()
             .Zoznam(S("d_prikazu"), S("D. príkazu"), 80).Skryty()
             .Zoznam(S("por_cislo_faktury"), S("Por. číslo do KV"), 90)
             .Zoznam(S("kod_kv"), S("Kód do KV"), 60)
             .Zoznam(S("datum_kv"), S("Dátum pre KV"), 80)
             .Zoznam(S("dodatocne_kv"), S("Dodatočné KV"), 110));
  RegisterFunkcia(nFunkciaRozdelenieVydavkov, [this] { FRozdelenieVydavkov(); });
}

// Calls Preposli, where the overview of received invoices calls Spusti under the same function
// number constant.
void TUCT_EZavInePrehlad::FRozdelenieVydavkov() { UCT_RozdelenieVydavkov::Preposli(*this); }

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_EZavInePrehlad);
