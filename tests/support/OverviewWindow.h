#pragma once
#include "support/ScriptedPrompter.h"
#include "support/TempHome.h"
#include "support/TestClientDatabase.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/shell/SYS_MainForm.h"

#include <QList>
#include <memory>

class QMdiSubWindow;
class TSYS_Grid;
class TSYS_PrehladForm;

// The main window logged in to a client with the sample module: folder 9001 of
// the sample class holds nPartners partners, folder 9003 of the same class one more.
class TOverviewWindow {
public:
  explicit TOverviewWindow(int nPartners);
  ~TOverviewWindow();

  void Open(int nZlozka); // as a double click in the menu tree
  QList<QMdiSubWindow*> Windows() const;
  TSYS_PrehladForm* Window(int i = 0) const;
  TSYS_Grid* Grid() const; // of the first window
  void Trigger(const char* sAction) const; // an action of the first window, by name

  TTempHome home;
  TScriptedPrompter prompter;
  TSYS_ConnectionForm module;
  TTestClientDatabase alfa;
  TSYS_Connection owner{QStringLiteral("owner")};
  std::unique_ptr<TSYS_MainForm> form;

private:
  TSYS_ConnectionForm* pOld = SYS_ConnectionForm;

public:
  // Folder nZlozka opened in the first window of nSirka × 400 pixels; false (and a
  // failure naming the first message) when no single window opened.
  bool OpenWide(int nZlozka, int nSirka);
  // The captions of the first window's grid, joined by "|".
  QString Captions() const;
  // Every row marked, then New and Delete of the first window's menu tried: true
  // when a list whose lines come only from elsewhere stays as it was, one window and
  // no message.
  bool NoNewNoDelete();
};
