/*
 * Gives the shared result form its object name and title.
 */
#include "payroll/closing/MZD_DovolenkaForm.h"

TMZD_DovolenkaForm::TMZD_DovolenkaForm() : TMZD_VysledokForm(QStringLiteral("TMZD_DovolenkaForm"), QStringLiteral("Dovolenky")) {}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TMZD_DovolenkaForm);
