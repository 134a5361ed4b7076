/*
 * Builds the grid of other receivables by extending the record's own description with a partner
 * join and the listed columns, and registers function 55, whose handler runs only when the
 * function is started.
 */
#include "invoices/UCT_EPohInePrehlad.h"

#include "invoices/UCT_EpohUctovanie.h"
#include "invoices/UCT_EpohIneZaznam.h"

TUCT_EPohInePrehlad::TUCT_EPohInePrehlad()
    : TUCT_EPohPrehlad(TInaTrieda{}) {
  // Decodes the literals as UTF-8, which the accented captions need.
  const auto S = [](const char* s) { return QString::fromUtf8(s); };
  // The join needs the header table's name in its text; taking it from the receivables'
  // description keeps the two in step.
  const QString sTabulka = TUCT_FakturaZaznam::Pohladavky().sHlavicka;
  // The outer join keeps documents without a partner in the list, with an empty short name. The
  // sknazov expression reads from the alias op, so it depends on this join, and the sknazov column
  // further down depends on the expression. Skryty applies to the column added just before it, so
  // the pair has to be moved together.
  Vytvor(TUCT_EpohIneZaznam::PopisTriedy()
             .Spojenie(S("  LEFT OUTER JOIN ksz.obchodni_partneri op ON op.cislo_subjektu = ") + sTabulka + S(".partner"))
             .Vyraz(S("sknazov"), S("op.sknazov"))
             .Zoznam(S("refer"), S("Doklad"), 90)
             .Zoznam(S("stav"), S("Stav dokladu"), 90)
             .Zoznam(S("mena_refer"), S("Mena"), 50)
             .Zoznam(S("partner_refer"), S("Partner"), 80)
             .Zoznam(S("partner_nazov"), S("Názov partnera"), 180)
             .Zoznam(S("parznak"), S("Var. symbol"), 90)
             .Zoznam(S("konst_sym_refer"), S("Konšt. sym."), 60)
             .Zoznam(S("d_dodania"), S("D. dodania"), 80)
             .Zoznam(S("d_vyhotovenia"), S("D. prípadu"), 80)
             .Zoznam(S("d_evidencie"), S("D. vyhotovenia"), 80)
             .Zoznam(S("d_splatnosti"), S("D. splatnosti"), 80)
             .Zoznam(S("nazov"), S("Text v knihe"), 200)
             .Zoznam(S("fakt_suma_cm"), S("Fakt. suma v CM"))
             .Zoznam(S("zaloha_suma_cm"), S("Záloha v CM")).Skryty()
             .Zoznam(S("neuhr_suma_cm"), S("Neuhr. suma v CM"))
             .Zoznam(S("suma_cm"), S("Suma v CM")).Skryty()
             .Zoznam(S("fakt_suma"), S("Fakt. suma v TM"))
             .Zoznam(S("zaloha_suma"), S("Záloha v TM")).Skryty()
             .Zoznam(S("neuhr_suma"), S("Neuhr. suma v TM"))
             .Zoznam(S("suma"), S("Suma v TM")).Skryty()
             .Zoznam(S("skupina_faktury_refer"), S("Skupina fakt."), 80)
             .Zoznam(S("sknazov"), S("Skrátený názov"), 120)
             .Zoznam(S("spec_sym"), S("Špec. sym."), 80).Skryty()
             .Zoznam(S("d_upomienky"), S("D. upomienky"), 80).Skryty()
             .Zoznam(S("d_penalizacie"), S("D. penalizácie"), 80).Skryty()
             .Zoznam(S("por_cislo_faktury"), S("Por. číslo do KV"), 90)
             .Zoznam(S("kod_kv"), S("Kód do KV"), 60)
             .Zoznam(S("datum_kv"), S("Dátum pre KV"), 80)
             .Zoznam(S("dodatocne_kv"), S("Dodatočné KV"), 110));
  // The lambda holds a pointer to this form, so the registration must not outlive it.
  RegisterFunkcia(nFunkciaSuhrnnyVykaz, [this] { FSuhrnnyVykaz(); });
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_EPohInePrehlad);
