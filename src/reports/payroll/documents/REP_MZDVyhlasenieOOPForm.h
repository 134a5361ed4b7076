#pragma once
#include "system/ui/report/REP_ParamForm.h"

#include <memory>

class QCheckBox;
class QLabel;
class QRadioButton;

// The notice and solemn declaration on OOP that an employee on an agreement outside
// employment hands the employer: for pensioners or for students, applying OOP from
// the agreement's start or from the month after the notice, or ending it; printed
// for the current employee over the picture of its form.
class TREP_MZDVyhlasenieOOPForm : public TREP_ParamForm {
  Q_OBJECT
public:
  TREP_MZDVyhlasenieOOPForm();
  bool FInit(int npTrieda, int npZlozka) override;
  bool FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) override;
  bool FBeforeOK() override;
  bool FSaveParams() override { return true; }
  bool FRun() override;

  // A box ticked by the user unticks the boxes it excludes; unticking changes nothing.
  void chkOOPDochodcaClick();
  void chkOOPStudentClick();
  void chkPracovnaCinnostClick();
  void chkVykonaniePraceClick();


  QLabel* lblZamestnanec = nullptr;
  QCheckBox *chkOOPDochodca = nullptr, *chkOOPStudent = nullptr;
  QCheckBox *chkVykonaniePrace = nullptr, *chkPracovnaCinnost = nullptr;
  QRadioButton *rbtOdVzniku = nullptr, *rbtOdNasledujucehoMesiaca = nullptr, *rbtUkoncitOOP = nullptr;

private:
  std::unique_ptr<TSYS_DataSet> QData;
};
