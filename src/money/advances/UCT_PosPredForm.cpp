/*
 * Fixes the shared advance form to the provided class with its captions and registers it as a
 * TSYS_SubjektForm.
 */
#include "money/advances/UCT_PosPredForm.h"

#include "money/advances/UCT_PreddavokZaznam.h"

TUCT_PosPredForm::TUCT_PosPredForm()
    : TUCT_PreddavokForm(TUCT_PreddavokZaznam::nTriedaPoskytnutej, QStringLiteral("Daňové doklady k poskytnutým zálohám"), QStringLiteral("Dodávateľ:")) {}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_PosPredForm);
