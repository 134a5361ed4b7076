/*
 * Fills the month list of an asset report from the stored asset month and sets the choice between
 * current and archived data. PrepojMesiaceArchivu has to run first, because the month 13 branch
 * relies on its signal to enable the list again.
 */
#include "assets/reports/REP_MajMesiacArchivu.h"

#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Global.h"

#include <QComboBox>
#include <QRadioButton>

void PrepojMesiaceArchivu(QRadioButton* rbtArch, QComboBox* cmbMes) {
  QObject::connect(rbtArch, &QRadioButton::toggled, cmbMes, [rbtArch, cmbMes] { cmbMes->setEnabled(rbtArch->isChecked()); });
}

void NaplnMesiaceArchivu(QRadioButton* rbtArch, QRadioButton* rbtAkt, QComboBox* cmbMes) {
  const QString sMesiac = SYS_Global->GetLokalVar(SYS_Global->srMajetokMesiac).trimmed();
  const int m = sMesiac.toInt();
  cmbMes->clear();
  for (int i = 1; i <= 12 && i < m; ++i)
    cmbMes->addItem(GetNazovMesiaca(i));
  rbtArch->setEnabled(cmbMes->count() > 0);
  // Asset month 5 lists months 1 to 4 and selects position 3, the fourth; month 1 lists none and
  // selects -1.
  cmbMes->setCurrentIndex(cmbMes->count() > 0 ? m - 2 : -1);
  rbtAkt->setEnabled(true);
  rbtAkt->setChecked(true);
  // Set directly, since an archive button that was already unchecked emits no toggled signal.
  cmbMes->setEnabled(false);
  if (sMesiac == QLatin1String("13")) {
    rbtAkt->setEnabled(false);
    rbtArch->setChecked(true);
  }
}

int MesiacArchivu(const QComboBox* cmbMes) { return cmbMes->currentIndex() + 1; }
