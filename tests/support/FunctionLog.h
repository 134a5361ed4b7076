#pragma once
#include "system/ui/dialogs/SYS_AuditLogForm.h"

#include <QList>
#include <QStringList>
#include <QTimer>
#include <functional>

class TSYS_PrehladGridForm;

// Runs the function the headless overview p is prepared for (its records, its
// dialog) in a function log of its own: the log's rows, "Typ|Správa" each, one per
// line. The log is left collected for the caller's ShowAudit.
QString BehFunkcie(TSYS_PrehladGridForm& p);

// The function log as the real window: every time a run shows it, its rows are
// noted ("Typ|Správa" each) and it is closed.
class TFunctionLog {
public:
  // fPocetSprav tells how many messages had been shown when a log opened.
  explicit TFunctionLog(std::function<int()> fPocetSprav = {});

  TSYS_AuditLogForm logForm;
  QList<QStringList> aLogs;  // per log shown: "Typ|Správa" of each row
  QList<int> aMessagesAtLog; // how many messages had been shown when it opened

private:
  void CloseLog();
  std::function<int()> fPocetSprav;
  QTimer watch;
};
