#include "support/ClientSession.h"
#include "support/QStringPrint.h"
#include "support/TestClientDatabase.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/client_database/SYS_AktivaciaModulu.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/data/client_database/SYS_SqlLibrary.h"

#include <QThread>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>

namespace {

// A client database with no module switched on, its script library, and owner
// connections of the test administrator (a member of ksz) as module activation opens them.
class SYS_AktivaciaModulu : public testing::Test {
protected:
  void SetUp() override {
    library.Load();
    s.AsOwner(QStringLiteral("UPDATE ksz.global_param SET param_value = '0' "
                             "WHERE param_name IN ('pu_installed', 'ju_installed', 'mzdy_installed', 'sklad_installed')"));
  }
  QString Prepinac(const QString& sMeno) {
    const TSYS_Result r = s.owner.Exec(QStringLiteral("SELECT param_value FROM ksz.global_param WHERE param_name = :n"),
                                       {{QStringLiteral("n"), sMeno}});
    return r.RowCount() > 0 ? r.AsString(0, 0) : QStringLiteral("(none)");
  }
  void Pripoj(TSYS_Connection& c) { c.Connect(s.db.Info()); }
  // Activates m on a connection of its own: the scripts heard, in order.
  QStringList Aktivuj(const TSYS_Modul& m, TSYS_AktivaciaModulu::EVysledok eOcakavany = TSYS_AktivaciaModulu::EVysledok::Aktivovany) {
    TSYS_Connection owner(QStringLiteral("moduly"));
    Pripoj(owner);
    QStringList aSkripty;
    EXPECT_EQ(TSYS_AktivaciaModulu::Aktivuj(
                  owner, m, [&](const QString& sMeno) { return library.Script(sMeno); },
                  [&](const QString& sMeno) { aSkripty.append(sMeno); }),
              eOcakavany);
    return aSkripty;
  }
  // The depreciation groups: group, period and accelerated coefficients.
  QString Skupiny() {
    return s.owner
        .Value(QStringLiteral("SELECT string_agg(rtrim(s.refer) || ':' || o.doba::int || '/' || o.z1::int || o.z2::int || o.z3::int, ' ' "
                              "ORDER BY s.refer) FROM ksz.maj_odpisove_sadzby o JOIN ksz.subjekty s USING (cislo_subjektu)"))
        .toString();
  }

  TClientSession s;
  TSYS_SqlLibrary library{TTestClientDatabase::LibraryFolder()};
};

// What a switch's value counts as: a whole number above 0 is on, a missing row, an
// empty value, 0 or below are off, blanks around do not matter; a value that is no
// number is refused with its name.
TEST_F(SYS_AktivaciaModulu, SwitchValuesCountAsTheModulesPageReadsThem) {
  const struct {
    const char* sHodnota; // nullptr: no row
    bool bZapnuty;
  } aPripady[] = {{"1", true}, {" 1 ", true}, {"2", true}, {"0", false}, {"", false}, {"  ", false}, {"-1", false}, {nullptr, false}};
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sHodnota ? p.sHodnota : "(no row)");
    s.AsOwner(p.sHodnota ? QStringLiteral("INSERT INTO ksz.global_param VALUES ('sklad_installed', '%1') ON CONFLICT (param_name) "
                                          "DO UPDATE SET param_value = EXCLUDED.param_value")
                               .arg(QString::fromLatin1(p.sHodnota))
                         : QStringLiteral("DELETE FROM ksz.global_param WHERE param_name = 'sklad_installed'"));
    const QMap<QString, bool> m = TSYS_AktivaciaModulu::Stav(s.owner);
    EXPECT_EQ(m.keys(), QStringList({QStringLiteral("ju_installed"), QStringLiteral("mzdy_installed"), QStringLiteral("pu_installed"),
                                     QStringLiteral("sklad_installed")}));
    EXPECT_EQ(m.value(QStringLiteral("sklad_installed")), p.bZapnuty);
  }
  s.AsOwner(QStringLiteral("INSERT INTO ksz.global_param VALUES ('sklad_installed', 'A')"));
  try {
    TSYS_AktivaciaModulu::Stav(s.owner);
    ADD_FAILURE() << "a letter taken as a switch";
  } catch (const EKolmar& e) {
    EXPECT_EQ(e.Text(), QStringLiteral("Hodnota \"A\" parametra \"sklad_installed\" nie je celé číslo !"));
  }
}

// The warehouse runs its two scripts and its switch becomes 1; once on, a second
// activation runs nothing; a missing switch row is made, so the module ends on.
TEST_F(SYS_AktivaciaModulu, WarehouseRunsItsScriptsAndSwitchesOn) {
  EXPECT_EQ(Aktivuj(TSYS_AktivaciaModulu::Sklad()), QStringList({QStringLiteral("init_sklad"), QStringLiteral("init_sk_dodatocne")}));
  EXPECT_EQ(Prepinac(QStringLiteral("sklad_installed")), QStringLiteral("1"));
  EXPECT_EQ(Aktivuj(TSYS_AktivaciaModulu::Sklad(), TSYS_AktivaciaModulu::EVysledok::UzAktivny), QStringList());
  s.AsOwner(QStringLiteral("DELETE FROM ksz.global_param WHERE param_name = 'mzdy_installed'"));
  EXPECT_EQ(Aktivuj(TSYS_AktivaciaModulu::Mzdy()), QStringList(QStringLiteral("init_mzdy")));
  EXPECT_EQ(Prepinac(QStringLiteral("mzdy_installed")), QStringLiteral("1"));
  EXPECT_TRUE(TSYS_AktivaciaModulu::Stav(s.owner).value(QStringLiteral("mzdy_installed")));
}

// A failure in the warehouse's second script leaves nothing of the first and the
// switch off; the activation can then run again.
TEST_F(SYS_AktivaciaModulu, FailingScriptLeavesNothingOfTheModule) {
  TSYS_Connection owner(QStringLiteral("moduly"));
  Pripoj(owner);
  const auto skript = [&](const QString& sMeno) {
    if (sMeno == QLatin1String("init_sklad"))
      return library.Script(sMeno) + QStringLiteral("\nINSERT INTO ksz.global_param VALUES ('po_prvom_skripte', '1');\n");
    return QStringLiteral("INSERT INTO ksz.global_param VALUES ('po_druhom_skripte', '1');\nSELECT 1 / 0;\n");
  };
  EXPECT_THROW(TSYS_AktivaciaModulu::Aktivuj(owner, TSYS_AktivaciaModulu::Sklad(), skript), EDatabase);
  EXPECT_EQ(Prepinac(QStringLiteral("sklad_installed")), QStringLiteral("0"));
  EXPECT_EQ(Prepinac(QStringLiteral("po_prvom_skripte")), QStringLiteral("(none)"));
  EXPECT_EQ(Prepinac(QStringLiteral("po_druhom_skripte")), QStringLiteral("(none)"));
  EXPECT_EQ(Aktivuj(TSYS_AktivaciaModulu::Sklad()).size(), 2);
  EXPECT_EQ(Prepinac(QStringLiteral("sklad_installed")), QStringLiteral("1"));
}

// Two sessions switching the warehouse on at once: one runs its scripts, the other
// waits for it and then finds the module on, running nothing.
TEST_F(SYS_AktivaciaModulu, TwoSessionsAtOnceRunTheScriptsOnce) {
  std::atomic<int> nSkriptov{0};
  TSYS_AktivaciaModulu::EVysledok aVysledky[2];
  QString aChyby[2];
  const auto beh = [&](int i) {
    try {
      TSYS_Connection owner(QStringLiteral("moduly%1").arg(i));
      owner.Connect(s.db.Info());
      aVysledky[i] = TSYS_AktivaciaModulu::Aktivuj(owner, TSYS_AktivaciaModulu::Sklad(), [&](const QString& sMeno) {
        // The first script holds the module's lock long enough for the other to come.
        if (nSkriptov++ == 0)
          QThread::msleep(700);
        return library.Script(sMeno);
      });
    } catch (const EKolmar& e) {
      aChyby[i] = e.Text();
    }
  };
  std::thread prvy(beh, 0), druhy(beh, 1);
  prvy.join();
  druhy.join();
  EXPECT_EQ(aChyby[0], QString());
  EXPECT_EQ(aChyby[1], QString());
  EXPECT_NE(aVysledky[0], aVysledky[1]);
  EXPECT_EQ(nSkriptov.load(), 2) << "one session's two scripts";
  EXPECT_EQ(Prepinac(QStringLiteral("sklad_installed")), QStringLiteral("1"));
}

// Double-entry bookkeeping runs its three scripts, and the depreciation groups'
// script as the fourth only where group 6 is missing, which adds it and leaves
// accelerated depreciation to groups 2 and 3 alone; run again, it changes nothing.
TEST_F(SYS_AktivaciaModulu, DoubleEntryBringsTheDepreciationGroupsUpWhenGroupSixIsMissing) {
  const QStringList aTri{QStringLiteral("init_financie"), QStringLiteral("init_pu"), QStringLiteral("init_pu_ju_dodatocne")};
  const QString sDodane = Skupiny();
  EXPECT_EQ(sDodane, QStringLiteral("0:2/000 1:4/000 2:6/676 3:8/898 4:12/000 5:20/000 6:40/000"));
  EXPECT_EQ(Aktivuj(TSYS_AktivaciaModulu::PU()), aTri);
  EXPECT_EQ(Prepinac(QStringLiteral("pu_installed")), QStringLiteral("1"));

  // A database of before: no group 6, accelerated depreciation in group 4.
  s.AsOwner(QStringLiteral("UPDATE ksz.global_param SET param_value = '0' WHERE param_name = 'pu_installed';"
                           "DELETE FROM ksz.maj_odpisove_sadzby WHERE cislo_subjektu = "
                           "(SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 500 AND refer = '6');"
                           "UPDATE ksz.maj_odpisove_sadzby SET z1 = 12, z2 = 13, z3 = 12 WHERE cislo_subjektu = "
                           "(SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 500 AND refer = '4')"));
  EXPECT_EQ(Aktivuj(TSYS_AktivaciaModulu::PU()), aTri + QStringList(TSYS_AktivaciaModulu::SkriptOdpisovychSkupin()));
  EXPECT_EQ(Skupiny(), sDodane);
  EXPECT_EQ(s.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE zlozka = 500 AND refer = '6'")).toInt(), 1);
  s.AsOwner(library.Script(TSYS_AktivaciaModulu::SkriptOdpisovychSkupin()));
  EXPECT_EQ(Skupiny(), sDodane);
}

} // namespace
