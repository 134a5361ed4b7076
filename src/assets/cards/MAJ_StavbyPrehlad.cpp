/*
 * Builds the grid of building codes from the description of TMAJ_StavbyZaznam, including the
 * group's code and period. It sets no filter of its own, and the script button gets this record's
 * class number, which selects the buildings' script.
 */
#include "assets/cards/MAJ_StavbyPrehlad.h"

#include "assets/cards/MAJ_StavbyZaznam.h"
#include "assets/cards/MAJ_SkriptKlasifikacie.h"

TMAJ_StavbyPrehlad::TMAJ_StavbyPrehlad() {
  setWindowTitle(QStringLiteral("Číselník stavieb"));
  Vytvor(TMAJ_StavbyZaznam::PopisTriedy()
             .Zoznam(QStringLiteral("refer"), QStringLiteral("Kód kl."), 70)
             .Zoznam(QStringLiteral("popis"), QStringLiteral("Plný názov kódu"), 350)
             .Zoznam(QStringLiteral("odp_skupina_refer"), QStringLiteral("Odp. skup."), 70)
             .Zoznam(QStringLiteral("odp_skupina_doba"), QStringLiteral("Doba odp."), 70));
  btnSkript = TlacidloSkriptu(MainPanel, TMAJ_StavbyZaznam::nTrieda);
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TMAJ_StavbyPrehlad);
