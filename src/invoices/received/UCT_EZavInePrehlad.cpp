/*
 * Turns the description of the other payable's record into a grid: columns are appended to p group
 * by group, and Vytvor builds the overview from the finished description.
 */
#include "invoices/received/UCT_EZavInePrehlad.h"

#include "invoices/received/UCT_EZavIneUctovanie.h"
#include "invoices/received/UCT_EZavIneZaznam.h"
#include "invoices/received/UCT_RozdelenieVydavkov.h"

// The tag picks the base constructor that does nothing; the default one would already have built
// the received invoices' columns and registered their functions.
TUCT_EZavInePrehlad::TUCT_EZavInePrehlad()
    : TUCT_EZavPrehlad(TInaTrieda{}) {
  const auto S = [](const char* s) { return QString::fromUtf8(s); };
  TSYS_ZaznamPopis p = PopisZoznamu(TUCT_EZavIneZaznam::PopisTriedy(), S("ksz.zavazky_hlavicka"), {});
  Zaciatok(p, {.bPohladavka = false,
               .sText = "Text v knihe",
               .bVsetkySumy = false,
               .nSirkaKS = 80,
               .nSirkaVyhotovenia = 100,
               .nSirkaSplatnosti = 90,
               .nSirkaSumy = 120})
      .Zoznam(S("skupina_faktury_refer"), S("Skupina fakt."), 80)
      .Zoznam(S("sknazov"), S("Skrátený názov"), 120);
  StlpceZavazku(p);
  Vytvor(StlpceKV(p, false));
  RegisterFunkcia(nFunkciaRozdelenieVydavkov, [this] { FRozdelenieVydavkov(); });
}

void TUCT_EZavInePrehlad::FRozdelenieVydavkov() { UCT_RozdelenieVydavkov::Preposli(*this); }

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_EZavInePrehlad);
