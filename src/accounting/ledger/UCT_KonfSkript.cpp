/*
 * Turns the stored rows of a statement layout into an SQL script and writes it to the export
 * folder. GenerujKonfSkript asks KonfSkript for the text; that reads the headers, then the lines
 * of each header, and has Blok write one batch per header. The batches carry no database keys: new
 * keys pass from one insert to the next inside the statement, and accounts are written by their
 * code. Column positions in the two queries and in Blok must change together.
 */
#include "accounting/ledger/UCT_KonfSkript.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/files/SYS_FileRoutines.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/connection/SYS_SqlText.h"

#include <QDir>
#include <QStringList>

namespace {

// The upgrade form adds the closing statements of this year.
constexpr int nRokUpg = 2014;

// A null becomes the bare word NULL; other values go through ScriptLiteral as text. This keeps an
// empty text distinct from a missing one in the script.
QString Lit(const QVariant& v) { return v.isNull() ? QStringLiteral("NULL") : ScriptLiteral(v.toString()); }

// The year the set-up creates (the current year when the script runs on its own).
const QString sRokSkriptu = QStringLiteral(
    "coalesce(nullif(current_setting('kolmar.prvy_rok', true), '')::integer, extract(year FROM localtimestamp)::integer)");

// The folder serves twice: KonfSkript selects the rows by it and Blok writes it into the new
// register row. Both closing kinds use 62.
int Zlozka(TKonfSkript nDruh) {
  switch (nDruh) {
  case TKonfSkript::Vysledovka: return 46;
  case TKonfSkript::Suvaha: return 47;
  default: return 62; // the closing statements of micro accounting units
  }
}

// nStlpec is the position in the header query of KonfSkript: 0 key, 1 refer, 2 popis, 3 typ, 4
// riadok, 5 suctovy, 6 zvyrazneny, 7 aktivum.
QString Riadok(const TSYS_Result& h, int i, int nStlpec) { return Lit(h.Value(i, nStlpec)); }

// The batch of one statement row: register row, header, lines.
QString Blok(TKonfSkript nDruh, const TSYS_Result& h, int i, const TSYS_Result& p) {
  const bool bUpg = nDruh == TKonfSkript::ZavierkaUpg;
  // The sign column is left out of closing-statement batches, both from the column list and from
  // the values.
  const bool bZnamienko = nDruh == TKonfSkript::Vysledovka || nDruh == TKonfSkript::Suvaha;
  // The upgrade form writes the fixed year 2014 as a number; the other kinds write an SQL
  // expression that is evaluated when the script runs.
  const QString sRok = bUpg ? QString::number(nRokUpg) : sRokSkriptu;
  QStringList a;
  // The three inserts form one statement. h returns the key of the new register row, v takes it
  // for the header and returns it again, and the lines join to v, so the script never needs to
  // know the key.
  a << QStringLiteral("WITH h AS (")
    << QStringLiteral("  INSERT INTO ksz.subjekty (rok, refer, nazov, zlozka, datum_vzniku, datum_zmeny)")
    // One arg() for all markers: a second one would look for markers in the row's
    // own text too, so that a "%1" typed in it would be replaced and the folder's
    // marker left in the script.
    << QStringLiteral("  SELECT %1, %2, '', %3, localtimestamp, localtimestamp")
           .arg(sRok, Riadok(h, i, 1), QString::number(Zlozka(nDruh)));
  // When the target year already has a closing row of the same type and row number, h yields no
  // row. The header and the lines read from h and v, so they insert nothing either, and the batch
  // passes without effect.
  if (bUpg)
    a << QStringLiteral("   WHERE NOT EXISTS (SELECT 1 FROM ksz.vysledovka_suvaha_hlavicka v LEFT OUTER JOIN ksz.subjekty s "
                        "ON s.cislo_subjektu = v.cislo_subjektu WHERE s.zlozka = 62 AND s.rok = %1 AND v.typ = %2 "
                        "AND v.riadok = %3)")
             .arg(sRok, Riadok(h, i, 3), Riadok(h, i, 4));
  a << QStringLiteral("  RETURNING cislo_subjektu") << QStringLiteral("), v AS (")
    << QStringLiteral("  INSERT INTO ksz.vysledovka_suvaha_hlavicka (cislo_subjektu, popis, typ, riadok, suctovy, "
                      "zvyrazneny, aktivum)")
    << QStringLiteral("  SELECT cislo_subjektu, %1, %2, %3, %4, %5, %6 FROM h")
           .arg(Riadok(h, i, 2), Riadok(h, i, 3), Riadok(h, i, 4), Riadok(h, i, 5), Riadok(h, i, 6), Riadok(h, i, 7))
    << QStringLiteral("  RETURNING cislo_subjektu") << QStringLiteral(")");
  // A WITH clause needs a closing statement. A row without lines gets a plain count for it; the
  // inserts in h and v are carried out all the same.
  if (p.RowCount() == 0) {
    a << QStringLiteral("SELECT count(*) FROM v;");
  } else {
    const QString sZn = bZnamienko ? QStringLiteral(", znamienko") : QString();
    // The casts give the columns of the VALUES list their types. Without them a column holding
    // nothing but NULL would be taken as text and would not fit a numeric target such as suc_riad.
    a << QStringLiteral("INSERT INTO ksz.vysledovka_suvaha_polozka (cislo_subjektu, riadok, ucet, korekcia, "
                        "podla_strany, suc_riad%1)")
             .arg(sZn)
      << QStringLiteral("SELECT v.cislo_subjektu, p.riadok, ksz.f_get_cislo_subjektu(p.ucet::varchar, 17), p.korekcia::char(1), "
                        "p.podla_strany::char(1), p.suc_riad::numeric%1")
             .arg(bZnamienko ? QStringLiteral(", p.znamienko::varchar") : QString())
      << QStringLiteral("  FROM v CROSS JOIN (VALUES");
    // One tuple per line, in the order of the query. Lines stored as 10, 20 and 40 come out as 1,
    // 2 and 3, because the number is the loop index plus one.
    for (int j = 0; j < p.RowCount(); ++j) {
      // Lines are numbered afresh in their order.
      QString s = QStringLiteral("  (%1, %2, %3, %4, %5")
                      .arg(QString::number(j + 1), Lit(p.Value(j, 0)), Lit(p.Value(j, 1)), Lit(p.Value(j, 2)),
                           p.Value(j, 3).isNull() ? QStringLiteral("NULL") : p.Value(j, 3).toString());
      // The sixth value must be present exactly when sZn names the sixth column below, otherwise
      // the tuple and the alias list differ in length.
      if (bZnamienko)
        s += QStringLiteral(", ") + Lit(p.Value(j, 4));
      // A comma follows each tuple but the last, which the closing bracket of the VALUES list
      // follows.
      a << s + (j + 1 < p.RowCount() ? QStringLiteral("),") : QStringLiteral(")"));
    }
    a << QStringLiteral(") p (riadok, ucet, korekcia, podla_strany, suc_riad%1);").arg(sZn);
  }
  // The batch ends with GO on its own line between blank lines, which keeps it apart from the next
  // one.
  a << QString() << QStringLiteral("GO") << QString();
  return a.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace

// One query fetches the headers and one more per header fetches its lines. A year without rows
// gives an empty text, not an error.
QString KonfSkript(TKonfSkript nDruh, int nRok) {
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  // Each export takes its own folder: the income statement and the balance sheet
  // have closing-statement rows of the same type beside them.
  const bool bZavierka = nDruh == TKonfSkript::Zavierka || nDruh == TKonfSkript::ZavierkaUpg;
  // These conditions test columns of the outer-joined register, so a header without a register row
  // drops out as in an inner join.
  QString sPodmienka = QStringLiteral(" WHERE subjekty.rok = :rok AND subjekty.zlozka = :zlozka");
  if (!bZavierka)
    sPodmienka += nDruh == TKonfSkript::Vysledovka ? QStringLiteral(" AND ksz.vysledovka_suvaha_hlavicka.typ = 'VYS'")
                                                   : QStringLiteral(" AND ksz.vysledovka_suvaha_hlavicka.typ = 'SUV'");
  // Blok reads this result by position, so a column added or moved here shifts the numbers used
  // there. The key as last sort term fixes the order of rows with equal row numbers.
  const TSYS_Result h = c.Exec(
      QStringLiteral("SELECT ksz.vysledovka_suvaha_hlavicka.cislo_subjektu, subjekty.refer AS refer, popis, typ, riadok, "
                     "suctovy, zvyrazneny, aktivum FROM ksz.vysledovka_suvaha_hlavicka LEFT OUTER JOIN ksz.subjekty "
                     "subjekty ON subjekty.cislo_subjektu = ksz.vysledovka_suvaha_hlavicka.cislo_subjektu") +
          sPodmienka +
          (bZavierka ? QStringLiteral(" ORDER BY typ, riadok, ksz.vysledovka_suvaha_hlavicka.cislo_subjektu")
                     : QStringLiteral(" ORDER BY riadok, ksz.vysledovka_suvaha_hlavicka.cislo_subjektu")),
      {{QStringLiteral("rok"), nRok}, {QStringLiteral("zlozka"), Zlozka(nDruh)}});
  QString sSkript;
  for (int i = 0; i < h.RowCount(); ++i) {
    // The account comes as its code, since its key would mean nothing in another database. The
    // amount is rounded to a whole number, so 12.00 is written as 12, and Blok puts it into the
    // script without quotes.
    const TSYS_Result p = c.Exec(
        QStringLiteral("SELECT subucet.refer AS ucet_refer, p.korekcia, p.podla_strany, round(p.suc_riad)::bigint, "
                       "p.znamienko FROM ksz.vysledovka_suvaha_polozka p LEFT OUTER JOIN ksz.subjekty subucet ON "
                       "subucet.cislo_subjektu = p.ucet WHERE p.cislo_subjektu = :cs ORDER BY p.riadok, p.cislo_objektu"),
        {{QStringLiteral("cs"), h.Value(i, 0)}});
    sSkript += Blok(nDruh, h, i, p);
  }
  return sSkript;
}

QString KonfSkriptSubor(TKonfSkript nDruh) {
  switch (nDruh) {
  case TKonfSkript::Vysledovka: return QStringLiteral("vysledovka.sql");
  case TKonfSkript::Suvaha: return QStringLiteral("suvaha.sql");
  case TKonfSkript::Zavierka: return QStringLiteral("zavierka_pu.sql");
  case TKonfSkript::ZavierkaUpg: return QStringLiteral("zavierka_upg_pu.sql");
  }
  // Reached only for a value outside the enumeration.
  return {};
}

bool GenerujKonfSkript(TKonfSkript nDruh, QString& sPath) {
  try {
    // The whole text is built before the path is set or the file touched. A failed read therefore
    // leaves sPath as the caller passed it, while a failed write leaves the intended path in it,
    // so callers must go by the return value.
    const QString sSkript = KonfSkript(nDruh, SYS_Global->sRok.toInt());
    sPath = QDir(SYS_Global->sDefaultExportPath).filePath(KonfSkriptSubor(nDruh));
    WriteRawFile(sPath, sSkript.toUtf8());
    return true;
  } catch (...) {
    if (nDruh != TKonfSkript::Vysledovka)
      SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
}
