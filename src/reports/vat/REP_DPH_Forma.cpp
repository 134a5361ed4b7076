#include "reports/vat/REP_DPH_Forma.h"

#include "reports/vat/REP_DPH_PriznanieVST_2012.h"

const TREP_DPH_Forma& TREP_DPH_Forma::Forma2016() {
  // The deductions first, so that lines 22 to 25 add to the lines 20 and 21 they
  // belong to, and line 15 before 16 and 17 for the same reason.
  static const TREP_DPH_Forma f{
      QStringLiteral("ksz.up_napocet_dph_priznanie_20160101"),
      [] { return std::make_unique<TREP_DPH_PriznanieVST_2012>(); },
      QList<TREP_DPH_Mapovanie>{
          {20, "UPR_DPH", "R20"},
          {21, "UPR_DPH", "R21"},
          {22, "UPR_DPH", "R22", "R20"},
          {23, "UPR_DPH", "R23", "R21"},
          {24, "UPR_DPH", "R24", "R20"},
          {25, "UPR_DPH", "R25", "R21"},
          {28, "UPR_DPH", "R28", nullptr, true},
          {36, "ZAKLAD", "R36"},
      } + Dodania() + QList<TREP_DPH_Mapovanie>{
          {13, "ZAKLAD", "R13"},
          {13, "DPH", "R14"},
          {15, "ZAKLAD", "R15"},
          {16, "ZAKLAD", "R16", "R15"},
          {17, "ZAKLAD", "R17", "R15"},
          {26, "ZAKLAD", "R26"},
          {26, "DPH", "R27"},
          {35, "ZAKLAD", "R35"},
      },
      QStringLiteral("R31"),
      QStringLiteral("R32"),
      QStringLiteral("R37"),
  };
  return f;
}

const QList<TREP_DPH_Mapovanie>& TREP_DPH_Forma::Dodania() {
  static const QList<TREP_DPH_Mapovanie> a{
      {1, "ZAKLAD", "R01"},
      {1, "DPH", "R02"},
      {3, "ZAKLAD", "R03"},
      {3, "DPH", "R04"},
      {5, "ZAKLAD", "R05"},
      {5, "DPH", "R06"},
      {7, "ZAKLAD", "R07"},
      {7, "DPH", "R08"},
      {9, "ZAKLAD", "R09"},
      {9, "DPH", "R10"},
      {11, "ZAKLAD", "R11"},
      {11, "DPH", "R12"},
  };
  return a;
}
