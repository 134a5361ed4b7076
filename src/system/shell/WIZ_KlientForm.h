#pragma once
#include <QDialog>

class QLineEdit;
class QPushButton;
class QTreeWidget;
class TSYS_Klient;

// The client wizard: the clients of the workstation, the creation of a new client
// firm with its own database on the server, and the change and removal of a
// client's entry in kolmarx.ini. Changing or removing an entry never touches a
// database.
class TWIZ_KlientForm : public QDialog {
  Q_OBJECT
public:
  TWIZ_KlientForm(TSYS_Klient& klient, QWidget* parent = nullptr);
  // Shows the wizard modally; true when a client was created, changed or removed.
  bool Enter();
  // The created client; empty after a change or a removal.
  QString NovyKlient() const { return sNovy; }
  // Creates the client typed into the edits; false after a reported failure.
  bool Vytvor();
  // Writes the name and database of the chosen entry; false after a reported
  // failure or when there is nothing to change.
  bool Uloz();
  // Removes the chosen entry after the user's confirmation; false when it stays.
  bool Vymaz();

  QLineEdit* edtNazov = nullptr;
  QLineEdit* edtDatabaza = nullptr;
  // The entries in section order: name and database; the current one is the
  // chosen client of the change and the removal.
  QTreeWidget* lstKlienti = nullptr;
  QLineEdit* edtUKlient = nullptr;
  // Shown read-only, as a wrong database loses the client's data from the list;
  // Ctrl+Shift+D makes it editable.
  QLineEdit* edtUDatabaza = nullptr;
  QPushButton* btnUloz = nullptr;
  QPushButton* btnVymaz = nullptr;

private:
  void FillList();
  void VybranyKlient();
  QString Vybrany() const; // the chosen entry's name; empty when none
  TSYS_Klient& klient;
  QString sNovy;
};
