#pragma once
#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// The login window: the SQL login (filled from the last one used) and its
// password; after OK it stays on screen with a progress bar while the session
// starts.
class TSYS_StartForm : public QDialog {
  Q_OBJECT
public:
  explicit TSYS_StartForm(QWidget* parent = nullptr);
  // Fills the login edit from kolmarx.ini; true.
  bool InitWindow();
  // After OK: buttons hidden, edits disabled, progress shown.
  void ShowStarting();
  void SetProgress(int nPos);

  QLineEdit* edtUzivatel = nullptr;
  QLineEdit* edtHeslo = nullptr;
  QPushButton* btnOK = nullptr;
  QPushButton* btnSkonci = nullptr;
  QProgressBar* InitBar = nullptr;
  QLabel* lblCopyright = nullptr;

protected:
  void showEvent(QShowEvent* e) override;
};
