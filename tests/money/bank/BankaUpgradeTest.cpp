#include "money/BankaClient.h"
#include "money/HlavneOkno.h"
#include "money/bank/UCT_BankaPrehlad.h"
#include "support/KatalogKlienta.h"
#include "support/TestVerzia.h"
#include "support/QStringPrint.h"
#include "support/TestClientDatabase.h"
#include "system/core/runtime/SYS_Global.h"

#include <QComboBox>
#include <QFile>
#include <gtest/gtest.h>

namespace {

// What the statements need of the catalogue: the columns of their tables, their
// keys and indexes (with the indexes that pair a typed symbol), the class, the
// template folder, the lookups of the class and the relation rows of the template.
QString Katalog(TSYS_Connection& c) {
  return KatalogTabuliek(c, {QStringLiteral("bankove_vypisy_hlavicka"), QStringLiteral("bankove_vypisy_polozka")},
                         {QStringLiteral("pohladavky_hlavicka"), QStringLiteral("zavazky_hlavicka")}) +
         QStringLiteral("\n--\n") +
         KatalogDotazov(
             c, {
                    "SELECT row_to_json(t)::text FROM ksz.triedy t WHERE cislo_triedy = 22",
                    "SELECT row_to_json(z)::text FROM ksz.zlozky z WHERE cislo_zlozky = 2",
                    "SELECT string_agg(row_to_json(v)::text, E'\\n' ORDER BY cislo_vztahu) FROM ksz.vztahy v WHERE "
                    "trieda = 22",
                    "SELECT string_agg(cislo_vztahu || '>' || cislo_zlozky, ' ' ORDER BY cislo_vztahu, cislo_zlozky) "
                    "FROM ksz.vztahy_zlozky WHERE cislo_vztahu BETWEEN 2201 AND 2211 OR cislo_zlozky = 2",
                    "SELECT string_agg(row_to_json(f)::text, E'\\n' ORDER BY cislo_funkcie) FROM ksz.funkcie f WHERE "
                    "cislo_triedy = 22",
                    "SELECT jednoznacna_referencia FROM ksz.zlozky WHERE cislo_zlozky = 53",
                });
}

} // namespace

// A database of 2.64.07 knew the statement headers only as the dashboard read them
// (at first with the sums alone, later with every column, in both forms deleted only
// by hand), had no line table, class, template folder or lookups, and its accounts'
// folders were made without a class. Opening it brings the statements as a new
// database has them; the earlier folders and a folder made after open the
// statements' overview, which lists an earlier header and deletes it.
TEST(UCT_BankaUpgrade, BringsTheStatementsToADatabaseMadeBeforeThem) {
  const struct {
    const char* sNazov;
    const char* sHlavicka; // the columns of the header besides its key
  } aPripady[] = {
      {"the sums alone", "prijem numeric(19,4), vydaj numeric(19,4)"},
      {"every column", "stav char(1), datum date, vydaj numeric(19,4), prijem numeric(19,4), vydaj_cm numeric(19,4), "
                       "prijem_cm numeric(19,4), ucet integer, datum_kurzu date, kurz numeric(19,4), "
                       "pocet_meny numeric(19,4), mena integer"},
  };
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sNazov);
    TBankaClient t;
    TSYS_Connection& owner = t.s.owner;
    const QString sNovy = Katalog(owner);
    const QString sZlozkaNova = KatalogZlozky(owner, t.nZlozkaEUR);
    ASSERT_EQ(sZlozkaNova, KatalogZlozky(owner, 2));
    owner.ExecScript(
        QStringLiteral("DROP TABLE ksz.bankove_vypisy_polozka; DROP TABLE ksz.bankove_vypisy_hlavicka;"
                       "DROP INDEX ksz.pohladavky_hlavicka_parovanie; DROP INDEX ksz.zavazky_hlavicka_parovanie;"
                       "DELETE FROM ksz.vztahy_zlozky WHERE cislo_vztahu IN (SELECT cislo_vztahu FROM ksz.vztahy "
                       "WHERE trieda = 22) OR cislo_zlozky IN (2, %1, %2);"
                       "DELETE FROM ksz.vztahy WHERE trieda = 22; DELETE FROM ksz.zlozky WHERE cislo_zlozky = 2;"
                       "UPDATE ksz.zlozky SET trieda = NULL WHERE cislo_zlozky IN (%1, %2);"
                       "DELETE FROM ksz.funkcie WHERE cislo_triedy = 22; DELETE FROM ksz.triedy WHERE cislo_triedy = 22;"
                       "UPDATE ksz.zlozky SET jednoznacna_referencia = 'A' WHERE cislo_zlozky = 53;"
                       "CREATE TABLE ksz.bankove_vypisy_hlavicka (cislo_subjektu integer PRIMARY KEY "
                       "REFERENCES ksz.subjekty, %3);"
                       "UPDATE ksz.global_param SET param_value = '2.64.07' WHERE param_name = 'verzia_klienta';"
                       "UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok'")
            .arg(t.nZlozkaEUR)
            .arg(t.nZlozkaCZK)
            .arg(QLatin1String(c.sHlavicka)));
    const int nStary = t.Zaznam(t.nZlozkaEUR, QStringLiteral("BV0100001"));
    owner.Exec(QStringLiteral("INSERT INTO ksz.bankove_vypisy_hlavicka (cislo_subjektu, prijem, vydaj) "
                              "VALUES (:d, 250, 40)"),
               {{QStringLiteral("d"), nStary}});
    ASSERT_EQ(KatalogZlozky(owner, t.nZlozkaEUR), QStringLiteral("-:"));

    THlavneOkno okno(t.s.db);
    ASSERT_EQ(SYS_Global->sKlient, QStringLiteral("Firma")) << t.s.Messages().toStdString();
    EXPECT_EQ(t.s.Messages(), QStringLiteral("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
    EXPECT_EQ(Katalog(owner), sNovy);
    EXPECT_EQ(KatalogZlozky(owner, t.nZlozkaEUR), sZlozkaNova);
    EXPECT_EQ(KatalogZlozky(owner, t.nZlozkaCZK), sZlozkaNova);
    EXPECT_EQ(t.Text(QStringLiteral("SELECT concat_ws('|', prijem::numeric(19,2), vydaj::numeric(19,2)) "
                                    "FROM ksz.bankove_vypisy_hlavicka WHERE cislo_subjektu = :d"),
                     nStary),
              QStringLiteral("250.00|40.00"));

    t.s.prompter.aMessages.clear();
    const int nUcet = t.s.NovyZaznam(20, 14,
                                     {{QStringLiteral("refer"), QStringLiteral("03")},
                                      {QStringLiteral("nazov"), QStringLiteral("Nový")},
                                      {QStringLiteral("datum"), QDate(2026, 1, 1)},
                                      {QStringLiteral("iban"), QStringLiteral("SK3112000000198742637541")},
                                      {QStringLiteral("mena"), t.nEUR}});
    ASSERT_GT(nUcet, 0) << t.s.Messages().toStdString();
    const int nZlozkaNova = owner.Value(QStringLiteral("SELECT zlozka_bv FROM ksz.bankove_ucty WHERE cislo_subjektu = :u"),
                                        {{QStringLiteral("u"), nUcet}})
                                .toInt();
    EXPECT_EQ(KatalogZlozky(owner, nZlozkaNova), sZlozkaNova);

    for (int nZlozka : {t.nZlozkaEUR, t.nZlozkaCZK, nZlozkaNova}) {
      TSYS_PrehladGridForm* p = okno.Otvor(nZlozka);
      EXPECT_NE(dynamic_cast<TUCT_BankaPrehlad*>(p), nullptr) << nZlozka << ": " << t.s.Messages().toStdString();
    }
    EXPECT_EQ(t.s.Messages(), QString());
    TSYS_PrehladGridForm* p = okno.Otvor(t.nZlozkaEUR);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->Hlavicka.RecordCount(), 1);
    EXPECT_EQ(p->Hlavicka.FieldByName(QStringLiteral("refer")).AsString(), QStringLiteral("BV0100001"));
    EXPECT_TRUE(p->FDelete(nStary)) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Text(QStringLiteral("SELECT (SELECT count(*) FROM ksz.subjekty WHERE cislo_subjektu = :d) + "
                                    "(SELECT count(*) FROM ksz.bankove_vypisy_hlavicka WHERE cislo_subjektu = :d)"),
                     nStary),
              QStringLiteral("0"));
  }
}
