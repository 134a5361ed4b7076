#pragma once
#include "support/ClientSession.h"
#include "system/core/Currency.h"
#include "system/ui/dialogs/SYS_AuditLogForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QMap>
#include <QTimer>
#include <memory>

// A session on the sample module with six partners listed in the partner overview
// (sorted by name, P00001 first). The function log is the real window: every time
// a run shows it, its rows are noted and it is closed.
struct TFunctionFixture {
  TClientSession session;
  std::unique_ptr<TSYS_PrehladGridForm> prehlad;
  TSYS_AuditLogForm logForm;
  QList<QStringList> aLogs;  // per log shown: "Typ|Správa" of each row
  QList<int> aMessagesAtLog; // how many messages had been shown when it opened

  TFunctionFixture();
  ~TFunctionFixture();

  void Select(const QStringList& aRefers);
  int Cislo(const QString& sRefer);
  QMap<QString, Currency> Kredity();
  QString Stav(const QString& sRefer);
  QList<int> Beh();             // the entries the sample handlers noted, in order
  QStringList Messages() const; // every message so far
  QStringList Questions() const { return session.prompter.aQuestions; }

private:
  void CloseLog();
  QTimer watch;
};
