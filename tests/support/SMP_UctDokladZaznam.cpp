/*
 * Describes the header and line tables of the sample accounting document for the base class, and
 * pairs the record with the form class TSMP_UctDokladForm. The constructor only fills Popis and
 * PopisPolozky.
 */
#include "support/SMP_UctDokladZaznam.h"

TSMP_UctDokladZaznam::TSMP_UctDokladZaznam() {
  // mena goes through Odkaz, apart from the plain columns, because currencies are records
  // themselves (folder 9014).
  Popis = TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.smp_uct_doklad"))
              .Stlpce({QStringLiteral("datum"), QStringLiteral("datum_kurzu"), QStringLiteral("kurz"),
                       QStringLiteral("pocet_meny"), QStringLiteral("stav"), QStringLiteral("partner"),
                       QStringLiteral("parznak"), QStringLiteral("neuhr_suma"), QStringLiteral("neuhr_suma_cm")})
              .Odkaz(QStringLiteral("mena"));
  // The names are plain strings, so they must follow the table's columns by hand.
  PopisPolozky = TSYS_ZaznamPopis::Riadky(QStringLiteral("ksz.smp_uct_doklad_polozka"))
                     .Stlpce({QStringLiteral("sadzba"), QStringLiteral("odsek"), QStringLiteral("suma_r"),
                              QStringLiteral("suma_r_cm"), QStringLiteral("dph"), QStringLiteral("dph_cm"),
                              QStringLiteral("zaloha"), QStringLiteral("platba"), QStringLiteral("parovy"),
                              QStringLiteral("datum_kurzu_o")});
}

KOLMAR_REGISTER_ZAZNAM(TSMP_UctDokladForm, TSMP_UctDokladZaznam);
