/*
 * Builds the overview of received invoices and registers the functions that can be run from it.
 * The constructor starts from the record's description, lets the helpers append their columns to p
 * and only then calls Vytvor, so a column must be added before that call. Each registered function
 * passes this overview to a routine that does the work.
 */
#include "invoices/received/UCT_EZavPrehlad.h"

#include "accounting/documents/UCT_Precislovanie.h"
#include "accounting/documents/UCT_Samozdanenie.h"

#include "invoices/received/UCT_EZavUctovanie.h"
#include "invoices/received/UCT_RozdelenieVydavkov.h"
#include "invoices/received/UCT_EZavZaznam.h"
#include "system/core/runtime/SYS_Global.h"

// Left empty so that a derived overview can build its own columns and register its own functions.
TUCT_EZavPrehlad::TUCT_EZavPrehlad(TInaTrieda) {}

TUCT_EZavPrehlad::TUCT_EZavPrehlad()
    : TUCT_EZavPrehlad(TInaTrieda{}) {
  const auto S = [](const char* s) { return QString::fromUtf8(s); };
  TSYS_ZaznamPopis p = PopisZoznamu(TUCT_EZavZaznam::PopisTriedy(), S("ksz.zavazky_hlavicka"));
  Zaciatok(p, {.bPohladavka = false})
      .Zoznam(S("sposob_uhr_nazov"), S("Spôsob úhrady"), 120)
      .Zoznam(S("sknazov"), S("Skrátený názov"), 120)
      .Zoznam(S("skupina_faktury_refer"), S("Skupina fakt."), 80)
      .Zoznam(S("opravny"), S("Opravný"), 60);
  // Skryty applies to the column added just before it, so each of these five needs its own call.
  StlpceZavazku(p)
      .Zoznam(S("datum_kurzu"), S("Dátum kurzu"), 80).Skryty()
      .Zoznam(S("kurz"), S("Kurz"), 80).Skryty()
      .Zoznam(S("p_ucet"), S("Účet"), 120).Skryty()
      .Zoznam(S("p_kod_b_refer"), S("Banka"), 60).Skryty()
      .Zoznam(S("p_iban"), S("IBAN"), 200).Skryty();
  StlpceKV(p, true);
  StlpceDPH(p, false).Zoznam(S("nevymahatelna_pohladavka"), S("Nevym. poh."), 60);
  Vytvor(p);
  RegisterFunkcia(nFunkciaImportZavazkov, [this] { FImportZavazkov(); });
  RegisterFunkcia(nFunkciaPrecislovanie, [this] { FPrecislovanie(); });
  RegisterFunkcia(nFunkciaSamozdanenie, [this] { FSamozdanenie(); });
  RegisterFunkcia(nFunkciaRozdelenieVydavkov, [this] { FRozdelenieVydavkov(); });
}

void TUCT_EZavPrehlad::FSamozdanenie() { SpustiSamozdanenie(*this); }

void TUCT_EZavPrehlad::FRozdelenieVydavkov() { UCT_RozdelenieVydavkov::Spusti(*this); }

void TUCT_EZavPrehlad::FPrecislovanie() {
  // The receipt date is given twice, bare and with the alias h; both must name the same column if
  // it is ever changed.
  TUCT_Precislovanie{QStringLiteral("ksz.zavazky_hlavicka"), QStringLiteral("d_evidencie"),
                     QStringLiteral("h.d_evidencie"), {}}
      .Spusti(*this);
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_EZavPrehlad);
