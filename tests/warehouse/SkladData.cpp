/*
 * Writes warehouse records for tests straight into the tables with SQL. A method that makes a
 * warehouse record first gets a register row and its number from Zaznam(), then inserts the row of
 * its own table under that number and returns it. Callers pass these numbers on, so a group has to
 * exist before its material and a card before its lines. None of the program's record classes
 * takes part, so their checks do not run.
 */
#include "warehouse/SkladData.h"

#include "system/data/connection/SYS_Connection.h"

int TSkladData::Zaznam(int nZlozka, const QString& sRefer, const QString& sNazov, int nRok) {
  // RETURNING hands back the new number in the same statement. For nRok 0 an empty QVariant is
  // bound, so the row has no year.
  return c
      .Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny) "
                            "VALUES (:z, :rok, :refer, :nazov, localtimestamp, localtimestamp) RETURNING cislo_subjektu"),
             {{QStringLiteral("z"), nZlozka},
              {QStringLiteral("rok"), nRok ? QVariant(nRok) : QVariant()},
              {QStringLiteral("refer"), sRefer},
              {QStringLiteral("nazov"), sNazov}})
      .toInt();
}

int TSkladData::Sklad(const QString& sRefer, int nUcetMD, int nUcetDAL) {
  const int n = Zaznam(3, sRefer, QStringLiteral("Sklad ") + sRefer);
  // 'A' marks the unit as a store. nullif turns an account of 0, the default, into NULL.
  c.Exec(QStringLiteral("INSERT INTO ksz.utvary_hlavicka (cislo_subjektu, sklad, ucet_prirazky_md, ucet_prirazky_dal) "
                        "VALUES (:n, 'A', nullif(:md, 0), nullif(:dal, 0))"),
         {{QStringLiteral("n"), n}, {QStringLiteral("md"), nUcetMD}, {QStringLiteral("dal"), nUcetDAL}});
  return n;
}

int TSkladData::Skupina(const QString& sRefer, int nUcet, const QString& sPrirSpot, const QString& sPrirPred) {
  const int n = Zaznam(701, sRefer, QStringLiteral("Skupina ") + sRefer);
  // The surcharges travel as text and become numeric in the database, so no binary rounding
  // touches them. An empty text cannot be cast, hence "0" as the default.
  c.Exec(QStringLiteral("INSERT INTO ksz.skl_skupina_materialov (cislo_subjektu, ucet, prir_spot, prir_pred) "
                        "VALUES (:n, nullif(:ucet, 0), CAST(:spot AS numeric), CAST(:pred AS numeric))"),
         {{QStringLiteral("n"), n}, {QStringLiteral("ucet"), nUcet}, {QStringLiteral("spot"), sPrirSpot},
          {QStringLiteral("pred"), sPrirPred}});
  return n;
}

int TSkladData::Material(const QString& sRefer, int nSkupina, const QString& sPrirSpot, const QString& sPrirPred) {
  const int n = Zaznam(704, sRefer, QStringLiteral("Materiál ") + sRefer);
  // nSkupina 0 is stored as NULL and gives a material of no group.
  c.Exec(QStringLiteral("INSERT INTO ksz.skl_material (cislo_subjektu, skp_mat, prir_spot, prir_pred) "
                        "VALUES (:n, nullif(:s, 0), CAST(:spot AS numeric), CAST(:pred AS numeric))"),
         {{QStringLiteral("n"), n}, {QStringLiteral("s"), nSkupina}, {QStringLiteral("spot"), sPrirSpot},
          {QStringLiteral("pred"), sPrirPred}});
  return n;
}

int TSkladData::Pohyb(const QString& sRefer, const QString& sTyp) {
  const int n = Zaznam(705, sRefer, QStringLiteral("Pohyb ") + sRefer);
  // An empty sTyp is stored as NULL.
  c.Exec(QStringLiteral("INSERT INTO ksz.skl_druhy_pohybov (cislo_subjektu, typ) VALUES (:n, nullif(:typ, ''))"),
         {{QStringLiteral("n"), n}, {QStringLiteral("typ"), sTyp}});
  return n;
}

int TSkladData::Pravidlo(int nPohyb, int nSkupina, int nUcet) {
  // The code of the rule is the number of its movement kind as text. Only the account may be left
  // out with 0; kind and group are bound as given.
  const int n = Zaznam(703, QString::number(nPohyb), QStringLiteral("Pravidlo"));
  c.Exec(QStringLiteral("INSERT INTO ksz.skl_uctovanie_pohybov (cislo_subjektu, sk_dp, skp_mat, ucet) "
                        "VALUES (:n, :p, :s, nullif(:u, 0))"),
         {{QStringLiteral("n"), n}, {QStringLiteral("p"), nPohyb}, {QStringLiteral("s"), nSkupina},
          {QStringLiteral("u"), nUcet}});
  return n;
}

int TSkladData::Mj(const QString& sRefer) {
  const int n = Zaznam(702, sRefer, sRefer);
  c.Exec(QStringLiteral("INSERT INTO ksz.skl_mj (cislo_subjektu, plny_nazov) VALUES (:n, :p)"),
         {{QStringLiteral("n"), n}, {QStringLiteral("p"), sRefer}});
  return n;
}

int TSkladData::Karta(int nSklad, int nMaterial, int nRok, const QString& sStlpce, const QString& sHodnoty) {
  // Material 512 in 2026 gets the code "K512-2026"; the store is not part of it. This is the one
  // record here that carries a year.
  const int n = Zaznam(708, QStringLiteral("K%1-%2").arg(nMaterial).arg(nRok), QStringLiteral("Karta"), nRok);
  // sStlpce and sHodnoty become part of the statement itself, so they must list equally many items
  // and text values need their own SQL quotes. "mj" with "5" gives (cislo_subjektu, sklad,
  // material, mj) VALUES (:n, :s, :m, 5). The leading comma is added only when there is something
  // to follow it.
  c.Exec(QStringLiteral("INSERT INTO ksz.skl_karty_hlavicka (cislo_subjektu, sklad, material%1) VALUES (:n, :s, :m%2)")
             .arg(sStlpce.isEmpty() ? QString() : QStringLiteral(", ") + sStlpce,
                  sHodnoty.isEmpty() ? QString() : QStringLiteral(", ") + sHodnoty),
         {{QStringLiteral("n"), n}, {QStringLiteral("s"), nSklad}, {QStringLiteral("m"), nMaterial}});
  return n;
}

void TSkladData::Riadok(int nKarta, int nRiadok, const QDate& dDatum, int nPohyb, const QString& sJednCena,
                        int nDoklad) {
  // The line hangs on the card nKarta and gets no register row. Without a source document the 0
  // becomes NULL.
  c.Exec(QStringLiteral("INSERT INTO ksz.skl_karty_polozka (cislo_subjektu, riadok, datum, pohyb, jedn_cena, prv_doklad) "
                        "VALUES (:k, :r, :d, :p, CAST(:c AS numeric), nullif(:dok, 0))"),
         {{QStringLiteral("k"), nKarta}, {QStringLiteral("r"), nRiadok}, {QStringLiteral("d"), dDatum},
          {QStringLiteral("p"), nPohyb}, {QStringLiteral("c"), sJednCena}, {QStringLiteral("dok"), nDoklad}});
}
