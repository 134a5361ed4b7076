/*
 * Builds the grid of production codes from the record class's own description, adds the columns
 * with their captions and widths, and keeps only codes without an end of validity. The script
 * button is created last, on MainPanel, and carries the record's class number.
 */
#include "assets/cards/MAJ_KpPrehlad.h"

#include "assets/cards/MAJ_KpZaznam.h"
#include "assets/cards/MAJ_SkriptKlasifikacie.h"

TMAJ_KpPrehlad::TMAJ_KpPrehlad() {
  setWindowTitle(QStringLiteral("Kódy produkcie"));
  Vytvor(TMAJ_KpZaznam::PopisTriedy()
             .Zoznam(QStringLiteral("polozka"), QStringLiteral("Položka"), 60)
             .Zoznam(QStringLiteral("refer"), QStringLiteral("Kód produkcie"), 90)
             .Zoznam(QStringLiteral("popis"), QStringLiteral("Plný názov kódu produkcie"), 300)
             .Zoznam(QStringLiteral("odp_skupina_refer"), QStringLiteral("Odp. skup."), 70)
             .Zoznam(QStringLiteral("odp_skupina_doba"), QStringLiteral("Doba odp."), 70)
             .Zoznam(QStringLiteral("platnost_od"), QStringLiteral("Platnosť od"), 80)
             .Zoznam(QStringLiteral("platnost_do"), QStringLiteral("Platnosť do"), 80)
             .Zoznam(QStringLiteral("kp_stary"), QStringLiteral("KP starý"), 80)
             .Zoznam(QStringLiteral("ochrana"), QStringLiteral("Ochrana"), 60));
  btnSkript = TlacidloSkriptu(MainPanel, TMAJ_KpZaznam::nTrieda);
}

// The text begins with AND because it continues a condition. A null platnost_do counts as 0 and
// passes; a code that ended in 2015 is left out. SkriptKlasifikacie repeats this condition, so
// change both together.
QString TMAJ_KpPrehlad::FGetFilter() { return QStringLiteral(" AND (coalesce(ksz.maj_kp.platnost_do, 0) <= 0)"); }

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TMAJ_KpPrehlad);
