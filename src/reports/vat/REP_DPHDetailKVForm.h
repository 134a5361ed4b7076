#pragma once
#include "system/ui/report/REP_ParamForm.h"

#include <memory>

// "Detailný výpis KV DPH": the control statement the launcher stands on, section by
// section, with the template of the statement's period. Each part of the print has
// its own query under the dataset name the templates use; the queries stay open
// for the report and belong to the dialog.
class TREP_DPHDetailKVForm : public TREP_ParamForm {
  Q_OBJECT
public:
  TREP_DPHDetailKVForm();
  bool FRun() override;

  // The template (reports/frx_<name>.xml) of a statement of year nRok whose first
  // month is nMesiacOd: the forms changed in April 2016, 2017 and 2021.
  static QString Sablona(int nRok, int nMesiacOd);

  // Opens the header and section queries of statement nCislo of working year nRok.
  void OtvorData(int nCislo, int nRok);

  std::unique_ptr<TSYS_DataSet> QHlavicka, QA1, QA2, QB1, QB2, QB3, QB31, QB32, QC1, QC2, QD1, QD2;

  // A query of the dialog, its report dataset name and its SQL after SELECT.
  struct TCast {
    std::unique_ptr<TSYS_DataSet> TREP_DPHDetailKVForm::* pQuery;
    const char* sDataSet;
    const char* sSelect;
  };
  static const TCast aCasti[12];
};
