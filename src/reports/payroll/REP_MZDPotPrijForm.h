#pragma once
#include "reports/payroll/REP_MZDParamForm.h"

#include <memory>

class QDateEdit;
class QLabel;
class QLineEdit;

// "Potvrdenie o príjme": a letter for the current employee of the calling overview
// that confirms his employment and his monthly pay in a range of months of the
// working year, in four prepared sentences above the monthly sums, optionally with
// the employer's heading.
class TREP_MZDPotPrijForm : public TREP_MZDParamForm {
  Q_OBJECT
public:
  TREP_MZDPotPrijForm();

  bool FInit(int npTrieda, int npZlozka) override;
  // Refuses a letter without an employee: the dialog opened outside his overview.
  bool FBeforeOK() override;
  bool FRun() override;

  // The four sentences of employee nPracovnik in working year nRok for the period
  // text sObdobie; bHlavna takes the dates of employment from the main contract
  // only, else from the first and the last contract.
  static QStringList Vety(int nPracovnik, int nRok, bool bHlavna, const QString& sObdobie);
  // The period: the month of cmbDo alone, or "from - to".
  QString Obdobie() const;

  QRadioButton *rbtHlavna = nullptr, *rbtVsetky = nullptr;
  QLineEdit *edtDIC = nullptr, *edtTel = nullptr, *edtMeno = nullptr, *edtVypracoval = nullptr;
  QDateEdit* edtDna = nullptr;
  QCheckBox* chkZamestnavatel = nullptr;
  QLabel* lblZamestnanec = nullptr;

private:
  // The monthly sums of the last print, kept with the dialog.
  std::unique_ptr<TSYS_DataSet> QData;
};
