#pragma once
#include "reports/payroll/REP_MZDParamForm.h"

class QDateEdit;
class QLineEdit;

// The print of the annual settlements of tax advances carried out in the working
// year, one sheet per employee over the picture of the year's official form, with the
// payroll listings' choice of employees (the marked records are settlements).
class TREP_MZDRocZucForm : public TREP_MZDParamForm {
  Q_OBJECT
public:
  TREP_MZDRocZucForm();

  bool FInit(int npTrieda, int npZlozka) override;
  bool FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) override;
  bool FRun() override;

  // The template (without "frx_" and ".xml") and the picture of the settlement made
  // in working year nRok: the form of the year settled, the 2011 one in 2013, the
  // 2025 one from 2026 on, the oldest before 2013.
  struct TSablona {
    QString sSablona, sObrazok;
  };
  static TSablona Sablona(int nRok);

  QLineEdit *edtDIC = nullptr, *edtTel = nullptr, *edtMeno = nullptr, *edtVypracoval = nullptr;
  QDateEdit* edtDna = nullptr;
  std::unique_ptr<TSYS_DataSet> QMain;
};
