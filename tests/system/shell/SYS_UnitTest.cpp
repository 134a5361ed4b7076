#include "support/ScriptedPrompter.h"
#include "system/core/runtime/SYS_AuditLog.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_MzdyConst.h"
#include "system/shell/SYS_Unit.h"

#include <QTimer>
#include <QWidget>
#include <QApplication>
#include <gtest/gtest.h>

// The unit start gives a working session: the settlement limits there to be filled
// by year (no year's figures in the program), the function log shown through its
// window, and everything freed again.
TEST(SYS_Unit, CreatesAndFreesTheSharedObjects) {
  TSYS_Global* pTestGlobal = SYS_Global;
  TSYS_AuditLog* pTestLog = SYS_AuditLog;
  TSYS_Error* pTestError = SYS_Error;
  TSYS_MzdyConst* pTestMzdyConst = SYS_MzdyConst;
  InitUnit();
  ASSERT_NE(SYS_Global, pTestGlobal);
  EXPECT_EQ(SYS_Global->nMainHandle, -1);
  ASSERT_NE(SYS_MzdyConst, pTestMzdyConst);
  EXPECT_EQ(SYS_MzdyConst->nZivMinKrat92d8, 0);
  EXPECT_EQ(SYS_MzdyConst->nMaxDDP, Currency(0));
  EXPECT_EQ(SYS_ComboBoxStyle->DC_StavDokladu_Atr(QStringLiteral("R")), QStringLiteral("Rozúčtovaný"));

  TScriptedPrompter prompter;
  SYS_AuditLog->StartAudit();
  SYS_Error->SetFail(QStringLiteral("chyba"));
  SYS_AuditLog->StopAudit();
  bool bShown = false;
  QTimer::singleShot(0, [&] {
    QWidget* w = QApplication::activeModalWidget();
    bShown = w != nullptr;
    if (w)
      w->close();
  });
  SYS_AuditLog->ShowAudit();
  EXPECT_TRUE(bShown);

  FreeUnit();
  EXPECT_EQ(SYS_Global, nullptr);
  EXPECT_EQ(SYS_Error, nullptr);
  EXPECT_EQ(SYS_MzdyConst, nullptr);
  SYS_Global = pTestGlobal;
  SYS_AuditLog = pTestLog;
  SYS_Error = pTestError;
  SYS_MzdyConst = pTestMzdyConst;
}
