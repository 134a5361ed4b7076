/*
 * Asks for confirmation before the marked documents are stored in the database, showing a warning
 * and a cancel button labelled "Skonči".
 */
#include "codelists/documents/FNC_DokumentDoDBForm.h"

#include <QPushButton>

TFNC_DokumentDoDBForm::TFNC_DokumentDoDBForm() {
  setObjectName(QStringLiteral("FNC_DokumentDoDBForm"));
  setWindowTitle(QStringLiteral("Dodatočné uloženie dokumentov do DB"));
  btnCancel->setText(QStringLiteral("Skonči"));
  // Once db is "A", the document form locks the tick box, so a stored document cannot be switched
  // back there.
  Upozornenie({QStringLiteral("! ! !   U P O Z O R N E N I E   ! ! !"),
               QStringLiteral("Nasledovná činnosť dodatočne uloží všetky označné"),
               QStringLiteral("dokumenty do databázy !"), QStringLiteral("POZOR !!!  NEVRATNÁ ČINNOSŤ !!!"),
               QStringLiteral("Skutočne pokračovať ?")});
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_DokumentDoDBForm);
