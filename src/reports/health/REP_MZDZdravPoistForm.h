#pragma once
#include "reports/health/REP_MZDVykazForm.h"

#include <QDate>
#include <memory>

class QComboBox;
class TSYS_DBDateEdit;
struct TREP_ZPPoistovna;

// "Mesačný výkaz preddavkov do ZP": the monthly report of health-insurance advances
// to one insurer for one month of the working year, printed as the insurer's main
// page over the picture of its form or as the attachment pages with one line per
// employee, or written as the insurer's text batch 514.
class TREP_MZDZdravPoistForm : public TREP_MZDVykazForm {
  Q_OBJECT
public:
  TREP_MZDZdravPoistForm();
  bool FInit(int npTrieda, int npZlozka) override;
  bool FBeforeOK() override;
  bool FRun() override;

  // Keeps the month at or before the payroll month and sets its payment date.
  void cmbDoChange();
  // After the checks, the batch 514 of the chosen insurer and month.
  void btnExportClick();
  void PrintVykaz();
  void PrintPriloha();

  // Day sDen of the month after month nMesiac of year nRok; that month's last day
  // when sDen is no day of it.
  static QDate DenDalsiehoMesiaca(int nRok, int nMesiac, const QString& sDen);
  // The report's kind letter: "N", "O", "A" for the print; the batch knows "N" and "O".
  QString DruhVykazu() const;
  int Mesiac() const;

  QComboBox *cmbTyp = nullptr, *cmbDo = nullptr;
  TSYS_DBDateEdit *edtDatumVykazu = nullptr, *edtDatumVyplaty = nullptr;

private:
  static int MzdyMesiac();
  QDate Datum(const char* sPole) const;
  // The work table of the chosen insurer and month made and filled; its pages.
  int Priloha(const TREP_ZPPoistovna& zp);

  std::unique_ptr<TSYS_DataSet> QPriloha;
};
