/*
 * Lists the units from the record's header description plus grid columns. The base gets the same
 * table and folder column as the record's zlozka member, so both must change together.
 */
#include "codelists/units/CIS_UtvarPrehlad.h"

#include "codelists/units/CIS_UtvarZaznam.h"

TCIS_UtvarPrehlad::TCIS_UtvarPrehlad()
    : TCIS_VlastnaZlozkaPrehlad(QStringLiteral("ksz.utvary_hlavicka"), QStringLiteral("zlozka_skl")) {
  // The warehouse column shows text in place of the stored letter: 'A' reads Ano, everything else,
  // null included, reads Nie.
  Vytvor(TCIS_UtvarZaznam::PopisTriedy()
             .Zoznam(QStringLiteral("refer"), QStringLiteral("Kód"), 70)
             .Zoznam(QStringLiteral("nazov"), QStringLiteral("Názov"), 250)
             .Zoznam(QStringLiteral("sklad"), QStringLiteral("Útvar skladu"), 90)
             .CitajAko(QStringLiteral("CASE WHEN ksz.utvary_hlavicka.sklad = 'A' THEN 'Ano' ELSE 'Nie' END"))
             .Zoznam(QStringLiteral("ucet_prirazky_md_refer"), QStringLiteral("Účet prirážky MD"), 110)
             .Zoznam(QStringLiteral("ucet_prirazky_dal_refer"), QStringLiteral("Účet prirážky DAL"), 110));
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCIS_UtvarPrehlad);
