/*
 * Sets up the shared layout form for income-statement rows and registers it as a TSYS_SubjektForm.
 */
#include "accounting/ledger/UCT_KonfVysForm.h"

TUCT_KonfVysForm::TUCT_KonfVysForm()
    : TUCT_KonfForm(QStringLiteral("UCT_KonfVysForm"), QStringLiteral("Konfigurácia výsledovky"), false,
                    TUCT_KonfZaznam::TDruh::Vysledovka) {}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_KonfVysForm);
