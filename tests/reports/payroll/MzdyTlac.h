#pragma once
#include "support/TempHome.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QStringList>

class TClientSession;
class TREP_ParamForm;

// The print of a payroll listing in a test: a program folder holding the listing's
// templates from the source tree and the report host, installed while it lives.
class TMzdyTlac {
public:
  TMzdyTlac(TClientSession& t, const QStringList& aSablony);
  ~TMzdyTlac();
  // Runs the dialog's report to the PDF file named after sMeno, as "Tlač do PDF"
  // does; its path.
  QString Pdf(TREP_ParamForm& d, const QString& sMeno);

  TClientSession& t;
  TTempHome home;
  TSYS_ReportForm host;
};
