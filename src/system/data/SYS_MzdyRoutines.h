#pragma once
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
