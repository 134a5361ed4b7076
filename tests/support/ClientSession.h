#pragma once
#include "support/ScriptedPrompter.h"
#include "support/TestClientDatabase.h"
#include "system/data/SYS_ConnectionForm.h"

// A working session of the program on a fresh client database: the data module
// logged in as the application role, its owner connection for seeding the
// catalogue, and the scripted prompter that keeps every message.
class TClientSession {
public:
  TClientSession();
  ~TClientSession();
  // Runs statements as the schema owner (catalogue rows, test tables).
  void AsOwner(const QString& sScript);
  QString Messages() const; // every message so far, joined by " | "

  TTestClientDatabase db;
  TScriptedPrompter prompter;
  TSYS_ConnectionForm module;
  TSYS_Connection owner{QStringLiteral("owner")};

private:
  TSYS_ConnectionForm* pOldModule = nullptr;
};
