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
  // dialog frmParam says (TUCT_SuhrnnyZaznam::Zarad), in a transaction nested in
  // the caller's: every failure is logged with "Spracovanie prvotného dokladu
  // nebolo úspešné !" and undoes the whole run.
  void FSuhrnnyVykazZaradenie();
};
