#pragma once
#include "system/ui/forms/SYS_BaseForm.h"

#include <QStringList>

class QListWidget;
class QPushButton;

// The choice of the user buttons of one class: which of its functions and reports
// get a button, separately for the overview window ("P") and the record form
// ("F"). The choice is stored in the catalogue rows, for every user of the client.
class TSYS_NastavUzivMenuForm : public TSYS_BaseForm {
  Q_OBJECT
public:
  explicit TSYS_NastavUzivMenuForm(QWidget* pParent = nullptr);

  // Fills the lists for class npTrieda and window kind spTyp ("P" or "F"); false
  // when the class offers nothing there, and in a read-only session, which may
  // not change the choice (it is told so). Raises when the catalogue can't be read.
  bool InitList(int npTrieda, const QString& spTyp);
  // Stores the tick of every line of both lists and closes the dialog.
  void btnUlozClick();

  int nTarget = 0;
  QString sTyp;
  QStringList nCisloFNC; // function numbers, in the order of the lines of chkListBoxFunkcie
  QStringList nCisloRPT; // report numbers, in the order of the lines of chkListBoxZostavy

  QListWidget* chkListBoxFunkcie;
  QListWidget* chkListBoxZostavy;
  QPushButton* btnUloz;
  QPushButton* btnSkonci;

private:
  // The flag column of the window kind: uziv_menu ("P") or form_uziv_menu.
  QString FlagColumn() const;
};
