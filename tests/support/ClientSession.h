#pragma once
#include "support/ScriptedPrompter.h"
#include "support/TestClientDatabase.h"
#include "system/data/connection/SYS_ConnectionForm.h"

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
  // The same on a new client as the program creates it (TTestClientDatabase), its
  // working year the first one.
  explicit TClientSession(const TSYS_NovaDatabaza& nova);
  ~TClientSession();
  // Runs statements as the schema owner (catalogue rows, test tables).
  void AsOwner(const QString& sScript);
  // The year 2026 open and the sample module installed, where the record tests start.
  void OtvorenyRokSModulom();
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

  // An analytic account of the chart valid from nOd to nDo (0: without end) with no
  // flag set, named by its code, its record number. A delivered account of that code
  // keeps its record, which shared accounts and VAT codes point at, and gets this row
  // and name instead of its own.
  int Ucet(const QString& sRefer, int nOd, int nDo = 0);

  TTestClientDatabase db;
  TScriptedPrompter prompter;
  TSYS_ConnectionForm module;
  TSYS_Connection owner{QStringLiteral("owner")};

private:
  TSYS_ConnectionForm* pOldModule = nullptr;
};
