#pragma once
#include "reports/payroll/REP_MZDParamForm.h"

#include <memory>

// The payroll listings that are one statement over one dataset printed through one
// template: gross wages, deductions, wage funds, the tax bonus per child and per
// parent, vacation usage, sick-pay compensation, the two averages and absences. What
// tells them apart is data (TZoznam): the dialog's choices, the template, the
// dataset's name and fields, the title and the statement.
class TREP_MZDZoznamForm : public TREP_MZDParamForm {
  Q_OBJECT
public:
  // How the title names the period: the chosen month or range, the working year, or
  // the quarter of the payroll month and the working year.
  enum class TTitul { Obdobie, Rok, Stvrtrok };
  struct TZoznam {
    TPopis popis;
    const char* sSablona; // "mzd_hrubemzdy": reports/frx_mzd_hrubemzdy.xml
    const char* sData;    // the dataset's name in the template
    const char* sPolia;   // its fields, in their order, separated by spaces
    const char* sTitul;   // the title before the period
    TTitul nTitul;
    // The statement of the run with the conditions p of the choices (their values in
    // p.params, where it adds its own).
    QString (*fSql)(const TREP_MZDZoznamForm& d, TPodmienky& p);
    // The columns the choices restrict: employee, unit, pay point, marked records.
    const char *sPracovnik, *sUtvar, *sVyplMiesto, *sOznacene;
  };
  static const TZoznam aZoznamy[10];
  // The listing of class sTrieda; raises EKolmar for another name.
  static const TZoznam& Zoznam(const QString& sTrieda);

  explicit TREP_MZDZoznamForm(const TZoznam& zoznam);

  bool FRun() override;
  // The rows of the listing; the filter text of the choices in pFilter.
  std::unique_ptr<TSYS_DataSet> Data(QString* pFilter = nullptr) const;
  QString Titul() const;
  QStringList Polia() const;

  // The quarter of payroll month m: 1 to 3 give 1, 4 to 6 give 2, 7 to 9 give 3,
  // every later one (13, the closed year, too) 4.
  static int Stvrtrok(int m);
  // The group keys of a grouped statement: the structure's own key, the number of
  // rows (sum(1)) in place of the other.
  QString SkupinyPocet() const;
  // GROUP BY the structure's key, then the employee's code and name.
  QString Zoskupenie() const;

  const TZoznam& zoznam;
};
