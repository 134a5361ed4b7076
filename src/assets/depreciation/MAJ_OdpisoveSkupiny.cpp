/*
 * Loads the whole table of depreciation rates into a hash keyed by record number. Null rates
 * become 0, which GetRocnyDanovyOdpis treats as no depreciation.
 */
#include "assets/depreciation/MAJ_OdpisoveSkupiny.h"

#include "system/data/connection/SYS_Connection.h"

QHash<int, TMAJ_OdpisovaSkupina> NacitajOdpisoveSkupiny(TSYS_Connection& c) {
  const TSYS_Result r = c.Exec(QStringLiteral("SELECT cislo_subjektu, coalesce(r1, 0), coalesce(r2, 0), coalesce(r3, 0), "
                                              "coalesce(z1, 0), coalesce(z2, 0), coalesce(z3, 0) "
                                              "FROM ksz.maj_odpisove_sadzby"));
  QHash<int, TMAJ_OdpisovaSkupina> a;
  for (int i = 0; i < r.RowCount(); ++i) {
    TMAJ_OdpisovaSkupina& s = a[int(r.AsInteger(i, 0))];
    // Columns 1 to 3 fill aR and columns 4 to 6 fill aZ, in index order.
    for (int j = 0; j < 3; ++j) {
      s.aR[j] = Currency(r.AsString(i, 1 + j));
      s.aZ[j] = Currency(r.AsString(i, 4 + j));
    }
  }
  return a;
}
