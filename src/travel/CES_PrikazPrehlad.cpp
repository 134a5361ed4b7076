#include "travel/CES_PrikazPrehlad.h"

#include "travel/CES_PrikazZaznam.h"

TCES_PrikazPrehlad::TCES_PrikazPrehlad() {
  const QString sSucet = QStringLiteral("(SELECT coalesce(sum(p.%1), 0) FROM ksz.ces_cesty_polozka p "
                                        "WHERE p.cislo_subjektu = ksz.ces_cesty_hlavicka.cislo_subjektu)");
  Vytvor(TCES_PrikazZaznam::PopisTriedy()
             .Vyraz(QStringLiteral("km_spolu"), sSucet.arg(QStringLiteral("km")))
             .Format(QStringLiteral(",0.0"))
             .Vyraz(QStringLiteral("upravene_spolu"), sSucet.arg(QStringLiteral("upravene")))
             .Suma()
             .Zoznam(QStringLiteral("datum_zac"), QStringLiteral("Dátum"), 80)
             .Zoznam(QStringLiteral("ucet_text"), QStringLiteral("Účel cesty"), 250)
             .Zoznam(QStringLiteral("miesto_rok"), QStringLiteral("Miesto rokovania"), 250)
             .Zoznam(QStringLiteral("km_spolu"), QStringLiteral("Cesta v km"), 80)
             .Zoznam(QStringLiteral("upravene_spolu"), QStringLiteral("Cestovné spolu"), 100));
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCES_PrikazPrehlad);
