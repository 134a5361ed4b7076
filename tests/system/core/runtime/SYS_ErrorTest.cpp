#include "support/ScriptedPrompter.h"
#include "system/core/runtime/SYS_AuditLog.h"
#include "system/core/runtime/SYS_Error.h"

#include <gtest/gtest.h>

// A function run is judged by its own failures: the log's start forgets earlier
// ones, and a failure of one record stays in the run's flag after the next
// record's transaction begin resets the ordinary flags.
TEST(SYS_Error, FunctionLogStartsTheRunAfresh) {
  TScriptedPrompter prompter;
  SYS_Error->SetFail(QStringLiteral("predchádzajúca chyba"));
  SYS_Error->SetWarning(QStringLiteral("predchádzajúce upozornenie"));
  SYS_AuditLog->StartAudit();
  EXPECT_FALSE(SYS_Error->Failed());
  EXPECT_FALSE(SYS_Error->Warning());
  EXPECT_FALSE(SYS_Error->RunFailed());
  EXPECT_FALSE(SYS_Error->RunWarning());

  SYS_Error->SetWarning(QStringLiteral("Záznam 2 nemá IČO !"));
  SYS_Error->SetFail(QStringLiteral("Záznam 3 sa nepodarilo uložiť !"));
  SYS_Error->Reset(); // the begin of record 4
  EXPECT_FALSE(SYS_Error->Failed());
  EXPECT_FALSE(SYS_Error->Warning());
  EXPECT_TRUE(SYS_Error->RunFailed());
  EXPECT_TRUE(SYS_Error->RunWarning());
  SYS_AuditLog->StopAudit();
  EXPECT_EQ(SYS_AuditLog->Rows().size(), 2);
  EXPECT_EQ(prompter.aMessages.size(), 2);
  SYS_AuditLog->StartAudit();
  SYS_AuditLog->StopAudit();
  EXPECT_FALSE(SYS_Error->RunFailed());
  EXPECT_FALSE(SYS_Error->RunWarning());
}

TEST(SYS_Error, FailTextAndExceptionTexts) {
  EXPECT_EQ(FailText(QStringLiteral("Chyba pri uložení záznamu !"), QStringLiteral("príčina")),
            QStringLiteral("Chyba pri uložení záznamu !\r\rChybové hlásenie:\rpríčina"));
  EXPECT_EQ(ExceptionText(std::make_exception_ptr(EKolmar(QStringLiteral("Žiadny súbor")))), QStringLiteral("Žiadny súbor"));
  EXPECT_EQ(ExceptionText(std::make_exception_ptr(std::runtime_error("server closed"))), QStringLiteral("server closed"));
  EXPECT_EQ(ExceptionText(std::make_exception_ptr(42)), QStringLiteral("Neznáma chyba"));
}
