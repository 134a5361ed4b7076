#pragma once
#include "system/ui/report/REP_ParamForm.h"

#include <memory>

class QComboBox;
class QRadioButton;

// "Detailný výpis DPH": every bank-statement line of one month or quarter of the
// working year (by the line's own date) that has a VAT code and a VAT record of
// the chosen side, with the record's base and VAT and the code's rate valid on
// the line's date.
class TREP_DPHDetailForm : public TREP_ParamForm {
  Q_OBJECT
public:
  TREP_DPHDetailForm();
  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;

  // The listed rows for the dialog's choice (the template's "Detail").
  std::unique_ptr<TSYS_DataSet> Data();
  // The months from and to of the chosen period (0 and 0 with no month chosen).
  std::pair<int, int> Mesiace() const;
  QString Titul() const;
  QString Obdobie() const;

  void rbtDPH_MesiacClick();
  void rbtDPH_StvrtrokClick();

  QRadioButton *rbtVstup = nullptr, *rbtVystup = nullptr;
  QRadioButton *rbtDPH_Mesiac = nullptr, *rbtDPH_Stvrtrok = nullptr;
  QComboBox *cmbDPH_Mesiac = nullptr, *cmbDPH_Stvrtrok = nullptr, *cmbTyp = nullptr;
};
