#pragma once
#include "assets/reports/REP_MAJZostava.h"

class TSYS_DataSet;

// "Plán účtovných odpisov": every card not retired before the working year with the
// year-end values of its accounting depreciation, each later month of the open asset
// month up to December adding its monthly depreciation to the card's current values
// in memory; once December is closed, the December archive as it stands. Nothing is
// written.
class TREP_MAJPlanUctOdpForm : public TREP_MAJZostava {
  Q_OBJECT
public:
  TREP_MAJPlanUctOdpForm();

  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;

  // The cards ("Master Data") with the year's plan computed.
  std::unique_ptr<TSYS_DataSet> Data();
};
