/*
 * Finds or creates the account's record, then writes its one validity row, all through the
 * caller's connection.
 */
#include "support/TestUcet.h"

int TestUcet(TSYS_Connection& c, const QString& sRefer, int nOd, int nDo) {
  const TSYS_Params refer{{QStringLiteral("r"), sRefer}};
  int nCislo =
      c.Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 17 AND refer = :r"), refer).toInt();
  // A positive number means the record exists: it is kept, its name is reset to its code and its
  // old validity rows go, so the insert below cannot add a second one.
  if (nCislo > 0) {
    const TSYS_Params cislo{{QStringLiteral("c"), nCislo}};
    c.Exec(QStringLiteral("UPDATE ksz.subjekty SET nazov = refer WHERE cislo_subjektu = :c"), cislo);
    c.Exec(QStringLiteral("DELETE FROM ksz.uctovny_rozvrh WHERE cislo_subjektu = :c"), cislo);
  } else {
    nCislo = c.Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny, "
                                    "vytvoril, zmenil) VALUES (17, 2026, :r, :r, localtimestamp, localtimestamp, 0, 0) "
                                    "RETURNING cislo_subjektu"),
                     refer)
                 .toInt();
  }
  // NULLIF stores an nDo of 0 as NULL, the open end; 2026 stays 2026.
  c.Exec(QStringLiteral("INSERT INTO ksz.uctovny_rozvrh (cislo_subjektu, platnost_od, platnost_do) "
                        "VALUES (:c, :od, NULLIF(:do, 0))"),
         {{QStringLiteral("c"), nCislo}, {QStringLiteral("od"), nOd}, {QStringLiteral("do"), nDo}});
  return nCislo;
}
