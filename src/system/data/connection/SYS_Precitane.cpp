#include "system/data/connection/SYS_Precitane.h"

#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"

#include <QHash>

namespace {

struct TPrecitany {
  quint64 nSession = 0;
  quint64 nStav = 0;
  quint64 nZapis = 0; // the session's writes of the table when the rows were read
  bool bBeh = false;  // read while a run kept what it read
  TSYS_Result riadky;
};

thread_local int nBehov = 0; // the runs open on the thread

QHash<QString, TPrecitany>& Kept() {
  thread_local QHash<QString, TPrecitany> m;
  return m;
}

// The rows kept under sKluc that still hold; null when none do.
const TSYS_Result* Drzane(const QString& sKluc, const QByteArray& sTabulka) {
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  const auto it = Kept().constFind(sKluc);
  if (it == Kept().constEnd() || it->nSession != c.Session())
    return nullptr;
  if (it->nStav == c.ReadSerial(sTabulka) || (nBehov > 0 && it->bBeh && it->nZapis == c.WriteSerial(sTabulka)))
    return &it->riadky;
  return nullptr;
}

} // namespace

bool JePrecitane(const QString& sKluc, const QByteArray& sTabulka) { return Drzane(sKluc, sTabulka) != nullptr; }

TSYS_Result Precitane(const QString& sKluc, const QByteArray& sTabulka, const std::function<TSYS_Result()>& fCitaj,
                      bool bPreBeh) {
  QHash<QString, TPrecitany>& mKept = Kept();
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  if (const TSYS_Result* p = Drzane(sKluc, sTabulka))
    return *p;
  const quint64 nStav = c.ReadSerial(sTabulka);
  TSYS_Result r = fCitaj();
  if (c.InTransaction() && !SYS_Global->bReadOnly && nStav == c.ReadSerial(sTabulka))
    mKept.insert(sKluc, {c.Session(), nStav, c.WriteSerial(sTabulka), bPreBeh && nBehov > 0, r});
  else
    mKept.remove(sKluc);
  return r;
}

TSYS_CitanieBehu::TSYS_CitanieBehu() { ++nBehov; }

TSYS_CitanieBehu::~TSYS_CitanieBehu() { --nBehov; }

QString ZamokCitania() { return SYS_Global->bReadOnly ? QString() : QStringLiteral(" FOR SHARE"); }
