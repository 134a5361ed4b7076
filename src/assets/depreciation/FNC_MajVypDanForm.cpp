/*
 * Lets the user choose between computing and cancelling the year's tax depreciation. FInit reads
 * the year's marker and enables just one of the two choices, FBeforeOK asks for confirmation, and
 * Vypocet tells the caller what was chosen. The dialog itself computes nothing.
 */
#include "assets/depreciation/FNC_MajVypDanForm.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_Prompter.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

TFNC_MajVypDanForm::TFNC_MajVypDanForm() {
  setObjectName(QStringLiteral("FNC_MajVypDanForm"));
  setWindowTitle(QStringLiteral("Daňové odpisy"));
  btnCancel->setText(QStringLiteral("Skonči"));
  auto* pMriezka = new QGridLayout(PanelClient);
  Label1 = new QLabel(QStringLiteral("Aktuálny rok:"), PanelClient);
  lblObdobie = new QLabel(PanelClient);
  lblObdobie->setObjectName(QStringLiteral("lblObdobie"));
  QFont f = lblObdobie->font();
  f.setBold(true);
  lblObdobie->setFont(f);
  rbtVypocet = new QRadioButton(QStringLiteral("výpočet/prepočet daňových odpisov"), PanelClient);
  rbtVypocet->setObjectName(QStringLiteral("rbtVypocet"));
  rbtStorno = new QRadioButton(QStringLiteral("stornovanie daňových odpisov"), PanelClient);
  rbtStorno->setObjectName(QStringLiteral("rbtStorno"));
  rbtVypocet->setChecked(true);
  pMriezka->addWidget(Label1, 0, 0);
  pMriezka->addWidget(lblObdobie, 0, 1);
  pMriezka->addWidget(rbtVypocet, 1, 0, 1, 2);
  pMriezka->addWidget(rbtStorno, 2, 0, 1, 2);
  // The empty row 3 takes the spare height and keeps the choices together at the top.
  pMriezka->setRowStretch(3, 1);
  resize(380, 180);
}

bool TFNC_MajVypDanForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  lblObdobie->setText(SYS_Global->sRok);
  // Vypocitaj sets this marker to "A" and Stornuj to "N". Anything but "A", an empty value
  // included, counts as not computed.
  const bool bVypocitane = SYS_Global->GetLokalVar(SYS_Global->srDanovyOdpis).trimmed() == QLatin1String("A");
  rbtStorno->setEnabled(bVypocitane);
  rbtVypocet->setEnabled(!bVypocitane);
  (bVypocitane ? rbtStorno : rbtVypocet)->setChecked(true);
  return true;
}

bool TFNC_MajVypDanForm::FBeforeOK() {
  if (!TFNC_ParamForm::FBeforeOK())
    return false;
  // A dialog run without being shown has nobody to ask, so it goes on without the question.
  if (!isVisible())
    return true;
  const QString sOtazka = Vypocet() ? QStringLiteral("Skutočne chcete spustiť výpočet daňových odpisov ?")
                                    : QStringLiteral("Skutočne chcete spustiť stornovanie daňových odpisov ?");
  return SYS_Prompter().Question(sOtazka) == TAnswer::Yes;
}

// The two buttons share a parent and exclude each other, so false means cancelling.
bool TFNC_MajVypDanForm::Vypocet() const { return rbtVypocet->isChecked(); }

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_MajVypDanForm);
