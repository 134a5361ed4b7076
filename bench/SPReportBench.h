#pragma once
// What the benches of the Social Insurance Agency's reports of March 2026 share: the
// dialog set to the month, and its export to XML measured against one SELECT of the
// same rows with the month's totals beside them, through the same connection in the
// same run: time, statements and the file's size, the median of three.
#include "BenchDatabase.h"
#include "BenchFigures.h"
#include "BenchTrips.h"
#include "reports/insurance/REP_MZDSPForm.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_DataSet.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <vector>

// The dialog opened on March of the working year 2026.
inline void OtvorMarec(TREP_MZDSPForm& f) {
  SYS_Global->sRok = QStringLiteral("2026");
  SYS_Global->sDatabaza = QStringLiteral("vzor");
  f.FormCreate();
  f.FInit(930, 930);
  f.cmbDo->setCurrentIndex(2);
  f.cmbDoChange();
  // The schema takes no empty prepared-by name, and the bench's login has none.
  f.edtVyplnil->setText(QStringLiteral("Eva"));
}

// fExport's file sSubor (below the program folder) of the version sNazov against the
// SELECT of vzor's rows with their totals, printed on one line with its goal of
// nCiel statements and 3x the SELECT; bSplnene is cleared when it misses. A run
// that fails or selects other than nOcakavane rows ends the bench with its name
// sBench (1 returned). aProgram are files of the source tree sZdroj the export reads
// from the program folder (its form template), copied there.
inline int MerajExportSP(TBenchSession& s, const char* sBench, const QString& sNazov,
                         const std::function<void()>& fExport, const TSYS_DataSet& vzor, int nOcakavane,
                         const QString& sSubor, int nCiel, bool& bSplnene, const QString& sZdroj = {},
                         const QStringList& aProgram = {}) {
  QTemporaryDir dir;
  const QString sOldExePath = SYS_Global->sExePath;
  SYS_Global->sExePath = dir.path() + u'/';
  QDir().mkpath(dir.filePath(QStringLiteral("XML")));
  for (const QString& sProgram : aProgram) {
    QDir().mkpath(QFileInfo(dir.filePath(sProgram)).path());
    QFile::copy(sZdroj + u'/' + sProgram, dir.filePath(sProgram));
  }
  const QString sSelect = QStringLiteral("SELECT p.*, sum(p.fond_nem_pod) OVER () AS np, sum(p.fond_sta_pod) OVER () "
                                         "AS sp, count(*) OVER () AS pocet FROM (") +
                          vzor.SQL.join(u'\n') + QStringLiteral(") p");
  std::vector<double> aSelect, aExport, aPomer;
  qint64 nBajtov = 0, nPrikazov = 0;
  int nVybrane = 0;
  for (int i = 0; i < 4; ++i) {
    QElapsedTimer t;
    t.start();
    nVybrane = s.module.SQLConnect.Exec(sSelect, vzor.Params).RowCount();
    const double nSelect = Ms(t);
    SYS_Error->Reset();
    const TBenchTrips trips(s.module.SQLConnect);
    t.restart();
    fExport();
    const double nExport = Ms(t);
    nPrikazov = trips.WithoutSavepoints();
    if (SYS_Error->Failed() || !QFileInfo::exists(dir.filePath(sSubor)) || nVybrane != nOcakavane) {
      std::fprintf(stderr, "%s: the export of %s failed (%d rows selected)\n", sBench, qPrintable(sNazov), nVybrane);
      SYS_Global->sExePath = sOldExePath;
      return 1;
    }
    if (i == 0) // the first run reads the pages into the cache
      continue;
    nBajtov = QFileInfo(dir.filePath(sSubor)).size();
    aSelect.push_back(nSelect);
    aExport.push_back(nExport);
    aPomer.push_back(nExport / nSelect);
  }
  SYS_Global->sExePath = sOldExePath;
  const bool bCiel = nPrikazov <= nCiel && Median(aPomer) <= 3;
  bSplnene = bSplnene && bCiel;
  std::printf("  %-8s one SELECT %8.1f ms, %d rows; export %8.1f ms (median of 3), %lld bytes, %lld statements "
              "(goal %d), ratio %.2f: %s\n",
              qPrintable(sNazov), Median(aSelect), nVybrane, Median(aExport), nBajtov, nPrikazov, nCiel,
              Median(aPomer), bCiel ? "met" : "MISSED");
  return 0;
}
