#include "accounting/documents/UCT_UhradyPrehlad.h"

#include "accounting/documents/UCT_UhradyZaznam.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QAction>

TUCT_UhradyPrehlad::TUCT_UhradyPrehlad() {
  Vytvor(TUCT_UhradyZaznam::PopisTriedy()
             .Zoznam(QStringLiteral("cislo_subjektu"), QStringLiteral("Číslo"), 70)
             .Zoznam(QStringLiteral("prv_doklad_refer"), QStringLiteral("Doklad"), 100)
             .Zoznam(QStringLiteral("prv_riadok"), QStringLiteral("Riadok"), 50)
             .Zoznam(QStringLiteral("parovy_refer"), QStringLiteral("Hradený doklad"), 100)
             .Zoznam(QStringLiteral("parznak"), QStringLiteral("Párovací znak"), 100)
             .Zoznam(QStringLiteral("datum_uhrady"), QStringLiteral("Dátum úhrady"), 80)
             .Zoznam(QStringLiteral("suma"), QStringLiteral("Suma"), 90)
             .Zoznam(QStringLiteral("suma_cm"), QStringLiteral("Suma (mena)"), 90)
             .Zoznam(QStringLiteral("kurz_roz"), QStringLiteral("Kurzový rozdiel"), 90)
             .Zoznam(QStringLiteral("typ"), QStringLiteral("Typ"), 40));
  // The overview enables its menu by the rights; hidden these stay out of reach.
  mniNovy->setVisible(false);
  mniVymaz->setVisible(false);
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_UhradyPrehlad);
