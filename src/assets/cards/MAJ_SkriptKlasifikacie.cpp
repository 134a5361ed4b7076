/*
 * Turns a classification table into text of SQL inserts and saves it to a file the user picks. The
 * button calls ExportujKlasifikaciu, which asks for the path and writes what SkriptKlasifikacie
 * returns. The class number travels through all three and chooses between production codes and
 * buildings: the query, the insert and the proposed file name.
 */
#include "assets/cards/MAJ_SkriptKlasifikacie.h"

#include "assets/cards/MAJ_KpZaznam.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/files/SYS_FileRoutines.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/connection/SYS_SqlText.h"

#include <QDir>
#include <QPushButton>
#include <QStringList>

namespace {

// A null becomes the bare word NULL, while an empty text still goes through ScriptLiteral as a
// text.
QString Lit(const TSYS_Result& r, int i, int j) {
  return r.IsNull(i, j) ? QStringLiteral("NULL") : ScriptLiteral(r.AsString(i, j).trimmed());
}

// A year of validity, NULL when none.
QString Rok(const TSYS_Result& r, int i, int j) {
  const qint64 n = r.IsNull(i, j) ? 0 : r.AsInteger(i, j);
  return n > 0 ? QString::number(n) : QStringLiteral("NULL");
}

// The script holds the group's code and not its number, since the number belongs to the database
// that was read.
QString Skupina(const TSYS_Result& r, int i, int j) {
  return QStringLiteral("ksz.f_get_cislo_subjektu(%1, 500)").arg(Lit(r, i, j));
}

} // namespace

// Each code takes two lines that form one statement: the first inserts the register row and
// returns its new number as s, the second selects that number into the classification row. The
// first line therefore has no semicolon. Values are read by position, so the order of the SELECT
// list and the indexes must change together.
QString SkriptKlasifikacie(int nTrieda) {
  const bool bKp = nTrieda == TMAJ_KpZaznam::nTrieda;
  const QString sSql =
      bKp ? QStringLiteral("SELECT s.refer, s.nazov, k.popis, k.polozka, g.refer, k.platnost_od, k.platnost_do, k.ochrana "
                           "FROM ksz.maj_kp k JOIN ksz.subjekty s USING (cislo_subjektu) "
                           "LEFT JOIN ksz.subjekty g ON g.cislo_subjektu = k.odp_skupina "
                           "WHERE coalesce(k.platnost_do, 0) <= 0 ORDER BY k.platnost_od, k.platnost_do, k.polozka")
          : QStringLiteral("SELECT s.refer, s.nazov, b.popis, g.refer FROM ksz.maj_stavby b "
                           "JOIN ksz.subjekty s USING (cislo_subjektu) "
                           "LEFT JOIN ksz.subjekty g ON g.cislo_subjektu = b.odp_skupina ORDER BY s.refer");
  const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(sSql);
  QStringList a;
  for (int i = 0; i < r.RowCount(); ++i) {
    a << QStringLiteral("WITH s AS (INSERT INTO ksz.subjekty (rok, refer, nazov, zlozka, datum_vzniku, datum_zmeny) "
                        "VALUES (2009, %1, %2, %3, localtimestamp, localtimestamp) RETURNING cislo_subjektu)")
             .arg(Lit(r, i, 0), Lit(r, i, 1))
             .arg(nTrieda);
    // All values go in through one arg call, so a description containing "%2" is not taken for a
    // place marker. The query keeps only codes without an end, so Rok writes NULL for platnost_do
    // in each row.
    if (bKp)
      a << QStringLiteral("INSERT INTO ksz.maj_kp (cislo_subjektu, popis, polozka, odp_skupina, kp_stary, platnost_od, "
                          "platnost_do, ochrana) SELECT cislo_subjektu, %1, %2, %3, NULL, %4, %5, %6 FROM s;")
               .arg(Lit(r, i, 2), Lit(r, i, 3), Skupina(r, i, 4), Rok(r, i, 5), Rok(r, i, 6), Lit(r, i, 7));
    else
      a << QStringLiteral("INSERT INTO ksz.maj_stavby (cislo_subjektu, popis, odp_skupina) SELECT cislo_subjektu, %1, %2 "
                          "FROM s;")
               .arg(Lit(r, i, 2), Skupina(r, i, 3));
    // The empty entry puts a blank line between codes and a line break at the end of the text;
    // with no rows the script is empty.
    a << QString();
  }
  return a.join(QLatin1Char('\n'));
}

bool ExportujKlasifikaciu(int nTrieda) {
  const QString sNavrh = QDir(SYS_Global->sDefaultExportPath)
                             .filePath(nTrieda == TMAJ_KpZaznam::nTrieda ? QStringLiteral("kp.sql") : QStringLiteral("ks.sql"));
  QString sPath = SYS_Prompter().SaveFileName(QStringLiteral("Generovanie SQL skriptu"), sNavrh,
                                              QStringLiteral("SQL skript (*.sql)|*.sql"), QStringLiteral("sql"));
  // An empty path means the user cancelled, which is no error and is not reported.
  if (sPath.isEmpty())
    return false;
  try {
    // The script is built before WriteRawFile is entered, so a failed read throws before the file
    // is touched.
    WriteRawFile(sPath, SkriptKlasifikacie(nTrieda).toUtf8());
    return true;
  } catch (...) {
    SYS_Error->SetFail(ExceptionText(std::current_exception()));
    return false;
  }
}

// The panel owns the button as its parent. The result of the export is dropped because a failure
// has already been reported there.
QPushButton* TlacidloSkriptu(QWidget* pPanel, int nTrieda) {
  auto* p = new QPushButton(QStringLiteral("Generovanie SQL skriptu"), pPanel);
  p->setObjectName(QStringLiteral("btnSkript"));
  p->adjustSize();
  p->move(8, 8);
  QObject::connect(p, &QPushButton::clicked, p, [nTrieda] { ExportujKlasifikaciu(nTrieda); });
  return p;
}
