/*
 * Warns that going on will irreversibly remove the zero rows of the current year's general ledger,
 * advises a backup first and asks for a confirmation; it only sets the texts of its base dialog
 * and removes nothing itself.
 */
#include "accounting/ledger/FNC_UpravHlavnaKnihaForm.h"

#include <QPushButton>

TFNC_UpravHlavnaKnihaForm::TFNC_UpravHlavnaKnihaForm() {
  setObjectName(QStringLiteral("FNC_UpravHlavnaKnihaForm"));
  setWindowTitle(QStringLiteral("Úprava hlavnej knihy"));
  btnCancel->setText(QStringLiteral("Skonči"));
  Upozornenie({QStringLiteral("! ! !   U P O Z O R N E N I E   ! ! !"),
               QStringLiteral("Nasledovná činnosť zruší nulové riadky"), QStringLiteral("z hlavnej knihy za aktuálny rok !"),
               QStringLiteral("Pred spustením tejto funkcie odporúčam"), QStringLiteral("zálohovať všetky údaje !!!"),
               QStringLiteral("POZOR !!!  NEVRATNÁ ČINNOSŤ !!!"), QStringLiteral("Skutočne pokračovať ?")});
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_UpravHlavnaKnihaForm);
