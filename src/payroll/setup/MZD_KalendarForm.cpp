/*
 * Registers the calendar's form, a result form with its own caption, and ties the class
 * description to it.
 */
#include "payroll/setup/MZD_KalendarForm.h"

#include "system/data/payroll/SYS_MzdyKalendar.h"
#include "system/data/records/SYS_Zaznam.h"

TMZD_KalendarForm::TMZD_KalendarForm() : TMZD_VysledokForm(QStringLiteral("TMZD_KalendarForm"), QStringLiteral("Kalendár")) {}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TMZD_KalendarForm);
KOLMAR_REGISTER_ZAZNAM_POPIS(TMZD_KalendarForm, TSYS_MzdyKalendar::PopisTriedy);
