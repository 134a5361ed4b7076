/*
 * Registers the computed pay result form, titled Vypočítaná mzda, by its class.
 */
#include "payroll/engine/MZD_VypocetForm.h"

TMZD_VypocetForm::TMZD_VypocetForm()
    : TMZD_VysledokForm(QStringLiteral("TMZD_VypocetForm"), QStringLiteral("Vypočítaná mzda")) {}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TMZD_VypocetForm);
