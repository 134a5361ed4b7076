/*
 * Builds a confirmation dialog around the shared e-filing list. CreateEDaneCombo makes the list
 * and EDaneComboMode translates its selection back, so the meaning of the entries is kept outside
 * this class.
 */
#include "vat/FNC_KVDPHForm.h"

#include "system/ui/editors/SYS_WidgetRoutines.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFNC_KVDPHForm::TFNC_KVDPHForm() {
  setObjectName(QStringLiteral("FNC_KVDPHForm"));
  setWindowTitle(QStringLiteral("Export KV DPH do XML"));
  btnCancel->setText(QStringLiteral("Skonči"));
  auto* pKlient = new QVBoxLayout(PanelClient);
  auto* pText = new QLabel(QStringLiteral("Nasledujúca funkcia vykoná export kontrolného výkazu DPH do súboru XML. "
                                          "Skutočne chcete pokračovať?"),
                           PanelClient);
  pText->setObjectName(QStringLiteral("lblText"));
  pText->setWordWrap(true);
  cmbEDane = CreateEDaneCombo(PanelClient);
  pKlient->addWidget(pText);
  pKlient->addWidget(cmbEDane);
  pKlient->addStretch();
  resize(420, 170);
}

// Has to be paired with CreateEDaneCombo: the mode is decoded by the routine that belongs to that
// list, not taken from an index here.
int TFNC_KVDPHForm::EDaneMode() const { return EDaneComboMode(cmbEDane); }

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_KVDPHForm);
