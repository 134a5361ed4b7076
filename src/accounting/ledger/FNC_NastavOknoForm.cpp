/*
 * Warns that going on will wipe the users' settings of form and overview windows and asks for a
 * confirmation; it only sets the texts of its base dialog and deletes nothing itself.
 */
#include "accounting/ledger/FNC_NastavOknoForm.h"

#include <QPushButton>

TFNC_NastavOknoForm::TFNC_NastavOknoForm() {
  setObjectName(QStringLiteral("FNC_NastavOknoForm"));
  setWindowTitle(QStringLiteral("Nastavenie okien"));
  btnCancel->setText(QStringLiteral("Skonči"));
  Upozornenie({QStringLiteral("! ! !   U P O Z O R N E N I E   ! ! !"),
               QStringLiteral("Nasledujúca funkcia vymaže užívateľské nastavenia"),
               QStringLiteral("formulárových (veľkosť, pozícia) a prehľadových (stľpce, poradie, šírka) okien."),
               QStringLiteral("Skutočne chcete pokračovať ?")});
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_NastavOknoForm);
