/*
 * Sets up the shared income form without a date and registers its class.
 */
#include "payroll/inputs/MZD_PravPrijForm.h"

TMZD_PravPrijForm::TMZD_PravPrijForm()
    : TMZD_PrijemForm(TMZD_PrijemZaznam::PravidelnePrijmy(), "MZD_PravPrijForm", QStringLiteral("Pravidelné príjmy")) {
  FormCreate();
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TMZD_PravPrijForm);
