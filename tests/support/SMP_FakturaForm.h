#pragma once
#include "support/SMP_DokladForm.h"

// The sample module's documents as an invoice form: the form marks itself as one,
// as an invoice module's forms do, and the framework then tells it whether the
// year's invoices are closed.
class TSMP_FakturaForm : public TSMP_DokladForm {
  Q_OBJECT
public:
  TSMP_FakturaForm();
};
