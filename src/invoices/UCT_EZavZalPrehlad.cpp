/*
 * Presents received advance invoices as a list: the constructor takes the record class's own
 * description, adds the list columns to it and hands the whole to Vytvor, so the list and the
 * record rest on one definition of the fields. The styling of rows is left to a rule shared with
 * another overview, reached through a callback that the grid calls with a row number.
 */
#include "invoices/UCT_EZavZalPrehlad.h"

#include "invoices/UCT_EPohPrehlad.h"
#include "invoices/UCT_EZavZalZaznam.h"
#include "system/ui/overview/SYS_Grid.h"

namespace {

// Correlated with the row of the outer query by the header table's full name, so that query must
// not give ksz.zavazky_hlavicka an alias. A document whose partner finds no match yields NULL here
// and stays in the list.
const QString sPartner = QStringLiteral(
    "(SELECT p.sknazov FROM ksz.obchodni_partneri p WHERE p.cislo_subjektu = ksz.zavazky_hlavicka.partner)");

} // namespace

TUCT_EZavZalPrehlad::TUCT_EZavZalPrehlad() {
  const auto S = [](const char* s) { return QString::fromUtf8(s); };
  // Skryty and CitajAko act on the column named just before them, so a new Zoznam must not be put
  // between a column and its modifier. The CASE for opravny has no ELSE: 'A' reads "Ano", 'N'
  // reads "Nie", and another value or NULL gives NULL.
  Vytvor(TUCT_EZavZalZaznam::PopisTriedy()
             .Vyraz(S("sknazov"), sPartner)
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
             .Zoznam(S("zaloha_suma_cm"), S("Záloha v CM")).Skryty()
             .Zoznam(S("neuhr_suma_cm"), S("Neuhr. suma v CM"))
             .Zoznam(S("suma_cm"), S("Suma v CM")).Skryty()
             .Zoznam(S("fakt_suma"), S("Fakt. suma v TM"))
             .Zoznam(S("zaloha_suma"), S("Záloha v TM")).Skryty()
             .Zoznam(S("neuhr_suma"), S("Neuhr. suma v TM"))
             .Zoznam(S("suma"), S("Suma v TM")).Skryty()
             .Zoznam(S("sposob_uhr_nazov"), S("Spôsob úhrady"), 120)
             .Zoznam(S("opravny"), S("Opravný"), 60)
             .CitajAko(S("CASE WHEN ksz.zavazky_hlavicka.opravny = 'A' THEN 'Ano' "
                         "WHEN ksz.zavazky_hlavicka.opravny = 'N' THEN 'Nie' END"))
             .Zoznam(S("skupina_faktury_refer"), S("Skupina fakt."), 80)
             .Zoznam(S("sknazov"), S("Skrátený názov"), 120)
             .Zoznam(S("spec_sym"), S("Špec. sym."), 80).Skryty()
             .Zoznam(S("d_evidencie"), S("D. evidencie"), 80).Skryty()
             .Zoznam(S("d_prikazu"), S("D. príkazu"), 80).Skryty());
  DevGrid->SetRowStyle([this](int nRow) { return StylRiadku(nRow); });
}

// The shared rule is given this overview's own Hlavicka, so the fields it reads have to stay in
// the description built above.
TGridRowStyle TUCT_EZavZalPrehlad::StylRiadku(int nRow) const {
  return TUCT_EPohPrehlad::StylRiadkuUhrady(Hlavicka, nRow);
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_EZavZalPrehlad);
