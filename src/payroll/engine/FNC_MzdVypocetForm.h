#pragma once
#include "payroll/engine/MZD_VypocetMiezd2026.h"
#include "system/ui/functions/FNC_ParamForm.h"

class QLabel;
class QRadioButton;
class TSYS_ButtonEdit;
class TSYS_Grid;

// The dialog of the payroll computation (function 67, "Výpočet miezd"): the lines
// of the last computation's log (the employee's code and name, the amounts deducted
// and not deducted, the title and the description), narrowed to the employee picked
// ("Zamestnanec", PRACOVNIK of tblParams, 0 for all), the count of employees whose
// pay is not computed, and whether only those are computed (rbtVypocet, the
// default) or all again (rbtPrepocet). The payroll month it was opened on (nAktMes)
// goes to the computation, which refuses when another user has closed it since.
class TFNC_MzdVypocetForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  static constexpr int nVztahPracovnik = 269;

  TFNC_MzdVypocetForm();
  // The payroll month, the log and the count; false after the failure was reported.
  bool FInit(const QList<int>& aSubjekty) override;
  int FGetCisloVztahu(const QString& sField, bool bPolozka) override;
  void AfterCiselnik(const QString& sField, int nCS) override;
  void AfterClearCiselnik(const QString& sField) override;

  // The count of employees whose pay is not computed, in words, in lblVyp.
  void ZobrazPocetNevypocitanych();
  // What the computation reads of the dialog.
  TMZD_VypocetMiezd2026::TParametre Parametre() const;

  int nAktMes = 0;
  TSYS_DataSet QChyby;
  TSYS_Grid* DevGrid = nullptr;
  QLabel* lblVyp = nullptr;
  QRadioButton* rbtVypocet = nullptr;
  QRadioButton* rbtPrepocet = nullptr;
  TSYS_ButtonEdit* DBPracovnik_refer = nullptr;
  TSYS_ButtonEdit* DBPracovnik_nazov = nullptr;

private:
  // The log, of employee nPracovnik only when above 0.
  void OtvorChyby(int nPracovnik);
};
