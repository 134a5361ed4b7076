/*
 * Sets up the confirmation dialog shown before stornoed journal lines are removed: a title, a
 * cancel caption and the warning text, with no input and no database work of its own.
 */
#include "accounting/posting/FNC_UpravDennikForm.h"

#include <QPushButton>

TFNC_UpravDennikForm::TFNC_UpravDennikForm() {
  setObjectName(QStringLiteral("FNC_UpravDennikForm"));
  setWindowTitle(QStringLiteral("Úprava denníka"));
  btnCancel->setText(QStringLiteral("Skonči"));
  Upozornenie({QStringLiteral("! ! !   U P O Z O R N E N I E   ! ! !"),
               QStringLiteral("Nasledovná činnosť zruší stornované riadky"),
               QStringLiteral("dokladov v denníku, ak všetky pohyby sú z toho"),
               QStringLiteral("istého mesiaca a boli prevzaté do hlavnej knihy !!!"),
               QStringLiteral("Pred spustením tejto funkcie odporúčam"), QStringLiteral("zálohovať všetky údaje !!!"),
               QStringLiteral("POZOR !!!  NEVRATNÁ ČINNOSŤ !!!"), QStringLiteral("Skutočne pokračovať ?")});
}

// Registered under its base class, so calling code needs to know only TFNC_ParamForm.
KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_UpravDennikForm);
