#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// The overview of the dictionary: the expressions in Slovak, searched and ordered
// by their text; function 143 exports the translations of one language to an
// exchange file or imports them from one (TSYS_SlovnikVymena).
class TSYS_SlovnikPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  static constexpr int nFunkciaExpImp = 143;

  TSYS_SlovnikPrehlad();
  QString FGetDataField() override { return QStringLiteral("vyraz"); }
  void FExpImpSlovnik();
};
