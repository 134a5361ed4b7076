#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;

// The folder dialog of the menu tree: the name and the numbering mask of a folder
// being renamed or copied.
class TSYS_UpravaZlozkyForm : public QDialog {
  Q_OBJECT
public:
  explicit TSYS_UpravaZlozkyForm(QWidget* pParent = nullptr);

  QLineEdit* edtNazov;
  QLineEdit* edtMaska;
  QPushButton* btnOK;
  QPushButton* btnSkonci;
};
