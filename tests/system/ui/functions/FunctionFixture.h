#pragma once
#include "support/ClientSession.h"
#include "system/core/numbers_dates/Currency.h"
#include "support/FunctionLog.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QMap>
#include <memory>

// A session on the sample module with six partners listed in the partner overview
// (sorted by name, P00001 first), with the function log's window watched.
struct TFunctionFixture {
  TClientSession session;
  std::unique_ptr<TSYS_PrehladGridForm> prehlad;
  TFunctionLog log{[this] { return int(session.prompter.aMessages.size()); }};
  TSYS_AuditLogForm& logForm = log.logForm;
  QList<QStringList>& aLogs = log.aLogs;        // per log shown: "Typ|Správa" of each row
  QList<int>& aMessagesAtLog = log.aMessagesAtLog; // how many messages had been shown when it opened

  TFunctionFixture();
  ~TFunctionFixture();

  void Select(const QStringList& aRefers);
  int Cislo(const QString& sRefer);
  QMap<QString, Currency> Kredity();
  QString Stav(const QString& sRefer);
  QList<int> Beh();             // the entries the sample handlers noted, in order
  QStringList Messages() const; // every message so far
  QStringList Questions() const { return session.prompter.aQuestions; }
};
