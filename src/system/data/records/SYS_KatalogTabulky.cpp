/*
 * Reads the columns of a table from the PostgreSQL catalogue and keeps them per thread and per
 * connection session. Nacitaj is the direct way in: it looks the table up under its lower-case
 * name and asks the server only on a miss. The other way is in three steps for callers that batch
 * their reads: Nacitany tells whether a read is needed, CitanieTriedy gives the statement, and
 * Prevezmi stores its answer. Both ways build the entry through Katalog, which refuses an answer
 * without columns.
 */
#include "system/data/records/SYS_KatalogTabulky.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/data/connection/SYS_SqlText.h"

#include <QHash>
#include <memory>

namespace {

// Per thread like the connections themselves; a session's tables under its number.
using TKatalog = QHash<QString, std::shared_ptr<const TSYS_KatalogTabulky>>;
// Entries are added but not taken out again, so a reference handed out by Nacitaj stays good until
// its thread ends.
thread_local QHash<quint64, TKatalog> mRelacie;

// The columns of the table sTabulka (an expression giving its "schema.table").
QString CitanieStlpcov(const QString& sTabulka) {
  // For a missing table to_regclass gives NULL instead of an error, so the answer is simply empty.
  // The type modifier of a text type is its length plus 4: varchar(100) carries 104 and reads as
  // 100, while one without a length carries -1 and reads as 0.
  return QStringLiteral("SELECT a.attname, format_type(a.atttypid, a.atttypmod), a.attnotnull, t.typcategory = 'N', "
                        "EXISTS (SELECT 1 FROM pg_catalog.pg_constraint k WHERE k.conrelid = a.attrelid "
                        "AND k.contype = 'f' AND k.conkey = ARRAY[a.attnum]), a.atttypid::bigint, "
                        "CASE WHEN a.atttypid IN ('bpchar'::regtype, 'varchar'::regtype) AND a.atttypmod > 4 "
                        "THEN a.atttypmod - 4 ELSE 0 END "
                        "FROM pg_catalog.pg_attribute a JOIN pg_catalog.pg_type t ON t.oid = a.atttypid "
                        "WHERE a.attrelid = to_regclass(%1) AND a.attnum > 0 AND NOT a.attisdropped "
                        "ORDER BY a.attnum")
      .arg(sTabulka);
}

std::shared_ptr<const TSYS_KatalogTabulky> Katalog(const QString& sTabulka, const TSYS_Result& r);

std::shared_ptr<const TSYS_KatalogTabulky> Citaj(TSYS_Connection& c, const QString& sTabulka) {
  return Katalog(sTabulka, c.Exec(CitanieStlpcov(QStringLiteral(":tabulka")), {{QStringLiteral("tabulka"), sTabulka}}));
}

// The columns of sTabulka as CitanieStlpcov read them into r.
std::shared_ptr<const TSYS_KatalogTabulky> Katalog(const QString& sTabulka, const TSYS_Result& r) {
  // An empty answer is taken as a missing table, since to_regclass found no relation to list.
  if (r.RowCount() == 0)
    throw EKolmar(QStringLiteral("Tabuľka %1 neexistuje v databáze !").arg(sTabulka));
  auto p = std::make_shared<TSYS_KatalogTabulky>();
  p->sTabulka = sTabulka;
  for (int i = 0; i < r.RowCount(); ++i)
    p->aStlpce << TSYS_KatalogTabulky::TStlpec{r.AsString(i, 0).toLower(), r.AsString(i, 1), r.AsBoolean(i, 2),
                                               r.AsBoolean(i, 3), r.AsBoolean(i, 4),
                                               TSYS_Result::TypeOfOid(unsigned(r.AsInteger(i, 5))),
                                               int(r.AsInteger(i, 6))};
  return p;
}

} // namespace

const TSYS_KatalogTabulky& TSYS_KatalogTabulky::Nacitaj(TSYS_Connection& c, const QString& sTabulka) {
  // The lower-case name is the key in all three methods that use the cache, so "KSZ.Triedy" and
  // "ksz.triedy" share one entry.
  const QString sKluc = CheckedIdentifier(sTabulka).toLower();
  TKatalog& katalog = mRelacie[c.Session()];
  std::shared_ptr<const TSYS_KatalogTabulky>& p = katalog[sKluc];
  // When the read raises, the empty pointer stays under the key; the next call sees it as a miss
  // and reads again.
  if (!p)
    p = Citaj(c, sKluc);
  return *p;
}

const TSYS_KatalogTabulky::TStlpec* TSYS_KatalogTabulky::Stlpec(const QString& sNazov) const {
  for (const TStlpec& s : aStlpce)
    if (s.sNazov.compare(sNazov, Qt::CaseInsensitive) == 0)
      return &s;
  return nullptr;
}

TSYS_Result TSYS_KatalogTabulky::CitajStlpecRoka(TSYS_Connection& c, const QString& sTabulka, const QString& sStlpec,
                                                 int nRok, const QString& sZamok) {
  // Runs before the statement is built, so an unknown column gets this message and not the
  // server's. Only the part after the last dot is shown: "ksz.triedy" appears as "triedy".
  if (!Nacitaj(c, sTabulka).Stlpec(sStlpec))
    throw EKolmar(QStringLiteral("Stĺpec %1 v tabuľke %2 neexistuje.").arg(sStlpec, sTabulka.section(QLatin1Char('.'), -1)));
  // The clause in sZamok is joined on directly after the parameter, so it has to begin with a
  // space, as in " FOR UPDATE".
  return c.Exec(QStringLiteral("SELECT %1 FROM %2 WHERE rok = :rok")
                        .arg(CheckedIdentifier(sStlpec.toLower()), CheckedIdentifier(sTabulka)) +
                    sZamok,
                {{QStringLiteral("rok"), nRok}});
}

// ---- the columns of a class's table read with the class

TSYS_Connection::TRead TSYS_KatalogTabulky::CitanieTriedy(int nTrieda, const QString& sStlpec) {
  // The name is trimmed and lowered on the server to match what the cache keys hold. A class
  // without a row gives NULL here, and so an answer with no columns.
  return {CitanieStlpcov(QStringLiteral("(SELECT lower(btrim(t.%1)) FROM ksz.triedy t WHERE t.cislo_triedy = :trieda)")
                             .arg(CheckedIdentifier(sStlpec))),
          {{QStringLiteral("trieda"), nTrieda}}, {}, {}};
}

bool TSYS_KatalogTabulky::Nacitany(const TSYS_Connection& c, const QString& sTabulka) {
  const auto it = mRelacie.constFind(c.Session());
  // The pointer itself is tested, so an entry left empty by a failed read counts as not loaded.
  // The lookup adds nothing to the cache.
  return it != mRelacie.constEnd() && it->value(CheckedIdentifier(sTabulka).toLower());
}

void TSYS_KatalogTabulky::Prevezmi(const TSYS_Connection& c, const QString& sTabulka, const TSYS_Result& r) {
  const QString sKluc = CheckedIdentifier(sTabulka).toLower();
  // The answer is filed under the name the caller passes, so r must come from the read of that
  // same table. An entry already there wins, which keeps references given out earlier valid.
  std::shared_ptr<const TSYS_KatalogTabulky>& p = mRelacie[c.Session()][sKluc];
  if (!p)
    p = Katalog(sKluc, r);
}
