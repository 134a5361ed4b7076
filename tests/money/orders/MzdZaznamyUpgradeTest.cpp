#include "money/HlavneOkno.h"
#include "MzdPrikazClient.h"
#include "support/KatalogKlienta.h"
#include "support/QStringPrint.h"
#include "support/TestVerzia.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_Params.h"

#include <gtest/gtest.h>

namespace {

// The payroll's records that came with 2.64.24, as a database of 2.64.23 lacks them:
// their tables (lines before headers), classes, folders, functions and lookups, the
// employees' folder among the journal's, internal documents' and ledger's employee
// lookups, and the cascading delete of the tables it had.
constexpr const char* sBez2_64_24 =
    "DO $$ DECLARE t text; BEGIN FOREACH t IN ARRAY ARRAY['mzd_zakladne_udaje', 'mzd_zmluvy_hlavicka', "
    "'mzd_zmluvy_polozka', 'mzd_mzdove_udaje_hlavicka', 'mzd_mzdove_udaje_polozka', 'mzd_zrazky_hlavicka', "
    "'mzd_zrazky_polozka', 'mzd_ucty_hlavicka', 'mzd_ucty_polozka', 'mzd_uvazok', 'mzd_vypocet'] LOOP "
    "EXECUTE format('ALTER TABLE ksz.%1$I DROP CONSTRAINT %2$I, ADD CONSTRAINT %2$I FOREIGN KEY (cislo_subjektu) "
    "REFERENCES ksz.%3$I', t, t || '_cislo_subjektu_fkey', CASE WHEN t LIKE '%\\_polozka' "
    "THEN replace(t, '_polozka', '_hlavicka') ELSE 'subjekty' END); END LOOP; END $$;"
    "DROP TABLE ksz.mzd_deti_polozka, ksz.mzd_deti_hlavicka, ksz.mzd_danovy_bonus, ksz.mzd_prijem_polozka, "
    "ksz.mzd_prijem_hlavicka, ksz.mzd_dnp_polozka, ksz.mzd_dnp_hlavicka, ksz.mzd_np_polozka, ksz.mzd_np_hlavicka, "
    "ksz.mzd_chyba, ksz.mzd_dovolenka, ksz.mzd_uctovne_pohyby, ksz.mzd_rocne_zuctovanie;"
    "DELETE FROM ksz.vztahy_zlozky WHERE cislo_vztahu IN (269, 314, 315) "
    "OR (cislo_vztahu IN (25, 32, 2305, 2312, 2506) AND cislo_zlozky = 902);"
    "DELETE FROM ksz.vztahy WHERE cislo_vztahu IN (269, 314, 315);"
    "DELETE FROM ksz.funkcie WHERE cislo_funkcie BETWEEN 67 AND 75 OR cislo_funkcie IN (101, 102, 121, 125, 146);"
    "DELETE FROM ksz.zlozky WHERE cislo_zlozky IN (903, 904, 909, 910, 912, 923, 925, 926, 927, 936);"
    "DELETE FROM ksz.triedy WHERE cislo_triedy IN (903, 904, 909, 910, 912, 923, 925, 926, 927, 935);"
    "UPDATE ksz.global_param SET param_value = '2.64.23' WHERE param_name = 'verzia_klienta';"
    "UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok'";

// What the payroll has of the catalogue: the columns, keys and indexes of every
// payroll table (aTabulky), the payroll's classes and folders, the functions of its
// classes, the lookups of its dialogs and the employee lookups with their folders.
QString Katalog(TSYS_Connection& c, const QStringList& aTabulky) {
  return KatalogTabuliek(c, aTabulky) + QStringLiteral("\n--\n") +
         KatalogDotazov(
             c, {
                    "SELECT string_agg(row_to_json(t)::text, E'\\n' ORDER BY cislo_triedy) FROM ksz.triedy t "
                    "WHERE cislo_triedy BETWEEN 900 AND 999",
                    "SELECT string_agg(row_to_json(z)::text, E'\\n' ORDER BY cislo_zlozky) FROM ksz.zlozky z "
                    "WHERE cislo_zlozky BETWEEN 900 AND 999",
                    "SELECT string_agg(row_to_json(f)::text, E'\\n' ORDER BY cislo_funkcie) FROM ksz.funkcie f "
                    "WHERE cislo_triedy BETWEEN 900 AND 999 OR cislo_funkcie IN (67, 70, 101, 102, 121, 125, 146)",
                    "SELECT string_agg(row_to_json(v)::text, E'\\n' ORDER BY cislo_vztahu) FROM ksz.vztahy v "
                    "WHERE cislo_vztahu IN (22, 25, 32, 269, 314, 315, 319, 331, 2305, 2312, 2506)",
                    "SELECT string_agg(cislo_vztahu || '>' || cislo_zlozky, ' ' ORDER BY cislo_vztahu, cislo_zlozky) "
                    "FROM ksz.vztahy_zlozky WHERE cislo_vztahu IN (22, 25, 32, 269, 314, 315, 319, 331, 2305, 2312, "
                    "2506) OR cislo_zlozky BETWEEN 900 AND 999",
                });
}

} // namespace

// A database of 2.64.23 had of the payroll only what its payment order reads.
// Opening it brings the payroll's other tables, classes, folders, functions and
// lookups as a new database has them, and leaves the tables it had and their rows
// as they were: the payment order of May still pays the employee's net pay to his
// account.
TEST(MZD_ZaznamyUpgrade, BringsThePayrollsRecordsToADatabaseMadeBeforeThem) {
  TMzdPrikazClient t;
  TSYS_Connection& owner = t.s.owner;
  const QStringList aTabulky =
      owner
          .Value(QStringLiteral("SELECT string_agg(table_name::text, ',' ORDER BY table_name) FROM "
                                "information_schema.tables WHERE table_schema = 'ksz' AND table_name LIKE 'mzd\\_%'"))
          .toString()
          .split(QLatin1Char(','));
  ASSERT_TRUE(aTabulky.contains(QStringLiteral("mzd_rocne_zuctovanie")));
  const QString sNovy = Katalog(owner, aTabulky);

  const int nNovak = t.Zamestnanec(QStringLiteral("E1"), QStringLiteral("Novák Ján"));
  t.Ucet(nNovak, QStringLiteral("M1"), QStringLiteral("1111222209"), QStringLiteral("\\m2026"));
  t.Vypocet(nNovak, 5, {{QStringLiteral("ucet"), CurrVar(Currency(QStringLiteral("812.34")))}});
  owner.ExecScript(QString::fromUtf8(sBez2_64_24));
  ASSERT_NE(Katalog(owner, aTabulky), sNovy);
  ASSERT_EQ(owner.Value(QStringLiteral("SELECT to_regclass('ksz.mzd_np_polozka') IS NULL")).toBool(), true);

  THlavneOkno okno(t.s.db);
  ASSERT_EQ(SYS_Global->sKlient, QStringLiteral("Firma")) << t.s.Messages().toStdString();
  EXPECT_EQ(t.s.Messages(), QStringLiteral("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
  EXPECT_EQ(Katalog(owner, aTabulky), sNovy);

  t.s.prompter.aMessages.clear();
  TSLU_MzdPrikaz::TVolby v = t.Volby();
  v.bOstatne = false;
  EXPECT_EQ(t.Spusti(v), QStringList(QStringLiteral("Novák Ján|1111222209|1100|812.34|052026|0138||E1|výplata|BM")))
      << t.s.Messages().toStdString();
}
