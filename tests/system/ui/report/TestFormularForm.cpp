/*
 * The hooks answer from one static struct shared by all instances, so its values and run count
 * persist until reset.
 */
#include "system/ui/report/TestFormularForm.h"

TTST_FormularForm::TAnswers TTST_FormularForm::answers;

bool TTST_FormularForm::FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) {
  nbFixOkraj = answers.bFixOkraj;
  // When not fixed, both margins keep the caller's values.
  if (nbFixOkraj) {
    npHore = Currency(15);
    npVlavo = *Currency::Parse(QStringView(u"20.5"));
  }
  return true;
}

bool TTST_FormularForm::FInit(int npTrieda, int npZlozka) {
  // The base's result is dropped; answers.bInit alone decides.
  TREP_ParamForm::FInit(npTrieda, npZlozka);
  bVisibleAll = answers.bVisibleAll;
  return answers.bInit;
}

bool TTST_FormularForm::FRun() {
  ++answers.nRuns;
  return true;
}

KOLMAR_REGISTER_CLASS(TREP_ParamForm, TTST_FormularForm);
