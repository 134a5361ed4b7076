#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "system/data/payroll/SYS_MzdyKalendar.h"
#include "system/data/payroll/SYS_MzdyVyhladanie.h"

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
// has no row. A failure is reported and gives ''. A name the table does not have
// is refused before any statement runs.
QString GetMzdyVarS(const QString& sVariable, const QString& sYear = QString());

// The same for a number column, exact: 0 when the year has no row or the column is
// NULL; a failure (a name the table does not have, a column that holds no number)
// is reported and gives 0.
Currency GetMzdyVarN(const QString& sVariable, const QString& sYear = QString());

// ---- The payroll calendar and the working-time fund of the contracts.

// Makes sure year spRok has the twelve month records of its calendar: a year with
// any other number of them gets them all anew, of the standard calendar (Monday to
// Friday working days, the weekend rest days, no holidays), and loses what was
// marked in it; a year with twelve is left as it is. False after a reported failure
// (nothing is changed then).
bool VyplnKalend(const QString& spRok);
// Makes the session hold the calendar of year spRok (MzdyKalendar()): read once, and
// again for another year, another login or after SYS_Global->bInitKal was cleared
// (the calendar was changed, the working year switched). False after a reported
// failure; a year without its twelve months is one ("Kalendár nie je vyplnený !").
bool InitKal(const QString& spRok);
// The days from dOd to dDo inclusive whose type is "P" or "S", read from the
// calendar's records of their months (a month without a record counts none); 0 when
// dDo is before dOd, and 0 after a reported failure.
int GetPocetPracovnychDni(const QDate& dOd, const QDate& dDo);
// The working-time fund in the payroll month of the working year (13: January of the
// year after) of a contract from dZac to dKon (invalid: from the month's first, to
// its last day; both clipped to the month) at nUvazok weekly hours and of kind sDruh
// ("001" with 0 weekly hours takes nTyzUvazok, the full-time weekly hours of the
// working year's configuration). False after a reported failure (the calendar of the
// month's year missing), the fund 0 then.
bool GetPracovnyFond(const QDate& dZac, const QDate& dKon, const Currency& nUvazok, const QString& sDruh,
                     const Currency& nTyzUvazok, TSYS_MzdyKalendar::TFond& fond);
// Recomputes the fund of every contract line of the working year's employees who are
// not removed in it or before (prfohod, prfodni, mprfohod, mprfodni of
// ksz.mzd_zmluvy_polozka) and marks each of those employees not computed, in one
// transaction that keeps the lines locked until the outermost one ends. False after
// a reported failure, with nothing of it written.
bool PrepPrFond();
// Sets the computed-pay flag mz_vyp of employee nPracovnik to "A" (bVypocitana) or
// "N"; an employee that does not exist changes nothing. False after a reported
// failure; inside a transaction the write waits for the transaction's next
// statement, and a failure of it then fails the transaction.
bool SetMzVyp(int nPracovnik, bool bVypocitana);
// Marks the pay of every employee as to be computed again (mz_vyp "N"), as a
// change of what every pay is computed from (a wage type, the configuration) asks.
// When a computed pay was marked so, the warning sZmena + " ruší vypočítané mzdy,
// výpočet miezd je potrebné spustiť znova !" tells the clerk now, rather than the
// month's closing refusing later. A failure is reported and gives false.
bool SetMzVypVsetkym(const QString& sZmena);

// ---- Lookups of an employee's contracts and wage data (TSYS_MzdyVyhladanie): each
// reads the first row of the employee's contract nZmluva; a contract he does not
// have, a NULL and a reported failure give false, 0 or an invalid date.

// The contract is an employment relationship: its kind's code is "001" or "002".
bool IsPracovnyPomer(int nPracovnik, int nZmluva);
QDate GetZacPPV(int nPracovnik, int nZmluva);
// The start of the employee's contract whose IČPV is sIcpv.
QDate GetZacPPVIcpv(int nPracovnik, const QString& sIcpv);
Currency GetUvazok(int nPracovnik, int nZmluva);
int GetUtvarZmluvy(int nPracovnik, int nZmluva);
// A number column of the contract line named in upper case ("MPRFOHOD"); a name the
// table does not have is refused before any statement runs.
Currency GetZmluvaVarN(int nPracovnik, int nZmluva, const QString& sVariable);
Currency GetMesacnaMzda(int nPracovnik, int nZmluva);
Currency GetHodinovaMzda(int nPracovnik, int nZmluva);
// The contract's pay is computed (pocitat_mzdu "A" in its wage data).
bool IsPocitatMzdu(int nPracovnik, int nZmluva);
Currency GetPriemHodMzda(int nPracovnik, int nZmluva);
bool IsPlatneRodneCislo(const QString& sRodneCislo);
// The employee types of the agreements: "ZECD1", "ZECD2", "ZECD3", each also with "N".
bool IsKodZECD(const QString& sKod);
// The kinds of the agreements: "003", "004", "005".
bool IsDohoda(const QString& sKod);
Currency GetPriemernyZarobok(int nPracovnik, int nMesiac, int nRok);
int GetDobaZamestnania(int nPracovnik, int nMesiac, int nRok, int nZmluva);
// Vacation balance, sick-leave working days, doctor's-visit days and hours.
void GetSumarneHodnoty(int nPracovnik, int nZmluva, const QString& sRok, int nMesiac, Currency& nZostatok,
                       Currency& nDniPn, Currency& nDniLekar, Currency& nHodinyLekar);

// ---- The payroll computation's lock.

// Takes, until the transaction ends, the one lock of year nRok that every payroll
// function writing the year's payroll (the computation, the month and year
// closings and their kin) takes first, so that they run one after another; a nested
// function holding it already takes it again without waiting. The lock travels with
// the next statement, which raises when it cannot be taken.
void ZamkniMzdy(int nRok);
// ---- The payroll month of the working year.

// The year parameter mzdy_mesiac as a number: 1 to 12 the month being processed,
// 13 once December is closed; 0 when the year has none.
int GetMzdyMesiac();

// ---- Lookups of many contracts at once.

// IsPocitatMzdu of each contract (employee, contract number) of aZmluvy, in one statement.
QHash<QPair<int, int>, bool> IsPocitatMzdu(const QList<QPair<int, int>>& aZmluvy);
