#pragma once
#include "support/ClientSession.h"

#include <QStringList>
#include <QVariant>

// A working session on a fresh client with a few helpers for partners (class 11,
// folder 11).
struct TPartnerClient {
  TClientSession t;

  // A new partner saved through its form with its checks; 0 when refused.
  int Partner(const QString& sRefer, const QString& sNazov, const QList<std::pair<QString, QVariant>>& aPolia = {});
  QVariant Owner(const QString& sSql, const TSYS_Params& params = {}) { return t.owner.Value(sSql, params); }
  // Column sStlpec of partner nCislo as text ("" for NULL).
  QString Stlpec(int nCislo, const QString& sStlpec);
  // Sets the check-state pairs of partner nCislo directly, as the checks do.
  void Kontroly(int nCislo, const QString& sIcdph, bool bDatumIcdph, const QString& sUcet, bool bDatumUcet);
  // "platne/date set?" of both pairs, e.g. "N-/A+".
  QString Stav(int nCislo);
  QStringList Spravy() const; // texts of the messages so far
};
