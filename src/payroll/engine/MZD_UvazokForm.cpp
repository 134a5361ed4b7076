/*
 * Gives the base form its class name and title, and registers it.
 */
#include "payroll/engine/MZD_UvazokForm.h"

TMZD_UvazokForm::TMZD_UvazokForm()
    : TMZD_VysledokForm(QStringLiteral("TMZD_UvazokForm"), QStringLiteral("Vypočítaný mzda podľa úväzkov")) {}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TMZD_UvazokForm);
