/*
 * Builds the vehicle row at the top of the dialog and leaves a form layout under it for the
 * derived dialogs. CES_VozidloVyber supplies the row, the test for the vehicle's fields, their
 * relation number and the default vehicle.
 */
#include "travel/FNC_CesVozidloForm.h"

#include "travel/CES_VozidloVyber.h"

#include "system/core/runtime/SYS_Error.h"

#include <QFormLayout>
#include <QVBoxLayout>

TFNC_CesVozidloForm::TFNC_CesVozidloForm() {
  auto* pKlient = new QVBoxLayout(PanelClient);
  pKlient->addWidget(CES_VozidloVyber::Vytvor(tblParams, PanelClient, "Zvolené vozidlo:", DBVOZIDLO_REFER));
  // Created here because derived constructors, which run after this one, add their rows to it at
  // once.
  pRiadky = new QFormLayout;
  pKlient->addLayout(pRiadky);
  pKlient->addStretch();
}

int TFNC_CesVozidloForm::FGetCisloVztahu(const QString& sField, bool bPolozka) {
  if (CES_VozidloVyber::JeVozidlo(sField))
    return CES_VozidloVyber::nVztah;
  return TFNC_ParamForm::FGetCisloVztahu(sField, bPolozka);
}

bool TFNC_CesVozidloForm::FInit(const QList<int>& aSubjekty) {
  // The base comes first; a failure in either step makes the whole start fail.
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  try {
    CES_VozidloVyber::Predvol(*this, tblParams);
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(QStringLiteral("Chyba pri inicializácií okna, chybové hlásenie: \r\r") + e.Text());
    return false;
  }
  return true;
}
