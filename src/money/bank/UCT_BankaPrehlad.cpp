/*
 * Lists bank statements in a grid whose columns are laid over the record's own header description,
 * so the grid and the record read the same fields. The constructor builds the columns and binds
 * the renumbering function, which hands the statement table and its date column to the shared
 * renumbering.
 */
#include "money/bank/UCT_BankaPrehlad.h"

#include "accounting/documents/UCT_Precislovanie.h"
#include "money/bank/UCT_BankaZaznam.h"

// Skryty() acts on the column named just before it, so the account, rate and currency columns
// start hidden; a column inserted between the two would take the mark over.
TUCT_BankaPrehlad::TUCT_BankaPrehlad() {
  const auto S = [](const char* s) { return QString::fromUtf8(s); };
  Vytvor(TUCT_BankaZaznam::PopisTriedy()
             .Zoznam(S("refer"), S("Doklad"), 70)
             .Zoznam(S("nazov"), S("Text"), 160)
             .Zoznam(S("stav"), S("Stav dokladu"), 87)
             .Zoznam(S("datum"), S("Dátum"), 66)
             .Zoznam(S("vydaj_cm"), S("Výdavky v CM"), 120)
             .Zoznam(S("prijem_cm"), S("Príjmy v CM"), 120)
             .Zoznam(S("vydaj"), S("Výdavky v TM"), 120)
             .Zoznam(S("prijem"), S("Príjmy v TM"), 120)
             .Zoznam(S("ucet_refer"), S("Účet"), 60).Skryty()
             .Zoznam(S("ucet_nazov"), S("Názov účtu"), 120).Skryty()
             .Zoznam(S("datum_kurzu"), S("Dátum kurzu"), 66).Skryty()
             .Zoznam(S("kurz"), S("Kurz"), 70).Skryty()
             .Zoznam(S("pocet_meny"), S("Počet meny"), 50).Skryty()
             .Zoznam(S("mena_refer"), S("Mena"), 50).Skryty());
  RegisterFunkcia(nFunkciaPrecislovanie, [this] { FPrecislovanie(); });
}

void TUCT_BankaPrehlad::FPrecislovanie() {
  TUCT_Precislovanie{QStringLiteral("ksz.bankove_vypisy_hlavicka"), QStringLiteral("datum"), QStringLiteral("h.datum"), {}}
      .Spusti(*this);
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_BankaPrehlad);
