#include "accounting/ledger/FNC_OtvorRokForm.h"

#include "accounting/ledger/UCT_OtvorenieRoka.h"
#include "system/core/SYS_Global.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFNC_OtvorRokForm::TFNC_OtvorRokForm() {
  setObjectName(QStringLiteral("FNC_OtvorRokForm"));
  setWindowTitle(QStringLiteral("Otvorenie nového roka"));
  btnCancel->setText(QStringLiteral("Skonči"));
  auto* pLayout = new QVBoxLayout(PanelClient);
  QFont bold = font();
  bold.setBold(true);
  auto* pUpozornenie = new QLabel(QStringLiteral("! ! !   U P O Z O R N E N I E   ! ! !"), PanelClient);
  pUpozornenie->setFont(bold);
  lblTitle = new QLabel(QStringLiteral("Nasledujúca funkcia vykoná otváranie ďalšieho roka"), PanelClient);
  lblTitle->setObjectName(QStringLiteral("lblTitle"));
  auto* pOtazka = new QLabel(QStringLiteral("Skutočne chcete pokračovať ?"), PanelClient);
  for (QLabel* p : {pUpozornenie, lblTitle, pOtazka}) {
    p->setAlignment(Qt::AlignCenter);
    pLayout->addWidget(p);
  }
}

bool TFNC_OtvorRokForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty) || !MozeOtvoritRok())
    return false;
  lblTitle->setText(lblTitle->text() + QStringLiteral(" %1 !").arg(SYS_Global->sRok.toInt() + 1));
  return true;
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_OtvorRokForm);
