#include "system/shell/SYS_Program.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/config/SYS_StartUp.h"
#include "system/core/config/SYS_Update.h"
#include "system/data/client_database/SYS_SqlLibrary.h"
#include "system/shell/SYS_MainForm.h"
#include "system/shell/SYS_StartForm.h"
#include "system/ui/overview/SYS_FilterForm.h"
#include "system/ui/dialogs/SYS_TeplomerForm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QScreen>
#include <memory>

namespace {
// Processes the pending events (painting, timers, but no user input) for nMs milliseconds.
void Wait(int nMs) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < nMs)
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
}
} // namespace

bool CheckSqlLibrary() {
  try {
    TSYS_SqlLibrary library;
    library.Load();
    library.CheckVersion(SYS_Global->nExeVersion);
    return true;
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(e.Text());
    return false;
  }
}

int RunKolmar() {
  auto start = std::make_unique<TSYS_StartForm>();
  start->InitWindow();
  if (start->exec() != QDialog::Accepted)
    return 0;
  SYS_Global->sUserLogin = start->edtUzivatel->text();
  SYS_Global->sUserPassword = start->edtHeslo->text();
  start->ShowStarting();
  start->SetProgress(20);
  if (!InitKolmar())
    return 1;
  if (!UpdateProgram(true))
    return 0; // the installer of a new version runs
  if (!CheckSqlLibrary())
    return 1;
  start->SetProgress(60);

  QApplication::setApplicationDisplayName(QStringLiteral("KOLMAR.VEXO"));
  auto main = std::make_unique<TSYS_MainForm>();
  TSYS_TeplomerForm teplomer;
  SYS_TeplomerForm = &teplomer;
  TSYS_FilterForm filter;
  SYS_FilterForm = &filter;
  start->SetProgress(100);
  Wait(500);
  start.reset();
  // Without a window manager a maximised window keeps its size: give it the screen.
  if (const QScreen* screen = main->screen())
    main->setGeometry(screen->availableGeometry());
  main->showMaximized();
  const int nRc = QApplication::exec();
  SYS_FilterForm = nullptr;
  SYS_TeplomerForm = nullptr;
  return nRc;
}
