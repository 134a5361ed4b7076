#pragma once
#include "reports/insurance/REP_MZDSPForm.h"

class QLabel;
class TREP_MZDNpUdaje;

// "Výkaz poistného a príspevkov do SP": the employer's report of the irregular
// incomes of a payroll month, each apportioned to the months it belongs to, filed
// for the month they are paid in (the month after the chosen one); printed over
// the pictures of the agency's form pages (the summary page or the attachment) or
// written as the agency's XML of the version in force in the month of payment.
class TREP_MZDNpForm : public TREP_MZDSPForm {
  Q_OBJECT
public:
  TREP_MZDNpForm();
  bool FInit(int npTrieda, int npZlozka) override;
  bool FBeforeOK() override;

  // After the checks, the XML of the version of the period of payment, up to
  // 12/2012 the filled template.
  void btnExportClick();
  // The XML file of version v; its outcome reported.
  void ExportVPP(const TREP_MvppVerzia& v);
  // The periods of payment up to 12/2012, which no schema covers: the installed
  // template "images/vp_<code>.sbl" filled, one employee line per row.
  void ExportVPP2012();
  void PrintVykaz() override;
  void PrintPrilohy() override;

  QLabel* Label5 = nullptr;

private:
  TREP_MZDNpUdaje Udaje() const;
};
