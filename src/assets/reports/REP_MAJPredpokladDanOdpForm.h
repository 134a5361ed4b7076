#pragma once
#include "assets/reports/REP_MAJZostava.h"

class TSYS_DataSet;

// "Predpoklad pre daňové odpisy": every card not retired before the working year
// with the year's tax depreciation computed in memory as the year's run would
// compute it, while that run has not yet been made; once it has, or December is
// closed (then from the December archive), the cards' stored values. Nothing is
// written.
class TREP_MAJPredpokladDanOdpForm : public TREP_MAJZostava {
  Q_OBJECT
public:
  TREP_MAJPredpokladDanOdpForm();

  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;

  // The cards ("Master Data") with the year's forecast.
  std::unique_ptr<TSYS_DataSet> Data();
};
