/*
 * Sets up the grid of issued advance invoices: the shared advance description of the record class
 * is extended with further header columns and handed to Vytvor, after which the document exchange
 * is registered as a function. Of the columns added here, externe_id is the one not marked hidden.
 */
#include "invoices/advances/UCT_EPohZalPrehlad.h"

#include "accounting/documents/UCT_VymenaDokladov.h"
#include "invoices/advances/UCT_EpohZalZaznam.h"

TUCT_EPohZalPrehlad::TUCT_EPohZalPrehlad() {
  const auto S = [](const char* s) { return QString::fromUtf8(s); };
  Vytvor(PopisZalohy(TUCT_EpohZalZaznam::PopisTriedy(), S("ksz.pohladavky_hlavicka"), true)
             .Zoznam(S("text_pred_memo"), S("Text pred riadkami"), 200).Skryty()
             .Zoznam(S("text_za_memo"), S("Text za riadkami"), 200).Skryty()
             .Zoznam(S("spec_sym"), S("Špec. sym."), 80).Skryty()
             .Zoznam(S("d_upomienky"), S("D. upomienky"), 80).Skryty()
             .Zoznam(S("d_penalizacie"), S("D. penalizácie"), 80).Skryty()
             .Zoznam(S("externe_id"), S("Externé ID"), 90)
             .Zoznam(S("qr_kod"), S("QR kód"), 200).Skryty());
  // The enum value serves as the function's number and is also what Spusti receives, so the two
  // must stay the same kind.
  RegisterFunkcia(int(TUCT_VymenaDokladov::TDruh::ZalohoveFaktury),
                  [this] { TUCT_VymenaDokladov::Spusti(*this, TUCT_VymenaDokladov::TDruh::ZalohoveFaktury); });
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_EPohZalPrehlad);
