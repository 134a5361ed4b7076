/*
 * Builds a form that shows one bold notice in place of fields and, after the base class has set
 * itself up, switches off the commands for a new record and a copy.
 */
#include "payroll/engine/MZD_VysledokForm.h"

#include "system/data/records/SYS_Zaznam.h"

#include <QAction>
#include <QLabel>
#include <QVBoxLayout>

TMZD_VysledokForm::TMZD_VysledokForm(const QString& sForm, const QString& sTitulok)
    : TSYS_SubjektForm(nullptr, TSYS_ZaznamRegistry::Instance().Create(sForm)) {
  // Drops the first letter, so TMZD_VypocetForm becomes MZD_VypocetForm.
  setObjectName(sForm.mid(1));
  setWindowTitle(sTitulok);
  auto* pUpozornenie = new QLabel(QStringLiteral("Priame prezeranie dát triedy nie je povolené !"), tsMain);
  QFont f = pUpozornenie->font();
  f.setBold(true);
  pUpozornenie->setFont(f);
  if (!tsMain->layout())
    new QVBoxLayout(tsMain);
  tsMain->layout()->addWidget(pUpozornenie);
  FormCreate();
}

void TMZD_VysledokForm::FormCreate() {
  TSYS_SubjektForm::FormCreate();
  mniNovy->setEnabled(false);
  mniKopia->setEnabled(false);
}
