/*
 * Builds the overview from the record's own description, so list columns are changed there.
 */
#include "accounting/posting/SMP_VydavokPrehlad.h"

#include "accounting/posting/SMP_VydavokZaznam.h"

TSMP_VydavokPrehlad::TSMP_VydavokPrehlad() { Vytvor(TSMP_VydavokZaznam::PopisTriedy()); }

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TSMP_VydavokPrehlad);
