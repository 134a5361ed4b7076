#include "invoices/UCT_EPohPrehlad.h"

#include "invoices/UCT_EpohZaznam.h"

TUCT_EPohPrehlad::TUCT_EPohPrehlad() {
  Vytvor(TUCT_EpohZaznam::PopisTriedy()
             .Zoznam(QStringLiteral("cislo_subjektu")).Skryty()
             .Zoznam(QStringLiteral("refer"), {}, 90)
             .Zoznam(QStringLiteral("nazov"), {}, 200)
             .Zoznam(QStringLiteral("partner_refer"), QStringLiteral("Partner"), 80)
             .Zoznam(QStringLiteral("parznak"), QStringLiteral("Variabilný symbol"), 90)
             .Zoznam(QStringLiteral("d_vyhotovenia"), QStringLiteral("Dátum prípadu"), 80)
             .Zoznam(QStringLiteral("suma"), QStringLiteral("Suma"))
             .Zoznam(QStringLiteral("neuhr_suma"), QStringLiteral("Neuhradené"))
             .Zoznam(QStringLiteral("stav"), QStringLiteral("Stav dokladu"), 90));
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_EPohPrehlad);
