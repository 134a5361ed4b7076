#include "support/SMP_FakturaForm.h"

TSMP_FakturaForm::TSMP_FakturaForm() { bFakturaForm = true; }

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TSMP_FakturaForm);
