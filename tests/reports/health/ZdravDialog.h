#pragma once
#include "ZdravKlient.h"
#include "reports/health/REP_MZDZdravPoistForm.h"
#include "support/FormularHost.h"

#include <QStringList>

// The monthly report's dialog on the client of TZdravKlient as the launcher makes
// it (created, initialised), with the report host of the test's program folder and
// the clock at 10 January of the year after the working year.
struct TZdravDialog {
  TZdravDialog(int nRok, int nMzdyMesiac);
  ~TZdravDialog();

  // The batch of the insurer 25 folder sSubor: its bytes, empty when none.
  QByteArray Subor(const QString& sSubor) const;
  QString Cesta(const QString& sSubor) const { return k.home.File(QStringLiteral("ZP/vzor/25/") + sSubor); }
  // The messages since the last call, each as "W: text" or "E: text".
  QStringList Spravy();
  // Two employees of month nMesiac with a birth number and one without: the golden
  // batches' data.
  void Zamestnanci(int nMesiac);

  TZdravKlient k;
  TFormularHost formulare{k.home};
  TREP_MZDZdravPoistForm f;
  bool bInit = false;

private:
  qsizetype nPrecitane = 0;
};
