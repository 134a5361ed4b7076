/*
 * Shows what the stock year closing will do and offers one choice, whether cards of zero quantity
 * are dropped. The constructor builds the static grid, and FInit fills in the year, which must
 * wait until the dialog is opened for a session year.
 */
#include "warehouse/cards/FNC_SklRokUzavForm.h"

#include "system/core/runtime/SYS_Global.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>

TFNC_SklRokUzavForm::TFNC_SklRokUzavForm() {
  setObjectName(QStringLiteral("FNC_SklRokUzavForm"));
  setWindowTitle(QStringLiteral("Ročná uzávierka skladu"));
  auto* pMriezka = new QGridLayout(PanelClient);
  pMriezka->addWidget(new QLabel(QStringLiteral("Po uzavretí roka sa vykoná:"), PanelClient), 0, 0, 1, 2);
  pMriezka->addWidget(new QLabel(QStringLiteral("1. Výpočet počiatočného stavu skladových kariet k roku"), PanelClient), 1, 0);
  lblRokOd = new QLabel(PanelClient);
  lblRokOd->setObjectName(QStringLiteral("lblRokOd"));
  pMriezka->addWidget(lblRokOd, 1, 1);
  pMriezka->addWidget(new QLabel(QStringLiteral("2. Posun skladových kariet do roka"), PanelClient), 2, 0);
  lblRokDo = new QLabel(PanelClient);
  lblRokDo->setObjectName(QStringLiteral("lblRokDo"));
  pMriezka->addWidget(lblRokDo, 2, 1);
  chkVymaz = new QCheckBox(QStringLiteral("vymazať karty s nulovým stavom"), PanelClient);
  chkVymaz->setObjectName(QStringLiteral("chkVymaz"));
  pMriezka->addWidget(chkVymaz, 3, 0, 1, 2);
  pMriezka->setRowStretch(4, 1);
}

bool TFNC_SklRokUzavForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  // Both steps concern the year after the one being closed: with sRok "2024" both labels read
  // 2025.
  lblRokOd->setText(QString::number(SYS_Global->sRok.toInt() + 1));
  lblRokDo->setText(lblRokOd->text());
  // Cleared at each opening, so a choice from an earlier run is not carried over.
  chkVymaz->setChecked(false);
  return true;
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_SklRokUzavForm);
