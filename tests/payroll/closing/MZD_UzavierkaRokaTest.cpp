#include "payroll/closing/FNC_MzdUzavRokForm.h"
#include "payroll/closing/MZD_UzavierkaRoka.h"
#include "payroll/engine/MZD_VypocetPrehlad.h"
#include "support/ClientSession.h"
#include "support/FunkciaZMenu.h"
#include "support/MzdyZamestnanci.h"
#include "support/QStringPrint.h"
#include "support/RokNotify.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_PonukaZalohy.h"
#include "system/data/connection/SYS_ConnectionForm.h"

#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
Currency C(const char* s) { return Currency(QString::fromLatin1(s)); }

// December 2026 closed (the payroll month 13), 2025 closed, 2027 opened with its
// payroll month 1; a client keeping no books in the program. The 2026 configuration
// has rates, an account, a minimum base and the employer's contact, the payment
// order its social fund rate. "100" born 31 December 1994 took 15 days and was paid
// 1 out of 22, had 2026's December computed (3 650.00 of sick-pay base, 2 100.00 and
// 2 520.00 of compensation bases over 168 hours); "200" born a day later took 22 of
// 20; "300" has no birth date and an agreement of kind 002; "400"'s contract is no
// longer computed.
struct TRok {
  TClientSession t;
  TMzdyZamestnanci m{t, 13};
  TMzdyZamestnanci::TZamestnanec a = Zamestnanec("100", "1994-12-31", "001", "A", "3", "20", "2", "15", "1"),
                                 b = Zamestnanec("200", "1995-01-01", "001", "A", "-2", "20", "0", "22", "0"),
                                 c = Zamestnanec("300", nullptr, "002", "A", "5", "20", "0", "0", "0"),
                                 d = Zamestnanec("400", "1980-05-05", "001", "N", "7", "20", "0", "0", "0");
  TRok() {
    t.AsOwner(S("INSERT INTO ksz.uzavierky (rok, uzavrety, mzdy) VALUES (2025, 'N', 'A'), (2026, 'N', 'N'), (2027, 'N', 'N') "
                "ON CONFLICT (rok) DO UPDATE SET uzavrety = excluded.uzavrety, mzdy = excluded.mzdy;"
                "INSERT INTO ksz.lokal_param (rok, mzdy_mesiac) VALUES (2027, '1') ON CONFLICT (rok) DO UPDATE SET mzdy_mesiac = '1';"
                "UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok';"
                "UPDATE ksz.global_param SET param_value = '01.12.2026 10:00:00' WHERE param_name = 'datum_zalohy';"
                "UPDATE ksz.mzd_konfig_modul SET min_mzda = 900, zdrav_zl1 = 10, nem_md = 4711, zd_minzak = 5, zdrav_max = 'A', "
                "ziv_minimum = 280, fo_meno = 'Jana', uctovat = 'A' WHERE rok = 2026;"
                "INSERT INTO ksz.mzd_konfig_prikaz (rok, zrsocf, dorucil) VALUES (2026, 1.5, 'Jana') ON CONFLICT (rok) DO NOTHING"));
    SYS_Global->sRok = S("2026");
    t.owner.Exec(S("INSERT INTO ksz.mzd_vypocet (cislo_subjektu, mesiac, pracovnik, zmluva, zakfond_nem) VALUES (:v, 12, :p, 1, 3650)"),
                 {{S("v"), m.Register(931, 2026, S("V"))}, {S("p"), a.nPracovnik}});
    m.Vysledok(a, 2026, 12, 1, S("001"), C("40"), C("2100"), C("2520"), C("168"));
    t.owner.Exec(S("INSERT INTO ksz.mzd_dnp_hlavicka (cislo_subjektu, pracovnik, mesiac, typ) VALUES (:n, :p, 1, 1)"),
                 {{S("n"), m.Register(909, 2027, S("100"))}, {S("p"), a.nPracovnik}});
  }
  TMzdyZamestnanci::TZamestnanec Zamestnanec(const char* sRefer, const char* sNar, const char* sDruh, const char* sPocitat,
                                             const char* sZostatok, const char* sNarok, const char* sVlanajsia,
                                             const char* sCerpanie, const char* sPreplatena) {
    const TMzdyZamestnanci::TZamestnanec z = m.Zamestnanec(S(sRefer));
    t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET datum_nar = :d WHERE cislo_subjektu = :p"),
                 {{S("d"), sNar ? QVariant(QDate::fromString(S(sNar), Qt::ISODate)) : QVariant()}, {S("p"), z.nPracovnik}});
    m.Zmluva(z, 1, S(sDruh), QDate(2024, 1, 1));
    t.owner.Exec(S("UPDATE ksz.mzd_zmluvy_polozka SET hlavna = 'A' WHERE cislo_subjektu = :z"), {{S("z"), z.nZmluvy}});
    m.MzdoveUdaje(z, 1, S(sPocitat));
    t.owner.Exec(S("UPDATE ksz.mzd_mzdove_udaje_polozka SET narok = 20, vlanajsia = 0, cerpanie = 9, preplatena = 1, "
                   "kratenie = 0.5, zostatok = :z WHERE cislo_subjektu = :m"),
                 {{S("z"), S(sZostatok)}, {S("m"), z.nMzdoveUdaje}});
    t.owner.Exec(S("INSERT INTO ksz.mzd_dovolenka (cislo_subjektu, pracovnik, zmluva, narok, vlanajsia, cerpanie, preplatena, "
                   "kratenie) VALUES (:n, :p, 1, :narok, :vl, :c, :pr, 0)"),
                 {{S("n"), m.Register(910, 2026, S(sRefer))}, {S("p"), z.nPracovnik}, {S("narok"), S(sNarok)},
                  {S("vl"), S(sVlanajsia)}, {S("c"), S(sCerpanie)}, {S("pr"), S(sPreplatena)}});
    return z;
  }
  // The statutory values delivered for 2027.
  void Dodane() {
    t.AsOwner(S("INSERT INTO ksz.mzd_zakonne_hodnoty (rok, kod, hodnota, zdroj) VALUES (2027, 'konfig.min_mzda', 1000, 't'), "
                "(2027, 'konfig.ziv_minimum', 290.5, 't'), (2027, 'konfig.zd_maxzak', 8000, 't'), (2027, 'konfig.zdrav_zl1', 11, 't')"));
  }
  QString Hodnota(const QString& sSql) { return t.owner.Value(sSql).toString(); }
  QString Konfig() {
    return Hodnota(S("SELECT concat_ws(':', trim_scale(min_mzda), trim_scale(zdrav_zl1), nem_md, trim_scale(zd_minzak), zdrav_max, "
                     "trim_scale(ziv_minimum), trim_scale(zd_maxzak), fo_meno, uctovat, trim_scale(tyz_uvazok)) "
                     "FROM ksz.mzd_konfig_modul WHERE rok = 2027"));
  }
  QString Prikaz() {
    return Hodnota(S("SELECT concat_ws(':', trim_scale(zrsocf), dorucil) FROM ksz.mzd_konfig_prikaz WHERE rok = 2027"));
  }
  // The vacation records of 2027 and the wage-data lines, by employee.
  QString Dovolenky() {
    return Hodnota(S("SELECT string_agg(concat_ws(':', p.refer, trim_scale(d.narok), trim_scale(d.vlanajsia)), ' ' ORDER BY p.refer) "
                     "FROM ksz.mzd_dovolenka d JOIN ksz.subjekty s ON s.cislo_subjektu = d.cislo_subjektu "
                     "JOIN ksz.subjekty p ON p.cislo_subjektu = d.pracovnik WHERE s.rok = 2027"));
  }
  QString Riadky() {
    return Hodnota(S("SELECT string_agg(concat_ws(':', p.refer, trim_scale(l.vlanajsia), trim_scale(l.narok), trim_scale(l.zostatok), "
                     "trim_scale(l.cerpanie), trim_scale(l.preplatena), trim_scale(l.kratenie)), ' ' ORDER BY p.refer) "
                     "FROM ksz.mzd_mzdove_udaje_polozka l JOIN ksz.mzd_mzdove_udaje_hlavicka h ON h.cislo_subjektu = l.cislo_subjektu "
                     "JOIN ksz.subjekty p ON p.cislo_subjektu = h.pracovnik"));
  }
  QString StavRoka() {
    return Hodnota(S("SELECT string_agg(concat_ws(':', rok, uzavrety, mzdy, faktury, sklad, majetok, krok), ' ' ORDER BY rok) "
                     "FROM ksz.uzavierky WHERE rok >= 2026")) +
           u' ' + Hodnota(S("SELECT param_value FROM ksz.global_param WHERE param_name = 'uctovny_rok'"));
  }
  // What the closing prepares for January: calendar months, the fund's days of
  // "100"'s contract, his average and tariffs in the wage data and sick leave.
  QString Januar() {
    return Hodnota(S("SELECT concat_ws(':', (SELECT count(*) FROM ksz.mzd_kalendar k JOIN ksz.subjekty s "
                     "ON s.cislo_subjektu = k.cislo_subjektu WHERE s.rok = 2027), trim_scale(zp.prfodni), "
                     "trim_scale(mp.priem_hod_mzda), trim_scale(mp.den_zakl), mp.tarif_n, mp.tarif_v, dh.tarif_n, dh.tarif_v) "
                     "FROM ksz.mzd_zmluvy_polozka zp, ksz.mzd_mzdove_udaje_polozka mp, ksz.mzd_dnp_hlavicka dh "
                     "WHERE zp.cislo_subjektu = %1 AND mp.cislo_subjektu = %2 AND dh.pracovnik = %3")
                       .arg(a.nZmluvy)
                       .arg(a.nMzdoveUdaje)
                       .arg(a.nPracovnik));
  }
  QString Vsetko() { return QStringList{StavRoka(), Konfig(), Prikaz(), Dovolenky(), Riadky(), Januar()}.join(S(" | ")); }
};

} // namespace

// The clerk closes 2026 from the computed pay's overview, confirming by keys and
// making the backup asked for: the year is closed and the accounting year is 2027;
// the 2027 configuration copies 2026's with the delivered values and without the
// minimum bases, the payment order is copied; the vacation is carried by age (25
// days born on the last day of 1994, 20 a day later, 25 without a birth date while
// the wage data keep their entitlement), a balance below 0 carried too, a contract
// no longer computed left; January has its calendar, fund, average and tariffs.
TEST(MZD_UzavierkaRoka, TheClerkClosesTheYear) {
  TRok f;
  f.Dodane();
  SYS_PonukaZalohy() = [] { SYS_Global->SetGlobalVar(SYS_Global->sgDatumZalohy, S("31.12.2026 18:00:00")); };
  f.t.prompter.Expect(S("Skutočne chcete vykonať ročnú uzávierku miezd ? !"), TAnswer::Yes);
  f.t.prompter.Expect(S("Údaje boli naposledy zálohované dňa 01.12.2026 10:00:00 ! Vykonať zálohovanie údajov ?"), TAnswer::Yes);
  const QString s = SpustiFunkciuZMenu<TFNC_MzdUzavRokForm, TMZD_VypocetPrehlad>(
      f.t, 931, TMZD_VypocetPrehlad::nFunkciaRocna, S("Ročná uzávierka"), [](TFNC_MzdUzavRokForm& d) {
        EXPECT_EQ(d.windowTitle(), S("Ročná uzávierka"));
        d.btnOK->setFocus();
        QTest::keyClick(d.btnOK, Qt::Key_Return);
      });
  EXPECT_TRUE(s.endsWith(S("Funkcia bola úspešne dokončená !"))) << s.toStdString();
  SYS_PonukaZalohy() = [] {};
  EXPECT_EQ(f.StavRoka(), S("2026:A:A:N:3:A:99 2027:N:N 2027"));
  EXPECT_EQ(f.Konfig(), S("1000:11:4711:0:N:290.5:8000:Jana:A:40"));
  EXPECT_EQ(f.Prikaz(), S("1.5:Jana"));
  EXPECT_EQ(f.Dovolenky(), S("100:25:6 200:20:-2 300:25:20"));
  EXPECT_EQ(f.Riadky(), S("100:3:25:28:0:0:0 200:-2:20:18:0:0:0 300:5:20:25:0:0:0 400:0:20:7:9:1:0.5"));
  EXPECT_EQ(f.Januar(), S("12:21:27.5:10:2.5:5.5:2.5:5.5"));
}

namespace {

// Runs the closing as its dialog's OK does; the main window, as it learns of the
// new year, sees the closed year only once it is committed.
struct TBeh {
  TRok& f;
  TRokNotify notify{f.t.owner, S("SELECT uzavrety FROM ksz.uzavierky WHERE rok = 2026")};
  bool bOk = false;
  explicit TBeh(TRok& f) : f(f) {
    f.t.prompter.aMessages.clear();
    SYS_Error->Reset();
    bOk = TMZD_UzavierkaRoka::Uzavri();
  }
};

} // namespace

// Without values delivered for 2027 the row is copied as it is and the log warns;
// the closing is done and the main window told after the commit.
TEST(MZD_UzavierkaRoka, WithoutDeliveredValuesTheConfigurationIsCopied) {
  TRok f;
  const TBeh beh(f);
  EXPECT_TRUE(beh.bOk) << f.t.Messages().toStdString();
  EXPECT_TRUE(f.t.MessageTexts().contains(
      S("Zákonné hodnoty miezd pre rok 2027 nie sú k dispozícii, konfigurácia bola len skopírovaná !")))
      << f.t.Messages().toStdString();
  EXPECT_EQ(f.Konfig(), S("900:10:4711:5:A:7620:Jana:A:40"));
  EXPECT_EQ(beh.notify.aVidel, QStringList{S("A")});
}

// A configuration of 2027 made before keeps its rates, accounts and employer data
// and gets the delivered values; its payment order stays; the log warns and the
// closing goes on.
TEST(MZD_UzavierkaRoka, AnExistingConfigurationGetsOnlyTheStatutoryValues) {
  TRok f;
  f.Dodane();
  f.t.AsOwner(S("INSERT INTO ksz.mzd_konfig_modul (rok, tyz_uvazok, min_mzda, zdrav_zl1, nem_md, zd_minzak, fo_meno, uctovat) "
                "VALUES (2027, 37.5, 1, 12, 99, 7, 'Eva', 'N');"
                "INSERT INTO ksz.mzd_konfig_prikaz (rok, zrsocf, dorucil) VALUES (2027, 2, 'Eva')"));
  const TBeh beh(f);
  EXPECT_TRUE(beh.bOk) << f.t.Messages().toStdString();
  EXPECT_TRUE(f.t.MessageTexts().contains(S("Konfigurácia miezd roku 2027 už existuje, aktualizované boli len zákonné hodnoty !")))
      << f.t.Messages().toStdString();
  EXPECT_EQ(f.Konfig(), S("1000:11:99:0:N:290.5:8000:Eva:N:37.5"));
  EXPECT_EQ(f.Prikaz(), S("2:Eva"));
  EXPECT_EQ(f.Dovolenky(), S("100:25:6 200:20:-2 300:25:20"));
}

// A client keeping double-entry books closes only the payroll's year: the year and
// the accounting year stay open and the main window is not told of a new year.
TEST(MZD_UzavierkaRoka, ABookkeepingClientClosesOnlyThePayrollYear) {
  TRok f;
  SYS_Global->SetPU(true);
  const TBeh beh(f);
  SYS_Global->SetPU(false);
  EXPECT_TRUE(beh.bOk) << f.t.Messages().toStdString();
  EXPECT_EQ(f.StavRoka(), S("2026:N:A 2027:N:N 2026"));
  EXPECT_TRUE(beh.notify.aVidel.isEmpty());
}

// A closing refused or failing leaves everything as it was: December not closed,
// 2027 not opened, 2026 closed or 2025 not, and a nested function failing.
TEST(MZD_UzavierkaRoka, ARefusedOrFailedClosingChangesNothing) {
  struct TCase {
    const char *sStav, *sSprava;
  } const aCases[] = {
      {"UPDATE ksz.lokal_param SET mzdy_mesiac = '12' WHERE rok = 2026",
       "Ročnú uzávierku miezd je možné vykonať len po uzavretí mesiaca december !"},
      {"DELETE FROM ksz.lokal_param WHERE rok = 2027", "Pred uzávierkou modulu treba otvoriť nový rok v systéme !"},
      {"UPDATE ksz.uzavierky SET mzdy = 'A' WHERE rok = 2026", "Aktuálny rok miezd je uzavretý, ročná uzávierka nie je povolená !"},
      {"UPDATE ksz.uzavierky SET mzdy = 'N' WHERE rok = 2025",
       "Predchádzajúci rok miezd nie je uzavretý, ročná uzávierka miezd nie je povolená !"},
      {"DELETE FROM ksz.subjekty WHERE zlozka = 909", "Chyba pri prepočte náhrad pre DPN !"},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sSprava);
    TRok f;
    f.Dodane();
    f.t.AsOwner(S(c.sStav));
    const QString sPred = f.Vsetko();
    const TBeh beh(f);
    EXPECT_FALSE(beh.bOk);
    const QStringList a = f.t.MessageTexts();
    EXPECT_TRUE(a.contains(S(c.sSprava))) << f.t.Messages().toStdString();
    EXPECT_EQ(a.value(a.indexOf(S(c.sSprava)) + 1), S("Ročná uzávierka miezd nebola úspešná !")) << f.t.Messages().toStdString();
    EXPECT_EQ(f.Vsetko(), sPred);
    EXPECT_TRUE(beh.notify.aVidel.isEmpty());
  }
}

// The dialog's OK: the confirmation, then for a client keeping no books the backup;
// a No keeps the dialog open without a word, a backup not made stops with the
// payroll's text; a bookkeeping client is asked only to confirm.
TEST(MZD_UzavierkaRoka, TheDialogConfirmsAndBacksUp) {
  TRok f;
  const QString sSkutocne = S("POZOR !!!\r\rSkutočne chcete vykonať ročnú uzávierku miezd ? !"),
                sZaloha = S("Údaje boli naposledy zálohované dňa 01.12.2026 10:00:00 ! Vykonať zálohovanie údajov ?");
  struct TCase {
    const char* sNazov;
    bool bPU;
    QList<std::pair<QString, TAnswer>> aOdpovede;
    bool bZaloha, bOk;
    const char* sSprava;
  } const aCases[] = {
      {"no to closing", false, {{sSkutocne, TAnswer::No}}, true, false, nullptr},
      {"no to the backup", false, {{sSkutocne, TAnswer::Yes}, {sZaloha, TAnswer::No}}, true, false, nullptr},
      {"no backup made", false, {{sSkutocne, TAnswer::Yes}, {sZaloha, TAnswer::Yes}}, false, false,
       "Ročná uzávierka miezd bola prerušená !"},
      {"backup made", false, {{sSkutocne, TAnswer::Yes}, {sZaloha, TAnswer::Yes}}, true, true, nullptr},
      {"bookkeeping", true, {{sSkutocne, TAnswer::Yes}}, false, true, nullptr},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    f.t.AsOwner(S("UPDATE ksz.global_param SET param_value = '01.12.2026 10:00:00' WHERE param_name = 'datum_zalohy'"));
    SYS_PonukaZalohy() = [&c] {
      if (c.bZaloha)
        SYS_Global->SetGlobalVar(SYS_Global->sgDatumZalohy, S("31.12.2026 18:00:00"));
    };
    SYS_Global->SetPU(c.bPU);
    f.t.prompter.aMessages.clear();
    f.t.prompter.aQuestions.clear();
    SYS_Error->Reset();
    for (const auto& [sOtazka, nOdpoved] : c.aOdpovede)
      f.t.prompter.Expect(sOtazka, nOdpoved);
    TFNC_MzdUzavRokForm d;
    ASSERT_TRUE(d.FInit({}));
    EXPECT_EQ(d.FBeforeOK(), c.bOk);
    QStringList aOtazky;
    for (const auto& o : c.aOdpovede)
      aOtazky << o.first;
    EXPECT_EQ(f.t.prompter.aQuestions, aOtazky);
    EXPECT_EQ(f.t.MessageTexts(), c.sSprava ? QStringList{S(c.sSprava)} : QStringList());
  }
  SYS_Global->SetPU(false);
  SYS_PonukaZalohy() = [] {};
}

// The next year's configuration gets the values delivered for it: closing 2025 the
// 2026 figures with the health-insurance rates 11, 5.5, 5 and 2.5 and no minimum
// bases; a year without delivered values keeps what it had.
TEST(MZD_UzavierkaRoka, TheDeliveredValuesOfTheNextYear) {
  TClientSession t;
  t.AsOwner(S("INSERT INTO ksz.mzd_konfig_modul (rok, tyz_uvazok, zd_minzak, zdrav_max) VALUES (2026, 40, 5, 'A'), "
              "(2013, 40, 5, 'A') ON CONFLICT (rok) DO UPDATE SET zd_minzak = 5, zdrav_max = 'A', min_mzda = 1"));
  const auto Riadok = [&t](int nRok) {
    return t.owner
        .Value(S("SELECT concat_ws(':', trim_scale(zd_maxzak), trim_scale(np_maxzak), trim_scale(sp_maxzak), "
                 "trim_scale(up_maxzak), trim_scale(min_mzda), trim_scale(min_hod_mzda), trim_scale(ziv_minimum), "
                 "trim_scale(vym_zaklad), trim_scale(odp_zakl), trim_scale(odp_zakl_rocne), trim_scale(odp_dieta), "
                 "trim_scale(zdrav_zl1), trim_scale(zdrav_zl2), trim_scale(zdrav_zc1), trim_scale(zdrav_zc2), "
                 "trim_scale(zd_minzak), zdrav_max) FROM ksz.mzd_konfig_modul WHERE rok = :r"),
               {{S("r"), nRok}})
        .toString();
  };
  const QString s2013 = Riadok(2013);
  struct TCase {
    int nRok;
    bool bHodnoty;
  } const aCases[] = {{2025, true}, {2012, false}};
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.nRok);
    SYS_Global->sRok = QString::number(c.nRok);
    SYS_ConnectionForm->FBeginTransaction();
    EXPECT_EQ(TMZD_UzavierkaRoka::NastavRocneHodnoty(), c.bHodnoty);
    SYS_ConnectionForm->FEndTransaction();
  }
  SYS_Global->sRok = S("2026");
  EXPECT_EQ(Riadok(2026), S("7620:16764:16764:16764:915:5.259:284.13:18288:497.23:5966.73:100:11:5.5:5:2.5:0:N"));
  EXPECT_EQ(Riadok(2013), s2013);
}
