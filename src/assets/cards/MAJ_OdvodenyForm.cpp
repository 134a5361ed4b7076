/*
 * Disables the new and copy actions after the base class has built the form.
 */
#include "assets/cards/MAJ_OdvodenyForm.h"

#include <QAction>

void TMAJ_OdvodenyForm::FormCreate() {
  TSYS_SubjektForm::FormCreate();
  mniNovy->setEnabled(false);
  mniKopia->setEnabled(false);
}
