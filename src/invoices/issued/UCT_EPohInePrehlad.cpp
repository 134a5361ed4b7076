/*
 * Describes the list of other receivables as a chain of columns over their record and hands it to
 * Vytvor. The class then registers one function of its own, whose body it takes from
 * TUCT_EPohPrehlad.
 */
#include "invoices/issued/UCT_EPohInePrehlad.h"

#include "invoices/issued/UCT_EpohUctovanie.h"
#include "invoices/issued/UCT_EpohIneZaznam.h"

TUCT_EPohInePrehlad::TUCT_EPohInePrehlad()
    : TUCT_EPohPrehlad(TInaTrieda{}) {
  const auto S = [](const char* s) { return QString::fromUtf8(s); };
  const QString sTabulka = TUCT_FakturaZaznam::Pohladavky().sHlavicka;
  // The outer join keeps a document without a partner in the list, with an empty short name.
  TSYS_ZaznamPopis p =
      TUCT_EpohIneZaznam::PopisTriedy()
          .Spojenie(S("  LEFT OUTER JOIN ksz.obchodni_partneri op ON op.cislo_subjektu = ") + sTabulka + S(".partner"))
          .Vyraz(S("sknazov"), S("op.sknazov"));
  Zaciatok(p, {.sText = "Text v knihe", .bVsetkySumy = false})
      .Zoznam(S("skupina_faktury_refer"), S("Skupina fakt."), 80)
      .Zoznam(S("sknazov"), S("Skrátený názov"), 120)
      .Zoznam(S("spec_sym"), S("Špec. sym."), 80).Skryty()
      .Zoznam(S("d_upomienky"), S("D. upomienky"), 80).Skryty()
      .Zoznam(S("d_penalizacie"), S("D. penalizácie"), 80).Skryty();
  Vytvor(StlpceKV(p, false));
  // The constant of this class hides the base's 53, so the inherited handler is registered under
  // 55.
  RegisterFunkcia(nFunkciaSuhrnnyVykaz, [this] { FSuhrnnyVykaz(); });
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_EPohInePrehlad);
