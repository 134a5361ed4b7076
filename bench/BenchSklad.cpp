/*
 * Builds the data of the stock benchmarks: a script of master data, then receipts in any number on
 * top of it. The script has to run first, because SkladoveDoklady looks up the store marked 'A'
 * and spreads its lines over the 5 000 materials. Inside the script the order counts as well:
 * later statements pick up the group, the kind and the account written before them, in several
 * places as the highest key of a table. Register rows in ksz.subjekty come first, and their
 * returned keys become the keys of the detail rows.
 */
#include "BenchSklad.h"

#include "system/data/connection/SYS_Connection.h"

// The store with its document folder, the group on its stock account, the unit, a
// purchase kind with its rule and 5 000 materials of the group.
const QString sSkladZaklad = QStringLiteral(
    "WITH s AS (INSERT INTO ksz.subjekty (zlozka, refer, nazov) VALUES (3, 'S1', 'Sklad') RETURNING cislo_subjektu) "
    "INSERT INTO ksz.utvary_hlavicka (cislo_subjektu, sklad, zlozka_skl) SELECT cislo_subjektu, 'A', 70701 FROM s;"
    "INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, jednoznacna_referencia) "
    "VALUES (70701, 'S1', 707, '########', 'N', 'N', 'A');"
    "WITH u AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov) VALUES (17, 2026, '112001', 'Materiál'), "
    "  (17, 2026, '321001', 'Dodávatelia') RETURNING cislo_subjektu, refer), "
    "g AS (INSERT INTO ksz.subjekty (zlozka, refer, nazov) VALUES (701, '07', 'Skupina') RETURNING cislo_subjektu) "
    "INSERT INTO ksz.skl_skupina_materialov (cislo_subjektu, ucet) SELECT g.cislo_subjektu, u.cislo_subjektu FROM g, u "
    "WHERE u.refer = '112001';"
    "WITH d AS (INSERT INTO ksz.subjekty (zlozka, refer, nazov) VALUES (705, '01', 'Nákup') RETURNING cislo_subjektu) "
    "INSERT INTO ksz.skl_druhy_pohybov (cislo_subjektu, typ) SELECT cislo_subjektu, '1' FROM d;"
    "WITH r AS (INSERT INTO ksz.subjekty (zlozka, refer, nazov) VALUES (703, '01', 'Nákup') RETURNING cislo_subjektu) "
    "INSERT INTO ksz.skl_uctovanie_pohybov (cislo_subjektu, sk_dp, skp_mat, ucet) SELECT r.cislo_subjektu, "
    "  (SELECT max(cislo_subjektu) FROM ksz.skl_druhy_pohybov), (SELECT max(cislo_subjektu) FROM ksz.skl_skupina_materialov), "
    "  (SELECT max(cislo_subjektu) FROM ksz.subjekty WHERE zlozka = 17 AND refer = '321001') FROM r;"
    "WITH m AS (INSERT INTO ksz.subjekty (zlozka, refer, nazov) VALUES (702, 'ks', 'ks') RETURNING cislo_subjektu) "
    "INSERT INTO ksz.skl_mj (cislo_subjektu) SELECT cislo_subjektu FROM m;"
    "WITH s AS (INSERT INTO ksz.subjekty (zlozka, refer, nazov) SELECT 704, '07' || lpad(g::text, 10, '0'), 'Materiál' "
    "  FROM generate_series(1, 5000) g RETURNING cislo_subjektu) "
    "INSERT INTO ksz.skl_material (cislo_subjektu, skp_mat) SELECT s.cislo_subjektu, "
    "  (SELECT max(cislo_subjektu) FROM ksz.skl_skupina_materialov) FROM s;"
    "INSERT INTO ksz.uzavierky (rok, uzavrety, sklad) VALUES (2026, 'N', '2') ON CONFLICT (rok) DO UPDATE SET sklad = '2';"
    "INSERT INTO ksz.lokal_param (rok) VALUES (2027) ON CONFLICT DO NOTHING;"
    "ANALYZE ksz.subjekty; ANALYZE ksz.skl_material;");

QList<int> SkladoveDoklady(TSYS_Connection& owner, int nPohyb, int nMj, int nMD, int nDAL, int nDokladov, int nRiadkov) {
  // The highest key before the insert marks the boundary: documents above it are taken as the new
  // ones, both for their lines and for the result. This holds while keys grow and no one else adds
  // documents meanwhile. An empty table gives 0.
  const int nPred = owner.Value(QStringLiteral("SELECT coalesce(max(cislo_subjektu), 0) FROM ksz.skl_doklady_hlavicka")).toInt();
  // Numbering goes on from the count: with 200 documents present, the first new one gets
  // '00000201'.
  const int nPocet = owner.Value(QStringLiteral("SELECT count(*) FROM ksz.skl_doklady_hlavicka")).toInt();
  owner.ExecScript(QStringLiteral("BEGIN"));
  // The casts give the parameters a definite integer type, which the sum and generate_series would
  // otherwise leave the server to infer.
  owner.Exec(QStringLiteral("WITH r AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov) SELECT 70701, 2026, "
                            "lpad((g + CAST(:od AS integer))::text, 8, '0'), '' FROM generate_series(1, CAST(:n AS integer)) g "
                            "RETURNING cislo_subjektu) "
                            "INSERT INTO ksz.skl_doklady_hlavicka (cislo_subjektu, sklad, datum, pohyb) SELECT cislo_subjektu, "
                            "(SELECT max(cislo_subjektu) FROM ksz.utvary_hlavicka WHERE sklad = 'A'), DATE '2026-03-01', :p FROM r"),
             {{QStringLiteral("n"), nDokladov}, {QStringLiteral("p"), nPohyb}, {QStringLiteral("od"), nPocet}});
  owner.Exec(QStringLiteral("INSERT INTO ksz.skl_doklady_polozka (cislo_subjektu, riadok, material, mnozstvo, mj, jedn_cena, "
                            "cena, md_ucet, dal_ucet) SELECT h.cislo_subjektu, g, m.cislo_subjektu, 3, :mj, 2.5, 7.5, :md, :dal "
                            "FROM (SELECT cislo_subjektu, row_number() OVER (ORDER BY cislo_subjektu) - 1 AS i "
                            "FROM ksz.skl_doklady_hlavicka WHERE cislo_subjektu > :pred) h "
                            "CROSS JOIN generate_series(1, CAST(:r AS integer)) g "
                            "JOIN (SELECT cislo_subjektu, row_number() OVER (ORDER BY cislo_subjektu) - 1 AS j "
                            "FROM ksz.skl_material) m ON m.j = (h.i * CAST(:r AS integer) + g - 1) % 5000"),
             {{QStringLiteral("mj"), nMj}, {QStringLiteral("md"), nMD}, {QStringLiteral("dal"), nDAL},
              {QStringLiteral("pred"), nPred}, {QStringLiteral("r"), nRiadkov}});
  // Fresh statistics after the commit let the planner reckon with the new rows in the statements
  // measured next.
  owner.ExecScript(QStringLiteral("COMMIT; ANALYZE ksz.skl_doklady_hlavicka; ANALYZE ksz.skl_doklady_polozka"));
  // Reads the new keys back by the same boundary; with nDokladov 0 the list is empty.
  const TSYS_Result r = owner.Exec(
      QStringLiteral("SELECT cislo_subjektu FROM ksz.skl_doklady_hlavicka WHERE cislo_subjektu > :pred ORDER BY cislo_subjektu"),
      {{QStringLiteral("pred"), nPred}});
  QList<int> a;
  for (int i = 0; i < r.RowCount(); ++i)
    a << static_cast<int>(r.AsInteger(i, 0));
  return a;
}
