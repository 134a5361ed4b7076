/*
 * Collects a description of one table through chained calls and turns it into the SQL texts of a
 * dataset. Hlavicka or Riadky starts the description, the chained methods append columns, lookups
 * and expressions, and Vytvor comes last, using Citanie for the SELECT. Names go through
 * CheckedIdentifier when they are added; whether the columns exist is checked only in Vytvor, and
 * only with a connection. Expressions and conditions enter the SQL exactly as given.
 */
#include "system/data/SYS_ZaznamPopis.h"

#include "system/core/SYS_Error.h"
#include "system/data/SYS_DataSet.h"
#include "system/data/SYS_KatalogTabulky.h"
#include "system/data/SYS_SqlText.h"

namespace {

const QString sCisloSubjektu = QStringLiteral("cislo_subjektu");
const QString sCisloObjektu = QStringLiteral("cislo_objektu");
const QString sRiadok = QStringLiteral("riadok");

// Vytvor makes these checks before it assigns any SQL, so a missing column leaves the dataset's
// statements as they were.
const TSYS_KatalogTabulky::TStlpec& Over(const TSYS_KatalogTabulky& k, const QString& sStlpec) {
  const TSYS_KatalogTabulky::TStlpec* p = k.Stlpec(sStlpec);
  if (!p)
    throw EKolmar(QStringLiteral("Stĺpec %1 neexistuje v tabuľke %2 !").arg(sStlpec, k.sTabulka));
  return *p;
}

using TPravidlo = TSYS_ZaznamPopis::TPravidlo;

// The order of the tests matters: a foreign key number column that is also NOT NULL gets Null, so
// an empty reference reaches the database as NULL and is refused there instead of being stored as
// 0. Text columns keep their value even when NOT NULL.
TPravidlo PodlaKatalogu(const TSYS_KatalogTabulky::TStlpec& s) {
  if (!s.bCiselny)
    return TPravidlo::Hodnota;
  if (s.bOdkaz)
    return TPravidlo::Null;
  return s.bNotNull ? TPravidlo::Nula : TPravidlo::Hodnota;
}

// The parameter of column s as its rule stores it; the cast gives an empty
// parameter the column's type.
QString Hodnota(const QString& s, TPravidlo nPravidlo, const TSYS_KatalogTabulky::TStlpec* pKatalog) {
  const QString sParameter = QLatin1Char(':') + s;
  // Without a catalogue there is no type to cast to, so even a column declared with Nula or Null
  // is bound as a plain parameter.
  if (!pKatalog || nPravidlo == TPravidlo::Hodnota)
    return sParameter;
  const QString sCast = QStringLiteral("CAST(%1 AS %2)").arg(sParameter, pKatalog->sTyp);
  if (nPravidlo == TPravidlo::Nula) {
    // Only a rule declared by the caller can get here with a text column, as PodlaKatalogu gives
    // Nula to number columns alone.
    if (!pKatalog->bCiselny)
      throw EKolmar(QStringLiteral("Stĺpec %1 nie je číselný, prázdna hodnota sa doň nemôže zapísať ako 0 !").arg(s));
    return QStringLiteral("COALESCE(%1, 0)").arg(sCast);
  }
  // A number column n of type integer gives NULLIF(CAST(:n AS integer), 0); a text column is
  // compared with '' instead.
  return QStringLiteral("NULLIF(%1, %2)").arg(sCast, pKatalog->bCiselny ? QStringLiteral("0") : QStringLiteral("''"));
}

} // namespace

TSYS_ZaznamPopis TSYS_ZaznamPopis::Hlavicka(const QString& sTabulka) {
  TSYS_ZaznamPopis p;
  p.sTabulka = CheckedIdentifier(sTabulka);
  return p;
}

TSYS_ZaznamPopis TSYS_ZaznamPopis::Riadky(const QString& sTabulka) {
  TSYS_ZaznamPopis p = Hlavicka(sTabulka);
  p.bRiadky = true;
  return p;
}

TSYS_ZaznamPopis& TSYS_ZaznamPopis::Stlpce(const QStringList& a) {
  for (const QString& s : a)
    Stlpec(s);
  return *this;
}

TSYS_ZaznamPopis& TSYS_ZaznamPopis::Stlpec(const QString& s, TPravidlo nPravidlo) {
  aStlpce << TStlpec{CheckedIdentifier(s), nPravidlo};
  return *this;
}

TSYS_ZaznamPopis& TSYS_ZaznamPopis::Odkaz(const QString& sStlpec, const QString& sTabulkaOdkazu, const QString& sKluc,
                                          const QStringList& aPolia) {
  // The column is added here, so it must not be listed in Stlpce as well: PostgreSQL refuses an
  // INSERT that names a column twice.
  Stlpec(sStlpec);
  for (const QString& s : aPolia)
    CheckedIdentifier(s);
  aOdkazy << TOdkaz{sStlpec, CheckedIdentifier(sTabulkaOdkazu), CheckedIdentifier(sKluc), aPolia};
  return *this;
}

TSYS_ZaznamPopis& TSYS_ZaznamPopis::Vyraz(const QString& sPole, const QString& sVyraz) {
  aVyrazy << TVyraz{CheckedIdentifier(sPole), sVyraz};
  return *this;
}

QString TSYS_ZaznamPopis::Kluc() const { return bRiadky ? sCisloObjektu : sCisloSubjektu; }

QStringList TSYS_ZaznamPopis::Citanie(const QString& sPodmienka) const {
  QStringList aPolia{Stlpec(Kluc())};
  QStringList aSpojenia;
  if (bRiadky) {
    aPolia << Stlpec(sCisloSubjektu) << Stlpec(sRiadok);
  } else {
    // The register row is joined under the fixed name subjekty, which conditions and expressions
    // may rely on; lines have no such join.
    aPolia << QStringLiteral("subjekty.refer AS refer") << QStringLiteral("subjekty.nazov AS nazov");
    aSpojenia << QStringLiteral("  LEFT OUTER JOIN ksz.subjekty subjekty ON subjekty.cislo_subjektu = ") +
                     Stlpec(sCisloSubjektu);
  }
  for (const TStlpec& s : aStlpce)
    aPolia << Stlpec(s.sNazov);
  // The joined row is named after the column that holds its key.
  for (const TOdkaz& o : aOdkazy) {
    // A column banka with the field refer gives banka.refer AS banka_refer, so two columns may
    // look up the same table without their fields colliding.
    for (const QString& s : o.aPolia)
      aPolia << QStringLiteral("%1.%2 AS %1_%2").arg(o.sStlpec, s);
    // The outer join keeps the row when its reference is NULL or finds nothing; the looked-up
    // fields are then NULL.
    aSpojenia << QStringLiteral("  LEFT OUTER JOIN %1 %2 ON %2.%3 = %4").arg(o.sTabulka, o.sStlpec, o.sKluc, Stlpec(o.sStlpec));
  }
  for (const TVyraz& v : aVyrazy)
    aPolia << v.sVyraz + QStringLiteral(" AS ") + v.sPole;
  return QStringList{QStringLiteral("SELECT ") + aPolia.join(QStringLiteral(", ")), QStringLiteral("  FROM ") + sTabulka} +
         aSpojenia + QStringList{QStringLiteral(" WHERE ") + sPodmienka};
}

void TSYS_ZaznamPopis::Vytvor(TSYS_DataSet& ds) const {
  // The pointer is used again after the lookup tables have been loaded below, so it relies on
  // Nacitaj returning a reference that later calls leave valid.
  const TSYS_KatalogTabulky* pKatalog =
      ds.Connection() ? &TSYS_KatalogTabulky::Nacitaj(*ds.Connection(), sTabulka) : nullptr;
  QStringList aKluc{sCisloSubjektu};
  if (bRiadky)
    aKluc << sCisloObjektu << sRiadok;
  // For lines the INSERT names cislo_subjektu and riadok but not cislo_objektu, so the database
  // has to supply the line's key.
  QStringList aZapisane{sCisloSubjektu}, aHodnoty{QLatin1Char(':') + sCisloSubjektu}, aNastav;
  if (bRiadky) {
    aZapisane << sRiadok;
    aHodnoty << QLatin1Char(':') + sRiadok;
    aNastav << sCisloSubjektu + QStringLiteral(" = :") + sCisloSubjektu << sRiadok + QStringLiteral(" = :") + sRiadok;
  }
  if (pKatalog) {
    for (const QString& s : aKluc)
      Over(*pKatalog, s);
    for (const TOdkaz& o : aOdkazy) {
      const TSYS_KatalogTabulky& k = TSYS_KatalogTabulky::Nacitaj(*ds.Connection(), o.sTabulka);
      Over(k, o.sKluc);
      for (const QString& s : o.aPolia)
        Over(k, s);
    }
  }
  for (const TStlpec& s : aStlpce) {
    const TSYS_KatalogTabulky::TStlpec* pStlpec = pKatalog ? &Over(*pKatalog, s.sNazov) : nullptr;
    // Katalog is left unresolved only when there is no catalogue, and Hodnota then returns the
    // plain parameter.
    const TPravidlo n = s.nPravidlo != TPravidlo::Katalog || !pStlpec ? s.nPravidlo : PodlaKatalogu(*pStlpec);
    const QString sHodnota = Hodnota(s.sNazov, n, pStlpec);
    aZapisane << s.sNazov;
    aHodnoty << sHodnota;
    aNastav << s.sNazov + QStringLiteral(" = ") + sHodnota;
  }
  // A header without columns of its own rewrites its key: its save changes only the register row.
  if (aNastav.isEmpty())
    aNastav << sCisloSubjektu + QStringLiteral(" = :") + sCisloSubjektu;
  // The column is qualified because a header's joined subjekty has a cislo_subjektu too, and the
  // bare name would be ambiguous. For lines the same condition reads all lines of the record.
  ds.SQL = Citanie(Stlpec(sCisloSubjektu) + QStringLiteral(" = :cislo_subjektu"));
  if (bRiadky)
    ds.SQL << QStringLiteral(" ORDER BY ") + Stlpec(sRiadok);
  ds.InsertSQL = QStringList{QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                 .arg(sTabulka, aZapisane.join(QStringLiteral(", ")), aHodnoty.join(QStringLiteral(", ")))};
  // The row is found by a separate OLD_ parameter, because the SET part may write the key column
  // itself: a header without columns gives SET cislo_subjektu = :cislo_subjektu WHERE
  // cislo_subjektu = :OLD_cislo_subjektu.
  ds.ModifySQL = QStringList{QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :OLD_%3")
                                 .arg(sTabulka, aNastav.join(QStringLiteral(", ")), Kluc())};
}
