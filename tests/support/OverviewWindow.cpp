/*
 * Starts the real main window against a fresh client database and drives it as a user would. The
 * constructor fills the database and the global login data before it creates the form, then picks
 * the client in the combo box to log in. The other methods act on the MDI windows this form opens,
 * mostly on the first. Prompts end up in prompter, where tests read them. The destructor puts the
 * global state back.
 */
#include "support/OverviewWindow.h"

#include "support/SampleModule.h"
#include "system/core/config/SYS_Config.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/shell/SYS_PrehladForm.h"
#include "system/ui/dialogs/SYS_NavigationPane.h"
#include "system/ui/overview/SYS_Grid.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

TOverviewWindow::TOverviewWindow(int nPartners) {
  // The earlier pointer is already kept in pOld, whose initializer runs before this body.
  SYS_ConnectionForm = &module;
  SYS_Global->SetServer(alfa.Info().Server());
  TSYS_Config(SYS_Global->IniPath()).AddKlient(QStringLiteral("Alfa a.s."), alfa.Name());
  alfa.Connect(owner, QStringLiteral("ksz"));
  owner.ExecScript(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N');"
                                  "INSERT INTO ksz.lokal_param (rok) VALUES (2026);"
                                  "UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok'"));
  // The sample module must be in place first: folder 9003 below refers to its class 9001 and fills
  // its table smp_partner.
  SampleModule::Install(owner);
  SampleModule::AddPartners(owner, nPartners);
  owner.ExecScript(QStringLiteral(
      "INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, admin, neponukat) VALUES (9003, 'Iní partneri', 9001, 'A', 'N');"
      "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny, vytvoril, zmenil) "
      "VALUES (9003, 2026, 'X00001', 'Cudzí', localtimestamp, localtimestamp, 0, 0) RETURNING cislo_subjektu) "
      "INSERT INTO ksz.smp_partner (cislo_subjektu, obec, kredit) SELECT cislo_subjektu, 'Nitra', 1 FROM s"));
  SYS_Global->sUserLogin = alfa.Info().sUser;
  SYS_Global->sUserPassword = alfa.Info().sPassword;
  form = std::make_unique<TSYS_MainForm>();
  form->resize(1300, 800);
  form->cmbKlient->setCurrentIndex(form->cmbKlient->findText(QStringLiteral("Alfa a.s.")));
  // Qt emits activated only for a user's choice, not for setCurrentIndex, so the signal is raised
  // by hand.
  emit form->cmbKlient->activated(form->cmbKlient->currentIndex());
  // Messages from the login are dropped, so tests see only those they cause themselves.
  prompter.aMessages.clear();
}

TOverviewWindow::~TOverviewWindow() {
  // The form goes first, while the connection and the globals it was created with are still there.
  form.reset();
  module.SQLConnect.Disconnect();
  SYS_Global->sKlient.clear();
  SYS_Global->sUserLogin.clear();
  SYS_Global->sUserPassword.clear();
  SYS_ConnectionForm = pOld;
}

void TOverviewWindow::Open(int nZlozka) { emit form->pNavigation->RunClassRequested(nZlozka); }

QList<QMdiSubWindow*> TOverviewWindow::Windows() const { return form->mdiArea->subWindowList(); }

// Window i must be open; the result is null when its widget is not an overview form.
TSYS_PrehladForm* TOverviewWindow::Window(int i) const {
  return qobject_cast<TSYS_PrehladForm*>(Windows().value(i)->widget());
}

TSYS_Grid* TOverviewWindow::Grid() const { return Window()->GetFormGrid()->DevGrid; }

void TOverviewWindow::Trigger(const char* sAction) const {
  QAction* a = Window()->findChild<QAction*>(QString::fromUtf8(sAction));
  // A fatal assertion leaves only this function, and it needs a void return type; the caller
  // carries on.
  ASSERT_NE(a, nullptr) << sAction;
  a->trigger();
}

bool TOverviewWindow::OpenWide(int nZlozka, int nSirka) {
  Open(nZlozka);
  // Exactly one window may be open afterwards, so this is meant for a main window with none open
  // yet.
  if (Windows().size() != 1) {
    ADD_FAILURE() << prompter.aMessages.value(0).sText.toStdString();
    return false;
  }
  Windows()[0]->resize(nSirka, 400);
  // Lets the pending resize and layout events run before the caller looks at the grid.
  QApplication::processEvents();
  return true;
}

QString TOverviewWindow::Captions() const {
  QStringList a;
  for (const TExportColumn& c : Grid()->Columns())
    a << c.sCaption;
  return a.join(QLatin1Char('|'));
}

// Messages left from earlier steps would make this false, so prompter must be empty on entry.
bool TOverviewWindow::NoNewNoDelete() {
  Grid()->SelectAll();
  Trigger("mniMNew");
  Trigger("mniMDelete");
  // Windows or prompts that the actions only queued appear now, before the count.
  QApplication::processEvents();
  return Windows().size() == 1 && prompter.aMessages.empty();
}
