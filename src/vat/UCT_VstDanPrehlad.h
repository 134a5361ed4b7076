#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// What tells the output VAT documents' overview from the input one's.
struct TDanovyPrehladDruh {
  const char* sDruh; // "vstupného" / "výstupného", in the delete messages
};

// The overview of input VAT documents (class 39). Deleting a document deletes the
// VAT records of its lines first; a document whose VAT period is closed or which is
// posted is not deleted. The documents post by the rule their class registers.
class TUCT_VstDanPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  TUCT_VstDanPrehlad();

  bool FBeforeDelete(int nCislo) override;
  bool FBeforeDeleteInTrans(int nCislo) override;

protected:
  explicit TUCT_VstDanPrehlad(const TDanovyPrehladDruh& druh);

private:
  const TDanovyPrehladDruh& druh;
};
