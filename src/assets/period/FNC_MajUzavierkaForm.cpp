/*
 * Explains what closing the year does and offers one option, the closing without the check of
 * monthly processing. The constructor builds the fixed texts, FInit fills in the target year and
 * clears the option, and FBeforeOK asks for confirmation. The choice is then read through
 * OkamzitaUzavierka.
 */
#include "assets/period/FNC_MajUzavierkaForm.h"

#include "assets/period/FNC_MajUpozornenie.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/ui/editors/SYS_WidgetRoutines.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

TFNC_MajUzavierkaForm::TFNC_MajUzavierkaForm() {
  setObjectName(QStringLiteral("FNC_MajUzavierkaForm"));
  setWindowTitle(QStringLiteral("Uzávierka roka"));
  btnCancel->setText(QStringLiteral("Skonči"));
  auto* pMriezka = new QGridLayout(PanelClient);
  const auto Text = [this](const char* sMeno, const char* sText) {
    auto* p = new QLabel(QString::fromUtf8(sText), PanelClient);
    p->setObjectName(QString::fromLatin1(sMeno));
    return p;
  };
  pMriezka->addWidget(Text("Label1", "Po uzavretí roka sa vykoná:"), 0, 0, 1, 2);
  pMriezka->addWidget(Text("Label3", "1. Posun nevyradených kariet majetku do roka "), 1, 0);
  // Created empty, because the year is known only when FInit runs.
  lblRokDo = Text("lblRokDo", "");
  pMriezka->addWidget(lblRokDo, 1, 1);
  pMriezka->addWidget(Text("Label4", "2. Aktualizácia číselníka strojov"), 2, 0, 1, 2);
  // Takes row 3 alone, between the numbered steps and the tick box on row 4.
  RiadkyUpozornenia(PanelClient, pMriezka, 3, {{"Label2", "POZOR ! NEVRATNÁ ČINNOSŤ !"}});
  chkOkamzitaUzavierka = CreateCheckBox(PanelClient, "chkOkamzitaUzavierka",
                                        QString::fromUtf8("uzávierka roka bez kontroly mesačného spracovania"));
  pMriezka->addWidget(chkOkamzitaUzavierka, 4, 0, 1, 2);
  pMriezka->addWidget(Text("Label5", "( aktuálny rok neobsahuje žiadne karty DM )"), 5, 0, 1, 2);
  pMriezka->setColumnStretch(1, 1);
  pMriezka->setRowStretch(6, 1);
  resize(420, 220);
}

bool TFNC_MajUzavierkaForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  // With sRok "2024" the label shows 2025, the year the cards move to.
  lblRokDo->setText(QString::number(SYS_Global->sRok.toInt() + 1));
  // Cleared at each initialisation, so an earlier choice does not carry over into the next
  // closing.
  chkOkamzitaUzavierka->setChecked(false);
  return true;
}

bool TFNC_MajUzavierkaForm::FBeforeOK() {
  // The base check comes first; if it refuses, the question is not asked.
  return TFNC_ParamForm::FBeforeOK() &&
         PotvrdenieDialogu(*this, "Skutočne chcete vykonať uzávierku aktuálneho roka majetku ?");
}

bool TFNC_MajUzavierkaForm::OkamzitaUzavierka() const { return chkOkamzitaUzavierka->isChecked(); }

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_MajUzavierkaForm);
