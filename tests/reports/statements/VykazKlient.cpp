/*
 * Fills the tables behind the statements for one working year. Riadok lays down a layout row with
 * its lines and Zostatok an account's balance; both take account numbers from Ucet, so the same
 * code means the same account in either. Firma completes the firm's own row.
 */
#include "reports/statements/VykazKlient.h"

#include "support/TestUcet.h"
#include "system/core/runtime/SYS_Global.h"

TVykazKlient::TVykazKlient(int n) : nRok(n) {
  s.AsOwner(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (%1, 'N');"
                           "INSERT INTO ksz.lokal_param (rok) VALUES (%1)")
                .arg(nRok));
  SYS_Global->sRok = QString::number(nRok);
}

int TVykazKlient::Ucet(const QString& sRefer) {
  // A missing code is added with 0, which stands for not made yet, and the reference puts the new
  // number straight into the hash. An account used by two folders and a balance is thus made once.
  int& n = aUcty[sRefer];
  if (n == 0)
    n = TestUcet(s.owner, sRefer, 2000);
  return n;
}

void TVykazKlient::Riadok(int nZlozka, const char* sTyp, const QString& sRiadok, const char* sSuctovy, bool bAktivum,
                          const QList<TLinka>& aLinky) {
  // The register row comes first, as the number it returns keys the header and the lines.
  const int nCislo =
      s.owner
          .Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny) "
                                "VALUES (:z, :rok, :r, :r, localtimestamp, localtimestamp) RETURNING cislo_subjektu"),
                 {{QStringLiteral("z"), nZlozka}, {QStringLiteral("rok"), nRok}, {QStringLiteral("r"), sRiadok}})
          .toInt();
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.vysledovka_suvaha_hlavicka (cislo_subjektu, typ, riadok, suctovy, aktivum) "
                              "VALUES (:c, :typ, :r, :s, :a)"),
               {{QStringLiteral("c"), nCislo},
                {QStringLiteral("typ"), QString::fromLatin1(sTyp)},
                {QStringLiteral("r"), sRiadok},
                {QStringLiteral("s"), QString::fromLatin1(sSuctovy)},
                {QStringLiteral("a"), bAktivum ? QStringLiteral("A") : QStringLiteral("N")}});
  int nPoradie = 0;
  // Lines are numbered from 1 in list order, and one without an account stores NULL. {"081001", 0,
  // true} is a correction: beside 2500 on 021001, its 700 leaves a net 1800.
  for (const TLinka& l : aLinky)
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.vysledovka_suvaha_polozka (cislo_subjektu, riadok, ucet, korekcia, "
                                "podla_strany, suc_riad) VALUES (:c, :p, NULLIF(:u, 0), :k, :ps, :sr)"),
                 {{QStringLiteral("c"), nCislo},
                  {QStringLiteral("p"), ++nPoradie},
                  {QStringLiteral("u"), l.sUcet.isEmpty() ? 0 : Ucet(l.sUcet)},
                  {QStringLiteral("k"), l.bKorekcia ? QStringLiteral("A") : QStringLiteral("N")},
                  {QStringLiteral("ps"), l.bPodlaStrany ? QStringLiteral("A") : QStringLiteral("N")},
                  {QStringLiteral("sr"), l.nSucRiad}});
}

void TVykazKlient::Zostatok(const QString& sUcet, int nRokZostatku, const char* sMdPoc, const char* sDalPoc,
                            int nMesiac, const char* sMd, const char* sDal) {
  // The month is part of the column name: 3 gives md3 and dal3, 0 gives no month column.
  const QString sMesiac = nMesiac > 0 ? QStringLiteral(", md%1, dal%1").arg(nMesiac) : QString();
  // The turnover goes into the month's columns and again into md and dal, so 500 in month 3 fills
  // both md3 and md. Another call for the same account and year inserts a further row.
  s.owner.Exec(
      QStringLiteral("WITH r AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny) "
                     "VALUES (24, :rok, 'M', 'M', localtimestamp, localtimestamp) RETURNING cislo_subjektu) "
                     "INSERT INTO ksz.msuc (cislo_subjektu, ucet, md_poc, dal_poc%1, md, dal) "
                     "SELECT cislo_subjektu, :u, :mp::numeric, :dp::numeric%2, :md::numeric, :dal::numeric FROM r")
          .arg(sMesiac, nMesiac > 0 ? QStringLiteral(", :md::numeric, :dal::numeric") : QString()),
      {{QStringLiteral("rok"), nRokZostatku},
       {QStringLiteral("u"), Ucet(sUcet)},
       {QStringLiteral("mp"), QString::fromLatin1(sMdPoc)},
       {QStringLiteral("dp"), QString::fromLatin1(sDalPoc)},
       {QStringLiteral("md"), QString::fromLatin1(sMd)},
       {QStringLiteral("dal"), QString::fromLatin1(sDal)}});
}

void TVykazKlient::Firma(const QList<std::pair<QString, QString>>& aPolia) {
  // The updates below need a row for the year; one already there is kept.
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.firma (rok) VALUES (:rok) ON CONFLICT DO NOTHING"),
               {{QStringLiteral("rok"), nRok}});
  // A column name cannot be bound as a parameter, so sPole goes into the text and must be a column
  // of ksz.firma.
  for (const auto& [sPole, sHodnota] : aPolia)
    s.owner.Exec(QStringLiteral("UPDATE ksz.firma SET %1 = :h WHERE rok = :rok").arg(sPole),
                 {{QStringLiteral("h"), sHodnota}, {QStringLiteral("rok"), nRok}});
}
