#pragma once
#include "system/ui/report/REP_ParamForm.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class TSYS_DataSet;
class TSYS_Report;

// "Rozbory": analyses of the working year's monthly account balances: costs and
// revenues by account, cost centre, activity and machine; assets by account;
// receivables and payables by account, partner, pairing mark and document; stock by
// cost centre and material group; purchases of material and goods. One query over
// the balances per run; rows without movement in the period and, for receivables,
// payables and purchases, whole groups whose period debit equals their period
// credit (judged over all their balance rows, whatever the user's filter leaves) are
// left out before the template, which forms the printed sums and subtotals, reads them.
class TREP_RozborForm : public TREP_ParamForm {
  Q_OBJECT
public:
  TREP_RozborForm();

  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;

  // The kind chosen: the settled box is offered for receivables, payables and
  // purchases only, the groupings of the kind are listed and the first chosen.
  void cmbR_ZostavaChange();
  // The grouping chosen: the filter window is prepared for its expressions.
  void cmbR_TriedenieChange();

  // The analysis of the kind and grouping chosen, as the table of analyses holds it.
  struct TRozbor;
  const TRozbor& Rozbor() const;
  // The rows the template reads: the balance rows (or groups) of the chosen analysis
  // with its period sums obd_md and obd_dal, the hidden ones left out; raises EKolmar.
  std::unique_ptr<TSYS_DataSet> Data();
  // The title: the analysis's prefix and the working year.
  QString Title() const;
  // The first and last month of the period (1 to 12).
  int Od() const;
  int Do() const;

  QComboBox *cmbR_Zostava = nullptr, *cmbR_Triedenie = nullptr, *cmbR_Od = nullptr, *cmbR_Do = nullptr;
  QLabel *lblR_Stav11 = nullptr, *lblNeprevzate = nullptr;
  QCheckBox *chkR_1 = nullptr, *chkR_2 = nullptr, *chkR_3 = nullptr, *chkR_4 = nullptr, *chkR_5 = nullptr;
  QCheckBox *chkR_Nuly = nullptr, *chkR_Saldo = nullptr;

private:
  void Premenne(TSYS_Report& report) const;
};
