/*
 * Shows a bold notice in place of the record's data and disables creating and copying. The
 * constructor gets the record from the registry by the form's name, builds the notice on tsMain
 * and runs FormCreate last.
 */
#include "payroll/MZD_UvazokForm.h"

#include "system/data/SYS_Zaznam.h"

#include <QAction>
#include <QLabel>
#include <QVBoxLayout>

TMZD_UvazokForm::TMZD_UvazokForm()
    : TSYS_SubjektForm(nullptr, TSYS_ZaznamRegistry::Instance().Create(QStringLiteral("TMZD_UvazokForm"))) {
  setObjectName(QStringLiteral("MZD_UvazokForm"));
  setWindowTitle(QStringLiteral("Vypočítaný mzda podľa úväzkov"));
  auto* pUpozornenie = new QLabel(QStringLiteral("Priame prezeranie dát triedy nie je povolené !"), tsMain);
  QFont f = pUpozornenie->font();
  f.setBold(true);
  pUpozornenie->setFont(f);
  auto* pLayout = new QVBoxLayout(tsMain);
  pLayout->addWidget(pUpozornenie);
  pLayout->addStretch();
  // Called from the constructor, this reaches the FormCreate of this class, never an override in a
  // class derived from it.
  FormCreate();
}

void TMZD_UvazokForm::FormCreate() {
  TSYS_SubjektForm::FormCreate();
  // Disabled after the base's FormCreate, so nothing done there can switch the two actions back
  // on.
  mniNovy->setEnabled(false);
  mniKopia->setEnabled(false);
}

KOLMAR_REGISTER_CLASS(TSYS_SubjektForm, TMZD_UvazokForm);
