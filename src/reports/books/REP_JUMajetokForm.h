#pragma once
#include "system/ui/report/REP_ParamForm.h"

#include <memory>

class QComboBox;
class QRadioButton;

// The lists of long-term assets of single-entry books, started from the asset card
// list: "Inventárne karty" (each card with its tax depreciation and the firm's data)
// and "Zoznam dlhodobého majetku" (the list with the day it refers to), of the
// current or the marked cards, as they are now or as archived at the end of an
// asset month already processed. The two lists are this class under the names of
// their descriptions.
class TREP_JUMajetokForm : public TREP_ParamForm {
  Q_OBJECT
public:
  struct TZoznam {
    const char* sTrieda;  // the name the catalogue starts it by
    const char* sNazov;   // the caption
    const char* sSablona; // the template
    bool bKarty;          // the inventory cards (with tax depreciation), else the list
  };
  static const TZoznam aZoznamy[2];

  explicit TREP_JUMajetokForm(const TZoznam& z);

  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;
  void rbtKartyArchClick();
  void rbtKartyAktClick();

  // The cards or their archive copies chosen; raises EKolmar.
  std::unique_ptr<TSYS_DataSet> Karty() const;
  // The tax depreciation rows of those cards up to the working year; raises EKolmar.
  std::unique_ptr<TSYS_DataSet> Odpisy() const;
  // The day the list refers to: the last day of the archive month chosen, or of the
  // open asset month.
  QDate Datum() const;

  QRadioButton *rbtKartyAkt = nullptr, *rbtKartyArch = nullptr, *rbtKartyJeden = nullptr, *rbtKartyOd = nullptr;
  QComboBox* cmbKartyMes = nullptr;
  int nMesiac = 1; // the open asset month, 13 once December is processed
  const TZoznam& zoznam;

private:
  QList<int> Vybrane() const;
};
