#pragma once
#include "assets/reports/REP_MAJZostava.h"

class QCheckBox;
class QComboBox;
class QRadioButton;
class TSYS_DataSet;

// The lists of the working year's assets, each in the cards' current state or as
// archived at the closing of a chosen month: the inventory, the overview by group
// and production code, the summary by department with its accounts, and the
// protocols of the retirements and of the acquisitions (these two of the month, or
// of the year with chkCelyRok). The five dialogs differ in these data only.
class TREP_MAJZoznamMajetku : public TREP_MAJZostava {
  Q_OBJECT
public:
  enum class TZoznam { Inventura, KP, SumarOdb, Vyradenie, Zaradenie };
  struct TDruh {
    TZoznam nZoznam;
    const char* sNazov;
    const char* sSablona;
    const char* sCelyRok; // the year's check box of a protocol; null for none
  };
  explicit TREP_MAJZoznamMajetku(const TDruh& druh);

  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;

  // The rows listed ("Master Data").
  std::unique_ptr<TSYS_DataSet> Data();
  // OBDOBIE as the list names its period.
  QString Obdobie() const;
  // The accounting depreciation since 1 January of the cards retired in the year.
  Currency SumaVyradenych();

  QRadioButton *rbtArch = nullptr, *rbtAkt = nullptr;
  QComboBox* cmbMes = nullptr;
  QCheckBox* chkCelyRok = nullptr;

private:
  int Mesiac() const; // the archive month chosen, or the asset month as stored
  bool Archiv() const;
  TDruh druh;
};
