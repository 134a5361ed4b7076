/*
 * Sets up the shared layout form for balance-sheet rows and registers it as a TSYS_SubjektForm.
 */
#include "accounting/ledger/UCT_KonfSuvForm.h"

TUCT_KonfSuvForm::TUCT_KonfSuvForm()
    : TUCT_KonfForm(QStringLiteral("UCT_KonfSuvForm"), QStringLiteral("Konfigurácia súvahy"), false,
                    TUCT_KonfZaznam::TDruh::Suvaha) {}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TUCT_KonfSuvForm);
