#pragma once
#include "reports/payroll/REP_MZDParamForm.h"
#include "system/ui/report/SYS_MzdovyListDialog.h"

#include "system/core/numbers_dates/Currency.h"

#include <map>
#include <memory>
#include <vector>

class QCheckBox;

// "Mzdový list": the annual payroll sheet of the working year, per employee his
// header, the contracts of the year, the sick-leave and absence records and a grid
// of labelled rows against the twelve months and the year. The grid is computed
// before printing into a temporary table of the working connection, a handful of
// statements per employee, and read back per employee by the template.
class TREP_MZDMzdovyListForm : public TREP_MZDParamForm, public TSYS_MzdovyListDialog {
  Q_OBJECT
public:
  // A fixed row of the grid: a text per month written when it changes ('S'), a
  // number per month with the year's total ('N'), or two day counts ('P'); the
  // decimals of the numbers (of a text row, of its value, -1 as text); read from the
  // employee's month (V) or his contract's month (U) by the SQL expression sVyraz
  // (a pair's two joined by '|'); nRozsah, when not 0, the character of the
  // contract's insurance scope that, when "0", makes the value 0.
  struct TRiadok {
    int nRiadok;
    const char* sText;
    char cDruh;
    int nDesatinne;
    bool bZmluva;
    const char* sVyraz;
    int nRozsah = 0;
  };
  static const TRiadok aRiadky[77];
  static const TPopis popis;

  TREP_MZDMzdovyListForm();

  bool FRun() override;
  const TSYS_DataSet& QZml() const override { return *qZml; }

  // Creates the temporary table and fills it for every employee of the run; the
  // employees' rows (QData), also when no report follows.
  void Vypocitaj();
  // Drops the temporary table; errors (no table) are ignored.
  void Zahod();
  // The employees of the run.
  QString SqlZamestnanci(TPodmienky& p) const;

  QCheckBox* chkLenVyp = nullptr;
  std::unique_ptr<TSYS_DataSet> qData, qZml, qDPN, qRiad, qKonfig;
  QString sFilter;

  // A month of the employee or of a contract, and a row of the temporary table.
  struct TZaznam;
  struct TRiadokTemp;
  // The month values of an income or deduction wage type of one contract.
  struct TDruh {
    int nZmluva;
    QString sDm, sNazov;
    Currency aDni[12], aSuma[12];
  };
  // What the grids of a batch of employees are computed from, by employee.
  struct TUdaje {
    std::map<int, std::vector<TZaznam>> aV, aU;
    std::map<int, QList<TDruh>> aPrijmy, aZrazky;
  };

private:
  static TUdaje Udaje(const QList<int>& aPracovnici);
  void FillMzdovyList(int nPracovnik, const TUdaje& u, QList<TRiadokTemp>& aRiadky) const;
  void Zapis(const QList<TRiadokTemp>& aRiadky) const;
};
