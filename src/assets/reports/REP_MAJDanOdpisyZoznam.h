#pragma once
#include "assets/reports/REP_MAJZostava.h"

class TSYS_DataSet;

// The lists of the working year's tax depreciation beside the accounting
// depreciation since 1 January, once the year's tax depreciation is computed: of
// the cards retired in the year (bVyradene, by retirement kind) or of those in use
// (by group and classification); once December is closed, from the December
// archive. The two dialogs differ in these data only.
class TREP_MAJDanOdpisyZoznam : public TREP_MAJZostava {
  Q_OBJECT
public:
  struct TDruh {
    bool bVyradene;
    const char* sNazov;
    const char* sSablona;
  };
  explicit TREP_MAJDanOdpisyZoznam(const TDruh& druh);

  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;

  // The cards listed ("Master Data").
  std::unique_ptr<TSYS_DataSet> Data();
  // "rok Y", with " (uzavretý)" once the asset year is closed.
  static QString Obdobie();

private:
  TDruh druh;
};
