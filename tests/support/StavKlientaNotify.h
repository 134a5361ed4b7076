#pragma once
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_MainNotify.h"

// The main window, as far as a payroll function tells it anything: how many times it
// was asked to refresh the client's dashboard. Installed in SYS_Global for its lifetime.
struct TStavKlientaNotify : TSYS_MainNotify {
  TStavKlientaNotify() : pOld(SYS_Global->pMainNotify) { SYS_Global->pMainNotify = this; }
  ~TStavKlientaNotify() override { SYS_Global->pMainNotify = pOld; }
  void ResetStrom() override {}
  void ResetRok() override {}
  void ResetKlient() override {}
  bool RunClass(int) override { return false; }
  void ResetDanObd() override {}
  void ResetDatum() override {}
  void StavKlienta() override { ++nStavKlienta; }
  int nStavKlienta = 0;
  TSYS_MainNotify* pOld;
};
