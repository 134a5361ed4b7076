#pragma once
#include "reports/payroll/REP_MZDParamForm.h"

#include <QString>

class QCheckBox;
class QDateEdit;
class QLineEdit;

// The yearly certificate of each employee's taxable income, contributions, tax
// advances and tax bonus for the working year: one row per employee in tblPot (his
// children with a bonus in tblDeti), collected set-based for all chosen employees at
// once, a single row shown for review; then the official form filled through FDF
// files of at most 20 employees (from 2023, "Tlač do PDF") or the report over the
// form's picture.
class TREP_MZDPotPredForm : public TREP_MZDParamForm {
  Q_OBJECT
public:
  TREP_MZDPotPredForm();

  bool FInit(int npTrieda, int npZlozka) override;
  bool FMargins(Currency& npHore, Currency& npVlavo, bool& nbFixOkraj) override;
  bool FCreateFDF() override;
  bool FRun() override;

  // Collects the rows and hands them to the chosen output; errors go to SYS_Error.
  bool PrintPotvrdenie();
  // The rows of the chosen employees, one per employee, in the chosen order.
  void Zber();

  // The working year as a number.
  static int Rok();
  // "Vypracoval:" and, when a phone is given, ", " and the phone.
  QString Vypracoval() const;

  TSYS_DataSet tblPot{nullptr, QStringLiteral("tblPot")};
  TSYS_DataSet tblDeti{nullptr, QStringLiteral("tblDeti")};
  QCheckBox* chkOpravne = nullptr;
  QLineEdit *edtV = nullptr, *edtVypracoval = nullptr, *edtTelefon = nullptr;
  QLineEdit *edtZam1 = nullptr, *edtZam2 = nullptr, *edtZam3 = nullptr;
  QDateEdit* edtDna = nullptr;
  // The statements the last collection sent (the employee list and the sums).
  int nPrikazov = 0;

private:
  void VytvorTabulky();
  void Revizia();
  void TlacPdf();
  void TlacZostavy();
};
