#include "accounting/posting/UCT_UpravaDennika.h"

#include "system/data/connection/SYS_ConnectionForm.h"

namespace {

constexpr int nZlozkaDennik = 23;

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }

QString Zoznam(const QString& sPredpona) {
  QStringList a;
  for (const QString& s : TUCT_UpravaDennika::Stlpce())
    a << sPredpona + s;
  return a.join(QStringLiteral(", "));
}

} // namespace

const QStringList& TUCT_UpravaDennika::Stlpce() {
  static const QStringList aStlpce = [] {
    QStringList a{QStringLiteral("prv_doklad"), QStringLiteral("prv_riadok")};
    for (const char* sStrana : {"md_", "dal_"})
      for (const char* s : {"ucet", "utvar", "okruh", "partner", "parznak", "pracovnik", "stroj", "skpmat"})
        a << QString::fromLatin1(sStrana) + QString::fromLatin1(s);
    a << QStringLiteral("datum") << QStringLiteral("prevzaty") << QStringLiteral("typ_riadku") << QStringLiteral("mesiac");
    return a;
  }();
  return aStlpce;
}

qint64 TUCT_UpravaDennika::Zamkni(int nRok) {
  Work().AdvisoryLock(TLockKind::YearJob, nUloha * 10000 + nRok);
  // The folder's row, as every save into the folder locks it: posting does not
  // number new lines while the codes are given anew.
  Work().Exec(QStringLiteral("SELECT 1 FROM ksz.zlozky WHERE cislo_zlozky = :zlozka FOR UPDATE"),
              {{QStringLiteral("zlozka"), nZlozkaDennik}});
  return Work()
      .Value(QStringLiteral("SELECT count(*) FROM (SELECT d.cislo_subjektu FROM ksz.dennik d JOIN ksz.subjekty s ON "
                            "s.cislo_subjektu = d.cislo_subjektu WHERE s.rok = :rok FOR UPDATE OF d) l"),
             {{QStringLiteral("rok"), nRok}})
      .toLongLong();
}

qint64 TUCT_UpravaDennika::Pocet(int nRok) {
  return Work()
      .Value(QStringLiteral("SELECT count(*) FROM ksz.dennik d JOIN ksz.subjekty s ON s.cislo_subjektu = "
                            "d.cislo_subjektu WHERE s.rok = :rok"),
             {{QStringLiteral("rok"), nRok}})
      .toLongLong();
}

// One statement: every part reads the journal as it was before the statement, so
// the groups are complete before anything is deleted. Each group is carried on by
// the line of its lowest record number, rewritten in place; the others go. Deleting
// a register row checks every table that refers to the register, which for a year
// of a million lines would take many minutes, while the record numbers are neither
// shown nor referred to. The codes take the width of the folder's mask (at least six
// digits): posting numbers the folder by the text order of codes of that width, so
// codes of another width would make it give a code that exists already.
void TUCT_UpravaDennika::Prebuduj(int nRok, int nUzivatel) {
  const QString sStlpce = Zoznam(QString()), sD = Zoznam(QStringLiteral("d."));
  const QString sSql =
      QStringLiteral(
          "WITH riadky AS MATERIALIZED (SELECT d.cislo_subjektu, %2, d.suma FROM ksz.dennik d JOIN ksz.subjekty s ON "
          "s.cislo_subjektu = d.cislo_subjektu WHERE s.rok = :rok), "
          "skupiny AS (SELECT %1, sum(suma) AS suma, min(cislo_subjektu) AS cislo FROM riadky GROUP BY %1), "
          "sirka AS (SELECT greatest(6, length(maska) - length(replace(maska, '#', ''))) AS n FROM ksz.zlozky "
          "WHERE cislo_zlozky = :zlozka UNION ALL SELECT 6 ORDER BY 1 DESC LIMIT 1), "
          "ostavajuce AS MATERIALIZED (SELECT cislo, suma, row_number() OVER (ORDER BY %1) AS c FROM skupiny "
          "WHERE round(suma, 2) <> 0), "
          "zmazane AS (DELETE FROM ksz.dennik d USING riadky r WHERE d.cislo_subjektu = r.cislo_subjektu AND NOT EXISTS "
          "(SELECT 1 FROM ostavajuce o WHERE o.cislo = r.cislo_subjektu) RETURNING d.cislo_subjektu), "
          "zmazane_registre AS (DELETE FROM ksz.subjekty WHERE cislo_subjektu IN (SELECT cislo_subjektu FROM zmazane)), "
          "registre AS (UPDATE ksz.subjekty s SET refer = lpad(o.c::text, greatest(sirka.n, length(o.c::text)), '0'), "
          "nazov = '', datum_vzniku = localtimestamp, datum_zmeny = localtimestamp, vytvoril = :uzivatel, "
          "zmenil = :uzivatel FROM ostavajuce o, sirka WHERE s.cislo_subjektu = o.cislo) "
          "UPDATE ksz.dennik d SET suma = o.suma, d_odovzd = current_date FROM ostavajuce o "
          "WHERE d.cislo_subjektu = o.cislo")
          .arg(sStlpce, sD);
  Work().Exec(sSql, {{QStringLiteral("rok"), nRok},
                     {QStringLiteral("zlozka"), nZlozkaDennik},
                     {QStringLiteral("uzivatel"), nUzivatel}});
}
