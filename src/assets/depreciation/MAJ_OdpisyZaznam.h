#pragma once
#include "assets/cards/MAJ_OdvodenyZaznam.h"

// The depreciation of a card in one year (class 507): the tax residual price at the
// start and the end of the year, the depreciation and the figure it used, and the
// same of the accounting depreciation; written by the yearly run and the December
// closing.
class TMAJ_OdpisyZaznam : public TMAJ_OdvodenyZaznam {
public:
  static constexpr int nTrieda = 507;
  TMAJ_OdpisyZaznam();
  static TSYS_ZaznamPopis PopisTriedy();

  // The fields of a year's row that the depreciation of earlier years is typed in.
  static const QStringList aPoliaRoka;
  // Every row of t (fields aPoliaRoka), in year order, as a new depreciation row of
  // card nKarta, in the caller's transaction; false after a reported failure.
  static bool UlozRiadky(TSYS_DataSet& t, int nKarta);
};
