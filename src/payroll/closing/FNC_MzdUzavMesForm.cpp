/*
 * Supplies the month closing's texts, refused month and naming functions to TFNC_MzdObdobieForm,
 * which does the work.
 */
#include "payroll/closing/FNC_MzdUzavMesForm.h"

namespace {

// Stands at namespace scope because the base keeps only a reference to it. Payroll month 13 is
// refused; at month 12 of 2024 the placeholders become December 2024 and January 2025. The red
// places 0, 5 and 6 are the heading and the last two texts.
const TFNC_MzdObdobieForm::TPopis popisUzavMes{
    "FNC_MzdUzavMesForm",
    "Uzávierka mesiaca",
    13,
    "Posledný mesiac miezd je uzavretý, uzávierka mesiaca nie je povolená !",
    {QStringLiteral("! ! !   U P O Z O R N E N I E   ! ! !"), QStringLiteral("Nasledovná funkcia vykoná uzávierku mesiaca."),
     QStringLiteral("%1"), QStringLiteral("a prechod na mesiac"), QStringLiteral("%2"),
     QStringLiteral("Aktuálne údaje odloží do archívu a nastaví\nnový aktuálny mesiac."),
     QStringLiteral("Po uzatvorení mesiaca je možné vrátiť spracovanie\nna predchádzajúci mesiac !")},
    &TFNC_MzdObdobieForm::Mesiac,
    &TFNC_MzdObdobieForm::Nasledujuci,
    {0, 5, 6}};

} // namespace

TFNC_MzdUzavMesForm::TFNC_MzdUzavMesForm() : TFNC_MzdObdobieForm(popisUzavMes) {}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_MzdUzavMesForm);
