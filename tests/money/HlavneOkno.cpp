/*
 * Runs the real main window inside a test. The constructor prepares the temporary home, the
 * server, the client entry and the login, then chooses the client, and Otvor opens folders in that
 * window. Login and client live in the global SYS_Global, which the destructor clears for the next
 * test.
 */
#include "money/HlavneOkno.h"

#include "system/core/config/SYS_Config.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/shell/SYS_MainForm.h"
#include "system/shell/SYS_PrehladForm.h"
#include "system/ui/dialogs/SYS_NavigationPane.h"

#include <QComboBox>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

THlavneOkno::THlavneOkno(const TTestClientDatabase& db) {
  EXPECT_TRUE(QFile::copy(TTestClientDatabase::LibraryFolder() + QStringLiteral("libkolmarsql.so"),
                          home.File(QStringLiteral("libkolmarsql.so"))));
  SYS_Global->SetServer(db.Info().Server());
  TSYS_Config(SYS_Global->IniPath()).AddKlient(QStringLiteral("Firma"), db.Name());
  SYS_Global->sUserLogin = db.Info().sUser;
  SYS_Global->sUserPassword = db.Info().sPassword;
  // Built only after the client is configured, so that findText can find "Firma" in the list.
  form = std::make_unique<TSYS_MainForm>();
  form->resize(1300, 800);
  form->cmbKlient->setCurrentIndex(form->cmbKlient->findText(QStringLiteral("Firma")));
  // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is emitted by
  // hand.
  emit form->cmbKlient->activated(form->cmbKlient->currentIndex());
}

THlavneOkno::~THlavneOkno() {
  // The window goes first, while the globals it may use are still set.
  form.reset();
  SYS_Global->sKlient.clear();
  SYS_Global->sUserLogin.clear();
  SYS_Global->sUserPassword.clear();
}

TSYS_PrehladGridForm* THlavneOkno::Otvor(int nZlozka) {
  emit form->pNavigation->RunClassRequested(nZlozka);
  QMdiSubWindow* p = form->mdiArea->activeSubWindow();
  auto* pOkno = p ? qobject_cast<TSYS_PrehladForm*>(p->widget()) : nullptr;
  return pOkno ? pOkno->GetFormGrid() : nullptr;
}
