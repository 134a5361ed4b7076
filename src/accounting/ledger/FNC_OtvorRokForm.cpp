/*
 * Asks for a confirmation before the next year is opened, and refuses to show when MozeOtvoritRok
 * does not allow it.
 */
#include "accounting/ledger/FNC_OtvorRokForm.h"

#include "accounting/ledger/UCT_OtvorenieRoka.h"
#include "system/core/runtime/SYS_Global.h"

#include <QLabel>
#include <QPushButton>

TFNC_OtvorRokForm::TFNC_OtvorRokForm() {
  setObjectName(QStringLiteral("FNC_OtvorRokForm"));
  setWindowTitle(QStringLiteral("Otvorenie nového roka"));
  btnCancel->setText(QStringLiteral("Skonči"));
  // Index 1 picks the label of the second text, which FInit completes with the year.
  lblTitle = Upozornenie({QStringLiteral("! ! !   U P O Z O R N E N I E   ! ! !"),
                          QStringLiteral("Nasledujúca funkcia vykoná otváranie ďalšieho roka"),
                          QStringLiteral("Skutočne chcete pokračovať ?")})[1];
  lblTitle->setObjectName(QStringLiteral("lblTitle"));
}

bool TFNC_OtvorRokForm::FInit(const QList<int>& aSubjekty) {
  if (!TFNC_ParamForm::FInit(aSubjekty) || !MozeOtvoritRok())
    return false;
  // With the working year 2024 the line ends in "roka 2025 !".
  lblTitle->setText(lblTitle->text() + QStringLiteral(" %1 !").arg(SYS_Global->sRok.toInt() + 1));
  return true;
}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_OtvorRokForm);
