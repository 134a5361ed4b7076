#pragma once
#include <QDate>
#include <QString>

class TSYS_DataSet;
class TSYS_Report;

// What the employee certificates of the payroll share: the employee lookup of their
// parameter record, its check before printing, the employee's main contract and the
// picture of the official form under a page of the template, the months they name.
namespace REP_MZDPotvrdenie {

// The lookup triple PRACOVNIK, PRACOVNIK_REFER and PRACOVNIK_NAZOV.
void PridajPracovnika(TSYS_DataSet& tblParam);
// False, with "Nie je vybraný pracovník, pre ktorého sa má vytlačiť zostava !"
// reported, when no employee is chosen.
bool JePracovnik(const TSYS_DataSet& tblParam);

// The start and end of an employee's main contract; invalid dates without one, an
// invalid end for an open one.
struct TZmluva {
  QDate dOd, dDo;
};
TZmluva HlavnaZmluva(int nPracovnik);

// Month nMesiac of year nRok as "m/yyyy" (no leading zero), and the month after it
// in the same form, "1/" and the next year after December: the month a month's pay
// and its withheld tax are paid in.
QString Obdobie(int nMesiac, int nRok);
QString NasledujuciMesiac(int nMesiac, int nRok);

// The picture sObrazok of the program's images folder under page nStrana (from 0) of
// the loaded template. Raises EKolmar when the template has no such page or the
// picture is missing, so that nothing is printed without its form.
void Pozadie(TSYS_Report& report, int nStrana, const QString& sObrazok);

} // namespace REP_MZDPotvrdenie
