#include "support/TempHome.h"

#include "system/core/runtime/SYS_Global.h"

TTempHome::TTempHome() {
  qputenv("KOLMARX_HOME", dir.path().toUtf8());
  if (SYS_Global) {
    sOldExePath = SYS_Global->sExePath;
    SYS_Global->sExePath = Path();
  }
}

TTempHome::~TTempHome() {
  qunsetenv("KOLMARX_HOME");
  if (SYS_Global)
    SYS_Global->sExePath = sOldExePath;
}

QString TTempHome::Path() const { return dir.path() + QLatin1Char('/'); }
