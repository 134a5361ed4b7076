#pragma once
#include "system/core/numbers_dates/Currency.h"

// Income tax and the settlement limits of a year, routines of the payroll that the
// payroll computation, the annual tax settlement and the personal income tax return
// share, over the delivered statutory values (TSYS_ZakonneHodnoty) read once into
// memory. A year's tax is computed only with that year's bands: a caller checks
// MaDanovePasma first and refuses a year without them with its own text; a tax
// routine called for such a year is a program fault and stops the program.

// Whether the year's income-tax bands are delivered.
bool MaDanovePasma(int nRok);
// The monthly tax advance of a monthly tax base in the working year.
Currency GetPreddavokDane(const Currency& nZaklad);
// The annual income tax of an annual tax base in year nRok; b15: the 15 % rate of
// the whole base where the year has it.
Currency GetDanZPrijmov(const Currency& nZaklad, int nRok, bool b15);
// The top rate (percent) of an annual tax base in year nRok: 15, 19, 25, 30 or 35.
Currency GetSadzbaDane(const Currency& nZaklad, int nRok, bool b15);
// Fills SYS_MzdyConst with the limits of the annual tax settlement of year nRok;
// false, the fields 0, when a limit of that year is not delivered.
bool InitMzdyConst(int nRok);
