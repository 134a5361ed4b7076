/*
 * Supplies the shared period dialog with the texts and settings for cancelling a month closing;
 * the constructor only passes them on.
 */
#include "payroll/closing/FNC_MzdZrusMesForm.h"

namespace {

// The values are matched to the members of TPopis by position, so two texts swapped here would
// still compile and show up in the wrong place.
const TFNC_MzdObdobieForm::TPopis popisZrusMes{
    "FNC_MzdZrusMesForm",
    "Zrušenie uzávierka mesiaca",
    1,
    "Prvý mesiac miezd ešte nie je uzavretý, zrušenie uzávierky mesiaca nie je povolené !",
    {QStringLiteral("! ! !   U P O Z O R N E N I E   ! ! !"),
     QStringLiteral("Nasledovná funkcia vykoná zrušenie uzávierky mesiaca."), QStringLiteral("%1"),
     QStringLiteral("a vráti spracovanie o mesiac späť !"),
     QStringLiteral("Návrat na predchádzajúci mesiac zruší všetky\núdaje v aktuálnom mesiaci !")},
    &TFNC_MzdObdobieForm::Predchadzajuci,
    nullptr,
    {4}};

} // namespace

TFNC_MzdZrusMesForm::TFNC_MzdZrusMesForm() : TFNC_MzdObdobieForm(popisZrusMes) {}

KOLMAR_REGISTER_CLASS(TFNC_ParamForm, TFNC_MzdZrusMesForm);
