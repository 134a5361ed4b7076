#pragma once
#include "system/core/Currency.h"

#include <QString>

// Payroll services that the shell shows outside the payroll's own windows.

// The payroll period of the working year: "Aktuálne obdobie miezd: <month> <year>",
// "Posledný mesiac miezd je uzavretý." once month 13 is reached, and "Aktuálne
// obdobie miezd je uzavreté." when the year's payroll is closed (this wins).
// Reads only and reports nothing.
QString GetObdobieMiezd();

// "1 zamestnanec nemá vypočítanú výplatu !", "n zamestnanci nemajú …" for 2 to 4,
// "n zamestnancov nemá …" for 5 and more; '' for none.
QString NevypocitaneText(int n);

// The employees whose pay is not computed yet: a main contract that began in or
// before the working year, wage data of it to be computed, and the computed-pay
// flag "N". Unless bSilent a count above 0 is reported as a failure. A failing
// statement is reported and counts as 0.
int GetPocetNevypocitanych(bool bSilent);

// A text column (named in upper case) of the year's payroll configuration
// (ksz.mzd_konfig_modul; sYear empty: the working year), trimmed; '' when the year
// has no row. A failure is reported and gives ''.
QString GetMzdyVarS(const QString& sVariable, const QString& sYear = QString());

// Income tax and the statutory limits of the year, over the delivered values
// (TSYS_ZakonneHodnoty), read once into memory. A year's tax is computed only with
// that year's bands: a caller checks MaDanovePasma first and refuses a year without
// them with its own text; a tax routine called for such a year is a program fault
// and stops the program.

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
