#pragma once
#include "system/ui/forms/SYS_BaseForm.h"

class QComboBox;

// The target year of records copied in a class kept by years: the client's years,
// the working year preselected. Closing it in any way keeps the selected year.
class TSYS_VyberRokaForm : public TSYS_BaseForm {
  Q_OBJECT
public:
  explicit TSYS_VyberRokaForm(QWidget* pParent = nullptr);
  void FormCreate() override;
  QComboBox* cmbRok;
  // The selected year; '' when none is selected.
  QString Rok() const;
};
