#pragma once
#include "reports/lists/REP_ZoznamForm.h"

class QCheckBox;
class QRadioButton;

// "Zálohy": the received or the provided advances, those not wholly drawn unless all
// are asked for, each with its drawings by invoices and its payments by cash and
// bank, narrowed by the launcher's filter.
class TREP_ZalohyForm : public TREP_ZoznamForm {
  Q_OBJECT
public:
  TREP_ZalohyForm();
  bool FRun() override;
  void VFocus() override;
  std::unique_ptr<TSYS_DataSet> Data() override;
  // The drawings and payments of the master rows' advances, by advance (column
  // cislo_subjektu) and date; raises EKolmar.
  std::unique_ptr<TSYS_DataSet> Detail(TSYS_DataSet& master) const;
  // "I" received, "U" provided.
  QString Typ() const;

  QRadioButton *rbtPrijate = nullptr, *rbtPoskytnute = nullptr;
  QCheckBox* chkCelkom = nullptr;
};
