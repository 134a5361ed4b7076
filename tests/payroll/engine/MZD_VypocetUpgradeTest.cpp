#include "money/HlavneOkno.h"
#include "support/ClientSession.h"
#include "support/QStringPrint.h"
#include "support/TestVerzia.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The statutory values, the catalogue row of the irregular incomes' class and their
// folders in the payroll's menu.
QString Hodnoty(TSYS_Connection& c) {
  return c.Value(S("SELECT string_agg(rok || ' ' || kod || ' ' || trim_scale(hodnota) || ' ' || zdroj, E'\\n' ORDER BY rok, kod) "
                   "|| E'\\n' || (SELECT row_to_json(t)::text FROM ksz.triedy t WHERE cislo_triedy = 935) "
                   "|| E'\\n' || (SELECT count(*) FROM ksz.strom WHERE modul = 5 AND zlozka = 936) "
                   "FROM ksz.mzd_zakonne_hodnoty"))
      .toString();
}

// The statutory values above and the computed pay's class.
QString Stav(TSYS_Connection& c) {
  return Hodnoty(c) + QLatin1Char('\n') +
         c.Value(S("SELECT row_to_json(t)::text FROM ksz.triedy t WHERE cislo_triedy = 931")).toString();
}

// A new database made one of version sVerzia by sOdober, which takes away what the
// upgrades since bring, its year 2026 open: opening it gives it what a new database
// has, and so Stav as before.
void Prechod(TClientSession& t, const QString& sOdober, const QString& sVerzia) {
  TSYS_Connection& owner = t.owner;
  const QString sNove = Stav(owner);
  owner.ExecScript(sOdober + S("UPDATE ksz.global_param SET param_value = '%1' WHERE param_name = 'verzia_klienta';"
                               "UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok';"
                               "INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N');"
                               "INSERT INTO ksz.lokal_param (rok, mzdy_mesiac) VALUES (2026, '1')")
                                 .arg(sVerzia));
  ASSERT_NE(Stav(owner), sNove);
  {
    THlavneOkno okno(t.db);
    EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
  }
  EXPECT_EQ(Stav(owner), sNove);
}

} // namespace

// A database of 2.64.39 has no short-time-work rate among its statutory values and
// no lines' table, record or overview for its irregular incomes: opening it brings
// them as a new database has them, and so the computation of 2026.
TEST(MZD_VypocetUpgrade, BringsTheShortTimeWorkRate) {
  TClientSession t;
  const QString sNove = Hodnoty(t.owner);
  ASSERT_TRUE(sNove.contains(S("2026 vypocet.sadzba_kurzarbeit 0.5"))) << sNove.toStdString();
  Prechod(t,
          S("DELETE FROM ksz.mzd_zakonne_hodnoty WHERE kod = 'vypocet.sadzba_kurzarbeit';"
            "UPDATE ksz.triedy SET tabulka_polozka = NULL, trieda_form = NULL, trieda_prehlad = NULL WHERE cislo_triedy = 935;"
            "DELETE FROM ksz.strom WHERE modul = 5 AND zlozka = 936;"),
          S("2.64.39"));
}

// A database of 2.64.47 has neither the tax bonus's amounts, reduction and limits nor
// the multiple of the subsistence minimum among its statutory values, and no record
// form for the computed pay: opening it brings them as a new database has them.
TEST(MZD_VypocetMzdyUpgrade, BringsTheTaxBonusValuesAndTheComputedPaysForm) {
  TClientSession t;
  const QString sNove = Stav(t.owner);
  ASSERT_TRUE(sNove.contains(S("2026 vypocet.bonus_limit_6 64"))) << sNove.toStdString();
  ASSERT_TRUE(sNove.contains(S("\"trieda_form\":\"TMZD_VypocetForm\""))) << sNove.toStdString();
  Prechod(t,
          S("DELETE FROM ksz.mzd_zakonne_hodnoty WHERE kod ~ '^vypocet\\.(bonus_|nasobok_)';"
            "UPDATE ksz.triedy SET trieda_form = NULL WHERE cislo_triedy = 931;"),
          S("2.64.47"));
}

// A database of 2.64.57 has no overviews of the contract results and of the
// computation's log, nor their places in the payroll's menu, nor the limits of the
// students' agreements among its statutory values: opening it brings them as a new
// database has them.
TEST(MZD_VypocetUpgrade, BringsTheOverviewsOfTheResultsAndTheLog) {
  TClientSession t;
  TSYS_Connection& owner = t.owner;
  const auto Prehlady = [&] {
    return owner
        .Value(S("SELECT string_agg(t.cislo_triedy || ' ' || coalesce(t.trieda_prehlad, '-') || ' ' || (SELECT count(*) "
                 "FROM ksz.strom s WHERE s.modul = 5 AND s.zlozka = t.cislo_triedy), ', ' ORDER BY t.cislo_triedy) "
                 "|| ', ' || (SELECT string_agg(rok || ' ' || kod || ' ' || trim_scale(hodnota), ', ' ORDER BY rok, kod) "
                 "FROM ksz.mzd_zakonne_hodnoty WHERE kod ~ '^vypocet\\.bps_' AND rok IN (2013, 2022)) "
                 "FROM ksz.triedy t WHERE t.cislo_triedy IN (912, 930)"))
        .toString();
  };
  const QString sNove = Prehlady();
  ASSERT_EQ(sNove, S("912 TMZD_ChybyPrehlad 1, 930 TMZD_UvazokPrehlad 1, 2013 vypocet.bps_nizsia 66, "
                     "2013 vypocet.bps_vyssia 155, 2022 vypocet.bps_nizsia 200, 2022 vypocet.bps_vyssia 200"));
  owner.ExecScript(S("UPDATE ksz.triedy SET trieda_prehlad = NULL WHERE cislo_triedy IN (912, 930);"
                     "DELETE FROM ksz.strom WHERE modul = 5 AND zlozka IN (912, 930);"
                     "DELETE FROM ksz.mzd_zakonne_hodnoty WHERE kod ~ '^vypocet\\.bps_';"
                     "UPDATE ksz.global_param SET param_value = '2.64.57' WHERE param_name = 'verzia_klienta'"));
  ASSERT_NE(Prehlady(), sNove);
  {
    THlavneOkno okno(t.db);
    EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
  }
  EXPECT_EQ(Prehlady(), sNove);
}

// A database of 2.65.08 keeps no tax advance, tax bonus or withholding tax in crowns
// in its computed pay: opening it adds the three crown columns as a new database has
// them, and opening it again as of 2.65.08 adds nothing and keeps their values.
TEST(MZD_VypocetUpgrade, BringsTheCrownColumnsOfTheTaxes) {
  TClientSession t;
  TSYS_Connection& owner = t.owner;
  const auto stlpce = [&owner] {
    return owner
        .Value(S("SELECT string_agg(column_name || ' ' || data_type || ' ' || numeric_precision || ',' || numeric_scale "
                 "|| ' ' || is_nullable, ', ' ORDER BY column_name) FROM information_schema.columns WHERE table_schema = "
                 "'ksz' AND table_name = 'mzd_vypocet' AND column_name IN ('skk_dan', 'skk_bondan', 'skk_zvldan')"))
        .toString();
  };
  const QString sNove = stlpce();
  ASSERT_EQ(sNove, S("skk_bondan numeric 19,4 YES, skk_dan numeric 19,4 YES, skk_zvldan numeric 19,4 YES"));
  owner.ExecScript(S("ALTER TABLE ksz.mzd_vypocet DROP COLUMN skk_dan, DROP COLUMN skk_bondan, DROP COLUMN skk_zvldan;"
                     "UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok';"
                     "UPDATE ksz.global_param SET param_value = '2.65.08' WHERE param_name = 'verzia_klienta'"));
  ASSERT_EQ(stlpce(), QString());
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    t.prompter.aMessages.clear();
    {
      THlavneOkno okno(t.db);
      EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
    }
    EXPECT_EQ(stlpce(), sNove);
    if (i == 0)
      owner.ExecScript(S("INSERT INTO ksz.subjekty (cislo_subjektu, zlozka, rok, refer, nazov, vytvoril, zmenil) VALUES "
                         "(990001, 931, 2008, '1', '1', 0, 0);"
                         "INSERT INTO ksz.mzd_vypocet (cislo_subjektu, mesiac, skk_dan) VALUES (990001, 1, 9000);"
                         "UPDATE ksz.global_param SET param_value = '2.65.08' WHERE param_name = 'verzia_klienta'"));
  }
  EXPECT_EQ(owner.Value(S("SELECT trim_scale(skk_dan)::text FROM ksz.mzd_vypocet WHERE cislo_subjektu = 990001")).toString(),
            S("9000"));
}
