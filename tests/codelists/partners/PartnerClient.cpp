/*
 * Creates partners through their form and reads or sets their check states by SQL on the owner's
 * connection, past the form. The tests save with Partner, run a check and compare the results of
 * Stav and Spravy.
 */
#include "PartnerClient.h"
#include "support/QStringPrint.h"

int TPartnerClient::Partner(const QString& sRefer, const QString& sNazov,
                            const QList<std::pair<QString, QVariant>>& aPolia) {
  // The name goes into both name fields. The caller's fields are appended and so come after these
  // three.
  QList<std::pair<QString, QVariant>> a{{QStringLiteral("refer"), sRefer},
                                        {QStringLiteral("nazov"), sNazov},
                                        {QStringLiteral("sknazov"), sNazov}};
  a += aPolia;
  return t.NovyZaznam(11, 11, a);
}

// The column name is put into the SQL text because a parameter can only stand for a value.
QString TPartnerClient::Stlpec(int nCislo, const QString& sStlpec) {
  return Owner(QStringLiteral("SELECT coalesce(%1::text, '') FROM ksz.obchodni_partneri WHERE cislo_subjektu = :c").arg(sStlpec),
               {{QStringLiteral("c"), nCislo}})
      .toString();
}

// A false flag does not leave the old date alone: the CASE has no ELSE, so the date becomes NULL.
void TPartnerClient::Kontroly(int nCislo, const QString& sIcdph, bool bDatumIcdph, const QString& sUcet, bool bDatumUcet) {
  t.owner.Exec(QStringLiteral("UPDATE ksz.obchodni_partneri SET icdph_platne = :ip, ucet_platny = :up, "
                              "icdph_datum_kontroly = CASE WHEN :id THEN localtimestamp END, "
                              "ucet_datum_kontroly = CASE WHEN :ud THEN localtimestamp END WHERE cislo_subjektu = :c"),
               {{QStringLiteral("ip"), sIcdph}, {QStringLiteral("up"), sUcet}, {QStringLiteral("id"), bDatumIcdph},
                {QStringLiteral("ud"), bDatumUcet}, {QStringLiteral("c"), nCislo}});
}

// In SQL, joining with NULL gives NULL, so both letters must be set for any text to come out.
QString TPartnerClient::Stav(int nCislo) {
  return Owner(QStringLiteral("SELECT icdph_platne || CASE WHEN icdph_datum_kontroly IS NULL THEN '-' ELSE '+' END || '/' || "
                              "ucet_platny || CASE WHEN ucet_datum_kontroly IS NULL THEN '-' ELSE '+' END "
                              "FROM ksz.obchodni_partneri WHERE cislo_subjektu = :c"),
               {{QStringLiteral("c"), nCislo}})
      .toString();
}

QStringList TPartnerClient::Spravy() const {
  QStringList a;
  for (const auto& m : t.prompter.aMessages)
    a << m.sText;
  return a;
}
