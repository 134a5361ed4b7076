#pragma once
#include <QDialog>

class QCheckBox;
class QLineEdit;

// "Konfigurácia systému": the server of the client databases, the folder for
// copies of backups and the check for a new version at start.
class TSYS_NastaveniaForm : public QDialog {
  Q_OBJECT
public:
  explicit TSYS_NastaveniaForm(QWidget* parent = nullptr);
  void Enter(int nZalozka);
  // Writes the settings; false (and a message) when the backup folder does not exist.
  bool Save();

  QLineEdit* edtServer = nullptr;
  QLineEdit* edtZaloha = nullptr;
  QCheckBox* chkKontrolaVerzie = nullptr;
};
