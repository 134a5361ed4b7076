/*
 * Watches for the modal function log with a timer, copies its rows and presses OK; the free
 * function runs an overview and returns the collected rows without any window.
 */
#include "support/FunctionLog.h"

#include "system/core/runtime/SYS_AuditLog.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QApplication>
#include <QPushButton>

TFunctionLog::TFunctionLog(std::function<int()> fPocet) : fPocetSprav(std::move(fPocet)) {
  // A modal window blocks its caller but its event loop still serves timers, so the check can run
  // while the log is open.
  watch.setInterval(10);
  QObject::connect(&watch, &QTimer::timeout, [this] { CloseLog(); });
  watch.start();
}

void TFunctionLog::CloseLog() {
  auto* pLog = qobject_cast<TSYS_AuditLogForm*>(QApplication::activeModalWidget());
  // Other modal windows, or none at all, are left alone until a later tick.
  if (pLog != &logForm)
    return;
  const TSYS_AuditLogModel& m = *logForm.Model();
  QStringList aRows;
  for (int i = 0; i < m.rowCount(); ++i)
    aRows << m.data(m.index(i, TSYS_AuditLogModel::colTyp)).toString() + QLatin1Char('|') +
                 m.data(m.index(i, TSYS_AuditLogModel::colSprava)).toString();
  aLogs << aRows;
  // Noted before the click, while the log is still open; without a counter the entry is 0.
  aMessagesAtLog << (fPocetSprav ? fPocetSprav() : 0);
  logForm.btnOK->click();
}

QString BehFunkcie(TSYS_PrehladGridForm& p) {
  SYS_AuditLog->StartAudit();
  p.FRun();
  SYS_AuditLog->StopAudit();
  QStringList a;
  for (const TAuditRow& r : SYS_AuditLog->Rows())
    a << r.sTyp + QLatin1Char('|') + r.sSprava;
  return a.join(QLatin1Char('\n'));
}
