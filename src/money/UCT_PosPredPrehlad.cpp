/*
 * Configures the shared advance overview for the class of provided advances and captions its
 * partner columns for suppliers.
 */
#include "money/UCT_PosPredPrehlad.h"

#include "money/UCT_PreddavokZaznam.h"

TUCT_PosPredPrehlad::TUCT_PosPredPrehlad()
    : TUCT_PreddavokPrehlad(TUCT_PreddavokZaznam::nTriedaPoskytnutej, QStringLiteral("Dodávateľ"),
                            QStringLiteral("Názov dodávateľa")) {}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TUCT_PosPredPrehlad);
