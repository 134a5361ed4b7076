/*
 * Builds the overview's grid from the record class's own description, PopisTriedy, extended by the
 * list columns in display order, and hands the result to Vytvor. The derived output overview gets
 * the same columns, because this constructor is the only place that sets them.
 */
#include "vat/UCT_VstDanPrehlad.h"

#include "vat/UCT_DanovyDokladZaznam.h"

TUCT_VstDanPrehlad::TUCT_VstDanPrehlad() {
  Vytvor(TUCT_DanovyDokladZaznam::PopisTriedy()
             .Zoznam(QStringLiteral("refer"), {}, 90)
             .Zoznam(QStringLiteral("nazov"), QStringLiteral("Text dokladu"), 220)
             .Zoznam(QStringLiteral("stav"), QStringLiteral("Stav dokladu"), 90)
             .Zoznam(QStringLiteral("partner_refer"), {}, 80)
             .Zoznam(QStringLiteral("partner_nazov"), QStringLiteral("Názov partnera"), 180)
             .Zoznam(QStringLiteral("parznak"), {}, 90)
             .Zoznam(QStringLiteral("datum"), {}, 80)
             .Zoznam(QStringLiteral("suma"))
             .Zoznam(QStringLiteral("suv_doklad_refer"), {}, 100));
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_VstDanPrehlad);
