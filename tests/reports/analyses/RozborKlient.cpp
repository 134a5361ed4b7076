/*
 * Writes the register rows, accounts and balance rows of a test firm straight into the ksz tables.
 * Zostatok draws the rest together: it resolves its account through Ucet and its dimension codes
 * through Zaznam, then inserts one balance row pointing at them. Zaznam remembers what it made in
 * aZaznamy, so balances naming the same code in the same folder share one register row.
 */
#include "reports/analyses/RozborKlient.h"

int TRozborKlient::Zaznam(int nZlozka, const QString& sRefer, const QString& sNazov) {
  // A missing key, say "3/100", is inserted as 0, which means "not made yet". The reference stays
  // in use while Doklad runs, so nothing called from there may add to aZaznamy.
  int& n = aZaznamy[QString::number(nZlozka) + u'/' + sRefer];
  if (n == 0)
    n = Doklad(nZlozka, sRefer, sNazov.isEmpty() ? sRefer : sNazov);
  return n;
}

int TRozborKlient::Saldokonto(const QString& sRefer, const char* sDruh) {
  const int n = Ucet(sRefer);
  s.owner.Exec(QStringLiteral("UPDATE ksz.uctovny_rozvrh SET saldokonto = :s WHERE cislo_subjektu = :c"),
               {{QStringLiteral("s"), QString::fromLatin1(sDruh)}, {QStringLiteral("c"), n}});
  return n;
}

void TRozborKlient::Synteticky(const QString& sRefer, const QString& sNazov) {
  // The check ignores the year, so an account already in folder 17 is not doubled; the UPDATE
  // below then renames it.
  s.owner.Exec(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny) "
                              "SELECT 17, 2000, CAST(:r AS varchar), :n, localtimestamp, "
                              "localtimestamp WHERE NOT EXISTS (SELECT 1 FROM ksz.subjekty WHERE zlozka = 17 AND refer = CAST(:r AS varchar))"),
               {{QStringLiteral("r"), sRefer}, {QStringLiteral("n"), sNazov}});
  s.owner.Exec(QStringLiteral("UPDATE ksz.subjekty SET nazov = :n WHERE zlozka = 17 AND refer = :r"),
               {{QStringLiteral("r"), sRefer}, {QStringLiteral("n"), sNazov}});
}

void TRozborKlient::Zostatok(const TZostatok& z) {
  auto zaznam = [this](int nZlozka, const QString& s) { return s.isEmpty() ? QVariant() : QVariant(Zaznam(nZlozka, s)); };
  TSYS_Params p{{QStringLiteral("rok"), z.nRokRiadku ? z.nRokRiadku : nRok},
                {QStringLiteral("u"), Ucet(z.sUcet)},
                {QStringLiteral("mp"), QString::fromLatin1(z.sMdPoc)},
                {QStringLiteral("dp"), QString::fromLatin1(z.sDalPoc)},
                {QStringLiteral("ut"), zaznam(3, z.sUtvar)},
                {QStringLiteral("ok"), zaznam(4, z.sOkruh)},
                {QStringLiteral("st"), zaznam(19, z.sStroj)},
                {QStringLiteral("sk"), zaznam(707, z.sSkpmat)},
                {QStringLiteral("pa"), zaznam(11, z.sPartner)},
                {QStringLiteral("pz"), z.sParznak ? QVariant(*z.sParznak) : QVariant()},
                {QStringLiteral("do"), zaznam(230, z.sDoklad)}};
  QString sStlpce, sHodnoty;
  // QHash has no fixed order, so columns and values grow in the same pass to match by position.
  // Month 3 adds ", md3, dal3" and ", :md3::numeric, :dal3::numeric".
  for (auto it = z.aObraty.cbegin(); it != z.aObraty.cend(); ++it) {
    sStlpce += QStringLiteral(", md%1, dal%1").arg(it.key());
    sHodnoty += QStringLiteral(", :md%1::numeric, :dal%1::numeric").arg(it.key());
    p.Set(QStringLiteral("md%1").arg(it.key()), QString::fromLatin1(it.value().first));
    p.Set(QStringLiteral("dal%1").arg(it.key()), QString::fromLatin1(it.value().second));
  }
  // One statement makes both rows, so a failed balance leaves no stray 'M' subject behind.
  s.owner.Exec(QStringLiteral("WITH r AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny) "
                              "VALUES (24, :rok, 'M', 'M', localtimestamp, localtimestamp) RETURNING cislo_subjektu) "
                              "INSERT INTO ksz.msuc (cislo_subjektu, ucet, utvar, okruh, stroj, skpmat, partner, parznak, "
                              "doklad, md_poc, dal_poc%1) "
                              "SELECT cislo_subjektu, :u, :ut, :ok, :st, :sk, :pa, :pz, :do, :mp::numeric, :dp::numeric%2 FROM r")
                   .arg(sStlpce, sHodnoty),
               p);
}
