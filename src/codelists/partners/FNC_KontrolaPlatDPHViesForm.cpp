/*
 * Asks the user to confirm a VAT number check and refuses a selection the check cannot run on. The
 * constructor only lays out fixed texts, with no parameter fields. FInit goes from the base
 * class's test to the selection and then to the partner's VAT number; each refusal made here
 * leaves its message in SYS_Error and returns false.
 */
#include "codelists/partners/FNC_KontrolaPlatDPHViesForm.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/records/SYS_RecordRoutines.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFNC_KontrolaPlatDPHViesForm::TFNC_KontrolaPlatDPHViesForm() {
  setObjectName(QStringLiteral("FNC_KontrolaPlatDPHViesForm"));
  setWindowTitle(QStringLiteral("Kontrola platiteľa DPH pre EÚ cez systém VIES"));
  btnCancel->setText(QStringLiteral("Skonči"));
  auto* pLayout = new QVBoxLayout(PanelClient);
  for (const QString& s : {QStringLiteral("Nasledujúca funkcia vykoná kontrolu IČ DPH označenej organizácie cez systém VIES."),
                           QStringLiteral("(https://ec.europa.eu/taxation_customs/vies/)"),
                           QStringLiteral("Pre úspešné overenie počítač musí byť pripojený na Internet. Skutočne chcete "
                                          "pokračovať ?")}) {
    auto* p = new QLabel(s, PanelClient);
    p->setWordWrap(true);
    pLayout->addWidget(p);
  }
}

bool TFNC_KontrolaPlatDPHViesForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  // The size is tested first, because first() must not be called on an empty list; a single number
  // below 1 is refused too.
  if (aSubjekty.size() != 1 || aSubjekty.first() < 1) {
    SYS_Error->SetFail(QStringLiteral("Označený musí byť práve jeden záznam !"));
    return false;
  }
  // Trimmed, so a VAT number made only of spaces counts as not filled in.
  if (GetTriedaVarS(11, aSubjekty.first(), QStringLiteral("icdph")).trimmed().isEmpty()) {
    SYS_Error->SetFail(QStringLiteral("Označený obchodný partner nemá vyplnené IČ DPH !"));
    return false;
  }
  return true;
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_KontrolaPlatDPHViesForm);
