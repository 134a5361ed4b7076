#pragma once
#include "BenchDatabase.h"
#include "system/core/SYS_Global.h"

#include <QTemporaryDir>

// The working session of a health insurers' benchmark: its client seeded by the
// script sData, the working year 2026 of the database "vzor" in a program folder of
// its own (the batches' ZP below it), the one insurer's record number.
struct TBenchZdrav {
  explicit TBenchZdrav(const QString& sData) : sOldExePath(SYS_Global->sExePath) {
    s.owner.ExecScript(sData);
    SYS_Global->sRok = QStringLiteral("2026");
    SYS_Global->sDatabaza = QStringLiteral("vzor");
    SYS_Global->sExePath = dir.path() + u'/';
    nPoistovna = s.module.SQLConnect.Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.mzd_zp")).toInt();
  }
  ~TBenchZdrav() { SYS_Global->sExePath = sOldExePath; }
  TBenchZdrav(const TBenchZdrav&) = delete;
  TBenchZdrav& operator=(const TBenchZdrav&) = delete;

  TBenchSession s;
  QTemporaryDir dir;
  int nPoistovna = 0;

private:
  QString sOldExePath;
};
