/*
 * Lists the deduction records of one kind, narrowed by two check boxes. The constructor takes the
 * kind's description and sets up the boxes; FRetrieve refreshes the period label before the base
 * reads the rows, and FGetFilter builds the condition from the current state of the boxes.
 * Toggling a box goes through chkAktClick, which reads the list again.
 */
#include "payroll/MZD_ZrazkyPrehlad.h"

#include "payroll/MZD_UctyPrehlad.h"
#include "payroll/MZD_ZakladnePrehlad.h"

#include "system/core/SYS_Global.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

} // namespace

TMZD_ZrazkyPrehlad::TMZD_ZrazkyPrehlad(const TMZD_ZrazkyZaznam::TDruh& druh) {
  // The first character of sPrehlad is dropped: "TAbc" would give "Abc".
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
  // Connected only after both boxes are checked, so setting the defaults does not start a read.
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
  const QString sMesiac = QString::number(SYS_Global->GetLokalVar(SYS_Global->srMzdyMesiac).trimmed().toInt());
  QString s;
  if (chkAkt->isChecked())
    s += S(" AND (ksz.mzd_zrazky_hlavicka.mesiac = ") + sMesiac + S(")");
  s += TMZD_UctyPrehlad::FilterZamestnanca(S("ksz.mzd_zrazky_hlavicka"));
  // With payroll month 5, a contract line ended in April of the working year does not count and
  // one ended in May does. One line that counts is enough to keep the employee.
  if (chkNeukoncene->isChecked())
    // A contract line not ended, or ended in the working year no earlier than the payroll month.
    s += S(" AND EXISTS (SELECT 1 FROM ksz.mzd_zmluvy_hlavicka zh JOIN ksz.mzd_zmluvy_polozka zp ON "
           "zp.cislo_subjektu = zh.cislo_subjektu WHERE zh.pracovnik = ksz.mzd_zrazky_hlavicka.pracovnik AND "
           "(zp.ukon_ppv IS NULL OR (extract(year FROM zp.ukon_ppv) = :AKTROK: AND extract(month FROM zp.ukon_ppv) >= ") +
         sMesiac + S(")))");
  return s;
}

void TMZD_ZrazkyPrehlad::chkAktClick() {
  // While bVizualny is off nothing is read, yet the new state of the boxes still counts when
  // FGetFilter next runs.
  if (bVizualny)
    FReRetrieve();
}
