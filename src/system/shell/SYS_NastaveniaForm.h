#pragma once
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

// "Konfigurácia systému": the server of the client databases, the folder for
// copies of backups, the check for a new version at start, and the client list
// completed from the client databases of the server.
class TSYS_NastaveniaForm : public QDialog {
  Q_OBJECT
public:
  explicit TSYS_NastaveniaForm(QWidget* parent = nullptr);
  // The backup page "Záloha databázy".
  static constexpr int nZalozkaZaloha = 4;
  void Enter(int nZalozka);
  // Writes the settings; false (and a message) when the backup folder does not exist.
  bool Save();
  // "upraviť zoznam klientov podľa obsahu servera": a client section for every
  // client database of the server that none names yet, then the main window's
  // client list anew. False after a reported failure.
  bool UpravitZoznamKlientov();

  QLineEdit* edtServer = nullptr;
  QLineEdit* edtZaloha = nullptr;
  QCheckBox* chkKontrolaVerzie = nullptr;
  QPushButton* btnZoznamKlientov = nullptr;
};

// Makes the settings window on its backup page the backup offered before a year
// closing (SYS_PonukaZalohy).
void InstallSYS_NastaveniaForm();
