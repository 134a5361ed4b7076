#pragma once
#include "support/ClientSession.h"
#include "support/TempHome.h"
#include "system/ui/forms/SYS_BaseForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "system/ui/report/SYS_ReportForm.h"
#include "system/ui/report/SYS_ZostavyForm.h"

#include <functional>
#include <memory>

// A session on the sample module with six partners, its two reports over the sample
// report dialog and the dialog's template in a temporary program folder; the real
// launcher installed, a report host of its own, and the record opener recording
// what it was asked to open.
struct TLauncherFixture {
  TClientSession session;
  TTempHome home;
  TSYS_ReportForm host;
  QList<int> aOpened;

  TLauncherFixture();
  ~TLauncherFixture();

  // Runs the launcher for report nZostava; fHandle gets the shown launcher and must
  // close it. False when no launcher was shown.
  bool Run(int nZostava, const std::function<void(TSYS_ZostavyForm&)>& fHandle, const QList<int>& aSubjekty = {},
           int nAktualny = 0);
  int Cislo(const QString& sRefer);
  QString Text(const QString& sSelect); // the one value of an owner's SELECT
  QString Messages() const { return session.Messages(); }

private:
  TSYS_ReportForm* pOldHost;
  TSYS_ZostavaLauncher fOldLauncher;
  TSYS_OpenSubjekt fOldOpen;
  QString sOldExportPath;
};
