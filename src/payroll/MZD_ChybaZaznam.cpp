/*
 * Describes the table of the payroll computation's log in one place, used by the registered record
 * and by the overview that adds grid columns.
 */
#include "payroll/MZD_ChybaZaznam.h"

#include "system/data/SYS_Zaznam.h"

TSYS_ZaznamPopis TMZD_ChybaZaznam::PopisTriedy() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.mzd_chyba"))
      .Stlpce({QStringLiteral("pracovnik"), QStringLiteral("riadok"), QStringLiteral("zraz"), QStringLiteral("nezraz"),
               QStringLiteral("text"), QStringLiteral("popis")});
}

KOLMAR_REGISTER_ZAZNAM_POPIS(TMZD_ChybyForm, TMZD_ChybaZaznam::PopisTriedy);
