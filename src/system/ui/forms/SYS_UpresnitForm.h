#pragma once
#include "system/ui/forms/SYS_BaseForm.h"

class QPushButton;

// Asks which of two VAT periods a document belongs to. The caller sets the
// captions of both buttons to the periods, shows the dialog modally and reads bDod:
// true for the left button's period, false for the right one's, also when the
// window was closed without a choice.
class TSYS_UpresnitForm : public TSYS_BaseForm {
  Q_OBJECT
public:
  explicit TSYS_UpresnitForm(QWidget* pParent = nullptr);

  bool bDod = false;
  QPushButton* btnDod;
  QPushButton* btnEvid;
};
