#pragma once
#include "system/ui/functions/FNC_ParamForm.h"

class QCheckBox;
class QLabel;

// "Mesačné spracovanie" (function 62 of the card list): which steps of the open
// asset month run. A step already done is ticked and disabled; the closing is only
// offered together with the steps still due; December alone offers the year's tax
// depreciation. A closed December refuses to open.
class TFNC_MajSpracovanieForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_MajSpracovanieForm();
  bool FInit(const QList<int>& aSubjekty) override;
  // A shown dialog asks about each step it is to run.
  bool FBeforeOK() override;
  // A box counts as chosen while it is ticked and enabled; the closing when ticked.
  bool Odpisy() const;
  bool DanoveOdpisy() const;
  bool Uzavierka() const;

  QLabel *Label1 = nullptr, *lblObdobie = nullptr;
  QCheckBox *chkOdpisy = nullptr, *chkDanOdpisy = nullptr, *chkUzavierka = nullptr;
  QString sMes; // the asset month as the dialog opened

private:
  void chkOdpisyClick();
  void chkDanOdpisyClick();
  void chkUzavierkaClick();
};
