#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of the pension insurance record sheets (folder 937), by code. Its
// function 132 makes a sheet from the payroll, function 133 writes the marked
// sheets into the agency's XML file.
class TMZD_ELDPPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  static constexpr int nFunkciaVytvorenie = 132;
  static constexpr int nFunkciaExport = 133;

  TMZD_ELDPPrehlad();
  QString FGetDataField() override { return QStringLiteral("refer"); }

  void FVytvorenieELDP();
  void FExportELDP();
};
