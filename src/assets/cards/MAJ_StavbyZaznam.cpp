/*
 * Describes the building code record for its constructor and the overview, with the code, the full
 * name and the depreciation group all required.
 */
#include "assets/cards/MAJ_StavbyZaznam.h"

// The period is read from the linked group by a subquery, so it has no column in ksz.maj_stavby.
// The subquery names the outer table in full and depends on that name in the query.
TSYS_ZaznamPopis TMAJ_StavbyZaznam::PopisTriedy() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.maj_stavby"))
      .Pole(QStringLiteral("refer"))
      .Popis(QStringLiteral("Kód klasifikácie"))
      .Povinny(QStringLiteral("Kód klasifikácie je povinný údaj !"), true)
      .Stlpec(QStringLiteral("popis"))
      .Popis(QStringLiteral("Úplný názov kódu"))
      .Povinny(QStringLiteral("Úplný názov kódu je povinný údaj !"), true)
      .Odkaz(QStringLiteral("odp_skupina"))
      .Povinny(QStringLiteral("Odpisová skupina je povinný údaj !"))
      .Vyraz(QStringLiteral("odp_skupina_doba"),
             QStringLiteral("(SELECT g.doba FROM ksz.maj_odpisove_sadzby g "
                            "WHERE g.cislo_subjektu = ksz.maj_stavby.odp_skupina)"))
      .Format(QStringLiteral("0"));
}

TMAJ_StavbyZaznam::TMAJ_StavbyZaznam() { Popis = PopisTriedy(); }

KOLMAR_REGISTER_ZAZNAM(TMAJ_StavbyForm, TMAJ_StavbyZaznam);
