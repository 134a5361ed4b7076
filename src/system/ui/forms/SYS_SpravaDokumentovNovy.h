#pragma once
#include "system/ui/forms/SYS_BaseForm.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

// The dialog of a new attachment: the file, its description and note, and whether
// its content goes into the database.
class TSYS_SpravaDokumentovNovy : public TSYS_BaseForm {
  Q_OBJECT
public:
  explicit TSYS_SpravaDokumentovNovy(QWidget* pParent = nullptr);

  QLineEdit *edtPopis = nullptr, *edtCesta = nullptr, *edtPoznamka = nullptr;
  QCheckBox* chkDB = nullptr;
  QPushButton *btnPrehladavat = nullptr, *btnOK = nullptr, *btnCancel = nullptr;

  // Chooses the file in the open dialog, starting in the default document folder.
  void btnPrehladavatClick();
  // Takes the file: its full path and, as the description, its name.
  void NastavSubor(const QString& sSubor);
};
