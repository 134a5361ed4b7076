#include "payroll/inputs/MZD_ZrazkyPrehlad.h"

#include "payroll/employees/MZD_UctyPrehlad.h"
#include "payroll/employees/MZD_ZakladnePrehlad.h"

#include "system/data/payroll/SYS_MzdyRoutines.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

} // namespace

TMZD_ZrazkyPrehlad::TMZD_ZrazkyPrehlad(const TMZD_ZrazkyZaznam::TDruh& druh) {
  setObjectName(druh.sPrehlad.mid(1));
  Vytvor(TMZD_ZrazkyZaznam::PopisTriedy(druh));
  lblObdobie = new QLabel(MainPanel);
  lblObdobie->setObjectName(S("lblObdobie"));
  lblObdobie->move(8, 4);
  chkAkt = new QCheckBox(S("zobraziť len aktuálny mesiac"), MainPanel);
  chkAkt->setObjectName(S("chkAkt"));
  chkAkt->move(8, 22);
  chkAkt->setChecked(true);
  chkNeukoncene = new QCheckBox(S("zobraziť len zamestnancov s neukončenými zmluvami"), MainPanel);
  chkNeukoncene->setObjectName(S("chkNeukoncene"));
  chkNeukoncene->move(240, 22);
  chkNeukoncene->setChecked(true);
  for (QCheckBox* p : {chkAkt, chkNeukoncene}) {
    p->adjustSize();
    connect(p, &QCheckBox::toggled, this, [this] { chkAktClick(); });
  }
  mniNovy->setEnabled(false);
  mniVymaz->setEnabled(false);
}

bool TMZD_ZrazkyPrehlad::FRetrieve(const QString& sFilter, bool bPred) {
  TMZD_ZakladnePrehlad::SetLabelObdobieMiezd(lblObdobie);
  return TSYS_PrehladGridForm::FRetrieve(sFilter, bPred);
}

QString TMZD_ZrazkyPrehlad::FGetFilter() {
  // The payroll month is a number of the year's parameters: written as digits.
  const int nMesiac = GetMzdyMesiac();
  QString s;
  if (chkAkt->isChecked())
    s += S(" AND (ksz.mzd_zrazky_hlavicka.mesiac = ") + QString::number(nMesiac) + S(")");
  s += TMZD_UctyPrehlad::FilterZamestnanca(S("ksz.mzd_zrazky_hlavicka"));
  if (chkNeukoncene->isChecked())
    s += TMZD_UctyPrehlad::FilterNeukoncenaZmluva(S("ksz.mzd_zrazky_hlavicka"), nMesiac);
  return s;
}

void TMZD_ZrazkyPrehlad::chkAktClick() {
  if (bVizualny)
    FReRetrieve();
}
