#pragma once
#include "system/ui/functions/FNC_ParamForm.h"
#include "vat/UCT_NapocetPodkladovDPH.h"

class QComboBox;
class QRadioButton;
class TSYS_DBComboBox;
class TSYS_DBDateEdit;

// The dialog of function 130, "Nápočet podkladov pre DPH": the papers of a month or
// of a quarter (with the months of it covered), their kind and the day up to which
// payments count. Refuses working years before 2016. It opens on the open VAT period
// of the working year: a monthly payer's month, a quarterly payer's quarter, and
// proposes the last day of that month or quarter as the payment date.
class TFNC_PodkladyDPHNapocetForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_PodkladyDPHNapocetForm();
  bool FInit(const QList<int>& aSubjekty) override;

  // What the computation is asked for, as the dialog stands.
  TUCT_NapocetPodkladovDPH::TVstup Vstup() const;

  void rbtDPH_MesiacClick();
  void rbtDPH_StvrtrokClick();

  QRadioButton *rbtDPH_Mesiac = nullptr, *rbtDPH_Stvrtrok = nullptr;
  QComboBox *cmbMesiac = nullptr, *cmbStvrtrok = nullptr;
  TSYS_DBComboBox *cmbDruh = nullptr, *cmbMesiace = nullptr;
  TSYS_DBDateEdit* edtDatum = nullptr;
};
