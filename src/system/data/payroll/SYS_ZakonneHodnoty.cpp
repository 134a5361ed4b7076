/*
 * Reads the statutory payroll values of all years in one statement and keeps them per thread for
 * the database session. Nacitane fills the values by year and derives the tax bands from them;
 * Pasma then only looks a year up.
 */
#include "system/data/payroll/SYS_ZakonneHodnoty.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"

namespace {

// The bands of a year from its "dan." values: limits and rates by their number.
TSYS_DanovePasma Pasma(int nRok, const QMap<QString, Currency>& a) {
  TSYS_DanovePasma p;
  p.nRok = nRok;
  // Numbering must run from 1 without a gap, since the first missing rate ends the loop. A rate
  // without a yearly limit adds no limit, so the two limit lists stay equally long.
  for (int i = 1; a.contains(QStringLiteral("dan.sadzba_%1").arg(i)); ++i) {
    p.aSadzby.append(a.value(QStringLiteral("dan.sadzba_%1").arg(i)));
    if (a.contains(QStringLiteral("dan.rocne_hranica_%1").arg(i))) {
      p.aRocne.append(a.value(QStringLiteral("dan.rocne_hranica_%1").arg(i)));
      p.aMesacne.append(a.value(QStringLiteral("dan.mesacne_hranica_%1").arg(i)));
    }
  }
  if (const auto it = a.constFind(QStringLiteral("dan.sadzba_15")); it != a.constEnd())
    p.nSadzba15 = *it;
  return p;
}

} // namespace

const TSYS_ZakonneHodnoty& TSYS_ZakonneHodnoty::Nacitane() {
  thread_local TSYS_ZakonneHodnoty hodnoty;
  thread_local quint64 nSession = 0;
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  // A new session forces a reload, and an empty store, as after a failure, is read again on the
  // next call.
  if (nSession == c.Session() && !hodnoty.aRoky.isEmpty())
    return hodnoty;
  hodnoty = TSYS_ZakonneHodnoty();
  nSession = c.Session();
  try {
    const TSYS_Result r =
        c.Exec(QStringLiteral("SELECT rok, kod, hodnota FROM ksz.mzd_zakonne_hodnoty ORDER BY rok, kod"));
    for (int i = 0; i < r.RowCount(); ++i)
      hodnoty.aRoky[int(r.AsInteger(i, 0))].insert(r.AsString(i, 1), r.AsCurrency(i, 2));
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní zákonných hodnôt miezd !"), e.Text()));
    hodnoty = TSYS_ZakonneHodnoty();
    return hodnoty;
  }
  // The :: is needed, because the member Pasma would hide the free function.
  for (auto it = hodnoty.aRoky.constBegin(); it != hodnoty.aRoky.constEnd(); ++it)
    if (it->contains(QStringLiteral("dan.sadzba_1")))
      hodnoty.aPasma.insert(it.key(), ::Pasma(it.key(), *it));
  return hodnoty;
}

// The pointer leads into the store, so a reload by Nacitane ends its validity; nullptr means a
// year without a first rate.
const TSYS_DanovePasma* TSYS_ZakonneHodnoty::Pasma(int nRok) const {
  const auto it = aPasma.constFind(nRok);
  return it == aPasma.constEnd() ? nullptr : &*it;
}
