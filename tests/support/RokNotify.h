#pragma once
#include "system/core/runtime/SYS_MainNotify.h"

#include <QString>
#include <QStringList>

class TSYS_Connection;

// The main window as a year closing or opening tells it of the client's years: on
// every year reset it runs sDotaz on a connection of its own (so it sees only what
// is committed) and keeps the answer. Installed in SYS_Global for its lifetime.
class TRokNotify : public TSYS_MainNotify {
public:
  TRokNotify(TSYS_Connection& observer, const QString& sDotaz);
  ~TRokNotify() override;
  void ResetRok() override;
  void ResetStrom() override {}
  void ResetKlient() override {}
  bool RunClass(int) override { return false; }
  void ResetDanObd() override {}
  void ResetDatum() override {}
  void StavKlienta() override {}

  QStringList aVidel; // per reset: the answer of sDotaz as text

private:
  TSYS_Connection& observer;
  QString sDotaz;
};
