/*
 * Lists the cash documents and starts three functions over them. The constructor extends the
 * record's own description with two computed columns, chooses the columns shown and ties each
 * function number to a method. The methods prepare little themselves: they pass a table and an
 * order, the overview or the first marked document to the shared accounting routines.
 */
#include "money/cash/UCT_PokladnaPrehlad.h"

#include "accounting/documents/UCT_Precislovanie.h"
#include "accounting/documents/UCT_Samozdanenie.h"
#include "accounting/documents/UCT_SuhrnnyVykaz.h"
#include "money/cash/UCT_PokladnaZaznam.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/records/SYS_RecordRoutines.h"

TUCT_PokladnaPrehlad::TUCT_PokladnaPrehlad() {
  // The captions hold Slovak letters, so the literals are read as UTF-8.
  const auto S = [](const char* s) { return QString::fromUtf8(s); };
  // Both expressions are subqueries on the header row being listed. The min gives the second one a
  // single value however many lines there are, and null for a document without lines.
  Vytvor(TUCT_PokladnaZaznam::PopisTriedy()
             .Vyraz(S("sknazov"), S("(SELECT o.sknazov FROM ksz.obchodni_partneri o "
                                    "WHERE o.cislo_subjektu = ksz.pokladnicne_doklady_hlavicka.partner)"))
             // The symbol of any one line: the search by symbol finds the document by it.
             .Vyraz(S("varsym"), S("(SELECT min(p.parznak) FROM ksz.pokladnicne_doklady_polozka p WHERE "
                                   "p.cislo_subjektu = ksz.pokladnicne_doklady_hlavicka.cislo_subjektu)"))
             .Zoznam(S("refer"), S("Doklad"), 80)
             .Zoznam(S("nazov"), S("Text"), 160)
             .Zoznam(S("typ"), S("Typ dokladu"), 80)
             .Zoznam(S("stav"), S("Stav dokladu"), 87)
             .Zoznam(S("datum"), S("Dátum"), 66)
             .Zoznam(S("partner_refer"), S("Partner"), 70)
             .Zoznam(S("partner_nazov"), S("Názov partnera"), 150)
             .Zoznam(S("suma_dokl_cm"), S("Suma v CM"), 110)
             .Zoznam(S("suma_dokl"), S("Suma v TM"), 110)
             .Zoznam(S("sknazov"), S("Skrátený názov"), 100).Skryty()
             .Zoznam(S("kod_kv"), S("Kód KV"), 50)
             .Zoznam(S("datum_kv"), S("Dátum pre KV"), 80)
             .Zoznam(S("dodatocne_kv"), S("Dodatočné KV"), 110)
             .Zoznam(S("varsym"), S("Var. symbol"), 80).Skryty());
  RegisterFunkcia(nFunkciaSuhrnnyVykaz, [this] { FSuhrnnyVykaz(); });
  RegisterFunkcia(nFunkciaPrecislovanie, [this] { FPrecislovanie(); });
  RegisterFunkcia(nFunkciaSamozdanenie, [this] { FSamozdanenie(); });
}

void TUCT_PokladnaPrehlad::FPrecislovanie() {
  // Sorting by h.typ within a date relies on the receipt's code P coming before the expenditure's
  // code.
  TUCT_Precislovanie{QStringLiteral("ksz.pokladnicne_doklady_hlavicka"), QStringLiteral("datum"),
                     QStringLiteral("h.datum, h.typ"), {}}
      .Spusti(*this);
}

void TUCT_PokladnaPrehlad::FSamozdanenie() { SpustiSamozdanenie(*this); }

void TUCT_PokladnaPrehlad::FSuhrnnyVykaz() {
  // On an empty list value(0) gives 0 instead of failing. The number is captured by value, so the
  // check below asks about the same document that is handed over.
  const int nDoklad = aSubjekty.value(0);
  SpustiSuhrnnyVykaz(frmParam.get(), nDoklad, [nDoklad] {
    // The check refuses by an exception, so a document of another type than P stops the function
    // with this message.
    if (GetTriedaVarS(TUCT_PokladnaZaznam::nTrieda, nDoklad, QStringLiteral("typ")).trimmed() != QLatin1String("P"))
      throw EKolmar(QStringLiteral("Funkciu je povolené spúšťať len nad príjmovým pokladničným dokladom !"));
  });
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_PokladnaPrehlad);
