#include "system/shell/SYS_Unit.h"

#include "system/core/runtime/SYS_AuditLog.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_MzdyConst.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/ui/dialogs/SYS_AuditLogForm.h"
#include "system/ui/report/SYS_ReportForm.h"

namespace {
TSYS_AuditLogForm* pAuditLogForm = nullptr;
}

void InitUnit() {
  SYS_Global = new TSYS_Global;
  SYS_Global->nMainHandle = -1;
  SYS_Global->bInitKal = false;
  // Empty until the settlement of a year fills it with that year's limits.
  SYS_MzdyConst = new TSYS_MzdyConst;
  SYS_ComboBoxStyle = new TSYS_ComboBoxStyle;
  SYS_ConnectionForm = new TSYS_ConnectionForm;
  SYS_AuditLog = new TSYS_AuditLog;
  pAuditLogForm = new TSYS_AuditLogForm;
  SYS_Error = new TSYS_Error;
  SYS_ReportForm = new TSYS_ReportForm;
}

void FreeUnit() {
  delete SYS_ReportForm;
  SYS_ReportForm = nullptr;
  delete SYS_Error;
  SYS_Error = nullptr;
  delete pAuditLogForm;
  pAuditLogForm = nullptr;
  delete SYS_AuditLog;
  SYS_AuditLog = nullptr;
  delete SYS_ConnectionForm; // closes the connections
  SYS_ConnectionForm = nullptr;
  delete SYS_ComboBoxStyle;
  SYS_ComboBoxStyle = nullptr;
  delete SYS_MzdyConst;
  SYS_MzdyConst = nullptr;
  delete SYS_Global;
  SYS_Global = nullptr;
}
