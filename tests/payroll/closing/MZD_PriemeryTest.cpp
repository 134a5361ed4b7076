#include "payroll/closing/FNC_MzdVypPriemForm.h"
#include "payroll/employees/MZD_MzdoveUdajePrehlad.h"
#include "payroll/closing/MZD_Priemery.h"
#include "payroll/closing/MZD_UzavierkaMesiaca.h"
#include "support/ClientSession.h"
#include "support/FunkciaZMenu.h"
#include "support/MzdyMzda.h"
#include "support/QStringPrint.h"

#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
Currency C(const char* s) { return Currency(QString::fromLatin1(s)); }

} // namespace

// The quarter before the month's and the twelve months ending with it.
TEST(MZD_Priemery, TheDecisivePeriodsOfAMonth) {
  struct TCase {
    int nMesiac;
    QDate dObOd, dObDo, dOsOd;
  } const aCases[] = {
      {1, QDate(2025, 10, 1), QDate(2025, 12, 31), QDate(2025, 1, 1)},
      {3, QDate(2025, 10, 1), QDate(2025, 12, 31), QDate(2025, 1, 1)},
      {4, QDate(2026, 1, 1), QDate(2026, 3, 31), QDate(2025, 4, 1)},
      {9, QDate(2026, 4, 1), QDate(2026, 6, 30), QDate(2025, 7, 1)},
      {12, QDate(2026, 7, 1), QDate(2026, 9, 30), QDate(2025, 10, 1)},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.nMesiac);
    const TMZD_Priemery::TObdobia o = TMZD_Priemery::Obdobia(2026, c.nMesiac);
    EXPECT_EQ(o.dObOd, c.dObOd);
    EXPECT_EQ(o.dObDo, c.dObDo);
    EXPECT_EQ(o.dOsOd, c.dOsOd);
    EXPECT_EQ(o.dOsDo, c.dObDo);
  }
}

namespace {

// April 2026 the payroll month; "100" (37.5 weekly hours) computed in January to
// March with 700.00 of usual and 840.00 of other income, 7 days and 56 hours each;
// "200" never had a base, and his typed average stays.
struct TApril {
  TClientSession t;
  TMzdyMzda mz{t};
  TMzdyZamestnanci::TZamestnanec a = mz.Zamestnanec(S("100")), b = mz.Zamestnanec(S("200"));
  TApril() {
    t.owner.Exec(S("UPDATE ksz.uzavierky SET mzdy = 'N' WHERE rok = 2026"));
    t.owner.Exec(S("UPDATE ksz.lokal_param SET mzdy_mesiac = '4' WHERE rok = 2026"));
    t.owner.Exec(S("UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok'"));
    mz.vstupy.Zmluva(mz.Hlavna(a), {{S("uvazok"), CurrVar(C("37.5"))}});
    for (int n : {1, 2, 3})
      mz.m.Vysledok(a, 2026, n, 1, S("001"), C("37.5"), C("700"), C("840"), C("56"));
    mz.m.Vysledok(b, 2026, 2, 1, S("001"), C("40"), C("0"), C("0"), C("160"));
    t.owner.Exec(S("UPDATE ksz.mzd_uvazok SET d_odp = 7 WHERE pracovnik = :p"), {{S("p"), a.nPracovnik}});
    t.owner.Exec(S("UPDATE ksz.mzd_mzdove_udaje_polozka SET priem_hod_mzda = 9.99 WHERE cislo_subjektu = :m"),
                 {{S("m"), b.nMzdoveUdaje}});
  }
  QString Riadok(const TMzdyZamestnanci::TZamestnanec& z) {
    return t.owner
        .Value(S("SELECT concat_ws(':', trim_scale(ob_zaklad), trim_scale(ob_dni), trim_scale(ob_hodiny), ob_od, ob_do, "
                 "trim_scale(os_zaklad), os_od, os_do, trim_scale(priem_hod_mzda)) FROM ksz.mzd_mzdove_udaje_polozka "
                 "WHERE cislo_subjektu = :m"),
               {{S("m"), z.nMzdoveUdaje}})
        .toString();
  }
  // The clerk runs the averages from the wage-data overview, on days (bDni: the
  // arrow key moves to it) or hours, and confirms by Enter on OK.
  QString Spusti(bool bDni) {
    return SpustiFunkciuZMenu<TFNC_MzdVypPriemForm, TMZD_MzdoveUdajePrehlad>(
        t, 922, TMZD_MzdoveUdajePrehlad::nFunkciaPriemery, S("Prepočet priemerov"), [bDni](TFNC_MzdVypPriemForm& d) {
          EXPECT_EQ(d.tblParams.FieldByName(S("ROK")).AsInteger(), 2026);
          EXPECT_EQ(d.tblParams.FieldByName(S("MESIAC")).AsInteger(), 4);
          EXPECT_TRUE(d.rbtHod->isChecked());
          if (bDni) {
            d.rbtHod->setFocus();
            QTest::keyClick(d.rbtHod, Qt::Key_Down);
            EXPECT_TRUE(d.rbtDni->isChecked());
          }
          d.btnOK->setFocus();
          QTest::keyClick(d.btnOK, Qt::Key_Return);
        });
  }
};

} // namespace

// By days 2 100.00 over 21 days at 37.5 weekly hours gives 13.3333 and 2 520.00 of
// other income 16.0000; by hours 2 100.00 over 168 hours 12.5000 and 2 520.00
// 15.0000; the average is their sum. A second run gives the same; a contract that
// never had a base keeps what was typed.
TEST(MZD_Priemery, TheClerkRecomputesTheAverages) {
  TApril f;
  const QString sObdobie = S("2100:21:168:2026-01-01:2026-03-31:2520:2025-04-01:2026-03-31:%1");
  QString s = f.Spusti(true);
  EXPECT_TRUE(s.endsWith(S("Funkcia bola úspešne dokončená !"))) << s.toStdString();
  EXPECT_EQ(f.Riadok(f.a), sObdobie.arg(S("29.3333")));
  for (int i = 0; i < 2; ++i) {
    s = f.Spusti(false);
    EXPECT_TRUE(s.endsWith(S("Funkcia bola úspešne dokončená !"))) << s.toStdString();
    EXPECT_EQ(f.Riadok(f.a), sObdobie.arg(S("27.5")));
  }
  EXPECT_EQ(f.Riadok(f.b), S("9.99"));
}

// The averages of one group: a base without time gives 0, days take the weekly hours.
TEST(MZD_Priemery, TheAverageOfAGroup) {
  struct TCase {
    const char *sZaklad, *sDni, *sHodiny;
    bool bHodiny;
    const char *sUvazok, *sPriemer;
  } const aCases[] = {
      {"2100", "21", "0", false, "37.5", "13.3333"}, {"2520", "0", "168", true, "0", "15"},
      {"2000", "20", "0", false, "40", "12.5"},      {"500", "10", "0", true, "40", "0"},
      {"0", "10", "80", true, "40", "0"},            {"100", "3", "24", true, "40", "4.1667"},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sZaklad);
    EXPECT_EQ(TMZD_Priemery::Priemer(C(c.sZaklad), C(c.sDni), C(c.sHodiny), c.bHodiny, C(c.sUvazok)), C(c.sPriemer));
  }
}

// Closing March runs the averages for April inside the closing; cancelling it runs
// them for March, whose decisive quarter has no base, so the line starts anew.
TEST(MZD_Priemery, TheClosingsRunTheAveragesAtAQuartersTurn) {
  TApril f;
  f.t.owner.Exec(S("UPDATE ksz.lokal_param SET mzdy_mesiac = '3' WHERE rok = 2026"));
  f.t.owner.Exec(S("UPDATE ksz.mzd_zmluvy_polozka SET utvar = :u, typ_zampom = '1'"), {{S("u"), f.mz.m.Register(3, 0, S("U1"))}});
  f.t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = 'A'"));
  EXPECT_TRUE(TMZD_UzavierkaMesiaca::Uzavri(3)) << f.t.Messages().toStdString();
  EXPECT_EQ(f.Riadok(f.a), S("2100:21:168:2026-01-01:2026-03-31:2520:2025-04-01:2026-03-31:27.5"));
  EXPECT_TRUE(f.t.MessageTexts().contains(S("Prepočet priemerov bol úspešne vykonaný !"))) << f.t.Messages().toStdString();
  f.t.prompter.aMessages.clear();
  EXPECT_TRUE(TMZD_UzavierkaMesiaca::Zrus(4)) << f.t.Messages().toStdString();
  EXPECT_EQ(f.Riadok(f.a), S("0:0:0:0:0"));
  EXPECT_EQ(f.t.owner.Value(S("SELECT rtrim(mzdy_mesiac) FROM ksz.lokal_param WHERE rok = 2026")).toString(), S("3"));
}
