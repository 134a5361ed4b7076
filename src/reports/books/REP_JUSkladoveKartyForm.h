#pragma once
#include "system/ui/report/REP_ParamForm.h"

#include <memory>

class QDateEdit;
class QRadioButton;

// "Skladové karty": the single-entry stock cards of the working year chosen in their
// list (the current one or the marked ones) as they stand at a day: from each card's
// opening its movements up to that day are replayed (receipts make the moving
// average, issues take their quantity, revaluations set the price) into the print's
// own rows, never into the cards; with "s pohybmi" the movements are printed too.
class TREP_JUSkladoveKartyForm : public TREP_ParamForm {
  Q_OBJECT
public:
  TREP_JUSkladoveKartyForm();

  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;

  // The cards with their state at the day replayed; raises EKolmar.
  std::unique_ptr<TSYS_DataSet> Karty() const;
  // Their movements up to the day, by card in date order; raises EKolmar.
  std::unique_ptr<TSYS_DataSet> Pohyby() const;

  QRadioButton *rbtKartyJeden = nullptr, *rbtKartyOd = nullptr, *D1 = nullptr, *D2 = nullptr;
  QDateEdit* edtKuDnu = nullptr;

private:
  // The condition on the card's id k.cislo_subjektu of the cards chosen.
  QString Vyber() const;
};
