#include "money/HlavneOkno.h"
#include "support/ClientSession.h"
#include "support/KatalogKlienta.h"
#include "support/QStringPrint.h"
#include "support/TestVerzia.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/shell/SYS_MainForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// What the payroll's code lists and wage types are in a database: their tables
// with keys and indexes, their classes, folders, menu nodes and lookups, and their
// rows (by code, the wage types' bank-deduction type by its code).
QString Katalog(TSYS_Connection& c) {
  return KatalogTabuliek(c, {S("mzd_rodinny_stav"), S("mzd_stat"), S("mzd_druh_ppv"), S("mzd_profesia"),
                             S("mzd_zrusenie_ppv"), S("mzd_invalidita"), S("mzd_sposob_vypl"), S("mzd_vyplatne_miesto"),
                             S("mzd_typ_zrazky"), S("mzd_zp"), S("mzd_ddp"), S("mzd_druh_mzdy")}) +
         S("\n--\n") +
         KatalogDotazov(
             c, {
                    "SELECT string_agg(row_to_json(t)::text, E'\\n' ORDER BY cislo_triedy) FROM ksz.triedy t "
                    "WHERE cislo_triedy IN (900, 901, 905, 906, 907, 908, 913, 914, 915, 916, 917, 918, 919, 921, 928)",
                    "SELECT string_agg(row_to_json(z)::text, E'\\n' ORDER BY cislo_zlozky) FROM ksz.zlozky z "
                    "WHERE cislo_zlozky BETWEEN 900 AND 928",
                    "SELECT string_agg(m.nazov || ':' || s.typ || ':' || s.zlozka, ' ' ORDER BY s.zlozka) FROM ksz.strom s "
                    "JOIN ksz.modul m ON m.cislo_modulu = s.modul WHERE s.modul = 5",
                    "SELECT string_agg(row_to_json(v)::text || '>' || (SELECT string_agg(cislo_zlozky::text, ',') "
                    "FROM ksz.vztahy_zlozky z WHERE z.cislo_vztahu = v.cislo_vztahu), E'\\n' ORDER BY cislo_vztahu) "
                    "FROM ksz.vztahy v WHERE cislo_vztahu BETWEEN 90000 AND 92999",
                    "SELECT string_agg(concat_ws('|', s.zlozka, s.refer, s.nazov, coalesce(d.ochrana, p.ochrana, i.ochrana, "
                    "v.ochrana, m.ochrana), z.oznac || z.ochrana), E'\\n' ORDER BY s.zlozka, s.refer) FROM ksz.subjekty s "
                    "LEFT JOIN ksz.mzd_druh_ppv d USING (cislo_subjektu) LEFT JOIN ksz.mzd_sposob_vypl p USING (cislo_subjektu) "
                    "LEFT JOIN ksz.mzd_invalidita i USING (cislo_subjektu) LEFT JOIN ksz.mzd_vyplatne_miesto v "
                    "USING (cislo_subjektu) LEFT JOIN ksz.mzd_typ_zrazky z USING (cislo_subjektu) "
                    "LEFT JOIN ksz.mzd_druh_mzdy m USING (cislo_subjektu) "
                    "WHERE s.zlozka IN (900, 901, 913, 914, 915, 916, 917, 919, 928)",
                    "SELECT string_agg(concat_ws('|', s.zlozka, s.refer, s.nazov, m.typ_sadzba, m.perc, m.hod, m.fzd, "
                    "m.fne, m.fga, m.fdo, m.fur, m.ddp, m.dza, m.dsa, m.nep, m.ine, m.nad, m.nah, m.neponukat, t.refer, "
                    "m.typ, m.ochrana, m.neuctovat, m.typ_spec, m.zraz_dan), E'\\n' ORDER BY s.zlozka, s.refer) "
                    "FROM ksz.subjekty s JOIN ksz.mzd_druh_mzdy m USING (cislo_subjektu) "
                    "LEFT JOIN ksz.subjekty t ON t.cislo_subjektu = m.typ_zraz",
                });
}

// A database as 2.64.23 left it: the insurers', pay points', deduction types' and
// wage types' tables, their rows going only after their register rows and the
// classes 908, 918, 919, 921 and 928 without forms; none of the other lists, of the
// payroll's menu and lookups or of the delivered rows, the health insurers among them.
// The firm kept one health insurer of its own.
void PredoslaVerzia(TSYS_Connection& owner) {
  owner.ExecScript(S(
      "DELETE FROM ksz.subjekty WHERE zlozka IN (900, 901, 905, 906, 907, 908, 913, 914, 915, 916, 917, 918, 919, 921, 928);"
      "DROP TABLE ksz.mzd_rodinny_stav, ksz.mzd_stat, ksz.mzd_druh_ppv, ksz.mzd_profesia, ksz.mzd_zrusenie_ppv, "
      "ksz.mzd_invalidita, ksz.mzd_sposob_vypl;"
      "DO $$ DECLARE t text; BEGIN FOREACH t IN ARRAY ARRAY['mzd_druh_mzdy', 'mzd_typ_zrazky', 'mzd_vyplatne_miesto', "
      "'mzd_zp', 'mzd_ddp'] LOOP EXECUTE format('ALTER TABLE ksz.%1$I DROP CONSTRAINT %2$I, ADD CONSTRAINT %2$I FOREIGN "
      "KEY (cislo_subjektu) REFERENCES ksz.subjekty', t, t || '_cislo_subjektu_fkey'); END LOOP; END $$;"
      "DELETE FROM ksz.vztahy_zlozky WHERE cislo_vztahu BETWEEN 90000 AND 92999;"
      "DELETE FROM ksz.vztahy WHERE cislo_vztahu BETWEEN 90000 AND 92999;"
      "DELETE FROM ksz.strom WHERE modul = 5; DELETE FROM ksz.modul WHERE cislo_modulu = 5;"
      "DELETE FROM ksz.zlozky WHERE cislo_zlozky IN (900, 901, 905, 906, 907, 913, 914, 915, 916, 917);"
      "DELETE FROM ksz.triedy WHERE cislo_triedy IN (900, 901, 905, 906, 907, 913, 914, 915, 916, 917);"
      "UPDATE ksz.triedy SET trieda_prehlad = NULL, trieda_form = NULL WHERE cislo_triedy IN (908, 918, 919, 921, 928);"
      "UPDATE ksz.triedy SET nazov = 'Zrážky' WHERE cislo_triedy = 908;"
      "WITH s AS (INSERT INTO ksz.subjekty (zlozka, refer, nazov, datum_vzniku, datum_zmeny) "
      "VALUES (918, '25', 'Dôvera', now(), now()) RETURNING cislo_subjektu) "
      "INSERT INTO ksz.mzd_zp (cislo_subjektu, pobocka) SELECT cislo_subjektu, '01' FROM s;"
      "UPDATE ksz.global_param SET param_value = '2.64.23' WHERE param_name = 'verzia_klienta';"
      "UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok'"));
}

// The firm's own insurer "Dôvera" under the delivered code 25 stays; the upgrade that
// delivers the insurers names it in its messages, before the upgrade's success.
const QString sVlastna25 = QStringLiteral("Zdravotná poisťovňa s kódom 25 je vo firme \"Dôvera\", dodaná "
                                          "\"Všeobecná zdravotná poisťovňa, a. s.\" nebola doplnená. | ");

} // namespace

// Opening a database of 2.64.23 brings the payroll's code lists and wage types as a
// new database has them: tables, catalogue and delivered rows alike. The firm's own
// insurer stays and is deleted with its row; a protected list opens from the menu
// and keeps its rows. Run again, the upgrade changes nothing.
TEST(MZD_ZoznamyUpgrade, BringsTheCodeListsAndWageTypesOfANewDatabase) {
  TClientSession t;
  TSYS_Connection& owner = t.owner;
  const QString sNovy = Katalog(owner);
  ASSERT_TRUE(sNovy.contains(S("908|481|Poistenie|M|0.0000|N|N|N|N|N|N|N|N|0|N|N|N|N|N|001|Z|A|N|N"))) << sNovy.toStdString();
  PredoslaVerzia(owner);
  ASSERT_EQ(owner.Value(S("SELECT to_regclass('ksz.mzd_druh_ppv') IS NULL AND NOT EXISTS (SELECT 1 FROM ksz.subjekty "
                          "WHERE zlozka = 928)")).toBool(),
            true);
  const int nVlastna = owner.Value(S("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 918 AND refer = '25'")).toInt();
  {
    THlavneOkno okno(t.db);
    EXPECT_EQ(t.Messages(), sVlastna25 + S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
    EXPECT_EQ(Katalog(owner), sNovy);
    TSYS_PrehladGridForm* p = okno.Otvor(913);
    ASSERT_NE(p, nullptr) << t.Messages().toStdString();
    EXPECT_EQ(p->Hlavicka.RecordCount(), 5);
    t.prompter.aMessages.clear();
    EXPECT_TRUE(DeleteSubjekt(nVlastna)) << t.Messages().toStdString();
    EXPECT_EQ(owner.Value(S("SELECT count(*) FROM ksz.mzd_zp WHERE cislo_subjektu = %1").arg(nVlastna)).toInt(), 0);
  }
  owner.ExecScript(S("UPDATE ksz.global_param SET param_value = '2.64.23' WHERE param_name = 'verzia_klienta'"));
  t.prompter.aMessages.clear();
  {
    THlavneOkno okno(t.db);
    EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
  }
  EXPECT_EQ(Katalog(owner), sNovy);
}

// Every list of the payroll's menu opens as the clerk opens it there, in a folder
// window of its class, listing what the database is delivered with.
TEST(MZD_Zoznamy, EveryListOpensFromThePayrollMenu) {
  TClientSession t;
  const TSYS_Result r = t.owner.Exec(S("SELECT s.zlozka, (SELECT count(*) FROM ksz.subjekty p WHERE p.zlozka = s.zlozka) "
                                       "FROM ksz.strom s WHERE s.modul = 5 AND s.typ = 1 ORDER BY s.zlozka"));
  ASSERT_EQ(r.RowCount(), 15);
  THlavneOkno okno(t.db);
  for (int i = 0; i < r.RowCount(); ++i) {
    const int nZlozka = int(r.AsInteger(i, 0));
    SCOPED_TRACE(nZlozka);
    TSYS_PrehladGridForm* p = okno.Otvor(nZlozka);
    ASSERT_NE(p, nullptr) << t.Messages().toStdString();
    EXPECT_EQ(p->nTriedaG, nZlozka);
    EXPECT_EQ(p->Hlavicka.RecordCount(), int(r.AsInteger(i, 1)));
  }
  EXPECT_EQ(t.Messages(), QString());
  ASSERT_NE(okno.Otvor(905), nullptr);
  QMdiSubWindow* pOkno = okno.form->mdiArea->activeSubWindow();
  ASSERT_NE(pOkno, nullptr);
  pOkno->resize(1250, 500);
  EXPECT_TRUE(pOkno->grab().save(QDir::temp().filePath(S("kolmarx-priame-mzdy.png"))));
}

// A database of 2.64.81: the agreements "003" and "005" under the names delivered
// then, the firm's own name of "004", no days of rest and no delivered insurers, the
// firm's insurer "25" being another insurer than the delivered one. The upgrade
// swaps the two delivered names, keeps the firm's, brings the days of rest and the
// insurers 24 and 27, and leaves the firm's 25 as it is; run again, it renames
// nothing twice.
TEST(MZD_ZoznamyUpgrade, NamesTheAgreementsAsTheyAreComputedAndBringsTheInsurers) {
  TClientSession t;
  TSYS_Connection& owner = t.owner;
  const auto Druhy = [&] {
    return owner
        .Value(S("SELECT string_agg(rtrim(refer) || ' ' || nazov, ' | ' ORDER BY refer) FROM ksz.subjekty "
                 "WHERE zlozka = 913 AND rtrim(refer) IN ('003', '004', '005')"))
        .toString();
  };
  const auto Poistovne = [&] {
    return owner
        .Value(S("SELECT string_agg(rtrim(s.refer) || ' ' || s.nazov || ' ' || coalesce(z.platitel, '-'), ' | ' "
                 "ORDER BY s.refer, s.cislo_subjektu) FROM ksz.subjekty s JOIN ksz.mzd_zp z USING (cislo_subjektu) "
                 "WHERE s.zlozka = 918"))
        .toString();
  };
  EXPECT_EQ(Druhy(), S("003 Dohoda o brigádnickej práci študentov | 004 Dohoda o pracovnej činnosti | "
                       "005 Dohoda o vykonaní práce"));
  EXPECT_EQ(Poistovne(), S("24 Dôvera zdravotná poisťovňa, a. s. - | 25 Všeobecná zdravotná poisťovňa, a. s. - | "
                           "27 Union zdravotná poisťovňa, a. s. -"));
  owner.ExecScript(S(
      "UPDATE ksz.subjekty SET nazov = CASE rtrim(refer) WHEN '003' THEN 'Dohoda o vykonaní práce' WHEN '004' THEN 'DoPČ' "
      "ELSE 'Dohoda o brigádnickej práci študentov' END WHERE zlozka = 913 AND rtrim(refer) IN ('003', '004', '005');"
      "DELETE FROM ksz.subjekty WHERE zlozka = 918;"
      "WITH s AS (INSERT INTO ksz.subjekty (zlozka, refer, nazov, datum_vzniku, datum_zmeny) "
      "VALUES (918, '25', 'Dôvera', now(), now()) RETURNING cislo_subjektu) "
      "INSERT INTO ksz.mzd_zp (cislo_subjektu, platitel) SELECT cislo_subjektu, '123' FROM s;"
      "DROP TABLE ksz.mzd_sviatky;"
      "UPDATE ksz.global_param SET param_value = '2.64.81' WHERE param_name = 'verzia_klienta'"));
  const QString sNove = S("003 Dohoda o brigádnickej práci študentov | 004 DoPČ | 005 Dohoda o vykonaní práce");
  const QString sPoistovne =
      S("24 Dôvera zdravotná poisťovňa, a. s. - | 25 Dôvera 123 | 27 Union zdravotná poisťovňa, a. s. -");
  for (int nBeh = 0; nBeh < 2; ++nBeh) {
    SCOPED_TRACE(nBeh);
    owner.ExecScript(S("UPDATE ksz.global_param SET param_value = '2.64.81' WHERE param_name = 'verzia_klienta'"));
    t.prompter.aMessages.clear();
    {
      THlavneOkno okno(t.db);
      EXPECT_EQ(t.Messages(), sVlastna25 + S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
    }
    EXPECT_EQ(Druhy(), sNove);
    EXPECT_EQ(Poistovne(), sPoistovne);
    EXPECT_EQ(owner.Value(S("SELECT count(*) || ' ' || min(datum) || ' ' || max(datum) FROM ksz.mzd_sviatky "
                            "WHERE datum BETWEEN '2026-01-01' AND '2026-12-31'"))
                  .toString(),
              S("11 2026-01-01 2026-12-26"));
  }
}
