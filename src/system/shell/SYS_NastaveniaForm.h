#pragma once
#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;

// "Konfigurácia systému": the backup of the chosen client database, the restore of
// a backup into a new client database, and the workstation settings (the server of
// the client databases, the backup folder, the check for a new version at start,
// the client list completed from the client databases of the server).
class TSYS_NastaveniaForm : public QDialog {
  Q_OBJECT
public:
  explicit TSYS_NastaveniaForm(QWidget* parent = nullptr);
  // The pages by the number Enter takes: the backup page "Záloha databázy" (shown
  // only while a client is chosen), the restore page "Obnova databázy", the
  // workstation settings "Rozšírené nastavenia".
  static constexpr int nZalozkaZaloha = 4, nZalozkaObnova = 5, nZalozkaRozsirene = 7;
  // Shows the window modally on page nZalozka (the first page shown when it has none).
  void Enter(int nZalozka);
  // Writes the settings; false (and a message) when the backup folder does not exist.
  bool Save();
  // "upraviť zoznam klientov podľa obsahu servera": a client section for every
  // client database of the server that none names yet, then the main window's
  // client list anew. False after a reported failure.
  bool UpravitZoznamKlientov();
  // "Zálohovať": after the confirmation a backup of the chosen client database into
  // the backup folder; the window closes after a backup that was made. False when
  // none was made.
  bool Zalohovat();
  // "Obnova databázy": the backup file restored into the new database named, which
  // gets a client section of its name; the window closes after a restore. False
  // when nothing was restored.
  bool Obnovit();

  QTabWidget* pZalozky = nullptr;
  QWidget *tsZaloha = nullptr, *tsObnova = nullptr, *tsRozsirene = nullptr;
  QLineEdit* edtServer = nullptr;
  QLineEdit* edtZaloha = nullptr;
  QCheckBox* chkKontrolaVerzie = nullptr;
  QPushButton* btnZoznamKlientov = nullptr;
  QLabel *lblDatum = nullptr, *lblAdresar = nullptr;
  QProgressBar* pbZaloha = nullptr;
  QPushButton* btnZaloha = nullptr;
  QLineEdit *edtSuborObnovy = nullptr, *edtDatabazaObnovy = nullptr;
  QProgressBar* pbObnova = nullptr;
  QPushButton* btnObnova = nullptr;

private:
  QWidget* StranaZalohy();
  QWidget* StranaObnovy();
  QWidget* StranaRozsirene();
};

// Makes the settings window on its backup page the backup offered before a year
// closing (SYS_PonukaZalohy).
void InstallSYS_NastaveniaForm();
