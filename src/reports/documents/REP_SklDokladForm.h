#pragma once
#include "reports/documents/REP_DokladForm.h"

// "Príjemka/výdajka": the current or the marked stock documents, a row per line with
// the header, the store, the kind (receipt "P" or issue "V") and the partner, and,
// when asked, the journal lines of each document after its last line.
class TREP_SklDokladForm : public TREP_DokladForm {
  Q_OBJECT
public:
  TREP_SklDokladForm();
  bool FRun() override;

  std::unique_ptr<TSYS_DataSet> Riadky();
  std::unique_ptr<TSYS_DataSet> Dennik();

  QCheckBox* chkRozuct = nullptr;
};
