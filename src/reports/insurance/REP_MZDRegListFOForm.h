#pragma once
#include "reports/health/REP_MZDVykazForm.h"
#include "reports/insurance/REP_RegListFOVolby.h"

#include <QString>

class QComboBox;
class QLabel;

// "Registračý list FO": one employee's registration, deregistration, cancelled
// registration, interruption or change for the Social Insurance Agency. The chosen
// employee's master record, main contract, wage data and wage account and the
// firm's data fill the dialog; the user completes it and writes the agency's file
// from the form template of its kind, or prints the paper form (up to 2012).
// Nothing is written to the database.
class TREP_MZDRegListFOForm : public TREP_MZDVykazForm {
  Q_OBJECT
public:
  TREP_MZDRegListFOForm();

  bool FInit(int npTrieda, int npZlozka) override;
  int FGetCisloVztahu(const QString& sField, bool bPolozka) override;
  // The chosen employee loaded into the dialog (the employee lookup only).
  void AfterCiselnik(const QString& sField, int nCS) override;
  // Refuses without an employee.
  bool FBeforeOK() override;
  // The paper form over its picture, for the working years up to 2012.
  bool FRun() override;
  void btnExportClick();
  void Label2Click();

  // The choice lists as they stand.
  TREP_RegListFOVolby Volby() const;
  // The employee nPracovnik's data filled in, as the lookup does.
  void NacitajPracovnika(int nPracovnik);

  // The version of the form and of its templates: "0808" before 2011, else "0111".
  QString sTypVykazu;
  QComboBox *cmbTyp = nullptr, *cmbPPV = nullptr, *cmbDochodok = nullptr, *cmbPomer = nullptr,
            *cmbTypPrerusenia = nullptr, *cmbDovodPrerusenia = nullptr, *cmbTypZmeny = nullptr;
  QLabel* Label2 = nullptr;
};
