#pragma once
#include "support/ClientSession.h"
#include "support/ReportTools.h"
#include "support/SourceDir.h"
#include "support/TempHome.h"
#include "system/ui/report/REP_ParamForm.h"
#include "system/ui/report/SYS_ReportForm.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

// Prints report f from template frx_<sSablona>.xml of the sources into the PDF
// sPdf of the temporary folder, its first page also as sPdf.png to look at; the
// PDF's text, its white space simplified.
inline QString TlacZostavyDoPdf(TREP_ParamForm& f, TClientSession& s, const char* sSablona, const char* sPdf) {
  TTempHome home;
  QDir().mkpath(home.File(QStringLiteral("reports")));
  const QString sSubor = QStringLiteral("reports/frx_%1.xml").arg(QLatin1String(sSablona));
  EXPECT_TRUE(QFile::copy(SourceDir() + QLatin1Char('/') + sSubor, home.File(sSubor)));
  TSYS_ReportForm host;
  SYS_ReportForm = &host;
  const QString sCesta = QDir::temp().filePath(QLatin1String(sPdf));
  QFile::remove(sCesta);
  s.prompter.aSaveFiles << sCesta;
  f.bCreatePDF = true;
  EXPECT_TRUE(f.FRun()) << s.Messages().toStdString();
  SYS_ReportForm = nullptr;
  EXPECT_TRUE(PdfPage(sCesta, 1, 70).save(sCesta + QStringLiteral(".png")));
  return PdfText(sCesta).simplified();
}
