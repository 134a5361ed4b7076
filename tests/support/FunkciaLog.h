#pragma once
#include "system/core/runtime/SYS_AuditLog.h"

#include <QStringList>
#include <functional>

// The function log that the framework shows at the end of the functions fSpusti
// runs (as their window would show it), row by row; the viewer installed before
// is not kept (the test session installs none of its own).
inline QStringList ZachytenyLog(const std::function<void()>& fSpusti) {
  static QStringList aLog;
  aLog.clear();
  SYS_AuditLog->SetViewer([](const QList<TAuditRow>& a) {
    for (const TAuditRow& r : a)
      aLog << r.sSprava;
  });
  fSpusti();
  SYS_AuditLog->SetViewer({});
  return aLog;
}
