/*
 * Prepares a report host and copied templates for payroll print tests and runs a dialog's report
 * to a PDF.
 */
#include "reports/payroll/MzdyTlac.h"

#include "support/ClientSession.h"
#include "support/SourceDir.h"
#include "system/ui/report/REP_ParamForm.h"

#include <QDir>
#include <QFile>

TMzdyTlac::TMzdyTlac(TClientSession& t, const QStringList& aSablony) : t(t) {
  QDir().mkpath(home.File(QStringLiteral("reports")));
  for (const QString& s : aSablony)
    QFile::copy(SourceDir() + QStringLiteral("/reports/") + s, home.File(QStringLiteral("reports/") + s));
  SYS_ReportForm = &host;
}

// Cleared here because the host is a member and is destroyed right after this body.
TMzdyTlac::~TMzdyTlac() { SYS_ReportForm = nullptr; }

QString TMzdyTlac::Pdf(TREP_ParamForm& d, const QString& sMeno) {
  const QString sPdf = QDir::temp().filePath(QStringLiteral("kolmarx-") + sMeno + QStringLiteral(".pdf"));
  QFile::remove(sPdf);
  // The file name must be queued before FRun.
  t.prompter.aSaveFiles << sPdf;
  d.bCreatePDF = true;
  d.FRun();
  return sPdf;
}
