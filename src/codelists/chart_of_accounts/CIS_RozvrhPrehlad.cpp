/*
 * Describes the grid of the chart of accounts and registers it as an overview. The columns build
 * on TCIS_RozvrhZaznam::PopisTriedy(), so the table and the choices behind the flags and the
 * open-item kind come from the record's description; the constructor adds the captions and widths.
 */
#include "codelists/chart_of_accounts/CIS_RozvrhPrehlad.h"

#include "codelists/chart_of_accounts/CIS_RozvrhZaznam.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/records/SYS_RecordRoutines.h"

TCIS_RozvrhPrehlad::TCIS_RozvrhPrehlad() {
  // PopisTriedy() returns a new description by value, so what is added here does not reach the one
  // a record keeps in its Popis. The chain ends with Skryty() right after the ochrana column.
  Vytvor(TCIS_RozvrhZaznam::PopisTriedy()
             .Zoznam(QStringLiteral("refer"), QStringLiteral("Číslo účtu"), 90)
             .Zoznam(QStringLiteral("nazov"), QStringLiteral("Názov účtu"), 300)
             .Zoznam(QStringLiteral("aktivum"), QStringLiteral("Aktívum"), 60)
             .Zoznam(QStringLiteral("danovy"), QStringLiteral("Daňový"), 60)
             .Zoznam(QStringLiteral("saldokonto"), QStringLiteral("Saldokonto"), 90)
             .Zoznam(QStringLiteral("platnost_od"), QStringLiteral("Platnosť od"), 70)
             .Zoznam(QStringLiteral("platnost_do"), QStringLiteral("Platnosť do"), 70)
             .Zoznam(QStringLiteral("p_utvar"), QStringLiteral("Útvar"), 60)
             .Zoznam(QStringLiteral("p_okruh"), QStringLiteral("Okruh"), 60)
             .Zoznam(QStringLiteral("p_partner"), QStringLiteral("Partner"), 60)
             .Zoznam(QStringLiteral("p_parznak"), QStringLiteral("Párovací znak"), 60)
             .Zoznam(QStringLiteral("p_pracovnik"), QStringLiteral("Pracovník"), 60)
             .Zoznam(QStringLiteral("p_stroj"), QStringLiteral("Stroj"), 60)
             .Zoznam(QStringLiteral("p_skpmat"), QStringLiteral("Skupina mat."), 60)
             .Zoznam(QStringLiteral("p_doklad"), QStringLiteral("Podľa dokladov"), 60)
             .Zoznam(QStringLiteral("ochrana"), QStringLiteral("Ochrana"), 60)
             .Skryty());
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TCIS_RozvrhPrehlad);
