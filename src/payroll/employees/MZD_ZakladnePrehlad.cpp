/*
 * Feeds the employee overview from the record's own description and binds its function numbers to
 * handlers. Each retrieve first rewrites the period caption, then lets the base form read the rows
 * through FGetFilter. Creation goes on to the year's payroll calendar only after the base form has
 * agreed.
 */
#include "payroll/employees/MZD_ZakladnePrehlad.h"

#include "payroll/employees/MZD_VyradeniePracovnikov.h"
#include "payroll/employees/MZD_ZakladneZaznam.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"

#include <QLabel>

TMZD_ZakladnePrehlad::TMZD_ZakladnePrehlad() {
  Vytvor(TMZD_ZakladneZaznam::PopisTriedy());
  lblObdobie = new QLabel(MainPanel);
  lblObdobie->setObjectName(QStringLiteral("lblObdobie"));
  lblObdobie->move(8, 14);
  RegisterFunkcia(nFunkciaVyradenie, [this] { FVyradeniePracovnikov(); });
  RegisterFunkcia(nFunkciaImport, [this] { FImportZakladnych(); });
  RegisterFunkcia(nFunkciaImportDOS, [this] { FImportZakladnychDOS(); });
}

bool TMZD_ZakladnePrehlad::FRetrieve(const QString& sFilter, bool bPred) {
  SetLabelObdobieMiezd(lblObdobie);
  return TSYS_PrehladGridForm::FRetrieve(sFilter, bPred);
}

bool TMZD_ZakladnePrehlad::FBeforeCreate() {
  return TSYS_PrehladGridForm::FBeforeCreate() && VyplnKalend(SYS_Global->sRok);
}

QString TMZD_ZakladnePrehlad::FGetFilter() {
  // A removal year of null or 0 means not removed. An employee with rok 2020 and rok_vymaz 2024 is
  // listed in working years 2020 to 2023 and is gone from 2024 on.
  return QStringLiteral(" AND (subjekty.rok <= :AKTROK:) AND ((coalesce(ksz.mzd_zakladne_udaje.rok_vymaz, 0) > :AKTROK:) "
                        "OR (coalesce(ksz.mzd_zakladne_udaje.rok_vymaz, 0) = 0))");
}

void TMZD_ZakladnePrehlad::SetLabelObdobieMiezd(QLabel* pLabel) {
  pLabel->setText(GetObdobieMiezd());
  pLabel->adjustSize();
}

void TMZD_ZakladnePrehlad::FVyradeniePracovnikov() {
  QList<int> aPracovnici;
  for (int n : std::as_const(aSubjekty))
    if (n > 0)
      aPracovnici << n;
  TMZD_VyradeniePracovnikov::Vyrad(aPracovnici);
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TMZD_ZakladnePrehlad);
