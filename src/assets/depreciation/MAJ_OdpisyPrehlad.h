#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of the cards' yearly depreciation rows, by card and year: the rows
// come from the module's functions, so it offers neither a new row nor a deletion.
// It books the year's tax depreciation of single-entry books (function 85).
class TMAJ_OdpisyPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  static constexpr int nFunkciaZauctovania = 85;
  TMAJ_OdpisyPrehlad();

  QString FGetDataField() override { return QStringLiteral("karta_refer"); }

  // One internal document of the single-entry books, its lines the year's tax
  // depreciation of the cards in use by unit and activity under the dialog's
  // expense kind, posted at once; all in one transaction, at most once a year.
  void FZauctovanieDanOdpisov();
};
