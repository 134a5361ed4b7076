#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "system/ui/functions/FNC_ParamForm.h"

class QLabel;

// The dialog of function 113 ("Oprava príkazu"), a line function of the travel
// order form: the first selected leg's date, times and amounts, corrected and saved
// without the leg's checks; its route, kilometres and kilometre cost stay, its
// totals become the four amounts and the kilometre cost, and the order starts on
// its first leg's date.
class TFNC_CesOpravPrikazForm : public TFNC_ParamForm {
  Q_OBJECT
public:
  TFNC_CesOpravPrikazForm();
  bool FInit(const QList<int>& aSubjekty) override;
  bool FBeforeOK() override;

  // Leaving a departure or an arrival: the time normalised.
  void Cas_oExit(const char* sPole);
  // Leaving an amount: the new totals.
  void NoclazneExit();
  // The handler's work, inside its transaction; raises EKolmar.
  void Uloz();

  int nPolozka = 0; // cislo_objektu of the leg
  int nPrikaz = 0;
  Currency nCestovne, nSpolu, nUpr;
  QLabel *lblMOdchod = nullptr, *lblMPrichod = nullptr, *lblKM = nullptr, *lblUpravene = nullptr;
  TSYS_DBEdit *DBCas_o = nullptr, *DBCas_p = nullptr;
};
