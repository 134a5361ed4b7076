#pragma once
#include "system/data/datasets/SYS_DataSet.h"

#include <memory>
#include "system/ui/report/REP_ParamForm.h"

// The report dialog of the sample module's partner list (reports 9051 and 9052 of
// SampleModule::InstallZostavy): the marked partners whose credit is at least
// MIN_KREDIT, under the title NADPIS, with the current record as a printed
// reference (a click in the preview opens it). DATUM and SUCET are parameters
// only saved and restored. Its template is written by WriteTemplate.
class TSMP_PartneriReportForm : public TREP_ParamForm {
  Q_OBJECT
public:
  TSMP_PartneriReportForm();

  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;
  bool FSaveParams() override { return true; }

  // Writes reports/frx_smp_partneri.xml into the program folder sExePath.
  static void WriteTemplate(const QString& sExePath);

  std::unique_ptr<TSYS_DataSet> QData; // the partners of the last run
};
