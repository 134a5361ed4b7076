/*
 * Lists the children records of employees, with the payroll period shown above the grid. The
 * columns come from TMZD_DetiZaznam's description, and the period label and employee filter are
 * shared with other payroll overviews. Records are neither created nor deleted from here.
 */
#include "payroll/employees/MZD_DetiPrehlad.h"

#include "payroll/employees/MZD_DetiZaznam.h"
#include "payroll/employees/MZD_UctyPrehlad.h"
#include "payroll/employees/MZD_ZakladnePrehlad.h"

#include <QAction>
#include <QLabel>

TMZD_DetiPrehlad::TMZD_DetiPrehlad() {
  Vytvor(TMZD_DetiZaznam::PopisTriedy());
  lblObdobie = new QLabel(MainPanel);
  lblObdobie->setObjectName(QStringLiteral("lblObdobie"));
  lblObdobie->move(8, 14);
  mniNovy->setEnabled(false);
  mniVymaz->setEnabled(false);
}

bool TMZD_DetiPrehlad::FRetrieve(const QString& sFilter, bool bPred) {
  // Set before each load, so the label follows a payroll period changed since the last one.
  TMZD_ZakladnePrehlad::SetLabelObdobieMiezd(lblObdobie);
  return TSYS_PrehladGridForm::FRetrieve(sFilter, bPred);
}

QString TMZD_DetiPrehlad::FGetFilter() {
  return TMZD_UctyPrehlad::FilterZamestnanca(QStringLiteral("ksz.mzd_deti_hlavicka"));
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TMZD_DetiPrehlad);
