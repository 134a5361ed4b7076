/*
 * Ties the invoice types to the generic code-and-name form: one description of ksz.typ_faktury
 * serves the form, the record registration and the overview.
 */
#include "codelists/lists/CIS_TypfaForm.h"

#include "system/ui/overview/SYS_PrehladGridForm.h"

TSYS_ZaznamPopis TCIS_TypfaForm::Popis() { return PopisZoznamu(QStringLiteral("ksz.typ_faktury")); }

TCIS_TypfaForm::TCIS_TypfaForm() : TCIS_KodNazovForm("CIS_TypfaForm", "Typ faktúry", Popis()) {}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TCIS_TypfaForm);
KOLMAR_REGISTER_ZAZNAM_POPIS(TCIS_TypfaForm, TCIS_TypfaForm::Popis);
KOLMAR_REGISTER_PREHLAD(TCIS_TypfaPrehlad, TCIS_TypfaForm::Popis);
