/*
 * Creates a class's form for one scope; when creation throws, the destructor never runs.
 */
#include "accounting/documents/UCT_TriednyForm.h"

#include "system/core/SYS_Error.h"

TUCT_TriednyForm::TUCT_TriednyForm(int nTrieda) {
  if (!CreateTriedaForm(nTrieda, p))
    throw EAbort(); // reported by the creation
}

TUCT_TriednyForm::~TUCT_TriednyForm() { FreeTriedaForm(p); }
