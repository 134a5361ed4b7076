#pragma once
#include "system/ui/report/REP_ParamForm.h"

#include <memory>

class QComboBox;
class QLabel;
class TSYS_DataSet;
class TSYS_Report;

// "Hlavná kniha": the general ledger of the working year from the monthly account
// balances, every balance row with its account, synthetic account, group and class,
// for synthetic or analytic accounts, in four variants: the brief ledger as at the
// end of a month, the detailed one with the turnovers of the month and of the year
// to it, the opening balances, and the brief one with the opening balances. While
// the year-end closing posts to 702 and 710 the title says which step is posted;
// while the opening balances of the new year are prepared it prints them.
class TREP_HlavnaKnihaForm : public TREP_ParamForm {
  Q_OBJECT
public:
  TREP_HlavnaKnihaForm();

  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;
  void VFocus() override;
  // The month list is shown unless "Stav k 1.1." is chosen, its label only then.
  void cmbSposobClick();

  // The balance rows of the working year with the launcher's filter; raises EKolmar.
  static std::unique_ptr<TSYS_DataSet> Data();
  // The chosen variant's template: "hk_synt_strucna" ...
  QString Sablona() const;
  // The texts of the variant's memo objects (mvTitle, mvMD ...), by their names.
  QList<std::pair<QString, QString>> Memo() const;
  // The closing steps of the working year (k) and of the year before (kp).
  static int Krok(int nRok);

  QLabel *lblNeprevzate = nullptr, *lblHlavnaStav = nullptr;
  QComboBox *cmbUcty = nullptr, *cmbMesiac = nullptr, *cmbSposob = nullptr;

private:
  void Nastav(TSYS_Report& report) const;
};
