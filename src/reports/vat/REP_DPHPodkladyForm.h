#pragma once
#include "reports/vat/REP_PodkladyDPHBase.h"

class QComboBox;

// "Podklady pre DPH (do 31.12.2015)": the VAT working papers of a month, a quarter
// or a range of months of a working year up to 2015, from the working-papers
// function of the year and first month, for the kind of return chosen.
class TREP_DPHPodkladyForm : public TREP_PodkladyDPHBase {
  Q_OBJECT
public:
  TREP_DPHPodkladyForm();
  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;
  void VFocus() override;

  // The working-papers function of the working year and the first month.
  static QString Procedura(int nRok, int nOd);
  // The months from and to of the chosen period.
  std::pair<int, int> Mesiace() const;
  void NacitajRiadky();
  QString Titul() const;
  QString Obdobie() const;

  void rbtDPH_MesiacClick();
  void rbtDPH_StvrtrokClick();
  void rbtDPH_ObdClick();
  void cmbMesOdChange();
  void cmbMesDoChange();

  QRadioButton *rbtDPH_Mesiac = nullptr, *rbtDPH_Stvrtrok = nullptr, *rbtDPH_Obd = nullptr;
  QComboBox *cmbDPH_Mesiac = nullptr, *cmbDPH_Stvrtrok = nullptr, *cmbMesOd = nullptr, *cmbMesDo = nullptr;
  QComboBox* cmbDPH_Druh = nullptr;
};
