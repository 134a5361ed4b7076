/*
 * Reads the schema and the configuration rows of a client database through the given connection
 * and turns them into text, so that two databases can be compared as two strings. The queries
 * built here carry their own ORDER BY inside string_agg, so the order in which rows are stored
 * does not show in the result. Statements handed in by a caller must see to their order
 * themselves.
 */
#include "support/KatalogKlienta.h"

#include "system/core/text/SYS_TextRoutines.h"
#include "system/data/connection/SYS_Connection.h"

namespace {

const QString sOddelovac = QStringLiteral("\n--\n");

} // namespace

// Names travel as one comma-joined parameter that string_to_array splits again, so a table name
// must not hold a comma. The extra tables go into :i alone and add their indexes, not their
// columns or constraints.
QString KatalogTabuliek(TSYS_Connection& c, const QStringList& aTabulky, const QStringList& aIndexyNavyse) {
  const TSYS_Params params{{QStringLiteral("t"), aTabulky.join(u',')},
                           {QStringLiteral("i"), (aTabulky + aIndexyNavyse).join(u',')}};
  // A numeric(12,2) column that takes nulls reads "table.column numeric 12,2 YES NO", the last
  // word telling whether it is an identity. to_regclass gives NULL for a missing table, which then
  // adds no constraints instead of raising an error.
  const QString aDotazy[] = {
      QStringLiteral("SELECT string_agg(table_name || '.' || column_name || ' ' || data_type || coalesce(' ' || "
                     "character_maximum_length, '') || coalesce(' ' || numeric_precision || ',' || numeric_scale, '') || "
                     "' ' || is_nullable || ' ' || is_identity, E'\\n' ORDER BY table_name, column_name) "
                     "FROM information_schema.columns WHERE table_schema = 'ksz' "
                     "AND table_name = ANY(string_to_array(:t, ','))"),
      QStringLiteral("SELECT string_agg(conrelid::regclass || ' ' || conname || ' ' || pg_get_constraintdef(oid), E'\\n' "
                     "ORDER BY conrelid::regclass::text, conname) FROM pg_constraint WHERE conrelid IN "
                     "(SELECT to_regclass('ksz.' || t) FROM unnest(string_to_array(:t, ',')) t)"),
      QStringLiteral("SELECT string_agg(indexdef, E'\\n' ORDER BY indexname) FROM pg_indexes WHERE schemaname = 'ksz' "
                     "AND tablename = ANY(string_to_array(:i, ','))"),
  };
  QStringList a;
  // Each query adds one part even when it finds nothing, so the parts keep their places between
  // the separators.
  for (const QString& s : aDotazy)
    a << c.Value(s, params).toString();
  return a.join(sOddelovac);
}

QString KatalogDotazov(TSYS_Connection& c, std::initializer_list<const char*> aDotazy) {
  QStringList a;
  for (const char* s : aDotazy)
    a << c.Value(QString::fromUtf8(s)).toString();
  return a.join(sOddelovac);
}

// A folder of class 12 that relations 3 and 7 point to gives "12:3 7".
QString KatalogZlozky(TSYS_Connection& c, int nZlozka) {
  return c.Value(QStringLiteral("SELECT coalesce(trieda::text, '-') || ':' || coalesce((SELECT string_agg(cislo_vztahu::text, "
                                "' ' ORDER BY cislo_vztahu) FROM ksz.vztahy_zlozky WHERE cislo_zlozky = z.cislo_zlozky), '') "
                                "FROM ksz.zlozky z WHERE cislo_zlozky = :z"),
                 {{QStringLiteral("z"), nZlozka}})
      .toString();
}

// row_to_json takes every column of the row, so a column added to the table, or standing in
// another order, changes the text too.
QString KatalogTried(TSYS_Connection& c, const QList<int>& aTriedy) {
  return c.Value(QStringLiteral("SELECT string_agg(row_to_json(t)::text, E'\\n' ORDER BY cislo_triedy) FROM ksz.triedy t "
                                "WHERE cislo_triedy = ANY(CAST(:t AS integer[]))"),
                 {{QStringLiteral("t"), IntArrayToSQLArray(aTriedy)}})
      .toString();
}

QString KatalogMenu(TSYS_Connection& c, int nModul) {
  // An entry with a NULL name, type or folder joins to NULL, and string_agg leaves it out.
  return c.Value(QStringLiteral("SELECT string_agg(m.nazov || ':' || s.typ || ':' || s.zlozka, ' ' ORDER BY s.typ, s.zlozka) "
                                "FROM ksz.strom s JOIN ksz.modul m ON m.cislo_modulu = s.modul WHERE s.modul = :m"),
                 {{QStringLiteral("m"), nModul}})
      .toString();
}

QString KatalogFunkcii(TSYS_Connection& c, const QList<int>& aTriedy) {
  return c.Value(QStringLiteral("SELECT string_agg(row_to_json(f)::text, E'\\n' ORDER BY cislo_funkcie) FROM ksz.funkcie f "
                                "WHERE cislo_triedy = ANY(CAST(:t AS integer[]))"),
                 {{QStringLiteral("t"), IntArrayToSQLArray(aTriedy)}})
      .toString();
}
