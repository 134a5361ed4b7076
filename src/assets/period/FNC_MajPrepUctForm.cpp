/*
 * Shows five centred warning lines and lets OK through only when the base dialog agrees and the
 * user then answers Yes. It reads no settings and recomputes nothing itself; the result of
 * FBeforeOK is all it contributes.
 */
#include "assets/period/FNC_MajPrepUctForm.h"

#include "assets/period/FNC_MajUpozornenie.h"

#include <QGridLayout>
#include <QPushButton>

TFNC_MajPrepUctForm::TFNC_MajPrepUctForm() {
  setObjectName(QStringLiteral("FNC_MajPrepUctForm"));
  setWindowTitle(QStringLiteral("Prepočet účtovných odpisov"));
  btnCancel->setText(QStringLiteral("Skonči"));
  auto* pMriezka = new QGridLayout(PanelClient);
  RiadkyUpozornenia(PanelClient, pMriezka, 0,
                    {{"Label1", "! ! !   U P O Z O R N E N I E   ! ! !"},
                     {"Label2", "Nasledovná procedúra vykoná prepočet účtovných"},
                     {"Label3", "odpisov podľa aktuálne nastavených parametrov."},
                     {"Label4", "Prepočet sa vykoná len pre zaradený majetok !"},
                     {"Label5", "Skutočne pokračovať ?"}});
  // The labels fill rows 0 to 4, so the empty row 5 takes the spare height and keeps them together
  // at the top.
  pMriezka->setRowStretch(5, 1);
  resize(400, 200);
}

bool TFNC_MajPrepUctForm::FBeforeOK() {
  return TFNC_ParamForm::FBeforeOK() &&
         PotvrdenieDialogu(*this, "Skutočne chcete spustiť prepočet účtovných odpisov ?");
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_MajPrepUctForm);
