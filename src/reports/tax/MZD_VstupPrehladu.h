#pragma once
#include "system/ui/forms/SYS_BaseForm.h"

class QBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

// What the input dialogs of the payroll's tax statements share: the caption, a
// scroll box of rows and, below everything, the centred OK button, the default one,
// which accepts. Esc rejects; the reports read the dialogs back however they close.
class TMZD_VstupPrehladu : public TSYS_BaseForm {
  Q_OBJECT
public:
  QPushButton* btnOK = nullptr;

protected:
  TMZD_VstupPrehladu(const char* sMeno, const char* sTitulok, QWidget* pParent);
  // The scroll box, stretched in l; its page, where the rows are laid.
  QWidget* Plocha(QBoxLayout* l);
  // The OK button below what the main layout holds.
  void Dokonci();
  // A label in bold.
  static QLabel* Tucny(const QString& sText, QWidget* pRodic);

  QVBoxLayout* pHlavny = nullptr;
};
