#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

class QLabel;

// The dialog of a payroll function that moves the payroll month (the month closing
// and its cancellation): its warning, the months it names, and the payroll month it
// was opened on (nAktMes), which the function compares with the month it reads
// under its lock. A payroll month in which the function cannot run is refused when
// the dialog opens, and the dialog is not shown.
class TFNC_MzdObdobieForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  // What tells the dialogs apart.
  struct TPopis {
    const char* sMeno;        // the object name
    const char* sNazov;       // the caption
    int nOdmietnuty;          // the payroll month refused
    const char* sOdmietnutie; // what the refusal says
    QStringList aRiadky;      // the warning's lines; "%1" and "%2" the labels lblAkt and lblBud
    QString (*fAkt)(int nMesiac, int nRok);
    QString (*fBud)(int nMesiac, int nRok); // null: no lblBud
    QList<int> aCervene;      // the lines in red, by their place
  };

  explicit TFNC_MzdObdobieForm(const TPopis& popis);

  // The payroll month into nAktMes and the months named; false (after SetFail) in
  // the refused month or on an error.
  bool FInit(const QList<int>& aSubjekty) override;

  // The name of month nMesiac of year nRok, the next month's ("január" of the next
  // year after December) and the previous month's.
  static QString Mesiac(int nMesiac, int nRok);
  static QString Nasledujuci(int nMesiac, int nRok);
  static QString Predchadzajuci(int nMesiac, int nRok);

  int nAktMes = 0;
  QLabel* lblAkt = nullptr;
  QLabel* lblBud = nullptr;

private:
  const TPopis& popisObdobia;
};
