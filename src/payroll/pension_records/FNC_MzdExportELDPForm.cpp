/*
 * Asks the user to confirm the ELDP export to XML and shows how many of the selected records it
 * covers, refusing to start without one.
 */
#include "payroll/pension_records/FNC_MzdExportELDPForm.h"

#include "system/core/runtime/SYS_Error.h"

#include <QLabel>
#include <algorithm>
#include <QVBoxLayout>

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

TFNC_MzdExportELDPForm::TFNC_MzdExportELDPForm() {
  setObjectName(S("FNC_MzdExportELDPForm"));
  setWindowTitle(S("Export ELDP do XML"));
  auto* pLayout = new QVBoxLayout(PanelClient);
  auto* pText = new QLabel(S("Nasledujúca funkcia vykoná export ELDP do súboru XML. Skutočne chcete pokračovať?"), PanelClient);
  pText->setWordWrap(true);
  pLayout->addWidget(pText);
  // Kept as a member because FInit replaces its text with the count.
  lblPocet = new QLabel(S("Počet ELDP v exporte:"), PanelClient);
  lblPocet->setObjectName(S("lblPocet"));
  pLayout->addWidget(lblPocet);
  btnOK->setDefault(true);
}

bool TFNC_MzdExportELDPForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty))
    return false;
  // Only positive numbers count as records: a selection of 12, 0, -3 and 15 shows 2, while an
  // empty one, or one with just zeros and negatives, is refused.
  const auto nPocet = std::count_if(aSubjekty.begin(), aSubjekty.end(), [](int n) { return n > 0; });
  if (nPocet == 0) {
    SYS_Error->SetFail(S("Označte prosím aspoň jeden záznam !"));
    return false;
  }
  lblPocet->setText(S("Počet ELDP v exporte: %1").arg(nPocet));
  return true;
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_MzdExportELDPForm);
