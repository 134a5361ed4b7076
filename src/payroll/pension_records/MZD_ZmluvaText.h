#pragma once
#include <QString>
#include <QStringList>

class QComboBox;
class QGridLayout;
class QWidget;

// The contract picker of the dialogs that work on one contract of an employee (the
// sheet's creation and print, the employment-record certificate): one text per
// contract, the main contract first, such as
// "2 - (hlavná) - Pracovný pomer od: 01.03.2015 do:  (neukončená)".
namespace MZD_ZmluvaText {

// The texts of employee nPracovnik's contracts; a contract lacking its kind or start
// gives an empty text. Raises EKolmar on a database error.
QStringList Texty(int nPracovnik);
// The contract number a picker text begins with; EKolmar when it holds none.
int Cislo(const QString& sText);
// The picker "cmbZmluva" of pPanel, across row nRiadok of its grid beside the row's
// caption.
QComboBox* Vyber(QWidget* pPanel, QGridLayout* pMriezka, int nRiadok);
// The picker refilled with employee nPracovnik's contracts, the first one chosen; none
// without an employee. A database error is reported, the picker left empty.
void Napln(QComboBox* pVyber, int nPracovnik);

} // namespace MZD_ZmluvaText
