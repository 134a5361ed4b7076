/*
 * Collects message rows between the start of an audit and its display, which hands them to a view
 * callback and empties the list.
 */
#include "system/core/runtime/SYS_AuditLog.h"

#include "system/core/runtime/SYS_Error.h"

TSYS_AuditLog* SYS_AuditLog = nullptr;

// A function is judged only by what it reports itself: the error flags start afresh.
void TSYS_AuditLog::StartAudit() {
  if (SYS_Error) {
    SYS_Error->Reset();
    SYS_Error->ResetRun();
  }
  bIsAudit = true;
  bNoResult = false;
  aRows.clear();
}

void TSYS_AuditLog::NoResult(const QString& sMsg) {
  // The flag needs an audit object, but the warning is set either way.
  if (SYS_AuditLog)
    SYS_AuditLog->bNoResult = true;
  SYS_Error->SetWarning(sMsg);
}

void TSYS_AuditLog::StopAudit() { bIsAudit = false; }

void TSYS_AuditLog::ContinueAudit() { bIsAudit = true; }

void TSYS_AuditLog::InsertMsg(const QString& sTyp, const QString& sMsg) {
  QString s = sMsg;
  s.replace(QLatin1Char('\r'), QLatin1Char(' '));
  aRows.append({sTyp, s});
}

void TSYS_AuditLog::ShowAudit() {
  if (fView)
    fView(aRows);
  // Rows are dropped even when no view is set, so a second call shows none of them again.
  aRows.clear();
}
