#pragma once
#include "system/core/config/SYS_Update.h"

#include <QDialog>

class QPlainTextEdit;
class QProgressBar;
class QPushButton;

// The update window: the change list of the newer versions and the buttons that
// download the installer or cancel the update. Closed with OK after a download
// (successful or not), rejected by "Zrušiť aktualizáciu".
class TSYS_UpgradeForm : public QDialog, public TSYS_UpgradeWindow {
  Q_OBJECT
public:
  explicit TSYS_UpgradeForm(QWidget* parent = nullptr);

  void SetChanges(const QStringList& aLines) override;
  bool Execute() override { return exec() == QDialog::Accepted; }
  bool AktualizaciaOK() const override { return bAktualizaciaOK; }

  // Downloads and checks the installer, showing the transfer on the bar.
  void btnPokracovatClick();

  QPlainTextEdit* Memo = nullptr;
  QPushButton* btnPokracovat = nullptr;
  QPushButton* btnZrusit = nullptr;
  QProgressBar* UpgPB = nullptr;
  bool bAktualizaciaOK = false; // the installer was checked and saved

private:
  void ShowProgress(qint64 nReceived, qint64 nTotal);
  bool bPrenosZacal = false;
};

// Makes the program's update check use this window.
void InstallSYS_UpgradeForm();
