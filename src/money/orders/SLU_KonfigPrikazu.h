#pragma once
#include "system/core/numbers_dates/Currency.h"

#include <QString>
#include <array>

// The payroll payment-order configuration of the working year as the payroll's
// order reads it, loaded anew for every run: which insurers can be paid, the
// social-fund rate, the deduction wage types whose amounts are paid with the tax
// and the payee data of the configuration (aData).
//
// aData rows 1 to 6 (row 0 unused): 1 the constant symbol of deduction rows, 2 that
// of net-pay and advance rows, 3 the tax office (advance tax), 4 the Social
// Insurance Agency, 5 the social fund, 6 the tax office (withholding tax).
// Columns: 0 "1" when the group is complete, else "0"; 1 account; 2 bank code;
// 3 variable symbol (a mask); 4 constant symbol code; 5 specific symbol (a mask);
// 6 IBAN. Rows 1 and 2 use column 4 only.
class TSLU_KonfigPrikazu {
public:
  enum TRiadok { riPoistenie = 1, riOstatne = 2, riDan = 3, riSocialna = 4, riSocFond = 5, riZrazkovaDan = 6 };
  enum TStlpec { stKompletna = 0, stUcet, stBanka, stVarsym, stKonsym, stSpecsym, stIBAN };

  bool bZdrP = false;    // a health insurer has an account with a bank, or an IBAN
  bool bDocP = false;    // the same for the supplementary pension insurers
  Currency nZrSocF;      // the social fund's rate in percent
  int nDMRocZuc = 0, nDMPremia = 0, nDMBonus = 0, nDMUroky = 0; // wage types "470", "472", "473", "474"
  std::array<std::array<QString, 7>, 7> aData;

  // Empties the 42 texts.
  void Vycisti();
  // bZdrP and bDocP from the insurers' payment data; a database error is raised.
  void NacitajPoistovne();
  // nZrSocF, the four wage types and aData from the row of the working year; a
  // missing row leaves empty texts and zeros. A failure is reported and gives false.
  bool NacitajKonfigPrikazu();
  // Column 0 of rows 3 to 6: "0" when the account, the bank code or the constant
  // symbol is empty, and for the social fund also when the rate is not above zero.
  void OverSkupinyPrikazu();

  bool Kompletna(int nRiadok) const { return aData[nRiadok][stKompletna] == QLatin1String("1"); }
};
