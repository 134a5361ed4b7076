/*
 * Swaps the global report host, launcher, record opener and export folder for the fixture's own
 * for the length of one test, and drives the launcher's modal window from a callback. The
 * constructor notes the old globals before replacing them, and the destructor puts them back, so
 * tests do not affect one another. The queries run on the owner's connection of the same session.
 */
#include "system/ui/report/LauncherFixture.h"

#include "support/SampleModule.h"
#include "support/SampleReportForm.h"
#include "system/core/runtime/SYS_Global.h"
#include "support/ModalWindow.h"

TLauncherFixture::TLauncherFixture()
    : pOldHost(SYS_ReportForm), fOldLauncher(SYS_ZostavaLauncher()), fOldOpen(SYS_OpenSubjekt()),
      sOldExportPath(SYS_Global->sDefaultExportPath) {
  SampleModule::Install(session.owner);
  SampleModule::AddPartners(session.owner, 6);
  SampleModule::InstallZostavy(session.owner);
  TSMP_PartneriReportForm::WriteTemplate(home.Path());
  SYS_Global->sDefaultExportPath = home.File(QStringLiteral("export"));
  SYS_ReportForm = &host;
  InstallSYS_ZostavyForm();
  // The lambda holds this, so it must not outlive the fixture; the destructor replaces it.
  SYS_OpenSubjekt() = [this](int nCislo) { aOpened.append(nCislo); };
}

TLauncherFixture::~TLauncherFixture() {
  SYS_ReportForm = pOldHost;
  SYS_ZostavaLauncher() = fOldLauncher;
  SYS_OpenSubjekt() = fOldOpen;
  SYS_Global->sDefaultExportPath = sOldExportPath;
  // Not noted beforehand: it ends up false whatever a test set.
  SYS_Global->bReadOnly = false;
}

bool TLauncherFixture::Run(int nZostava, const std::function<void(TSYS_ZostavyForm&)>& fHandle,
                           const QList<int>& aSubjekty, int nAktualny) {
  bool bShown = false;
  // Registered before the launcher is called, since the handler has to act while the window is
  // modal. It closes a window of another type or one fHandle left open, failing the test instead
  // of leaving it waiting.
  OnModalWindow([&](QWidget* w) {
    auto* pForm = qobject_cast<TSYS_ZostavyForm*>(w);
    if (!pForm) {
      ADD_FAILURE() << "the modal window is no launcher";
      w->close();
      return;
    }
    bShown = true;
    fHandle(*pForm);
    if (pForm->isVisible()) {
      ADD_FAILURE() << "the launcher was left open";
      pForm->reject();
    }
  });
  SYS_ZostavaLauncher()(SampleModule::nTrieda, SampleModule::nZlozka, nZostava, aSubjekty, nAktualny);
  return bShown;
}

int TLauncherFixture::Cislo(const QString& sRefer) {
  // A result that does not convert to a number gives 0.
  return session.owner
      .Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE refer = :r"), {{QStringLiteral("r"), sRefer}})
      .toInt();
}

QString TLauncherFixture::Text(const QString& sSelect) { return session.owner.Value(sSelect).toString(); }
