#pragma once
#include "reports/payroll/REP_MZDParamForm.h"

#include <memory>

class TSYS_UnivZostForm;

// "Karta pracovníkov": the employees' master data in the columns, the grouping and
// the filter the user chooses in the universal report builder, one row per
// employee and main contract. The dialog has no choices of its own.
class TREP_MZDKartaForm : public TREP_MZDParamForm {
  Q_OBJECT
public:
  struct TStlpec {
    const char* sNazov;   // the caption; a heading row's begins with "-"
    const char* sAtribut; // the query's column; empty in a heading row
    const char* sTyp;     // "S" text, "N" number, "D" date
    int nDlzka;           // width in report units
  };
  static const TStlpec aStlpce[54];
  static const TStlpec aSkupiny[8];
  static const TPopis popis;

  TREP_MZDKartaForm();

  bool FRun() override;
  // The statement of the rows, without condition and order (the builder appends them).
  static QString Sql();
  // The builder offering the columns and groupings, its filter key "pKartaPrac".
  std::unique_ptr<TSYS_UnivZostForm> Builder() const;
  // The report of the builder's choice to the screen, the printer or PDF; false when
  // it failed (reported).
  bool Tlac(const TSYS_UnivZostForm& builder);
  // The columns of the rows (every offered column).
  static QStringList Polia();
};
