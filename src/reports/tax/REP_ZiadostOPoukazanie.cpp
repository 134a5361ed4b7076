/*
 * Keeps the fields of one request consistent after a click. Both handlers read the new state of
 * their box and adjust the other widgets, so they must run after the box has toggled.
 */
#include "reports/tax/REP_ZiadostOPoukazanie.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"

#include <QCheckBox>
#include <QLineEdit>

void TREP_ZiadostOPoukazanie::ZiadostKlik() const {
  if (chkZiadost->isChecked())
    return;
  chkPoukazka->setChecked(false);
  chkUcet->setChecked(false);
  edtUcet->clear();
  edtBanka->clear();
}

void TREP_ZiadostOPoukazanie::UcetKlik() const {
  if (!chkUcet->isChecked()) {
    edtUcet->clear();
    edtBanka->clear();
    return;
  }
  edtUcet->setText(GetMzdyVarS(QStringLiteral("UCET")));
  if (const std::optional<QString> sBanka = KodBanky())
    edtBanka->setText(*sBanka);
}

std::optional<QString> TREP_ZiadostOPoukazanie::KodBanky() {
  const QString sBanka = GetMzdyVarS(QStringLiteral("BANKA"));
  if (sBanka.isEmpty())
    return std::nullopt;
  bool bCislo = false;
  const int nBanka = sBanka.toInt(&bCislo);
  // toInt also fails on a number too large for int, which is then reported like any other text.
  if (!bCislo) {
    SYS_Error->SetFail(QStringLiteral("'%1' nie je platné celé číslo").arg(sBanka));
    return std::nullopt;
  }
  return GetReferSubjektu(nBanka);
}
