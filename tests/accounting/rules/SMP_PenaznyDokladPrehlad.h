#pragma once
#include "system/ui/overview/SYS_PrehladGridForm.h"

// A money-document class of the tests (class 9250, folder 9250, tables
// ksz.smp_pen_doklad and ksz.smp_pen_polozka), standing in for the bank statements
// and cash documents: its header holds the money account with its unit, area,
// partner and pairing symbol, each line an operation with what it pays for, and
// the class's posting rule hands every line to the rule book of money lines
// (TUCT_UctovanieRiadku). The invoices its lines
// pair with are rows of ksz.smp_faktura in class 31 (issued, the customer side) or
// 9253 (received).
class TSMP_PenaznyDokladPrehlad : public TSYS_PrehladGridForm {
  Q_OBJECT
public:
  static constexpr int nTrieda = 9250, nZlozka = 9250, nHromadne = 9251;
  static constexpr int nTriedaOdberatel = 31, nZlozkaOdberatel = 9252, nTriedaDodavatel = 9253,
                       nZlozkaDodavatel = 9253;
  // The tables, catalogue rows, folders and the posting function.
  static void Install(TSYS_Connection& owner);

  TSMP_PenaznyDokladPrehlad();
};
