/*
 * Keeps rows read inside a transaction, per thread and key, and hands them out again while the
 * session and the table's serial are unchanged.
 */
#include "system/data/SYS_Precitane.h"

#include "system/core/SYS_Global.h"
#include "system/data/SYS_ConnectionForm.h"

#include <QHash>

namespace {

struct TPrecitany {
  quint64 nSession = 0;
  quint64 nStav = 0;
  TSYS_Result riadky;
};

} // namespace

TSYS_Result Precitane(const QString& sKluc, const QByteArray& sTabulka, const std::function<TSYS_Result()>& fCitaj) {
  thread_local QHash<QString, TPrecitany> mKept;
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  if (const auto it = mKept.constFind(sKluc);
      it != mKept.constEnd() && it->nSession == c.Session() && it->nStav == c.ReadSerial(sTabulka))
    return it->riadky;
  // Taken before the read and compared after it, so rows are not kept if the serial moved while
  // fCitaj ran.
  const quint64 nStav = c.ReadSerial(sTabulka);
  TSYS_Result r = fCitaj();
  if (c.InTransaction() && !SYS_Global->bReadOnly && nStav == c.ReadSerial(sTabulka))
    mKept.insert(sKluc, {c.Session(), nStav, r});
  else
    mKept.remove(sKluc);
  return r;
}

QString ZamokCitania() { return SYS_Global->bReadOnly ? QString() : QStringLiteral(" FOR SHARE"); }
