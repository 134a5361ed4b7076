#pragma once
#include <QDialog>

class QLineEdit;
class QListWidget;
class TSYS_Klient;

// The client wizard: the clients of the workstation and the creation of a new
// client firm with its own database on the server.
class TWIZ_KlientForm : public QDialog {
  Q_OBJECT
public:
  TWIZ_KlientForm(TSYS_Klient& klient, QWidget* parent = nullptr);
  // Shows the wizard modally; true when a client was created.
  bool Enter();
  QString NovyKlient() const { return sNovy; }
  // Creates the client typed into the edits; false after a reported failure.
  bool Vytvor();

  QLineEdit* edtNazov = nullptr;
  QLineEdit* edtDatabaza = nullptr;
  QListWidget* lstKlienti = nullptr;

private:
  void FillList();
  TSYS_Klient& klient;
  QString sNovy;
};
