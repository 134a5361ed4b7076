/*
 * Lists the monthly sick-leave headers using the record's own class description, narrowed by two
 * check boxes that FGetFilter turns into SQL conditions.
 */
#include "payroll/inputs/MZD_DPNPrehlad.h"

#include "payroll/inputs/MZD_DPNZaznam.h"
#include "payroll/employees/MZD_UctyPrehlad.h"

#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/ui/overview/SYS_FilterPolicko.h"

#include <QAction>
#include <QCheckBox>

TMZD_DPNPrehlad::TMZD_DPNPrehlad() : TMZD_MesacnyPrehlad(14) {
  Vytvor(TMZD_DPNZaznam::PopisTriedy());
  chkAkt = FilterPolicko(*this, QStringLiteral("zobraziť len aktuálny mesiac"), QStringLiteral("chkAkt"), 260, 12);
  // The second box 20 pixels after the first.
  chkNeukoncene = FilterPolicko(*this, QStringLiteral("zobraziť len zamestnancov s neukončenými zmluvami"),
                                QStringLiteral("chkNeukoncene"), chkAkt->x() + chkAkt->width() + 20, 12);
  // Creating and deleting are switched off here; records are only opened from this list.
  mniNovy->setEnabled(false);
  mniVymaz->setEnabled(false);
}

QString TMZD_DPNPrehlad::FGetFilter() {
  const int nMesiac = GetMzdyMesiac();
  // The employee condition comes first because the later parts are appended with AND.
  QString s = TMZD_UctyPrehlad::FilterZamestnanca(QStringLiteral("ksz.mzd_dnp_hlavicka"));
  if (chkAkt->isChecked())
    s += QStringLiteral(" AND ksz.mzd_dnp_hlavicka.mesiac = ") + QString::number(nMesiac);
  // Contracts are judged against the payroll month even when headers of other months are listed.
  if (chkNeukoncene->isChecked())
    s += TMZD_UctyPrehlad::FilterNeukoncenaZmluva(QStringLiteral("ksz.mzd_dnp_hlavicka"), nMesiac);
  return s;
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TMZD_DPNPrehlad);
