#pragma once
#include "reports/documents/REP_DokladForm.h"

// "Príjmový/výdavkový pokladničný doklad": cash receipts and expenditures with their
// VAT summary, the first six lines of their posting and, on request, two copies on
// a page; the template is the working year's.
class TREP_PoklDoklForm : public TREP_DokladForm {
  Q_OBJECT
public:
  static constexpr int nTriedaDokladov = 21;
  TREP_PoklDoklForm();
  bool FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) override;
  bool FRun() override;
  QString FGetExportFileName() override;
  // frx_pokldokl with the period of the working year.
  static QString Sablona();
  std::unique_ptr<TSYS_DataSet> Hlavicky(), Dennik();
  QCheckBox *chkKopie = nullptr, *chkRozuct = nullptr, *chkAjDoklad = nullptr;
};
