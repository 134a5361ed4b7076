#include "accounting/ledger/FNC_OtvorRokForm.h"
#include "accounting/ledger/UCT_OtvorenieRoka.h"

#include "support/ClientSession.h"
#include "support/RokNotify.h"
#include "support/SecondSession.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"

#include <QLabel>
#include <QThread>
#include <atomic>
#include <gtest/gtest.h>

namespace {

// The main window, told of the new year: whether the year is committed already.
const QString sNovyRokVidno = QStringLiteral("SELECT count(*) = 1 FROM ksz.uzavierky WHERE rok = 2026");

// A client holding only the year 2025 (working year), a monthly VAT payer in its
// accounting month 7 with every parameter, company and shared-account column set.
class UCT_OtvorenieRoka : public testing::Test {
protected:
  UCT_OtvorenieRoka() {
    SYS_Global->sRok = QStringLiteral("2025");
    s.AsOwner(QStringLiteral(
        "INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok, majetok, sklad, mzdy) "
        "  VALUES (2025, 'N', 'N', '5', 'A', '1', 'A');"
        "INSERT INTO ksz.lokal_param (rok, mesacny_platca, danove_obdobie, uctovny_mesiac, koeficient, majetok_mesiac, "
        "  uctovny_odpis, danovy_odpis, fd_od, fd_do, podla_dodania, mzdy_mesiac, zaokruhlenie_faktur, "
        "  ponukat_uhradene, ponuka_text_rok, cerpanie_kr_ucet, bv_uctovat_cm_kr, konfig_kod_kv, prepocitat_datumy, "
        "  dual_povolit, dual_od, dual_do, dual_kurz, uver_prijem, uver_vydavok) "
        "  VALUES (2025, 'A', '008', '7', 0.85, '9', 'A', 'A', 25, 31, 'A', '8', 'A2M', 'A', 3, 'A', 'N', "
        "  'A1B1C1', 'A', 'A', DATE '2025-01-01', DATE '2025-12-31', 30.126, 41, 42);"
        "INSERT INTO ksz.firma (rok, firma_nazov, ico, dic, icdph, typ_organizacie, fo_priezvisko, fo_meno, ulica, "
        "  cislo, psc, obec) VALUES (2025, 'Alfa s.r.o.', '12345678', '2020123456', 'SK2020123456', 'PO', '', '', "
        "  'Hlavná', '12', '81101', 'Bratislava');"
        // The client's first year is 2025 here: it has the shared accounts, 2026 none yet.
        "DELETE FROM ksz.spolocne_ucty;"
        "INSERT INTO ksz.spolocne_ucty (rok, ucet_odb, ucet_zvlpoh, ucet_dod, ucet_zvlzav, ucet_pospred, ucet_pripred, "
        "  ucet_ces, ucet_vnuzuc, ucet_kurz_straty, ucet_kurz_zisky, utvar_kurz, okruh_kurz, kont_samo, "
        "  ucet_pospred_dph, ucet_pripred_dph, kont_zaokr) "
        "  VALUES (2025, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116);"
        "INSERT INTO ksz.ju_pocstav (rok, uplatnit_odp, banka_ps) VALUES (2025, 'A', 1234)"));
  }
  ~UCT_OtvorenieRoka() override { SYS_Global->sRok = QStringLiteral("2026"); }

  // The row of year nRok of sTabulka, every column but the row version, as text.
  QString Riadok(const QString& sTabulka, int nRok) {
    return s.owner
        .Value(QStringLiteral("SELECT (to_jsonb(t) - 'ts' - 'rok')::text FROM %1 t WHERE rok = :rok").arg(sTabulka),
               {{QStringLiteral("rok"), nRok}})
        .toString();
  }
  int Pocet(const QString& sTabulka, int nRok) {
    return s.owner
        .Value(QStringLiteral("SELECT count(*) FROM %1 WHERE rok = :rok").arg(sTabulka), {{QStringLiteral("rok"), nRok}})
        .toInt();
  }
  // How many rows of year nRok the five tables hold together.
  int Riadkov(int nRok) {
    int n = 0;
    for (const char* t : {"ksz.firma", "ksz.lokal_param", "ksz.spolocne_ucty", "ksz.ju_pocstav", "ksz.uzavierky"})
      n += Pocet(QString::fromLatin1(t), nRok);
    return n;
  }
  QString Stlpce(const QString& sTabulka, int nRok, const QString& sStlpce) {
    return s.owner
        .Value(QStringLiteral("SELECT concat_ws('|', %1) FROM %2 WHERE rok = :rok").arg(sStlpce, sTabulka),
               {{QStringLiteral("rok"), nRok}})
        .toString();
  }

  TClientSession s;
};

// Every row of the new year with the values of the working year's rows, the new
// year's fixed values, and the main window told after the commit.
TEST_F(UCT_OtvorenieRoka, OpensTheFollowingYear) {
  // A company column the card adds later comes along without a change of the copy.
  s.AsOwner(QStringLiteral("ALTER TABLE ksz.firma ADD COLUMN test_pridany varchar(20);"
                           "UPDATE ksz.firma SET test_pridany = 'pečiatka' WHERE rok = 2025"));
  TRokNotify notify(s.owner, sNovyRokVidno);
  ASSERT_TRUE(OtvorNovyRok()) << s.Messages().toStdString();
  EXPECT_EQ(s.Messages(), QStringLiteral("Zahájenie otvorenia nového účtovného roka ... | "
                                         "Otvorenie nového roka 2026 bolo úspešne vykonané !"));
  EXPECT_EQ(notify.aVidel, QStringList{QStringLiteral("true")});

  EXPECT_EQ(Riadok(QStringLiteral("ksz.firma"), 2026), Riadok(QStringLiteral("ksz.firma"), 2025));
  EXPECT_TRUE(Riadok(QStringLiteral("ksz.firma"), 2026).contains(QStringLiteral("pečiatka")));
  EXPECT_EQ(Riadok(QStringLiteral("ksz.spolocne_ucty"), 2026), Riadok(QStringLiteral("ksz.spolocne_ucty"), 2025));
  // The year parameters: copied, except the new year's first VAT period, no
  // accounting month, the first asset and payroll month and no depreciation runs.
  const QString sPevne = QStringLiteral("danove_obdobie, uctovny_mesiac, majetok_mesiac, mzdy_mesiac, uctovny_odpis, "
                                        "danovy_odpis");
  EXPECT_EQ(Stlpce(QStringLiteral("ksz.lokal_param"), 2026, sPevne), QStringLiteral("001|0|1|1|N|N"));
  const QString sKopia = QStringLiteral(
      "mesacny_platca, koeficient, fd_od, fd_do, podla_dodania, zaokruhlenie_faktur, ponukat_uhradene, "
      "ponuka_text_rok, cerpanie_kr_ucet, bv_uctovat_cm_kr, konfig_kod_kv, prepocitat_datumy, dual_povolit, dual_od, "
      "dual_do, dual_kurz, uver_prijem, uver_vydavok");
  EXPECT_EQ(Stlpce(QStringLiteral("ksz.lokal_param"), 2026, sKopia),
            QStringLiteral("A|0.8500|25|31|A|A2M|A|3|A|N|A1B1C1|A|A|2025-01-01|2025-12-31|30.1260|41|42"));
  // The single-entry opening state: only whether the deduction applies.
  EXPECT_EQ(Stlpce(QStringLiteral("ksz.ju_pocstav"), 2026, QStringLiteral("coalesce(uplatnit_odp, '-'), "
                                                                          "coalesce(banka_ps::text, '-')")),
            QStringLiteral("A|-"));
  EXPECT_EQ(Stlpce(QStringLiteral("ksz.uzavierky"), 2026, QStringLiteral("uzavrety, faktury, krok, majetok, sklad, mzdy")),
            QStringLiteral("N|A|1|N|2|N"));
  // The working year is left as it was.
  EXPECT_EQ(Stlpce(QStringLiteral("ksz.lokal_param"), 2025, sPevne), QStringLiteral("008|7|9|8|A|A"));
  EXPECT_EQ(Stlpce(QStringLiteral("ksz.uzavierky"), 2025, QStringLiteral("uzavrety, faktury, krok, majetok, sklad, mzdy")),
            QStringLiteral("N|N|5|A|1|A"));
}

// A year already open: the dialog refuses before the function starts, and a run
// refuses too; nothing is written and the main window is not told.
TEST_F(UCT_OtvorenieRoka, YearAlreadyOpen) {
  TFNC_OtvorRokForm dialog;
  ASSERT_TRUE(dialog.FInit({}));
  EXPECT_EQ(dialog.lblTitle->text(), QStringLiteral("Nasledujúca funkcia vykoná otváranie ďalšieho roka 2026 !"));
  ASSERT_TRUE(OtvorNovyRok());
  s.prompter.aMessages.clear();
  SYS_Error->Reset();

  TRokNotify notify(s.owner, sNovyRokVidno);
  TFNC_OtvorRokForm druhy;
  EXPECT_FALSE(druhy.FInit({}));
  EXPECT_EQ(s.Messages(), QStringLiteral("Rok 2026 je už otvorený !"));
  s.prompter.aMessages.clear();
  SYS_Error->Reset();
  const QString sLokal = Riadok(QStringLiteral("ksz.lokal_param"), 2026);
  s.AsOwner(QStringLiteral("UPDATE ksz.lokal_param SET uctovny_mesiac = '4' WHERE rok = 2025"));
  EXPECT_FALSE(OtvorNovyRok());
  EXPECT_EQ(s.Messages(), QStringLiteral("Zahájenie otvorenia nového účtovného roka ... | Rok 2026 je už otvorený ! | "
                                         "Otvorenie nového roka 2026 nebolo úspešné !"));
  EXPECT_EQ(Riadkov(2026), 5);
  EXPECT_EQ(Riadok(QStringLiteral("ksz.lokal_param"), 2026), sLokal);
  EXPECT_TRUE(notify.aVidel.isEmpty());
}

// The fourth insert (the single-entry opening state) fails in the database: none of
// the rows before it stays, and the main window is not told.
TEST_F(UCT_OtvorenieRoka, FailureOnTheFourthInsertLeavesNothing) {
  s.AsOwner(QStringLiteral("ALTER TABLE ksz.ju_pocstav ADD CONSTRAINT test_len_2025 CHECK (rok < 2026)"));
  TRokNotify notify(s.owner, sNovyRokVidno);
  EXPECT_FALSE(OtvorNovyRok());
  EXPECT_TRUE(SYS_Error->Failed());
  const QString sSpravy = s.Messages();
  EXPECT_TRUE(sSpravy.contains(QStringLiteral("test_len_2025"))) << sSpravy.toStdString();
  EXPECT_TRUE(sSpravy.endsWith(QStringLiteral(" | Otvorenie nového roka 2026 nebolo úspešné !"))) << sSpravy.toStdString();
  EXPECT_FALSE(sSpravy.contains(QStringLiteral("úspešne vykonané")));
  EXPECT_EQ(Riadkov(2026), 0);
  EXPECT_TRUE(notify.aVidel.isEmpty());
  EXPECT_EQ(SYS_ConnectionForm->TranCount(), 0);
}

// The first VAT period of a quarterly payer; a working year without an opening state
// of its own or without company data still opens, with what it has.
TEST_F(UCT_OtvorenieRoka, QuarterlyPayerWithoutOpeningStateOrCompany) {
  s.AsOwner(QStringLiteral("UPDATE ksz.lokal_param SET mesacny_platca = 'N', danove_obdobie = '307' WHERE rok = 2025;"
                           "DELETE FROM ksz.ju_pocstav; DELETE FROM ksz.firma"));
  ASSERT_TRUE(OtvorNovyRok()) << s.Messages().toStdString();
  EXPECT_EQ(Stlpce(QStringLiteral("ksz.lokal_param"), 2026, QStringLiteral("mesacny_platca, danove_obdobie")),
            QStringLiteral("N|101"));
  EXPECT_EQ(Pocet(QStringLiteral("ksz.ju_pocstav"), 2026), 1);
  EXPECT_EQ(Stlpce(QStringLiteral("ksz.ju_pocstav"), 2026, QStringLiteral("coalesce(uplatnit_odp, 'NULL')")),
            QStringLiteral("NULL"));
  EXPECT_EQ(Pocet(QStringLiteral("ksz.firma"), 2026), 0);
  EXPECT_EQ(Riadkov(2026), 4);
}

// From a year that is not the last one the opening opens the year after it.
TEST_F(UCT_OtvorenieRoka, OpensTheYearAfterTheWorkingYearNotAfterTheLast) {
  s.AsOwner(QStringLiteral("UPDATE ksz.uzavierky SET rok = 2026 WHERE rok = 2025;"
                           "INSERT INTO ksz.uzavierky (rok, krok) VALUES (2024, '99');"
                           "UPDATE ksz.lokal_param SET rok = 2024; UPDATE ksz.firma SET rok = 2024;"
                           "UPDATE ksz.spolocne_ucty SET rok = 2024; UPDATE ksz.ju_pocstav SET rok = 2024"));
  SYS_Global->sRok = QStringLiteral("2024");
  TFNC_OtvorRokForm dialog;
  ASSERT_TRUE(dialog.FInit({})) << s.Messages().toStdString();
  EXPECT_TRUE(dialog.lblTitle->text().endsWith(QStringLiteral(" 2025 !")));
  ASSERT_TRUE(OtvorNovyRok()) << s.Messages().toStdString();
  EXPECT_EQ(Riadkov(2025), 5);
  EXPECT_EQ(Stlpce(QStringLiteral("ksz.uzavierky"), 2026, QStringLiteral("krok")), QStringLiteral("5"));
}

// Another user who holds the year rows while opening the same year: the opening
// waits for that user's commit and then finds the year open, writing nothing.
TEST_F(UCT_OtvorenieRoka, WaitsForAnotherOpeningAndThenRefuses) {
  const int nPid = s.module.SQLConnect.Value(QStringLiteral("SELECT pg_backend_pid()")).toInt();
  std::atomic<bool> bDrzi{false}, bCakal{false};
  TSecondSession other(s.db, [&] {
    TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
    SYS_ConnectionForm->FBeginTransaction();
    c.Exec(QStringLiteral("SELECT rok FROM ksz.uzavierky FOR UPDATE"));
    c.Exec(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety, krok) VALUES (2026, 'N', '1')"));
    bDrzi = true;
    bCakal = SessionWaitsForLock(c, nPid);
    SYS_ConnectionForm->FEndTransaction();
  });
  for (int i = 0; i < 500 && !bDrzi; ++i)
    QThread::msleep(10);
  ASSERT_TRUE(bDrzi);
  EXPECT_FALSE(OtvorNovyRok());
  other.Join();
  EXPECT_TRUE(bCakal) << "the opening did not wait for the other user's lock";
  EXPECT_TRUE(s.Messages().contains(QStringLiteral("Rok 2026 je už otvorený !"))) << s.Messages().toStdString();
  EXPECT_EQ(Riadkov(2026), 1);
}

} // namespace
