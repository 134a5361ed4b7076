/*
 * Gives the shared advance tax document form its received class, window title and customer label,
 * and registers it.
 */
#include "money/advances/UCT_PrijPredForm.h"

#include "money/advances/UCT_PreddavokZaznam.h"

TUCT_PrijPredForm::TUCT_PrijPredForm()
    : TUCT_PreddavokForm(TUCT_PreddavokZaznam::nTriedaPrijatej, QStringLiteral("Daňové doklady k prijatým zálohám"), QStringLiteral("Odberateľ:")) {}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_PrijPredForm);
