/*
 * Installs a report host for the test's lifetime and supplies the files a form print needs in the
 * program folder, then picks expected lines out of the printed PDF.
 */
#include "support/FormularHost.h"

#include "support/AcroForm.h"
#include "support/ReportTools.h"
#include "support/ScriptedPrompter.h"
#include "support/SourceDir.h"
#include "support/TempHome.h"
#include "system/ui/report/REP_ParamForm.h"

#include <QDir>
#include <QFile>

TFormularHost::TFormularHost(const TTempHome& home) : home(home) {
  // QFile::copy does not create missing folders, so reports must exist first.
  QDir().mkpath(home.File(QStringLiteral("reports")));
  QFile::copy(SourceDir() + QStringLiteral("/reports/frx_formular.xml"), home.File(QStringLiteral("reports/frx_formular.xml")));
  SYS_ReportForm = &host;
}

TFormularHost::~TFormularHost() { SYS_ReportForm = pOld; }

QString TFormularHost::Pdf(TREP_ParamForm& dialog, TScriptedPrompter& prompter) const {
  const QString sPdf = home.File(QStringLiteral("strana.pdf"));
  // The same path goes to the prompter and back to the caller, who reads the result there.
  prompter.aSaveFiles << sPdf;
  dialog.bCreatePDF = true;
  return sPdf;
}

void TFormularHost::Formular(const QString& sNazov, const QStringList& aPolia) const {
  QDir().mkpath(home.File(QStringLiteral("PDF")));
  QFile f(home.File(QStringLiteral("PDF/") + sNazov));
  if (f.open(QIODevice::WriteOnly))
    f.write(AcroFormPdf(aPolia));
}

QStringList TFormularHost::Riadky(const QString& sPdf, const QStringList& aHladane) {
  QStringList a;
  for (const QString& s : PdfText(sPdf).split(u'\n'))
    if (aHladane.contains(s.simplified()))
      a.append(s.simplified());
  return a;
}
