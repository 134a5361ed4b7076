#pragma once
#include "reports/health/REP_MZDVykazForm.h"

#include <QStringList>
#include <memory>

class QCheckBox;

// "Dôchodkové sporenie": for a month of the working year and one supplementary
// pension company, the employees whose payslip carries their own contribution to it,
// with the employer's contribution: printed as a listing, or written as the
// company's electronic statement (root "vypisy") into the program folder's XML
// folder, one file per company and month. Nothing is written to the database.
class TREP_MZDDochSporForm : public TREP_MZDVykazForm {
  Q_OBJECT
public:
  TREP_MZDDochSporForm();
  bool FInit(int npTrieda, int npZlozka) override;
  bool FRun() override;
  // Keeps the chosen month at or before the payroll month (any month once the year
  // is closed, payroll month 13).
  void cmbDoChange();
  void btnExportClick();

  // The chosen month, 1 to 12; the chosen company's record number, 0 without one.
  int Mesiac() const;
  int Poistovna() const;

  // The listing of month nMesiac of year nRok for company nPoistovna, ordered by
  // company and employee code.
  static std::unique_ptr<TSYS_DataSet> Zoznam(int nRok, int nMesiac, int nPoistovna);
  // The statement's lines for the listing's rows, the contact sKontakt, the firm and
  // configuration rows of the year and the company's own row (empty ones write
  // empty values).
  static QStringList Riadky(int nRok, int nMesiac, const QString& sKontakt, TSYS_DataSet& zoznam,
                            TSYS_DataSet* pFirma, TSYS_DataSet* pMzdy, TSYS_DataSet* pDdp);
  // Writes the statement; its path, empty after a reported failure (an older file
  // stays).
  QString Exportuj();

  QComboBox* cmbDo = nullptr;
  QLineEdit* edtKontakt = nullptr;
  QCheckBox* chkBezMzdy = nullptr;
};
