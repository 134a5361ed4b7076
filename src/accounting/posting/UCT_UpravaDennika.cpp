#include "accounting/posting/UCT_UpravaDennika.h"

#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/data/SYS_ConnectionForm.h"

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

void TUCT_UpravaDennika::Kontrola() {
  const int nRok = SYS_Global->sRok.toInt();
  if (SYS_Global->GetUzavVar(QStringLiteral("UZAVRETY")) == QLatin1String("A"))
    throw EKolmar(QStringLiteral("Rok %1 je uzavretý, úprava denníka nie je povolená !").arg(nRok));
  if (SYS_Global->GetUzavVar(QStringLiteral("KROK")).toInt() > 2)
    throw EKolmar(QStringLiteral("Denník je uzavretý (prebieha ročná uzávierka), úprava denníka nie je povolená !"));
  const QString sKrokPredch = SYS_Global->GetUzavVar(QStringLiteral("KROK"), nRok - 1);
  if (sKrokPredch != QLatin1String("1") && sKrokPredch != QLatin1String("99"))
    throw EKolmar(
        QStringLiteral("Prebieha ročná uzávierka predchádzajúceho roka %1, úprava denníka nie je povolená").arg(nRok - 1));
}

qint64 TUCT_UpravaDennika::Zamkni(int nRok) {
  Work().AdvisoryLock(TLockKind::YearJob, nUloha * 10000 + nRok);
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
// the groups are complete before anything is deleted. The record numbers are drawn
// in the order of the codes. The codes take the width of the folder's mask (at least
// six digits): posting numbers the folder by the text order of codes of that width,
// so codes of another width would make it give a code that exists already.
void TUCT_UpravaDennika::Prebuduj(int nRok, int nUzivatel) {
  const QString sStlpce = Zoznam(QString()), sD = Zoznam(QStringLiteral("d."));
  const QString sSql =
      QStringLiteral(
          "WITH skupiny AS (SELECT %2, sum(d.suma) AS suma FROM ksz.dennik d JOIN ksz.subjekty s ON s.cislo_subjektu = "
          "d.cislo_subjektu WHERE s.rok = :rok GROUP BY %2), "
          "poradie AS (SELECT row_number() OVER (ORDER BY %1) AS c, %1, suma FROM skupiny WHERE round(suma, 2) <> 0 "
          "ORDER BY c), "
          "nove AS MATERIALIZED (SELECT nextval(pg_get_serial_sequence('ksz.subjekty', 'cislo_subjektu')) AS cislo, * "
          "FROM poradie), "
          "zmazane AS (DELETE FROM ksz.dennik d USING ksz.subjekty s WHERE s.cislo_subjektu = d.cislo_subjektu AND "
          "s.rok = :rok RETURNING d.cislo_subjektu), "
          "zmazane_registre AS (DELETE FROM ksz.subjekty WHERE cislo_subjektu IN (SELECT cislo_subjektu FROM zmazane)), "
          "sirka AS (SELECT greatest(6, length(maska) - length(replace(maska, '#', ''))) AS n FROM ksz.zlozky "
          "WHERE cislo_zlozky = :zlozka UNION ALL SELECT 6 ORDER BY 1 DESC LIMIT 1), "
          "registre AS (INSERT INTO ksz.subjekty (cislo_subjektu, zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny, "
          "vytvoril, zmenil) SELECT cislo, :zlozka, :rok, lpad(c::text, greatest(sirka.n, length(c::text)), '0'), '', "
          "localtimestamp, localtimestamp, :uzivatel, :uzivatel FROM nove, sirka) "
          "INSERT INTO ksz.dennik (cislo_subjektu, %1, suma, d_odovzd) SELECT cislo, %1, suma, current_date FROM nove")
          .arg(sStlpce, sD);
  Work().Exec(sSql, {{QStringLiteral("rok"), nRok},
                     {QStringLiteral("zlozka"), nZlozkaDennik},
                     {QStringLiteral("uzivatel"), nUzivatel}});
}
