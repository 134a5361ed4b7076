#pragma once
#include "reports/lists/REP_ZoznamForm.h"

class QLabel;

// "Nerozúčtované doklady" of single-entry books: the documents of the working year
// that feed the money journal and are not posted yet (bank statements, receipt and
// expense cash documents, tax documents of advances received and provided,
// single-entry internal documents), under the red warning of their count.
class TREP_JUNerozUctForm : public TREP_ZoznamForm {
  Q_OBJECT
public:
  TREP_JUNerozUctForm();
  bool FInit(int npTrieda, int npZlozka) override;

  QLabel* lblNeprevzate = nullptr;
};
