#include "system/core/SYS_AuditLog.h"
#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"

#include <QApplication>
#include <gtest/gtest.h>

// Tests run on Qt's offscreen platform, with the session's shared objects in place.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  TSYS_Global global;
  TSYS_AuditLog auditLog;
  TSYS_Error error;
  SYS_Global = &global;
  SYS_AuditLog = &auditLog;
  SYS_Error = &error;
  const int rc = RUN_ALL_TESTS();
  SYS_Error = nullptr;
  SYS_AuditLog = nullptr;
  SYS_Global = nullptr;
  return rc;
}
