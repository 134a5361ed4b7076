/*
 * Drives the main window from a requested function to its run on a test client database, and
 * checks what the user is asked, what is reported and which rows the run leaves in ksz.smp_beh.
 * TMainWindow prepares the database, the client entry and the credentials, then logs in by
 * choosing the client in cmbKlient; its destructor resets the global state this needed. The
 * scripted prompter supplies the answers and records questions and messages, so the tests compare
 * whole lists. One test goes through the navigation pane's signal, which asks first; the other
 * calls RunFunction directly, where no question appears.
 */
#include "support/SampleModule.h"
#include "support/ScriptedPrompter.h"
#include "support/TempHome.h"
#include "support/TestClientDatabase.h"
#include "system/core/config/SYS_Config.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/shell/SYS_MainForm.h"
#include "system/ui/dialogs/SYS_NavigationPane.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {
// The main window logged in to a client with the sample module.
struct TMainWindow {
  TTempHome home;
  TScriptedPrompter prompter;
  TSYS_ConnectionForm module;
  TTestClientDatabase alfa;
  TSYS_Connection owner{QStringLiteral("owner")};
  // Initialised before the constructor body points the global at module, so the destructor can put
  // the earlier pointer back.
  TSYS_ConnectionForm* pOld = SYS_ConnectionForm;
  std::unique_ptr<TSYS_MainForm> form;

  TMainWindow() {
    SYS_ConnectionForm = &module;
    SYS_Global->SetServer(alfa.Info().Server());
    TSYS_Config(SYS_Global->IniPath()).AddKlient(QStringLiteral("Alfa a.s."), alfa.Name());
    alfa.Connect(owner, QStringLiteral("ksz"));
    owner.ExecScript(
        QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N');"
                       "INSERT INTO ksz.lokal_param (rok) VALUES (2026);"
                       "UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok'"));
    SampleModule::Install(owner);
    SampleModule::AddPartners(owner, 2);
    SYS_Global->sUserLogin = alfa.Info().sUser;
    SYS_Global->sUserPassword = alfa.Info().sPassword;
    form = std::make_unique<TSYS_MainForm>();
    form->cmbKlient->setCurrentIndex(form->cmbKlient->findText(QStringLiteral("Alfa a.s.")));
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is emitted by hand to log in.
    emit form->cmbKlient->activated(form->cmbKlient->currentIndex());
    prompter.aMessages.clear();
  }
  ~TMainWindow() {
    // The window goes first, while the global still points at module and alfa still exists; the
    // members are destroyed only after this body.
    form.reset();
    module.SQLConnect.Disconnect();
    SYS_Global->bReadOnly = false;
    SYS_Global->sKlient.clear();
    SYS_Global->sUserLogin.clear();
    SYS_Global->sUserPassword.clear();
    SYS_ConnectionForm = pOld;
  }
  QStringList Messages() const {
    QStringList a;
    for (const auto& m : prompter.aMessages)
      a << m.sText;
    return a;
  }
  QList<int> Beh() {
    const TSYS_Result r = owner.Exec(QStringLiteral("SELECT cislo_subjektu FROM ksz.smp_beh ORDER BY poradie"));
    QList<int> a;
    for (int i = 0; i < r.RowCount(); ++i)
      a << int(r.AsInteger(i, 0));
    return a;
  }
};
} // namespace

// From the menu tree the function runs for the one record number 1 after the main
// window's own question; No runs nothing.
TEST(MainFormFunkcia, MenuTreeRunsTheFunctionAfterItsQuestion) {
  for (TAnswer nAnswer : {TAnswer::Yes, TAnswer::No}) {
    SCOPED_TRACE(nAnswer == TAnswer::Yes ? "Yes" : "No");
    TMainWindow t;
    ASSERT_TRUE(SYS_ConnectionForm->SQLConnect.IsConnected());
    t.prompter.Expect(QStringLiteral("Skutočne chcete spustiť funkciu"), nAnswer);
    emit t.form->pNavigation->RunFunctionRequested(SampleModule::nFunkcia);
    EXPECT_EQ(t.prompter.aQuestions,
              QStringList{QStringLiteral("Skutočne chcete spustiť funkciu \"Prepočet kreditu\" ?")});
    const bool bRan = nAnswer == TAnswer::Yes;
    EXPECT_EQ(t.Beh(), bRan ? QList<int>{1} : QList<int>());
    EXPECT_EQ(t.Messages(), bRan ? QStringList{QStringLiteral("Funkcia bola úspešne dokončená !")} : QStringList());
  }
}

// A function missing from the catalogue, and a function that cannot be created.
TEST(MainFormFunkcia, RefusalsAreReported) {
  struct TCase {
    int nFunkcia;
    bool bReadOnly;
    QStringList aMessages;
  };
  const TCase aCases[] = {
      {9099,
       false,
       {FailText(QStringLiteral("Chyba pri vykonaní funkcie !"),
                 QStringLiteral("Funkcia č. 9099 neexistuje v databáze !"))}},
      {SampleModule::nFunkcia,
       true,
       {FailText(QStringLiteral("Chyba pri vytvorení funkcie 9001 !"),
                 QStringLiteral("Nemáte právo na spúštanie funkcií !")),
        QStringLiteral("Chyba pri vytváraní funkcie č. 9001 !")}},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.nFunkcia);
    TMainWindow t;
    SYS_Global->bReadOnly = c.bReadOnly;
    // The result is true for both refusals, so it does not tell whether the function ran; the
    // messages and the empty ksz.smp_beh do.
    EXPECT_TRUE(t.form->RunFunction(c.nFunkcia));
    EXPECT_EQ(t.Messages(), c.aMessages);
    EXPECT_TRUE(t.prompter.aQuestions.isEmpty());
    EXPECT_TRUE(t.Beh().isEmpty());
  }
}
