#pragma once
#include "system/ui/report/REP_ParamForm.h"

#include <memory>

class QLabel;

// The print of one stored pension insurance record sheet ("Evidenčný list
// dôchodkového poistenia"), the current record of the sheets' overview: its header
// and lines over the scanned form.
class TREP_MZDELDPForm : public TREP_ParamForm {
  Q_OBJECT
public:
  TREP_MZDELDPForm();
  bool FInit(int npTrieda, int npZlozka) override;
  bool FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) override;
  bool FRun() override;

  // Both prints of the sheet lie on the form picture from its top left corner.
  static bool BezOkrajov(TREP_ParamForm& f, Currency& npHore, Currency& npVlavo, bool& nbFixOkraj);
  // The form picture under the first page of the loaded report.
  static void Pozadie(TSYS_Report& report);

  QLabel *lblPracovnik = nullptr, *lblZmluva = nullptr;

private:
  std::unique_ptr<TSYS_DataSet> QData;
};
