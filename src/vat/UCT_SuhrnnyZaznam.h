#pragma once
#include "system/data/SYS_Zaznam.h"

// A source row of the EC sales list (class 47, folder 48): the goods (kind other
// than "2") or the services (kind "2") of one document with the own and the
// partner's tax and VAT numbers and the amount. Only the list's function writes
// them, through this record.
class TUCT_SuhrnnyZaznam : public TSYS_Zaznam {
public:
  static constexpr int nTrieda = 47, nZlozka = 48;
  // The kind code of the services row.
  static constexpr char16_t cSluzby = u'2';

  TUCT_SuhrnnyZaznam();

  // The row as the record, its form and its overview read it; the source document
  // shows its code.
  static TSYS_ZaznamPopis PopisTriedy();
};
