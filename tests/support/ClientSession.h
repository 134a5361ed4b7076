#pragma once
#include "support/ScriptedPrompter.h"
#include "support/TestClientDatabase.h"
#include "system/data/SYS_ConnectionForm.h"

#include <QList>
#include <QStringList>
#include <QVariant>
#include <utility>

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
  QStringList MessageTexts() const; // every message so far, in order
  // A new record of class nTrieda in folder nZlozka with these header fields, saved
  // through the class's record form with its checks; 0 when the save was refused.
  int NovyZaznam(int nTrieda, int nZlozka, const QList<std::pair<QString, QVariant>>& aPolia) {
    return UlozNovyZaznam(nTrieda, nZlozka, aPolia);
  }
  // The same in whatever session is in force.
  static int UlozNovyZaznam(int nTrieda, int nZlozka, const QList<std::pair<QString, QVariant>>& aPolia);
  // The same written by code through the class's record (CreateTriedaZaznam), as
  // imports write it: the record number, 0 when refused, and in nWidgety the widgets
  // created meanwhile.
  static int UlozZaznam(int nTrieda, int nZlozka, const QList<std::pair<QString, QVariant>>& aPolia, int& nWidgety);

  TTestClientDatabase db;
  TScriptedPrompter prompter;
  TSYS_ConnectionForm module;
  TSYS_Connection owner{QStringLiteral("owner")};

private:
  TSYS_ConnectionForm* pOldModule = nullptr;
};
