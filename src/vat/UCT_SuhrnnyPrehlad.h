#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of the EC sales list rows (class 47). Nobody enters or deletes a row
// here: function 52, started by the documents' overviews for their own document,
// is the only writer.
class TUCT_SuhrnnyPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  static constexpr int nFunkciaZaradenie = 52;

  TUCT_SuhrnnyPrehlad();

  // Function 52 for the source document that is the first of aSubjekty, as the
  // dialog frmParam says (ZARADIT "1" include, "2" remove, "3" change): under the
  // document's lock its rows are read; include refuses a document in the list,
  // remove and change one out of it; then its rows are deleted and, for include
  // and change, a goods row (TOVAR, kind TROJSTRANNY) and a services row (SLUZBY,
  // kind "2") written, each only when its amount is not 0. Every failure undoes the
  // whole run.
  void FSuhrnnyVykazZaradenie();
};
