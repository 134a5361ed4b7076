#pragma once
#include "system/ui/functions/FNC_ParamForm.h"
#include "vat/UCT_NapocetKVDPH.h"

class QComboBox;
class QLabel;
class QRadioButton;
class TSYS_ButtonEdit;
class TSYS_DBComboBox;

// "Nápočet KV DPH": the dialog of function 127. It proposes the open VAT period of
// the working year (by months or by quarters as the firm pays VAT), the kind
// "Riadny", all months of a quarter and the newest working papers of exactly those
// months (supplementary before corrective before regular ones). OK needs working
// papers from working year 2016 on, and only papers of the statement's period.
class TFNC_KVDPHNapocetForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  static constexpr int nVztahPodkladov = 446;

  TFNC_KVDPHNapocetForm();

  bool FInit(const QList<int>& aSubjekty) override;
  bool FBeforeOK() override;
  int FGetCisloVztahu(const QString& sField, bool bPolozka) override;

  void rbtDPH_MesiacClick();
  void rbtDPH_StvrtrokClick();
  void cmbDPH_MesiacClick();
  void cmbDPH_StvrtrokClick();
  // The newest working papers of the chosen months, or none.
  void NastavPodklady();

  // The statement the dialog asks for: kind, period and working papers of the
  // working year.
  TUCT_NapocetKVDPH::TParametre Parametre() const;

  QRadioButton *rbtDPH_Mesiac = nullptr, *rbtDPH_Stvrtrok = nullptr;
  QComboBox *cmbDPH_Mesiac = nullptr, *cmbDPH_Stvrtrok = nullptr;
  TSYS_DBComboBox* DBMesiace = nullptr;
  QLabel* lblPodklady = nullptr;
  TSYS_ButtonEdit *DBPodklady_refer = nullptr, *DBPodklady_nazov = nullptr;

private:
  void Prepni(bool bMesacne);
  // Do the papers nPodklady cover the months the dialog asks for?
  bool PatriDoObdobia(int nPodklady) const;

  bool bNastavene = false; // FInit has set the period: a change of the months proposes again
};
