/*
 * Builds the overview of one kind of deductions from the record's own header description and turns
 * its two check boxes into SQL conditions.
 */
#include "payroll/inputs/MZD_ZrazkyPrehlad.h"

#include "payroll/employees/MZD_UctyPrehlad.h"

#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/ui/overview/SYS_FilterPolicko.h"

#include <QAction>
#include <QCheckBox>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

} // namespace

TMZD_ZrazkyPrehlad::TMZD_ZrazkyPrehlad(const TMZD_ZrazkyZaznam::TDruh& druh) : TMZD_MesacnyPrehlad(4) {
  setObjectName(druh.sPrehlad.mid(1));
  Vytvor(TMZD_ZrazkyZaznam::PopisTriedy(druh));
  chkAkt = FilterPolicko(*this, S("zobraziť len aktuálny mesiac"), S("chkAkt"), 8, 22);
  chkNeukoncene = FilterPolicko(*this, S("zobraziť len zamestnancov s neukončenými zmluvami"), S("chkNeukoncene"), 240, 22);
  mniNovy->setEnabled(false);
  mniVymaz->setEnabled(false);
}

QString TMZD_ZrazkyPrehlad::FGetFilter() {
  // The payroll month is a number of the year's parameters: written as digits.
  const int nMesiac = GetMzdyMesiac();
  // The employee condition is added whatever the boxes say, the other two only when ticked. In
  // payroll month 5 the first box adds " AND (ksz.mzd_zrazky_hlavicka.mesiac = 5)"; the leading
  // AND lets it follow another condition.
  QString s;
  if (chkAkt->isChecked())
    s += S(" AND (ksz.mzd_zrazky_hlavicka.mesiac = ") + QString::number(nMesiac) + S(")");
  s += TMZD_UctyPrehlad::FilterZamestnanca(S("ksz.mzd_zrazky_hlavicka"));
  if (chkNeukoncene->isChecked())
    s += TMZD_UctyPrehlad::FilterNeukoncenaZmluva(S("ksz.mzd_zrazky_hlavicka"), nMesiac);
  return s;
}
