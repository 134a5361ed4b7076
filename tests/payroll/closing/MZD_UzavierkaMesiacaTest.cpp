#include "money/HlavneOkno.h"
#include "payroll/closing/FNC_MzdObdobieForm.h"
#include "payroll/closing/MZD_UctovnePohyby.h"
#include "payroll/closing/MZD_UzavierkaMesiaca.h"
#include "payroll/engine/MZD_VypocetMiezd2026.h"
#include "payroll/engine/MZD_VypocetPrehlad.h"
#include "payroll/inputs/MZD_MesacnyPrehlad.h"
#include "support/ClientSession.h"
#include "support/FunkciaLog.h"
#include "support/FunkciaZMenu.h"
#include "support/Klavesnica.h"
#include "support/ModalWindow.h"
#include "support/MzdyMzda.h"
#include "support/QStringPrint.h"
#include "support/TestVerzia.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/shell/SYS_MainForm.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QAction>
#include <QLabel>
#include <QMdiSubWindow>
#include <QToolButton>
#include <QTreeView>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
Currency C(const char* s) { return Currency(QString::fromLatin1(s)); }

// May 2026 computed for "100" and "200"; "100" has a vacation record of the year
// (2 days taken before May) and took 3 days in May, was paid 1 out and cut 0.5,
// 10 left; a standing income of two lines, a sick-leave header, a monthly deduction
// header and a standing deduction whose lines are to be made 3 more times, 0 and an
// unknown number of times, one left out of the payment order.
struct TMaj {
  TClientSession t;
  TMzdyMzda mz{t};
  TMzdyZamestnanci::TZamestnanec a = mz.Zamestnanec(S("100")), b = mz.Zamestnanec(S("200"));
  int nDovolenka = 0;

  TMaj() {
    t.owner.Exec(S("INSERT INTO ksz.uzavierky (rok, uzavrety, mzdy) VALUES (2026, 'N', 'N') "
                   "ON CONFLICT (rok) DO UPDATE SET mzdy = 'N'"));
    t.owner.Exec(S("UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok'"));
    // The contracts' unit and kind of employment, which their save asks for.
    t.owner.Exec(S("UPDATE ksz.mzd_zmluvy_polozka SET utvar = :u, typ_zampom = '1'"), {{S("u"), mz.m.Register(3, 0, S("U1"))}});
    mz.Mzda(a, C("1200"));
    mz.Mzda(b, C("900"));
    mz.Zrazka(a, S("471"), C("10"));
    mz.Zrazka(a, S("471"), C("25"), true, 3, true);
    mz.Zrazka(a, S("471"), C("5"), true, 0);
    mz.Zrazka(a, S("471"), C("7"), true, -1);
    const int nPravidelny = mz.m.Hlavicka(926, S("ksz.mzd_prijem_hlavicka"),
                                          {{S("pracovnik"), a.nPracovnik}, {S("zmluva"), 1}, {S("mesiac"), 5}, {S("stale"), S("A")}});
    for (const char* s : {"40", "60"})
      t.owner.Exec(S("INSERT INTO ksz.mzd_prijem_polozka (cislo_subjektu, riadok, dm, suma, dni) VALUES (:h, "
                     "(SELECT coalesce(max(riadok), 0) + 1 FROM ksz.mzd_prijem_polozka WHERE cislo_subjektu = :h), :dm, :s, 2)"),
                   {{S("h"), nPravidelny}, {S("dm"), mz.nNezdanena}, {S("s"), S(s)}});
    mz.m.Hlavicka(909, S("ksz.mzd_dnp_hlavicka"), {{S("pracovnik"), b.nPracovnik}, {S("mesiac"), 5}, {S("typ"), 1}});
    const QStringList aSpravy = mz.Spusti();
    (void)aSpravy;
    nDovolenka = mz.m.Register(910, 2026, S("D100"));
    t.owner.Exec(S("INSERT INTO ksz.mzd_dovolenka (cislo_subjektu, pracovnik, zmluva, narok, cerpanie, preplatena, kratenie, m4) "
                   "VALUES (:n, :p, 1, 20, 2, 0, 0, 2)"),
                 {{S("n"), nDovolenka}, {S("p"), a.nPracovnik}});
    t.owner.Exec(S("UPDATE ksz.mzd_uvazok SET d_dov = 3, p_dov = 1, k_dov = 0.5, z_dov = 13.5 WHERE pracovnik = :p AND mesiac = 5"),
                 {{S("p"), a.nPracovnik}});
    t.owner.Exec(S("UPDATE ksz.mzd_mzdove_udaje_polozka SET cerpanie = 2, zostatok = 18 WHERE cislo_subjektu = :m"),
                 {{S("m"), a.nMzdoveUdaje}});
    t.prompter.aMessages.clear();
  }
  QString Hodnota(const QString& sSql) { return t.owner.Value(sSql).toString(); }
  QString Mesiac() { return Hodnota(S("SELECT rtrim(mzdy_mesiac) FROM ksz.lokal_param WHERE rok = 2026")); }
  // The headers of table sTabulka by month, stale flag and employee's code.
  QString Hlavicky(const char* sTabulka, const char* sStale = "h.stale") {
    return Hodnota(S("SELECT string_agg(concat_ws(':', s.rok, h.mesiac, %2, p.refer), ' ' ORDER BY s.rok, h.mesiac, %2, p.refer) "
                     "FROM %1 h JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
                     "JOIN ksz.subjekty p ON p.cislo_subjektu = h.pracovnik")
                       .arg(QLatin1String(sTabulka), QLatin1String(sStale)));
  }
  // The standing deduction lines of June: amount, months to make, payment-order flag.
  QString ZrazkyJuna() {
    return Hodnota(S("SELECT string_agg(concat_ws(':', trim_scale(l.suma), coalesce(l.vykonat::text, '-'), l.vynechat_z_prikazu), ' ' "
                     "ORDER BY l.riadok) FROM ksz.mzd_zrazky_polozka l JOIN ksz.mzd_zrazky_hlavicka h "
                     "ON h.cislo_subjektu = l.cislo_subjektu WHERE h.mesiac = 6 AND h.stale = 'A'"));
  }
  QString PrijmyJuna() {
    return Hodnota(S("SELECT string_agg(concat_ws(':', trim_scale(l.suma), trim_scale(l.dni)), ' ' ORDER BY l.riadok) "
                     "FROM ksz.mzd_prijem_polozka l JOIN ksz.mzd_prijem_hlavicka h "
                     "ON h.cislo_subjektu = l.cislo_subjektu WHERE h.mesiac = 6"));
  }
  QString Dovolenka() {
    return Hodnota(S("SELECT concat_ws(':', trim_scale(d.m5), trim_scale(d.cerpanie), trim_scale(d.preplatena), "
                     "trim_scale(d.kratenie), trim_scale(p.cerpanie), trim_scale(p.preplatena), trim_scale(p.kratenie), "
                     "trim_scale(p.zostatok)) FROM ksz.mzd_dovolenka d, ksz.mzd_mzdove_udaje_polozka p "
                     "WHERE d.cislo_subjektu = %1 AND p.cislo_subjektu = %2")
                       .arg(nDovolenka)
                       .arg(a.nMzdoveUdaje));
  }
  QString Stav() {
    return QStringList{Mesiac(), Hlavicky("ksz.mzd_prijem_hlavicka"), Hlavicky("ksz.mzd_dnp_hlavicka", "'-'"),
                       Hlavicky("ksz.mzd_zrazky_hlavicka"), PrijmyJuna(), ZrazkyJuna(), Dovolenka()}
        .join(S(" | "));
  }
  // The clerk opens the computed pay and runs function nFunkcia, confirming its
  // dialog by Enter on OK; the message the framework ends with.
  QString Spusti(int nFunkcia, const char* sNazov) {
    return SpustiFunkciuZMenu<TFNC_MzdObdobieForm>(t, 931, nFunkcia, S(sNazov), [](TFNC_MzdObdobieForm& d) {
      d.btnOK->setFocus();
      QTest::keyClick(d.btnOK, Qt::Key_Return);
    });
  }
};

} // namespace

// The clerk closes May: June gets empty gross-wage, sick-leave and monthly deduction
// headers and the standing income and deduction with their lines, a deduction made
// 3 more times now 2, 0 staying 0 and an unknown count unknown, the left-out flag
// kept; May's vacation is booked into the vacation record and the wage data; the
// payroll month is June. Closing after a cancellation makes no header twice.
TEST(MZD_UzavierkaMesiaca, ClosingMayPreparesJune) {
  TMaj m;
  const QString sPred = m.Stav();
  const QString sKoniec = m.Spusti(TMZD_VypocetPrehlad::nFunkciaUzavierka, "Uzávierka mesiaca");
  EXPECT_TRUE(sKoniec.endsWith(S("Funkcia bola úspešne dokončená !"))) << sKoniec.toStdString();
  const QString sPo = m.Stav();
  EXPECT_EQ(sPo, S("6 | 2026:5:A:100 2026:5:N:100 2026:5:N:200 2026:6:A:100 2026:6:N:100 2026:6:N:200 | "
                   "2026:5:-:200 2026:6:-:200 | 2026:5:A:100 2026:5:N:100 2026:6:A:100 2026:6:N:100 | "
                   "40:2 60:2 | 25:2:A 5:0:N 7:-:N | 3:5:1:0.5:5:1:0.5:13.5"))
      << sPred.toStdString();
  EXPECT_EQ(m.Hodnota(S("SELECT count(*) FROM ksz.mzd_chyba")), S("0"));

  const QString sZrus = m.Spusti(TMZD_VypocetPrehlad::nFunkciaZrusenie, "Zrušenie uzávierky mesiaca");
  EXPECT_TRUE(sZrus.endsWith(S("Funkcia bola úspešne dokončená !"))) << sZrus.toStdString();
  EXPECT_EQ(m.Mesiac(), S("5"));
  EXPECT_EQ(m.Dovolenka(), S("0:2:0:0:2:0:0:18"));
  // The computed pay of May stays for May's next closing; June's inputs stay.
  EXPECT_EQ(m.Hodnota(S("SELECT count(*) FROM ksz.mzd_vypocet WHERE mesiac = 5")), S("2"));

  m.t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = 'A'"));
  const QString sZnova = m.Spusti(TMZD_VypocetPrehlad::nFunkciaUzavierka, "Uzávierka mesiaca");
  EXPECT_TRUE(sZnova.endsWith(S("Funkcia bola úspešne dokončená !"))) << sZnova.toStdString();
  EXPECT_EQ(m.Stav(), sPo);
}

// June computed after May's closing: cancelling it removes June's contract results
// and computed pay of both employees (their records deleted with the class's rules)
// and keeps May's.
TEST(MZD_UzavierkaMesiaca, CancellingRemovesTheOpenMonthsResults) {
  TMaj m;
  ASSERT_TRUE(TMZD_UzavierkaMesiaca::Uzavri(5)) << m.t.Messages().toStdString();
  m.t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = 'N'"));
  TMZD_VypocetMiezd2026().Vypocitaj({6, 0, true});
  const auto Vysledky = [&] {
    return m.Hodnota(S("SELECT concat_ws(' ', (SELECT string_agg(u.mesiac || ':' || count, ',' ORDER BY u.mesiac) FROM "
                       "(SELECT mesiac, count(*) FROM ksz.mzd_uvazok GROUP BY mesiac) u), (SELECT string_agg(v.mesiac || "
                       "':' || count, ',' ORDER BY v.mesiac) FROM (SELECT mesiac, count(*) FROM ksz.mzd_vypocet GROUP BY "
                       "mesiac) v), (SELECT count(*) FROM ksz.subjekty WHERE zlozka IN (930, 931)))"));
  };
  ASSERT_EQ(Vysledky(), S("5:2,6:2 5:2,6:2 8")) << m.t.Messages().toStdString();
  m.t.prompter.aMessages.clear();
  SYS_Error->Reset();
  EXPECT_TRUE(TMZD_UzavierkaMesiaca::Zrus(6)) << m.t.Messages().toStdString();
  EXPECT_EQ(Vysledky(), S("5:2 5:2 4"));
  EXPECT_EQ(m.Mesiac(), S("5"));
}

// An employee whose pay is not computed stops the closing with the count and the
// reason, and nothing of the run remains.
TEST(MZD_UzavierkaMesiaca, AnEmployeeNotComputedStopsTheClosing) {
  TMaj m;
  m.t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = 'N' WHERE cislo_subjektu = :p"), {{S("p"), m.b.nPracovnik}});
  const QString sPred = m.Stav();
  const QString sKoniec = m.Spusti(TMZD_VypocetPrehlad::nFunkciaUzavierka, "Uzávierka mesiaca");
  EXPECT_TRUE(sKoniec.contains(S("1 zamestnanec nemá vypočítanú výplatu ! | Nie je možné vykonať uzávierku mesiaca ! | "
                                 "Uzávierka mesiaca nebola úspešná !")))
      << sKoniec.toStdString();
  EXPECT_TRUE(sKoniec.endsWith(S("Funkcia bola ukončená s chybami !"))) << sKoniec.toStdString();
  EXPECT_EQ(m.Stav(), sPred);
}

// The month closed by another user while the dialog was open: the closing and its
// cancellation refuse and change nothing.
TEST(MZD_UzavierkaMesiaca, AMonthMovedMeanwhileIsRefused) {
  TMaj m;
  const QString sPred = m.Stav();
  for (const auto& f : {TMZD_UzavierkaMesiaca::Uzavri, TMZD_UzavierkaMesiaca::Zrus}) {
    m.t.prompter.aMessages.clear();
    SYS_Error->Reset();
    EXPECT_FALSE(f(4));
    EXPECT_TRUE(m.t.MessageTexts().contains(S("Bola vykonaná uzávierka mesiaca, funkciu spustil pravdepodobne iný užívateľ !")))
        << m.t.Messages().toStdString();
    EXPECT_EQ(m.Stav(), sPred);
  }
}

// The counter-records of May's postings: one per group of alike records with the
// negated sum, none for a group already netting to zero; a second reversal after a
// new set of postings reverses only the new ones.
TEST(MZD_UzavierkaMesiaca, ReversingPostsCounterRecordsOfWhatIsNotNetted) {
  TMaj m;
  const int nMd = m.t.Ucet(S("521000"), 2020), nDal = m.t.Ucet(S("331000"), 2020);
  TMZD_UctovnePohyby g;
  const auto Pohyb = [&](const char* sDm, const char* sSuma, int nPolozka) {
    TMZD_UctovnePohyby::TPohyb p;
    p.sNazov = S("Mzda");
    p.sDm = S(sDm);
    p.nSuma = C(sSuma);
    p.nMd = nMd;
    p.nDal = nDal;
    p.nPracovnik = m.a.nPracovnik;
    p.dDatum = QDate(2026, 5, 31);
    ASSERT_TRUE(g.UlozUctovnyPohyb(p, nPolozka));
  };
  const auto Storno = [&] {
    SYS_Error->Reset();
    SYS_ConnectionForm->FBeginTransaction();
    const bool bOk = TMZD_UzavierkaMesiaca::StornujUctovnePohyby(S("5"));
    SYS_ConnectionForm->FEndTransaction();
    EXPECT_TRUE(bOk) << m.t.Messages().toStdString();
  };
  const auto Sumy = [&] {
    return m.Hodnota(S("SELECT string_agg(concat_ws(':', dm, polozka, trim_scale(suma)), ' ' ORDER BY cislo_subjektu) "
                       "FROM ksz.mzd_uctovne_pohyby"));
  };
  Pohyb("101", "100", 1);
  Pohyb("102", "20.5", 2);
  Pohyb("103", "7", 3);
  Pohyb("103", "-7", 3);
  Storno();
  EXPECT_EQ(Sumy(), S("101:1:100 102:2:20.5 103:3:7 103:3:-7 101:1:-100 102:2:-20.5"));
  Pohyb("101", "150", 1);
  Storno();
  EXPECT_EQ(Sumy(), S("101:1:100 102:2:20.5 103:3:7 103:3:-7 101:1:-100 102:2:-20.5 101:1:150 101:1:-150"));
}

// The counter-records are written together by whole employees, a hundred or a few
// more at a time, however many an employee has: after the postings' read, a trip for
// the register numbers of each hundred (carrying the writes of the one before) and
// one for the last writes; the run's first counter-record also reads its record's
// columns and the folder's numbering. Each counter-record negates its group and keeps
// its item number.
TEST(MZD_UzavierkaMesiaca, ReversingWritesTheCounterRecordsTogether) {
  struct TPripad {
    int nPrvy, nDruhy; // the groups of employees "100" and "200"
    qint64 nTrips;
  };
  for (const TPripad& r : {TPripad{5, 2, 5}, TPripad{100, 2, 6}, TPripad{60, 60, 5}}) {
    TMaj m;
    const int nMd = m.t.Ucet(S("521000"), 2020), nDal = m.t.Ucet(S("331000"), 2020);
    TMZD_UctovnePohyby g;
    for (const auto& [pZamestnanec, nSkupin] : {std::pair{&m.b, r.nDruhy}, std::pair{&m.a, r.nPrvy}})
      for (int i = 1; i <= nSkupin; ++i) {
        TMZD_UctovnePohyby::TPohyb p;
        p.sNazov = S("Mzda");
        p.sDm = QString::number(100 + i);
        p.nSuma = Currency(10 * i);
        p.nMd = nMd;
        p.nDal = nDal;
        p.nPracovnik = pZamestnanec->nPracovnik;
        p.dDatum = QDate(2026, 5, 31);
        int nPolozka = i;
        ASSERT_TRUE(g.UlozUctovnyPohyb(p, nPolozka)) << m.t.Messages().toStdString();
      }
    TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
    QStringList aStopa;
    c.SetTrace([&aStopa](qint64 nTrip, TSYS_Connection::TSent kind, const QByteArray& sSql) {
      if (kind == TSYS_Connection::TSent::Statement)
        aStopa << QStringLiteral("%1 %2").arg(nTrip).arg(QString::fromUtf8(sSql).simplified().left(120));
    });
    SYS_Error->Reset();
    SYS_ConnectionForm->FBeginTransaction();
    c.ResetCounts();
    const bool bOk = TMZD_UzavierkaMesiaca::StornujUctovnePohyby(S("5"));
    const qint64 nTrips = c.Counts().nTrips;
    SYS_ConnectionForm->FEndTransaction();
    c.SetTrace({});
    EXPECT_TRUE(bOk) << m.t.Messages().toStdString();
    EXPECT_EQ(nTrips, r.nTrips) << r.nPrvy << "/" << r.nDruhy << ":\n" << aStopa.join(QLatin1Char('\n')).toStdString();
    // By employee's code: the counter-records, those negating a group of the same code
    // and item, and whether his first group's comes first (the groups' order kept).
    EXPECT_EQ(m.Hodnota(S("SELECT string_agg(x, ' ' ORDER BY refer) FROM (SELECT s.refer, concat_ws(':', s.refer, "
                          "count(*), count(*) FILTER (WHERE EXISTS (SELECT 1 FROM ksz.mzd_uctovne_pohyby o WHERE "
                          "o.pracovnik = u.pracovnik AND o.dm = u.dm AND o.polozka = u.polozka AND o.suma = -u.suma)), "
                          "min(u.cislo_subjektu) FILTER (WHERE u.dm = '101' AND u.polozka = 1) = min(u.cislo_subjektu)) AS x "
                          "FROM ksz.mzd_uctovne_pohyby u JOIN ksz.subjekty s ON s.cislo_subjektu = u.pracovnik "
                          "WHERE u.suma < 0 GROUP BY s.refer) q")),
              S("100:%1:%1:t 200:%2:%2:t").arg(r.nPrvy).arg(r.nDruhy));
  }
}

// A counter-record that cannot be written (its group's debit account is gone) fails
// the cancellation with the reason and the reversal's message: no counter-record of
// any employee remains and the month stays.
TEST(MZD_UzavierkaMesiaca, AReversalThatFailsKeepsNothing) {
  TMaj m;
  ASSERT_TRUE(TMZD_UzavierkaMesiaca::Uzavri(5)) << m.t.Messages().toStdString();
  const int nMd = m.t.Ucet(S("521000"), 2020), nDal = m.t.Ucet(S("331000"), 2020);
  TMZD_UctovnePohyby g;
  for (const TMzdyZamestnanci::TZamestnanec* z : {&m.a, &m.b})
    for (const char* sDm : {"101", "102"}) {
      TMZD_UctovnePohyby::TPohyb p;
      p.sNazov = S("Mzda");
      p.sDm = S(sDm);
      p.nSuma = Currency(100);
      p.nMd = nMd;
      p.nDal = nDal;
      p.nPracovnik = z->nPracovnik;
      p.dDatum = QDate(2026, 5, 31);
      int nPolozka = 1;
      ASSERT_TRUE(g.UlozUctovnyPohyb(p, nPolozka)) << m.t.Messages().toStdString();
    }
  m.t.owner.Exec(S("UPDATE ksz.mzd_uctovne_pohyby SET md_ucet = NULL WHERE pracovnik = :p AND dm = '102'"),
                 {{S("p"), m.b.nPracovnik}});
  const QString sPohyby = S("SELECT count(*) FROM ksz.mzd_uctovne_pohyby");
  m.t.prompter.aMessages.clear();
  SYS_Error->Reset();
  EXPECT_FALSE(TMZD_UzavierkaMesiaca::Zrus(6));
  const QString sSpravy = m.t.MessageTexts().join(S(" | "));
  EXPECT_TRUE(sSpravy.contains(S("DM \"102 - Mzda\" - účet strany MD nie je vyplnený !"))) << sSpravy.toStdString();
  EXPECT_TRUE(sSpravy.contains(S("Chyba pri stornovaní účtovných pohybov !"))) << sSpravy.toStdString();
  EXPECT_EQ(m.Hodnota(sPohyby), S("4"));
  EXPECT_EQ(m.Mesiac(), S("6"));
}

// A database of the version before them gets the dialogs of the closings, the
// averages and the insurer's correction as a new one has them.
TEST(MZD_UzavierkaMesiaca, TheUpgradeBringsTheClosingsDialogs) {
  TClientSession t;
  const QString sSql = S("SELECT string_agg(concat_ws(':', cislo_funkcie, param_okno), ' ' ORDER BY cislo_funkcie) "
                         "FROM ksz.funkcie WHERE cislo_funkcie IN (68, 72, 73, 125)");
  const QString sNovy = t.owner.Value(sSql).toString();
  EXPECT_EQ(sNovy, S("68:TFNC_MzdUzavMesForm 72:TFNC_MzdZrusMesForm 73:TFNC_MzdVypPriemForm 125:TFNC_MzdOpravaZPForm"));
  t.owner.ExecScript(S("UPDATE ksz.funkcie SET param_okno = NULL WHERE cislo_funkcie IN (68, 72, 73, 125);"
                       "UPDATE ksz.global_param SET param_value = '2.64.60' WHERE param_name = 'verzia_klienta'"));
  {
    THlavneOkno okno(t.db);
    EXPECT_EQ(t.Messages(), S("Prechod klienta na verziu %1 bol úspešný!").arg(TestVerziaText()));
  }
  EXPECT_EQ(t.owner.Value(sSql).toString(), sNovy);
}

// A contract ending in May is no longer computed after May's closing and one
// starting in June is; a contract ending later keeps its flag; cancelling turns
// both back. The employees' open contracts are counted anew.
TEST(MZD_UzavierkaMesiaca, TheContractsFlagsFollowTheirDates) {
  TMaj m;
  const int nUtvar = m.mz.m.Register(3, 0, S("U1"));
  m.t.owner.Exec(S("UPDATE ksz.mzd_zmluvy_polozka SET ukon_ppv = '2026-05-20' WHERE cislo_subjektu = :z AND zmluva = 1"),
                 {{S("z"), m.a.nZmluvy}});
  const auto Nova = [&](const TMzdyZamestnanci::TZamestnanec& z, const QDate& dZac, const QDate& dKon, const char* sPocitat) {
    const int n = m.mz.m.Zmluva(z, 2, S("001"), dZac, dKon, Currency(40));
    m.t.owner.Exec(S("UPDATE ksz.mzd_zmluvy_polozka SET utvar = :u, typ_zampom = '1' WHERE cislo_objektu = :n"),
                   {{S("u"), nUtvar}, {S("n"), n}});
    m.mz.m.MzdoveUdaje(z, 2, S(sPocitat));
  };
  Nova(m.b, QDate(2026, 6, 1), QDate(), "N");
  Nova(m.a, QDate(2025, 1, 1), QDate(2026, 9, 30), "A");
  const auto Priznaky = [&] {
    return m.Hodnota(S("SELECT string_agg(concat_ws(':', s.refer, p.zmluva, p.pocitat_mzdu), ' ' ORDER BY s.refer, p.zmluva) "
                       "FROM ksz.mzd_mzdove_udaje_polozka p JOIN ksz.mzd_mzdove_udaje_hlavicka h ON h.cislo_subjektu = p.cislo_subjektu "
                       "JOIN ksz.subjekty s ON s.cislo_subjektu = h.pracovnik")) +
           S(" | ") +
           m.Hodnota(S("SELECT string_agg(concat_ws(':', s.refer, h.neukoncene), ' ' ORDER BY s.refer) FROM ksz.mzd_zmluvy_hlavicka h "
                       "JOIN ksz.subjekty s ON s.cislo_subjektu = h.pracovnik"));
  };
  const QString sKoniec = m.Spusti(TMZD_VypocetPrehlad::nFunkciaUzavierka, "Uzávierka mesiaca");
  EXPECT_TRUE(sKoniec.endsWith(S("Funkcia bola úspešne dokončená !"))) << sKoniec.toStdString();
  EXPECT_EQ(Priznaky(), S("100:1:N 100:2:A 200:1:A 200:2:A | 100:0 200:2"));
  const QString sZrus = m.Spusti(TMZD_VypocetPrehlad::nFunkciaZrusenie, "Zrušenie uzávierky mesiaca");
  EXPECT_TRUE(sZrus.endsWith(S("Funkcia bola úspešne dokončená !"))) << sZrus.toStdString();
  EXPECT_EQ(Priznaky().section(S(" | "), 0, 0), S("100:1:A 100:2:A 200:1:A 200:2:N"));
}

// Closing December: the next year's annual tax settlement records are made, one per
// employee settled in the year, the month becomes 13 and the next period's headers
// are January's of the next year; cancelling removes the settlement records again
// and returns to December.
TEST(MZD_UzavierkaMesiaca, ClosingDecemberOpensJanuaryOfTheNextYear) {
  TClientSession t;
  TMzdyZamestnanci m(t, 12);
  t.owner.Exec(S("UPDATE ksz.uzavierky SET mzdy = 'N' WHERE rok = 2026"));
  // The working-time fund of December, which the cancellation computes again.
  ASSERT_TRUE(VyplnKalend(S("2026")));
  const TMzdyZamestnanci::TZamestnanec a = m.Zamestnanec(S("100"));
  t.owner.Exec(S("UPDATE ksz.mzd_zmluvy_polozka SET utvar = :u, typ_zampom = '1' WHERE cislo_objektu = :n"),
               {{S("u"), m.Register(3, 0, S("U1"))}, {S("n"), m.Zmluva(a, 1, S("001"), QDate(2024, 1, 1))}});
  t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = 'A'"));
  t.owner.Exec(S("INSERT INTO ksz.mzd_rocne_zuctovanie (cislo_subjektu, pracovnik) VALUES (:c, :p)"),
               {{S("c"), m.Register(927, 2026, S("RZ"))}, {S("p"), a.nPracovnik}});
  m.Hlavicka(933, S("ksz.mzd_zrazky_hlavicka"), {{S("pracovnik"), a.nPracovnik}, {S("mesiac"), 12}, {S("stale"), S("N")}});
  const auto Stav = [&] {
    return t.owner
        .Value(S("SELECT concat_ws(' | ', (SELECT rtrim(mzdy_mesiac) FROM ksz.lokal_param WHERE rok = 2026), "
                 "(SELECT string_agg(s.rok || ':' || r.pracovnik, ' ' ORDER BY s.rok) FROM ksz.mzd_rocne_zuctovanie r "
                 "JOIN ksz.subjekty s ON s.cislo_subjektu = r.cislo_subjektu), "
                 "(SELECT string_agg(s.rok || ':' || h.mesiac, ' ' ORDER BY s.rok, h.mesiac) FROM ksz.mzd_zrazky_hlavicka h "
                 "JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu))"))
        .toString();
  };
  const QString sPocet = QString::number(a.nPracovnik);
  EXPECT_TRUE(TMZD_UzavierkaMesiaca::Uzavri(12)) << t.Messages().toStdString();
  EXPECT_EQ(Stav(), S("13 | 2026:%1 2027:%1 | 2026:12 2027:1").arg(sPocet));
  t.prompter.aMessages.clear();
  EXPECT_TRUE(TMZD_UzavierkaMesiaca::Zrus(13)) << t.Messages().toStdString();
  EXPECT_EQ(Stav(), S("12 | 2026:%1 | 2026:12 2027:1").arg(sPocet));
}

// The copied lines are checked as typed ones are: with the payroll posting, a
// standing income line without the unit its wage type's account asks for stops the
// closing with the account's message and the line's, and nothing of the run remains.
TEST(MZD_UzavierkaMesiaca, ACopiedLineRefusedByItsCheckStopsTheClosing) {
  TMaj m;
  const bool bPU = SYS_Global->IsPU();
  SYS_Global->SetPU(true);
  const int nUcet = m.t.Ucet(S("521000"), 2020);
  m.t.owner.Exec(S("UPDATE ksz.uctovny_rozvrh SET p_utvar = 'A' WHERE cislo_subjektu = :u"), {{S("u"), nUcet}});
  m.t.owner.Exec(S("UPDATE ksz.mzd_druh_mzdy SET ucet = :u WHERE cislo_subjektu = :d"),
                 {{S("u"), nUcet}, {S("d"), m.mz.nNezdanena}});
  m.t.owner.Exec(S("UPDATE ksz.mzd_konfig_modul SET uctovat = 'A' WHERE rok = 2026"));
  const QString sPred = m.Stav();
  SYS_Error->Reset();
  const bool bOk = TMZD_UzavierkaMesiaca::Uzavri(5);
  SYS_Global->SetPU(bPU);
  EXPECT_FALSE(bOk);
  const QString sKoniec = m.t.MessageTexts().join(S(" | "));
  EXPECT_TRUE(sKoniec.contains(S("Pre účet \"521000\" útvar je povinná položka !")) &&
              sKoniec.contains(S("Chyba pri uložení položky pravidelných príjmov !")) &&
              sKoniec.contains(S("Uzávierka mesiaca nebola úspešná !")))
      << sKoniec.toStdString();
  EXPECT_EQ(m.Stav(), sPred);
}

// The clerk keeps the overviews of the standing incomes and the standing deductions
// open while he closes May; refreshed by its window's button, each names June as the payroll
// period and lists June's records, which the closing carried over.
TEST(MZD_UzavierkaMesiaca, OpenOverviewsShowTheNewMonthOnRefresh) {
  TMaj m;
  THlavneOkno okno(m.t.db);
  ASSERT_TRUE(TKlavesnica::Zobraz(*okno.form));
  const auto Stav = [](TSYS_PrehladGridForm& p) {
    QStringList aMesiace;
    for (p.Hlavicka.First(); !p.Hlavicka.Eof(); p.Hlavicka.Next())
      aMesiace << p.Hlavicka.FieldByName(S("mesiac")).AsString();
    aMesiace.removeDuplicates();
    auto* pMesacny = dynamic_cast<TMZD_MesacnyPrehlad*>(&p);
    return (pMesacny ? pMesacny->lblObdobie->text() : S("?")) + S(" | ") + aMesiace.join(QLatin1Char(','));
  };
  QList<TSYS_PrehladGridForm*> aPrehlady;
  for (const int nZlozka : {926, 934}) {
    TSYS_PrehladGridForm* p = okno.Otvor(nZlozka);
    ASSERT_NE(p, nullptr) << m.t.Messages().toStdString();
    EXPECT_EQ(Stav(*p), S("Aktuálne obdobie miezd: máj 2026 | 5")) << nZlozka;
    aPrehlady << p;
  }
  ASSERT_TRUE(TMZD_UzavierkaMesiaca::Uzavri(5)) << m.t.Messages().toStdString();
  for (TSYS_PrehladGridForm* p : aPrehlady) {
    // The refresh button of the overview's own window.
    QWidget* pOkno = &p->DevGrid->View();
    while (pOkno && !qobject_cast<QMdiSubWindow*>(pOkno))
      pOkno = pOkno->parentWidget();
    ASSERT_NE(pOkno, nullptr);
    QToolButton* pObnov = nullptr;
    for (QToolButton* b : pOkno->findChildren<QToolButton*>())
      if (b->defaultAction() && b->defaultAction()->objectName() == S("btnChildRefresh"))
        pObnov = b;
    ASSERT_NE(pObnov, nullptr);
    QTest::mouseClick(pObnov, Qt::LeftButton);
    EXPECT_EQ(Stav(*p), S("Aktuálne obdobie miezd: jún 2026 | 6")) << m.t.Messages().toStdString();
  }
}
