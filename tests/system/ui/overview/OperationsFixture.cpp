/*
 * Fills a test database with years, a document table, two classes and four folders, then adds
 * records to it and reads them back with SQL over the owner connection. The constructor has to run
 * first, since the insert helpers need its table and folders. The grid form at the end lists the
 * documents and bears the name that the catalogue row of class 21 gives for its list.
 */
#include "OperationsFixture.h"

#include "support/SampleModule.h"

TOperations::TOperations() {
  SampleModule::Install(owner);
  // The folders of both classes are deleted before the four new ones go in, so none from a
  // module's catalogue stays beside them. CREATE TABLE has no IF NOT EXISTS, so the script can run
  // once per database.
  AsOwner(QStringLiteral(
      "INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2025, 'A'), (2026, 'N'), (2027, 'N');"
      "CREATE TABLE ksz.smp_doklad (cislo_subjektu integer PRIMARY KEY, datum date, suma numeric(19,4), "
      "poznamka varchar(50), stav char(1));"
      "INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, trieda_prehlad, trieda_form, tabulka_hlavicka, podla_obdobia) "
      "VALUES (11, 'Partneri', 'S', 'TSMP_PartnerPrehlad', 'TSMP_PartnerForm', 'ksz.smp_partner', 'N'), "
      "(21, 'Doklady', 'S', 'TTestDokladPrehlad', 'TTestDokladForm', 'ksz.smp_doklad', 'A') "
      // The classes' numbers matter (history, closed period), so these rows replace
      // whatever a module's catalogue holds for them.
      "ON CONFLICT (cislo_triedy) DO UPDATE SET nazov = excluded.nazov, typ_triedy = excluded.typ_triedy, "
      "trieda_prehlad = excluded.trieda_prehlad, trieda_form = excluded.trieda_form, "
      "tabulka_hlavicka = excluded.tabulka_hlavicka, tabulka_polozka = NULL, podla_obdobia = excluded.podla_obdobia;"
      "DELETE FROM ksz.zlozky WHERE trieda IN (11, 21);"
      "INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, jednoznacna_referencia) "
      "VALUES (9011, 'Odberatelia', 11, 'O###', 'A', 'N', 'A'), (9012, 'Dodávatelia', 11, 'D###', 'A', 'N', 'A'), "
      "(9021, 'Doklady', 21, 'F####', 'A', 'N', 'A'), (9022, 'Archív', 21, 'A####', 'A', 'A', 'A');"));
}

// One statement writes both rows: the register insert returns its new cislo_subjektu, which the
// outer insert takes as the partner's key, so neither row is stored without the other. Code O001
// gets the name "Partner O001" and, as the year is fixed, reads "2026:O001" in Codes.
int TOperations::AddPartner(int nZlozka, const QString& sRefer, const QString& sObec) {
  return owner
      .Value(QStringLiteral("WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny, "
                            "vytvoril, zmenil) VALUES (:zlozka, 2026, :refer, :nazov, localtimestamp, "
                            "localtimestamp, 0, 0) RETURNING cislo_subjektu) "
                            "INSERT INTO ksz.smp_partner (cislo_subjektu, obec, kredit) SELECT cislo_subjektu, :obec, 10 "
                            "FROM s RETURNING cislo_subjektu"),
             {{QStringLiteral("zlozka"), nZlozka}, {QStringLiteral("refer"), sRefer},
              {QStringLiteral("nazov"), QStringLiteral("Partner ") + sRefer}, {QStringLiteral("obec"), sObec}})
      .toInt();
}

// Built like AddPartner, but :rok serves twice, as the register year and in make_date, so the two
// agree: 2027 gives 15 March 2027. The column stav stays NULL.
int TOperations::AddDoklad(int nRok, const QString& sRefer, const QString& sPoznamka) {
  return owner
      .Value(QStringLiteral("WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny, "
                            "vytvoril, zmenil) VALUES (9021, :rok, :refer, :nazov, localtimestamp, "
                            "localtimestamp, 0, 0) RETURNING cislo_subjektu) "
                            "INSERT INTO ksz.smp_doklad (cislo_subjektu, datum, suma, poznamka) "
                            "SELECT cislo_subjektu, make_date(:rok, 3, 15), 125.5, :poznamka FROM s RETURNING cislo_subjektu"),
             {{QStringLiteral("rok"), nRok}, {QStringLiteral("refer"), sRefer},
              {QStringLiteral("nazov"), QStringLiteral("Doklad ") + sRefer}, {QStringLiteral("poznamka"), sPoznamka}})
      .toInt();
}

bool TOperations::Exists(int nCislo) {
  return Count(QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE cislo_subjektu = %1").arg(nCislo)) > 0;
}

// Sorts by year, then by code. A row without a year reads "0:code" yet comes last, since
// PostgreSQL puts NULL after the numbers in ascending order.
QStringList TOperations::Codes(int nZlozka) {
  const TSYS_Result r = owner.Exec(
      QStringLiteral("SELECT coalesce(rok, 0) || ':' || refer FROM ksz.subjekty WHERE zlozka = :zlozka ORDER BY rok, refer"),
      {{QStringLiteral("zlozka"), nZlozka}});
  QStringList a;
  for (int i = 0; i < r.RowCount(); ++i)
    a << r.AsString(i, 0);
  return a;
}

qint64 TOperations::Count(const QString& sSql) { return owner.Value(sSql).toLongLong(); }

TTestDokladPrehlad::TTestDokladPrehlad() {
  // The left join keeps a document that has no register row; its refer and nazov are then NULL.
  Hlavicka.SQL = QStringList{
      QStringLiteral("SELECT subjekty.refer AS refer, subjekty.nazov AS nazov, ksz.smp_doklad.datum, "
                     "ksz.smp_doklad.suma, ksz.smp_doklad.cislo_subjektu"),
      QStringLiteral("  FROM ksz.smp_doklad"),
      QStringLiteral("  LEFT OUTER JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = ksz.smp_doklad.cislo_subjektu"),
      QStringLiteral(" ORDER BY subjekty.refer")};
  // These names have to match the result columns of the query above.
  DevGrid->AddColumn(QStringLiteral("refer"));
  DevGrid->AddColumn(QStringLiteral("nazov"));
  DevGrid->AddColumn(QStringLiteral("datum"));
  DevGrid->AddColumn(QStringLiteral("suma"));
  DevGrid->AddColumn(QStringLiteral("cislo_subjektu"));
}

// The class name has to equal trieda_prehlad in the constructor's row for class 21.
KOLMAR_REGISTER_CLASS(TSYS_PrehladGridForm, TTestDokladPrehlad);
