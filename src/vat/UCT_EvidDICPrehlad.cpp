/*
 * Builds the folder window of the VAT identifications from the description that the record also
 * uses, extended with the titles and widths of the grid's columns.
 */
#include "vat/UCT_EvidDICPrehlad.h"

#include "system/ui/overview/SYS_Grid.h"
#include "vat/UCT_EvidDICZaznam.h"

// PopisTriedy builds a new description at each call, so the columns chained here do not reach a
// record's own description. The chain is complete before Vytvor receives it.
TUCT_EvidDICPrehlad::TUCT_EvidDICPrehlad() {
  setWindowTitle(QStringLiteral("Evidencia DIČ"));
  Vytvor(TUCT_EvidDICZaznam::PopisTriedy()
             .Zoznam(QStringLiteral("typ"), QStringLiteral("Typ"), 110)
             .Zoznam(QStringLiteral("partner_refer"), QStringLiteral("Partner"), 80)
             .Zoznam(QStringLiteral("partner_nazov"), QStringLiteral("Názov partnera"), 200)
             .Zoznam(QStringLiteral("refer"), QStringLiteral("IČ DPH"), 110)
             .Zoznam(QStringLiteral("nazov"), QStringLiteral("DIČ"), 110)
             .Zoznam(QStringLiteral("sadzba1"), QStringLiteral("Sadzba nízka"), 80)
             .Zoznam(QStringLiteral("sadzba2"), QStringLiteral("Sadzba vysoká"), 80)
             .Zoznam(QStringLiteral("sadzba3"), QStringLiteral("Sadzba ostatná"), 80)
             .Zoznam(QStringLiteral("poznamka"), QStringLiteral("Poznámka"), 200));
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_EvidDICPrehlad);
