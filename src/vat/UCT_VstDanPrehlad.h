#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

class TSYS_DokladForm;

// What tells the output VAT documents' overview from the input one's.
struct TDanovyPrehladDruh {
  int nTrieda;        // class of the documents
  bool bVstup;        // input VAT: the VAT account on the debit side
  const char* sDruh;  // "vstupného" / "výstupného", in the delete messages
};

// The overview of input VAT documents (class 39). Deleting a document deletes the
// VAT records of its lines first; a document whose VAT period is closed or which is
// posted is not deleted. Posting books each line's VAT, as its VAT record holds it,
// on the VAT account of the line's VAT code against the contra account of the
// line's posting template, or, for a document made for a cash document, of that
// cash document's cash desk when the line has no template.
class TUCT_VstDanPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TUCT_VstDanPrehlad();

  bool FBeforeDelete(int nCislo) override;
  bool FBeforeDeleteInTrans(int nCislo) override;
  bool FUctujDoklad(int nCislo) override;

protected:
  explicit TUCT_VstDanPrehlad(const TDanovyPrehladDruh& druh);

private:
  const TDanovyPrehladDruh& druh;
  // The journal lines of the loaded document, handed to the engine.
  void UctujRiadky(int nCislo, TSYS_DokladForm& form);
};
