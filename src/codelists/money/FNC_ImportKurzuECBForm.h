#pragma once
#include "codelists/money/CIS_KurzyECB.h"
#include "system/ui/functions/FNC_ParamForm.h"

class QLineEdit;
class QRadioButton;
class QToolButton;

// The dialog of the rate import (function 116 of the exchange-rate list): which of
// the central bank's lists to download, or a file of the same format. Its one
// parameter BEZ_SPRAVY (a quiet run, without the per-rate messages) is set by code.
class TFNC_ImportKurzuECBForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_ImportKurzuECBForm();

  bool FInit(const QList<int>& aSubjekty) override;

  // The source chosen.
  TCIS_KurzyECB::TZdroj Zdroj() const;
  // The file typed or picked for "zo súboru", as the field holds it.
  QString Subor() const;
  bool BezSpravy() const;

  QRadioButton *rbAktualny = nullptr, *rb90 = nullptr, *rbKomplet = nullptr, *rbSubor = nullptr;
  QLineEdit* edtSubor = nullptr;
  QToolButton* btnSubor = nullptr;

private:
  void btnSuborClick();
};
