/*
 * Creates the payroll period label at the height the derived overview passes in, and sets its text
 * again before each retrieval of the list.
 */
#include "payroll/inputs/MZD_MesacnyPrehlad.h"

#include "payroll/employees/MZD_ZakladnePrehlad.h"

#include <QLabel>

TMZD_MesacnyPrehlad::TMZD_MesacnyPrehlad(int nObdobieY) {
  lblObdobie = new QLabel(MainPanel);
  lblObdobie->setObjectName(QStringLiteral("lblObdobie"));
  lblObdobie->move(8, nObdobieY);
}

bool TMZD_MesacnyPrehlad::FRetrieve(const QString& sFilter, bool bPred) {
  TMZD_ZakladnePrehlad::SetLabelObdobieMiezd(lblObdobie);
  return TSYS_PrehladGridForm::FRetrieve(sFilter, bPred);
}
