#pragma once
#include "system/ui/report/REP_ParamForm.h"

// A report dialog whose answers to the launcher's hooks a test sets beforehand:
// fixed margins (15 and 20.5 mm), an official form, all outputs, a failing FInit,
// a refusing FBeforeOK; it counts its runs.
class TTST_FormularForm : public TREP_ParamForm {
  Q_OBJECT
public:
  struct TAnswers {
    bool bFixOkraj = false;
    bool bFdf = false;
    bool bVisibleAll = false;
    bool bInit = true;
    bool bBeforeOK = true;
    int nRuns = 0;
  };
  static TAnswers answers;

  bool FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) override;
  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;
  bool FBeforeOK() override { return answers.bBeforeOK; }
  bool FCreateFDF() override { return answers.bFdf; }
};
