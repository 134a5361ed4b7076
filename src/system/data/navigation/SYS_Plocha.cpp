/*
 * Stores the dashboard's shortcuts in ksz.plocha, keyed by zlozka, where a function has its number
 * negated. Moves and deletions go through Zapis, which does the read-only check and the error
 * report for them. Pridaj runs its own statement because it needs the count of inserted rows, and
 * UlozVsetky because it needs a transaction.
 */
#include "system/data/navigation/SYS_Plocha.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"

namespace {

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

// A duplicate inserts no row and raises no error. Pridaj recognises it by the count 0, while
// UlozVsetky keeps the first of two equal entries and passes over the second.
const QString sInsert = QStringLiteral("INSERT INTO ksz.plocha (zlozka, x_left, y_top) VALUES (:zlozka, :x_left, :y_top) "
                                       "ON CONFLICT (zlozka) DO NOTHING");

// The names must match the placeholders in both sInsert and the UPDATE of Presun.
TSYS_Params Miesto(int nZlozka, const QPoint& pos) {
  return {{QStringLiteral("zlozka"), nZlozka}, {QStringLiteral("x_left"), pos.x()}, {QStringLiteral("y_top"), pos.y()}};
}

// Runs one write; its failure is reported with the server's text.
bool Zapis(const QString& sStatement, const TSYS_Params& params) {
  if (!TSYS_Plocha::SmieMenit())
    return false;
  try {
    // A statement that matches no row is still a success, so moving or deleting a shortcut that is
    // already gone returns true.
    Work().Exec(sStatement, params);
    return true;
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(e.Text());
    return false;
  }
}

} // namespace

// A row with zlozka -7 is joined to function 7, and one with 7 to folder 7. The outer joins keep a
// row even when neither is found.
QList<TSYS_Odkaz> TSYS_Plocha::Odkazy() {
  const TSYS_Result r = Work().Exec(QStringLiteral(
      "SELECT p.zlozka, p.x_left, p.y_top, coalesce(f.nazov, z.nazov) AS nazov, f.cislo_funkcie IS NOT NULL AS funkcia "
      "FROM ksz.plocha p "
      "LEFT JOIN ksz.funkcie f ON f.cislo_funkcie = -p.zlozka "
      "LEFT JOIN ksz.zlozky z ON z.cislo_zlozky = p.zlozka "
      "ORDER BY p.id"));
  QList<TSYS_Odkaz> a;
  for (int i = 0; i < r.RowCount(); ++i)
    a.append({int(r.AsInteger(i, 0)), QPoint(int(r.AsInteger(i, 1)), int(r.AsInteger(i, 2))), r.AsString(i, 3).trimmed(),
              r.AsBoolean(i, 4)});
  return a;
}

bool TSYS_Plocha::Pridaj(int nZlozka, const QPoint& pos) {
  if (!SmieMenit())
    return false;
  try {
    if (Work().Exec(sInsert, Miesto(nZlozka, pos)).AffectedRows() == 0) {
      SYS_Error->SetFail(QStringLiteral("Odkaz na spustenie prehľadu/funkcie už existuje !"));
      return false;
    }
    return true;
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(e.Text());
    return false;
  }
}

bool TSYS_Plocha::Presun(int nZlozka, const QPoint& pos) {
  return Zapis(QStringLiteral("UPDATE ksz.plocha SET x_left = :x_left, y_top = :y_top WHERE zlozka = :zlozka"),
               Miesto(nZlozka, pos));
}

bool TSYS_Plocha::Vymaz(int nZlozka) {
  return Zapis(QStringLiteral("DELETE FROM ksz.plocha WHERE zlozka = :zlozka"), {{QStringLiteral("zlozka"), nZlozka}});
}

bool TSYS_Plocha::VymazVsetky() { return Zapis(QStringLiteral("DELETE FROM ksz.plocha"), {}); }

bool TSYS_Plocha::UlozVsetky(const QList<TSYS_Odkaz>& aOdkazy) {
  if (!SmieMenit())
    return false;
  // Deleting and inserting in one transaction keeps the old shortcuts if an insert fails. An empty
  // list clears the dashboard.
  return SYS_ConnectionForm->RunInTransaction(QStringLiteral("Uloženie odkazov na ploche nebolo úspešné !"), [&] {
    Work().Exec(QStringLiteral("DELETE FROM ksz.plocha"));
    for (const TSYS_Odkaz& o : aOdkazy)
      Work().Exec(sInsert, Miesto(o.nZlozka, o.pos));
  });
}

bool TSYS_Plocha::SmieMenit() {
  if (!SYS_Global->bReadOnly)
    return true;
  SYS_Error->SetWarning(QStringLiteral("Nemáte právo na zmenu odkazov na ploche !"));
  return false;
}
