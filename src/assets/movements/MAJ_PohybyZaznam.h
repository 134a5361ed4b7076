#pragma once
#include "system/data/records/SYS_Zaznam.h"

// A movement kind (class 504): its type "01" .. "12", whether its movements are
// posted, whether it is a retirement by sale (a kind of type "08" alone) and the item
// codes "01" .. "09" of the amounts it posts.
class TMAJ_PohybyZaznam : public TSYS_Zaznam {
public:
  static constexpr int nTrieda = 504;
  static inline const QString sVyradenie = QStringLiteral("08");
  TMAJ_PohybyZaznam();
  static TSYS_ZaznamPopis PopisTriedy();

protected:
  // Only a retirement is a sale.
  bool FBeforeUpdate() override;
};
