#pragma once
#include "reports/health/REP_DavkaZP.h"
#include "reports/health/REP_MZDVykazForm.h"
#include "system/data/datasets/SYS_DataSet.h"

class TSYS_DBDateEdit;

// "Súhrnný výkaz do ZP za účely RZZP": the employer's annual summary to one health
// insurer for its annual settlement of the working year: per insured employee his
// insured periods and, month by month, the insured days, income, base, rates and
// advances. Printed over the pictures of the insurer's form (two employees a form)
// or written as the insurer's text batch 580 for any number of employees; both
// let the user correct the periods first.
class TREP_MZDSuhrnnyZPForm : public TREP_MZDVykazForm {
  Q_OBJECT
public:
  // The kinds of employment relation whose contracts make an employee insured with
  // the employer and give his insured periods.
  static constexpr const char* sDruhyPoistenia = "('001', '002', '008')";
  // The most employees the printed form holds.
  static constexpr int nNaTlaci = 2;

  TREP_MZDSuhrnnyZPForm();
  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;

  void PrintVykaz();
  void btnExportClick();
  // The summary's rows of at most nLimit employees (a warning names the limit when
  // there are more), corrected in the review form, with their insured days.
  void FillRiadky(int nLimit);
  // The insured days of every month of every row from its periods.
  void PocitajDni();
  // The counts of the print: the insurer's employees of December, those with a
  // base and advances, the disabled among them, and the employees of every insurer.
  struct TPocty {
    int nPri = 0, nPoc = 0, nPocI = 0, nVsetci = 0;
  };
  TPocty GetPocty() const;
  // "N" for "nový", "O" for "opravný", "A" without a choice.
  QString DruhVykazu() const;
  // "WITH v AS (...)": the payroll rows of year :rok at insurer :zp of the employees
  // who have in that year a contract row of a kind of sDruhyPoistenia.
  static QString Vypocty();
  // The test that the employee v.pracovnik of payroll row v (register row sv) has a
  // contract row of a kind of sDruhyPoistenia in its year.
  static QString Zamestnany();

  TSYS_DBDateEdit* edtDatum = nullptr;

  int nZdr = 0;
  TREP_ZPPoistovna zp;
  TSYS_DataSet tblRiadky{nullptr, QStringLiteral("tblRiadky")};

private:
  // The insurer of the combo's item, the rows emptied.
  void Kontext();
};
