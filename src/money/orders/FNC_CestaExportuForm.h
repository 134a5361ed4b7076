#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

class QLineEdit;
class QVBoxLayout;

// What the export dialogs of payment orders share: the export folder (edtCesta,
// under the label "Cesta pre export", with a folder picker on its ellipsis button),
// proposed from what the first marked order's export remembered (TSLU_CestaExportu)
// or, without it, the user's home folder, and accepted only when it exists. After
// OK the folder stands in CESTA of tblParams.
class TFNC_CestaExportuForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  // The folder and the payer bank of the first marked order; a failure to read the
  // order is reported and the dialog is not shown.
  bool FInit(const QList<int>& aSubjekty) override;
  // "Neplatná cesta pre export !" for a folder that does not exist.
  bool FBeforeOK() override;
  void edtCestaButtonClick();

  QLineEdit* edtCesta = nullptr;

protected:
  TFNC_CestaExportuForm();
  // Called by FInit with the payer bank's code of the first marked order.
  virtual void FKodBanky(const QString& sKodBanky) { (void)sKodBanky; }
  // The layout of PanelClient, where a descendant adds its controls below the folder.
  QVBoxLayout* pKlient = nullptr;
};
