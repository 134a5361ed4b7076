#include "payroll/inputs/MZD_DPNPrehlad.h"

#include "payroll/inputs/MZD_DPNZaznam.h"
#include "payroll/employees/MZD_UctyPrehlad.h"
#include "payroll/employees/MZD_ZakladnePrehlad.h"

#include "system/data/payroll/SYS_MzdyRoutines.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>

TMZD_DPNPrehlad::TMZD_DPNPrehlad() {
  Vytvor(TMZD_DPNZaznam::PopisTriedy());
  lblObdobie = new QLabel(MainPanel);
  lblObdobie->setObjectName(QStringLiteral("lblObdobie"));
  lblObdobie->move(8, 14);
  chkAkt = new QCheckBox(QStringLiteral("zobraziť len aktuálny mesiac"), MainPanel);
  chkAkt->setObjectName(QStringLiteral("chkAkt"));
  chkNeukoncene = new QCheckBox(QStringLiteral("zobraziť len zamestnancov s neukončenými zmluvami"), MainPanel);
  chkNeukoncene->setObjectName(QStringLiteral("chkNeukoncene"));
  int nLeft = 260;
  for (QCheckBox* p : {chkAkt, chkNeukoncene}) {
    p->setChecked(true);
    p->move(nLeft, 12);
    p->adjustSize();
    nLeft += p->width() + 20;
    connect(p, &QCheckBox::clicked, this, &TMZD_DPNPrehlad::chkAktClick);
  }
  mniNovy->setEnabled(false);
  mniVymaz->setEnabled(false);
}

bool TMZD_DPNPrehlad::FRetrieve(const QString& sFilter, bool bPred) {
  TMZD_ZakladnePrehlad::SetLabelObdobieMiezd(lblObdobie);
  return TSYS_PrehladGridForm::FRetrieve(sFilter, bPred);
}

QString TMZD_DPNPrehlad::FGetFilter() {
  const int nMesiac = GetMzdyMesiac();
  QString s = TMZD_UctyPrehlad::FilterZamestnanca(QStringLiteral("ksz.mzd_dnp_hlavicka"));
  if (chkAkt->isChecked())
    s += QStringLiteral(" AND ksz.mzd_dnp_hlavicka.mesiac = ") + QString::number(nMesiac);
  if (chkNeukoncene->isChecked())
    s += TMZD_UctyPrehlad::FilterNeukoncenaZmluva(QStringLiteral("ksz.mzd_dnp_hlavicka"), nMesiac);
  return s;
}

void TMZD_DPNPrehlad::chkAktClick() {
  if (isVisible() || MainPanel->isVisible())
    FReRetrieve();
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TMZD_DPNPrehlad);
