/*
 * Shows the payroll posting records in a grid and narrows them to the recent months by a tick box.
 * The constructor gives the framework's window its columns, then adds the period label and the
 * box, ticked from the start. FGetFilter turns the state of the box into an SQL condition, and a
 * click on the box retrieves the rows again.
 */
#include "payroll/closing/MZD_UctPohPrehlad.h"

#include "payroll/closing/MZD_UctPohZaznam.h"
#include "payroll/employees/MZD_ZakladnePrehlad.h"

#include "system/data/payroll/SYS_MzdyRoutines.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>

#include <algorithm>

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

TMZD_UctPohPrehlad::TMZD_UctPohPrehlad() {
  setWindowTitle(S("Účtovné pohyby miezd"));
  Vytvor(TMZD_UctPohZaznam::PopisTriedy()
             .Zoznam(S("refer"), S("Interné číslo"), 90)
             .Zoznam(S("pracovnik_refer"), S("Pracovník"), 70)
             .Zoznam(S("datum"), S("Dátum"), 80)
             .Zoznam(S("stav"), S("Stav"), 90)
             .Zoznam(S("dm"), S("DM"), 40)
             .Zoznam(S("nazov"), S("Druh"), 220)
             .Zoznam(S("suma"), S("Suma"), 90)
             .Zoznam(S("md_ucet_refer"), S("Účet MD"), 70)
             .Zoznam(S("dal_ucet_refer"), S("Účet DAL"), 70)
             .Zoznam(S("utvar_refer"), S("Útvar"), 60)
             .Zoznam(S("okruh_refer"), S("Okruh"), 60)
             .Zoznam(S("stroj_refer"), S("Stroj"), 60)
             .Zoznam(S("polozka"), S("Položka"), 50));
  lblObdobie = new QLabel(MainPanel);
  lblObdobie->setObjectName(S("lblObdobie"));
  lblObdobie->move(8, 14);
  chkAkt = new QCheckBox(S("zobraziť len posledný spracovaný mesiac"), MainPanel);
  chkAkt->setObjectName(S("chkAkt"));
  chkAkt->setChecked(true);
  chkAkt->move(260, 12);
  chkAkt->adjustSize();
  // Qt sends clicked on a user's action and not on setChecked, so setting the box from code starts
  // no retrieve by itself.
  connect(chkAkt, &QCheckBox::clicked, this, &TMZD_UctPohPrehlad::chkAktClick);
  mniNovy->setEnabled(false);
}

int TMZD_UctPohPrehlad::PrvyMesiac(int nMesiac) { return std::max(1, nMesiac - 1); }

bool TMZD_UctPohPrehlad::FRetrieve(const QString& sFilter, bool bPred) {
  TMZD_ZakladnePrehlad::SetLabelObdobieMiezd(lblObdobie);
  return TSYS_PrehladGridForm::FRetrieve(sFilter, bPred);
}

QString TMZD_UctPohPrehlad::FGetFilter() {
  if (!chkAkt->isChecked())
    return {};
  // The text begins with AND because it continues a condition. It compares the month alone: in
  // payroll month 5 it lists April and later.
  return S(" AND (EXTRACT(MONTH FROM ksz.mzd_uctovne_pohyby.datum) >= %1)").arg(PrvyMesiac(GetMzdyMesiac()));
}

void TMZD_UctPohPrehlad::chkAktClick() {
  if (isVisible() || MainPanel->isVisible())
    FReRetrieve();
}

KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TMZD_UctPohPrehlad);
