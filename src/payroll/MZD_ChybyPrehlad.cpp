/*
 * Builds the grid of the payroll computation's log by adding three visible columns to the record's
 * own description, so both read the same table.
 */
#include "payroll/MZD_ChybyPrehlad.h"

#include "payroll/MZD_ChybaZaznam.h"

TMZD_ChybyPrehlad::TMZD_ChybyPrehlad() {
  setWindowTitle(QStringLiteral("Chyby výpočtu"));
  Vytvor(TMZD_ChybaZaznam::PopisTriedy()
             .Zoznam(QStringLiteral("refer"), QStringLiteral("Kód"), 90)
             .Zoznam(QStringLiteral("nazov"), QStringLiteral("Názov"), 260)
             .Zoznam(QStringLiteral("pracovnik"), QStringLiteral("Pracovník"), 80));
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TMZD_ChybyPrehlad);
