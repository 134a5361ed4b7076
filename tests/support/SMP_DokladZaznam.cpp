#include "support/SMP_DokladZaznam.h"

TSMP_DokladZaznam::TSMP_DokladZaznam() {
  Popis = TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.smp_doklad"))
              .Stlpce({QStringLiteral("datum"), QStringLiteral("partner"), QStringLiteral("suma"),
                       QStringLiteral("poznamka")});
  PopisPolozky =
      TSYS_ZaznamPopis::Riadky(QStringLiteral("ksz.smp_doklad_polozka"))
          .Stlpce({QStringLiteral("text"), QStringLiteral("mnozstvo"), QStringLiteral("cena")})
          .Vyraz(QStringLiteral("spolu"), QStringLiteral("ksz.smp_doklad_polozka.mnozstvo * ksz.smp_doklad_polozka.cena"));
}
