/*
 * Edits a page's paper, orientation and margins in millimetres and hands them back as a
 * TSYS_PageSetup. The size boxes hold the value and the paper list follows them: choosing a paper
 * fills the boxes, and typing a size selects the matching paper or "Vlastný". A list index is a
 * position in Papers, so both have to keep the same order. Setup reads the widgets as they stand,
 * and accept closes the dialog only when the sheet passes its checks.
 */
#include "system/ui/report/SYS_PageSetupDialog.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/report/SYS_ReportPage.h"
#include "system/report/SYS_SheetSize.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPageSize>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// The box has no parent yet; the layout it is added to gives it one. A value over nMax is cut to
// it, so a stored margin of 600 would show as 500.
QDoubleSpinBox* MmBox(double nMax) {
  auto* p = new QDoubleSpinBox;
  p->setRange(0, nMax);
  p->setDecimals(1);
  p->setSuffix(QStringLiteral(" mm"));
  return p;
}

} // namespace

QList<QPair<QString, QSizeF>> TSYS_PageSetupDialog::Papers() {
  QList<QPair<QString, QSizeF>> a;
  for (const QPageSize::PageSizeId nId : {QPageSize::A4, QPageSize::A3, QPageSize::A5, QPageSize::B5,
                                          QPageSize::Letter, QPageSize::Legal, QPageSize::EnvelopeDL,
                                          QPageSize::EnvelopeC5})
    a.append({QPageSize::name(nId), QPageSize::size(nId, QPageSize::Millimeter)});
  return a;
}

TSYS_PageSetupDialog::TSYS_PageSetupDialog(const TSYS_PageSetup& setup, QWidget* pParent) : QDialog(pParent) {
  setWindowTitle(QStringLiteral("Nastavenie strany"));
  cmbPapier = new QComboBox;
  for (const auto& [sName, size] : Papers())
    cmbPapier->addItem(QStringLiteral("%1 (%2 × %3 mm)").arg(sName).arg(size.width()).arg(size.height()));
  // Stands last, so its index equals Papers().size(): OnSizeEdited selects it by that number and
  // OnPaperChosen ignores it.
  cmbPapier->addItem(QStringLiteral("Vlastný"));
  edtSirka = MmBox(2000);
  edtVyska = MmBox(2000);
  auto* pPaper = new QGroupBox(QStringLiteral("Papier"));
  auto* pPaperForm = new QFormLayout(pPaper);
  pPaperForm->addRow(QStringLiteral("Formát:"), cmbPapier);
  pPaperForm->addRow(QStringLiteral("Šírka:"), edtSirka);
  pPaperForm->addRow(QStringLiteral("Výška:"), edtVyska);

  rbNaVysku = new QRadioButton(QStringLiteral("Na výšku"));
  rbNaSirku = new QRadioButton(QStringLiteral("Na šírku"));
  auto* pOrientation = new QGroupBox(QStringLiteral("Orientácia"));
  auto* pOrientationLayout = new QHBoxLayout(pOrientation);
  pOrientationLayout->addWidget(rbNaVysku);
  pOrientationLayout->addWidget(rbNaSirku);

  edtVlavo = MmBox(500);
  edtHore = MmBox(500);
  edtVpravo = MmBox(500);
  edtDole = MmBox(500);
  auto* pMargins = new QGroupBox(QStringLiteral("Okraje"));
  auto* pMarginForm = new QFormLayout(pMargins);
  pMarginForm->addRow(QStringLiteral("Ľavý:"), edtVlavo);
  pMarginForm->addRow(QStringLiteral("Horný:"), edtHore);
  pMarginForm->addRow(QStringLiteral("Pravý:"), edtVpravo);
  pMarginForm->addRow(QStringLiteral("Dolný:"), edtDole);

  auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  pButtons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Zrušiť"));
  connect(pButtons, &QDialogButtonBox::accepted, this, &TSYS_PageSetupDialog::accept);
  connect(pButtons, &QDialogButtonBox::rejected, this, &TSYS_PageSetupDialog::reject);
  auto* pLayout = new QVBoxLayout(this);
  pLayout->addWidget(pPaper);
  pLayout->addWidget(pOrientation);
  pLayout->addWidget(pMargins);
  pLayout->addWidget(pButtons);

  edtSirka->setValue(setup.paperMm.width());
  edtVyska->setValue(setup.paperMm.height());
  // Called by hand because the boxes are connected only further down; without it the list would
  // show its first paper whatever the size.
  OnSizeEdited();
  (setup.nOrientation == QPageLayout::Landscape ? rbNaSirku : rbNaVysku)->setChecked(true);
  edtVlavo->setValue(setup.margins.left());
  edtHore->setValue(setup.margins.top());
  edtVpravo->setValue(setup.margins.right());
  edtDole->setValue(setup.margins.bottom());
  // activated comes only from the user's choice, not from setCurrentIndex. A typed width of 210.3
  // that selects A4 therefore stays 210.3 and is not overwritten with 210.
  connect(cmbPapier, &QComboBox::activated, this, &TSYS_PageSetupDialog::OnPaperChosen);
  connect(edtSirka, &QDoubleSpinBox::valueChanged, this, &TSYS_PageSetupDialog::OnSizeEdited);
  connect(edtVyska, &QDoubleSpinBox::valueChanged, this, &TSYS_PageSetupDialog::OnSizeEdited);
}

void TSYS_PageSetupDialog::OnPaperChosen(int nIndex) {
  const auto aPapers = Papers();
  if (nIndex < 0 || nIndex >= aPapers.size())
    return;
  // The boxes change one after the other. Going from A4 to A3, the size is 297 × 297 for a moment,
  // which would switch the list to "Vlastný"; the flag keeps OnSizeEdited out until both are set.
  bFilling = true;
  edtSirka->setValue(aPapers[nIndex].second.width());
  edtVyska->setValue(aPapers[nIndex].second.height());
  bFilling = false;
}

// A size typed in picks the paper of that size, or "Vlastný".
void TSYS_PageSetupDialog::OnSizeEdited() {
  if (bFilling)
    return;
  const auto aPapers = Papers();
  // Starts at "Vlastný" and stays there without a match. Both sides must differ by less than 0.5
  // mm: 210.4 × 297 is still A4, 210.5 × 297 is not. The papers are compared upright, so 297 × 210
  // is not A4 either.
  int nIndex = int(aPapers.size());
  for (int i = 0; i < aPapers.size(); ++i)
    if (qAbs(aPapers[i].second.width() - edtSirka->value()) < 0.5 &&
        qAbs(aPapers[i].second.height() - edtVyska->value()) < 0.5)
      nIndex = i;
  cmbPapier->setCurrentIndex(nIndex);
}

TSYS_PageSetup TSYS_PageSetupDialog::Setup() const {
  TSYS_PageSetup setup;
  // The size is kept as typed, not turned for landscape; the orientation travels beside it.
  setup.paperMm = QSizeF(edtSirka->value(), edtVyska->value());
  setup.nOrientation = rbNaSirku->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait;
  setup.margins = QMarginsF(edtVlavo->value(), edtHore->value(), edtVpravo->value(), edtDole->value());
  return setup;
}

void TSYS_PageSetupDialog::accept() {
  const TSYS_PageSetup setup = Setup();
  QSizeF sheet = setup.paperMm;
  // The checks need the sheet as it will lie: A4 in landscape becomes 297 × 210, so side margins
  // of 220 mm together fit, though they would not upright.
  if (setup.nOrientation == QPageLayout::Landscape)
    sheet.transpose();
  if (sheet.width() < 10 || sheet.height() < 10) {
    SYS_Prompter().Message(TMsgKind::Warning, QStringLiteral("Papier musí mať šírku aj výšku aspoň 10 mm !"));
    return;
  }
  try {
    // The limits are tested in report units, hence the conversion. An EKolmar raised here becomes
    // a warning and the dialog stays open for a correction.
    CheckSheetSize(
        QSizeF(TSYS_ReportPage::MmToUnits(sheet.width()), TSYS_ReportPage::MmToUnits(sheet.height())));
  } catch (const EKolmar& e) {
    SYS_Prompter().Message(TMsgKind::Warning, e.Text());
    return;
  }
  // Margins that just meet are refused too: 150 and 147 on a width of 297 leave nothing to print
  // on.
  if (setup.margins.left() + setup.margins.right() >= sheet.width() ||
      setup.margins.top() + setup.margins.bottom() >= sheet.height()) {
    SYS_Prompter().Message(TMsgKind::Warning, QStringLiteral("Okraje nenechávajú na papieri žiadne miesto !"));
    return;
  }
  QDialog::accept();
}
