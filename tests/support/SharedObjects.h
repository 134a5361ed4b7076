#pragma once
#include "system/core/runtime/SYS_AuditLog.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_MzdyConst.h"

// The session's shared objects for a test or benchmark program: the session object,
// the function log, the error collector and the settlement limits, in place while
// this object lives.
struct TSharedObjects {
  TSharedObjects() {
    SYS_Global = &global;
    SYS_AuditLog = &auditLog;
    SYS_Error = &error;
    SYS_MzdyConst = &mzdyConst;
  }
  ~TSharedObjects() {
    SYS_MzdyConst = nullptr;
    SYS_Error = nullptr;
    SYS_AuditLog = nullptr;
    SYS_Global = nullptr;
  }
  TSharedObjects(const TSharedObjects&) = delete;
  TSharedObjects& operator=(const TSharedObjects&) = delete;

  TSYS_Global global;
  TSYS_AuditLog auditLog;
  TSYS_Error error;
  TSYS_MzdyConst mzdyConst;
};
