/*
 * Describes the log table once and derives the overview's description from it, so both work with
 * the same columns. Each description is registered under the name of its form or overview.
 */
#include "payroll/engine/MZD_ChybaZaznam.h"

#include "system/data/records/SYS_Zaznam.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

TSYS_ZaznamPopis TMZD_ChybaZaznam::PopisTriedy() {
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.mzd_chyba"))
      .Stlpce({QStringLiteral("pracovnik"), QStringLiteral("riadok"), QStringLiteral("zraz"), QStringLiteral("nezraz"),
               QStringLiteral("text"), QStringLiteral("popis")});
}

KOLMAR_REGISTER_ZAZNAM_POPIS(TMZD_ChybyForm, TMZD_ChybaZaznam::PopisTriedy);

TSYS_ZaznamPopis TMZD_ChybaZaznam::PopisPrehladu() {
  TSYS_ZaznamPopis p = PopisTriedy()
                           .Zoznam(QStringLiteral("refer"), QStringLiteral("Kód"), 90)
                           .Zoznam(QStringLiteral("nazov"), QStringLiteral("Názov"), 250)
                           .Zoznam(QStringLiteral("pracovnik"), QStringLiteral("Pracovník"), 90);
  // These columns belong to the list but are hidden; the code, the name and the employee are what
  // the user sees.
  for (const char* sStlpec : {"riadok", "zraz", "nezraz", "text", "popis"})
    p.Zoznam(QString::fromLatin1(sStlpec)).Skryty();
  return p;
}

KOLMAR_REGISTER_PREHLAD(TMZD_ChybyPrehlad, TMZD_ChybaZaznam::PopisPrehladu);
