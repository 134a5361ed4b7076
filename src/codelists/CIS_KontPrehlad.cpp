/*
 * Builds the list of posting templates from the description in TCIS_KontZaznam, widened by joins
 * that bring in the codes of the first line. Each Vyraz gives a joined column the name under which
 * Zoznam then shows it, so the two names must stay equal.
 */
#include "codelists/CIS_KontPrehlad.h"

#include "codelists/CIS_KontZaznam.h"

TCIS_KontPrehlad::TCIS_KontPrehlad() {
  // The condition riadok = 1 belongs to the join: a template without such a line stays in the list
  // with blank codes, whereas in a WHERE clause it would drop out. The table subjekty is joined
  // three times, so each use needs its own alias.
  Vytvor(TCIS_KontZaznam::PopisTriedy()
             // The first line's account, unit and activity.
             .Spojenie(QStringLiteral("  LEFT OUTER JOIN ksz.kontacia_polozka pol ON pol.cislo_subjektu = "
                                      "ksz.kontacia_hlavicka.cislo_subjektu AND pol.riadok = 1"))
             .Spojenie(QStringLiteral("  LEFT OUTER JOIN ksz.subjekty ucet ON ucet.cislo_subjektu = pol.ucet"))
             .Spojenie(QStringLiteral("  LEFT OUTER JOIN ksz.subjekty utvar ON utvar.cislo_subjektu = pol.utvar"))
             .Spojenie(QStringLiteral("  LEFT OUTER JOIN ksz.subjekty okruh ON okruh.cislo_subjektu = pol.okruh"))
             .Vyraz(QStringLiteral("ucet_refer"), QStringLiteral("ucet.refer"))
             .Vyraz(QStringLiteral("utvar_refer"), QStringLiteral("utvar.refer"))
             .Vyraz(QStringLiteral("okruh_refer"), QStringLiteral("okruh.refer"))
             .Zoznam(QStringLiteral("refer"), QStringLiteral("Kontácia"), 90)
             .Zoznam(QStringLiteral("nazov"), QStringLiteral("Názov"), 250)
             .Zoznam(QStringLiteral("typ"), QStringLiteral("Typ"), 90)
             .Zoznam(QStringLiteral("ucet_refer"), QStringLiteral("Účet"), 80)
             .Zoznam(QStringLiteral("utvar_refer"), QStringLiteral("Útvar"), 60)
             .Zoznam(QStringLiteral("okruh_refer"), QStringLiteral("Okruh"), 60)
             .Zoznam(QStringLiteral("poznamka"), QStringLiteral("Poznámka"), 250));
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCIS_KontPrehlad);
