#pragma once
#include "system/ui/report/REP_ParamForm.h"

#include <memory>

class QCheckBox;
class QComboBox;
class TSYS_ButtonEdit;

// The pension insurance record sheet ("Evidenčný list dôchodkového poistenia")
// computed from the payroll for an employee and one of his contracts without storing
// it: a row per calendar year of the contract from 2004 up to the working year, the
// clerk corrects the rows, then it prints over the scanned form.
class TREP_MZDEvlistDochForm : public TREP_ParamForm {
  Q_OBJECT
public:
  // The payroll dialogs' employee lookup.
  static constexpr int nVztahPracovnik = 25;

  TREP_MZDEvlistDochForm();
  bool FInit(int npTrieda, int npZlozka) override;
  bool FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) override;
  bool FBeforeOK() override;
  bool FRun() override;
  void AfterCiselnik(const QString& sField, int nCS) override;
  int FGetCisloVztahu(const QString& sField, bool bPolozka) override;

  // The sheet's rows of contract nZmluva of employee nPracovnik (its start dZac and
  // end dKon, either may be unset) for the years 2004 to nRok into t, emptied first.
  static void Riadky(TSYS_DataSet& t, int nPracovnik, int nZmluva, const QDate& dZac, const QDate& dKon, int nRok);

  TSYS_ButtonEdit* DBPracovnik_refer = nullptr;
  QComboBox* cmbZmluva = nullptr;
  QCheckBox *chkOpravny = nullptr, *chkBezPozadia = nullptr;
  // The rows the print shows; the row editor works on them.
  TSYS_DataSet tblDochodList{nullptr, QStringLiteral("tblDochodList")};

private:
  std::unique_ptr<TSYS_DataSet> QPracovnik, QFirma, QMzdy;
};
