/*
 * Builds the list of advance invoices issued to customers from their record's description and
 * colours its rows by payment state. The constructor adds the partner's short name as a subquery,
 * lays out the columns through Vytvor and then gives the grid its style callback. That callback
 * ends in the same static method the issued invoices use, so both lists follow one colour rule.
 */
#include "invoices/UCT_EPohZalPrehlad.h"

#include "invoices/UCT_EPohPrehlad.h"
#include "invoices/UCT_EpohZalZaznam.h"
#include "system/ui/overview/SYS_Grid.h"

namespace {

// Names the header table in full, so it works only while the outer query reads
// ksz.pohladavky_hlavicka without an alias. An invoice without a partner gets a null name and
// stays in the list. The inner select must find at most one partner, as a second row would make
// the whole query fail.
const QString sPartner = QStringLiteral(
    "(SELECT p.sknazov FROM ksz.obchodni_partneri p WHERE p.cislo_subjektu = ksz.pohladavky_hlavicka.partner)");

} // namespace

TUCT_EPohZalPrehlad::TUCT_EPohZalPrehlad() {
  // The description is not passed through PopisZoznamu, so the joined VAT sums, the bases and the
  // je_ fields don't exist here; a column for one of them would need that call first. For the same
  // reason opravny is turned into words in its own SQL: 'A' reads as "Ano", 'N' as "Nie", and any
  // other value as null, since the CASE has no ELSE.
  Vytvor(TUCT_EpohZalZaznam::PopisTriedy()
             .Vyraz(QStringLiteral("sknazov"), sPartner)
             .Zoznam(QStringLiteral("refer"), QStringLiteral("Doklad"), 90)
             .Zoznam(QStringLiteral("stav"), QStringLiteral("Stav dokladu"), 90)
             .Zoznam(QStringLiteral("mena_refer"), QStringLiteral("Mena"), 50)
             .Zoznam(QStringLiteral("partner_refer"), QStringLiteral("Partner"), 80)
             .Zoznam(QStringLiteral("partner_nazov"), QStringLiteral("Názov partnera"), 180)
             .Zoznam(QStringLiteral("parznak"), QStringLiteral("Var. symbol"), 90)
             .Zoznam(QStringLiteral("konst_sym_refer"), QStringLiteral("Konšt. sym."), 60)
             .Zoznam(QStringLiteral("d_dodania"), QStringLiteral("D. dodania"), 80)
             .Zoznam(QStringLiteral("d_vyhotovenia"), QStringLiteral("D. prípadu"), 80)
             .Zoznam(QStringLiteral("d_evidencie"), QStringLiteral("D. vyhotovenia"), 80)
             .Zoznam(QStringLiteral("d_splatnosti"), QStringLiteral("D. splatnosti"), 80)
             .Zoznam(QStringLiteral("nazov"), QStringLiteral("Text do knihy"), 200)
             .Zoznam(QStringLiteral("fakt_suma_cm"), QStringLiteral("Fakt. suma v CM"))
             .Zoznam(QStringLiteral("zaloha_suma_cm"), QStringLiteral("Záloha v CM")).Skryty()
             .Zoznam(QStringLiteral("neuhr_suma_cm"), QStringLiteral("Neuhr. suma v CM"))
             .Zoznam(QStringLiteral("suma_cm"), QStringLiteral("Suma v CM")).Skryty()
             .Zoznam(QStringLiteral("fakt_suma"), QStringLiteral("Fakt. suma v TM"))
             .Zoznam(QStringLiteral("zaloha_suma"), QStringLiteral("Záloha v TM")).Skryty()
             .Zoznam(QStringLiteral("neuhr_suma"), QStringLiteral("Neuhr. suma v TM"))
             .Zoznam(QStringLiteral("suma"), QStringLiteral("Suma v TM")).Skryty()
             .Zoznam(QStringLiteral("sposob_uhr_nazov"), QStringLiteral("Spôsob úhrady"), 120)
             .Zoznam(QStringLiteral("opravny"), QStringLiteral("Opravný"), 60)
             .CitajAko(QStringLiteral("CASE WHEN ksz.pohladavky_hlavicka.opravny = 'A' THEN 'Ano' "
                                      "WHEN ksz.pohladavky_hlavicka.opravny = 'N' THEN 'Nie' END"))
             .Zoznam(QStringLiteral("skupina_faktury_refer"), QStringLiteral("Skupina fakt."), 80)
             .Zoznam(QStringLiteral("sknazov"), QStringLiteral("Skrátený názov"), 120)
             .Zoznam(QStringLiteral("text_pred_memo"), QStringLiteral("Text pred riadkami"), 200).Skryty()
             .Zoznam(QStringLiteral("text_za_memo"), QStringLiteral("Text za riadkami"), 200).Skryty()
             .Zoznam(QStringLiteral("spec_sym"), QStringLiteral("Špec. sym."), 80).Skryty()
             .Zoznam(QStringLiteral("d_upomienky"), QStringLiteral("D. upomienky"), 80).Skryty()
             .Zoznam(QStringLiteral("d_penalizacie"), QStringLiteral("D. penalizácie"), 80).Skryty()
             .Zoznam(QStringLiteral("externe_id"), QStringLiteral("Externé ID"), 90)
             .Zoznam(QStringLiteral("qr_kod"), QStringLiteral("QR kód"), 200).Skryty());
  // The lambda holds this and looks at Hlavicka at each call, so rows loaded later are coloured by
  // their current amounts.
  DevGrid->SetRowStyle([this](int nRow) { return StylRiadku(nRow); });
}

TGridRowStyle TUCT_EPohZalPrehlad::StylRiadku(int nRow) const {
  // Needs neuhr_suma_cm and suma_cm in Hlavicka. The second is a hidden column here but still
  // decides between red and green, and without either field every row would be plain.
  return TUCT_EPohPrehlad::StylRiadkuUhrady(Hlavicka, nRow);
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_EPohZalPrehlad);
