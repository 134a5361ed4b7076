#pragma once
#include <QDialog>
#include <QMarginsF>
#include <QPageLayout>
#include <QSizeF>

class QComboBox;
class QDoubleSpinBox;
class QRadioButton;

// Paper, orientation and margins of a prepared report's sheets, in millimetres.
struct TSYS_PageSetup {
  QSizeF paperMm{210, 297}; // portrait width and height
  QPageLayout::Orientation nOrientation = QPageLayout::Portrait;
  QMarginsF margins{10, 10, 10, 10};
};

// The preview's page setup: a paper from the list or of a size of its own, portrait
// or landscape, and the four margins. OK refuses a paper larger than a prepared
// report takes and margins that leave no room on the paper.
class TSYS_PageSetupDialog : public QDialog {
  Q_OBJECT
public:
  explicit TSYS_PageSetupDialog(const TSYS_PageSetup& setup, QWidget* pParent = nullptr);

  TSYS_PageSetup Setup() const;
  // The papers of the list with their portrait sizes; the last choice is "Vlastný".
  static QList<QPair<QString, QSizeF>> Papers();

  void accept() override;

  QComboBox* cmbPapier = nullptr;
  QDoubleSpinBox *edtSirka = nullptr, *edtVyska = nullptr;
  QRadioButton *rbNaVysku = nullptr, *rbNaSirku = nullptr;
  QDoubleSpinBox *edtVlavo = nullptr, *edtHore = nullptr, *edtVpravo = nullptr, *edtDole = nullptr;

private:
  void OnPaperChosen(int nIndex);
  void OnSizeEdited();
  bool bFilling = false;
};
