#include "money/HlavneOkno.h"
#include "payroll/employees/MZD_MzdoveUdajePrehlad.h"
#include "support/ClientSession.h"
#include "support/Klavesnica.h"
#include "support/MzdyZamestnanci.h"
#include "support/QStringPrint.h"
#include "system/shell/SYS_MainForm.h"
#include "system/ui/overview/SYS_Grid.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The captions of the grid's visible columns and, row by row, their texts.
QString Mriezka(TSYS_PrehladGridForm& p) {
  QStringList a;
  const QList<int> aStlpce = p.DevGrid->VisibleColumns();
  QAbstractItemModel& m = *p.DevGrid->View().model();
  QStringList aNadpisy;
  for (int c : aStlpce)
    aNadpisy << m.headerData(c, Qt::Horizontal).toString();
  a << aNadpisy.join(S("|"));
  for (int r = 0; r < m.rowCount(); ++r) {
    QStringList aRiadok;
    for (int c : aStlpce)
      aRiadok << m.index(r, c).data().toString();
    a << aRiadok.join(S("|"));
  }
  return a.join(S("\n"));
}

// The overview of folder nZlozka opened from the payroll's menu, shown; the clerk
// goes to the last row and back to the first: the records the keys reach.
QList<int> Prejdi(THlavneOkno& okno, TSYS_PrehladGridForm& p) {
  EXPECT_TRUE(TKlavesnica::Zobraz(*okno.form));
  QTreeView& grid = p.DevGrid->View();
  grid.setFocus();
  QList<int> a;
  QTest::keyClick(&grid, Qt::Key_End);
  a << p.OznaceneZaznamy(QString());
  QTest::keyClick(&grid, Qt::Key_Home);
  a << p.OznaceneZaznamy(QString());
  QTest::keyClick(&grid, Qt::Key_Down);
  a << p.OznaceneZaznamy(QString());
  return a;
}

void Obrazok(THlavneOkno& okno, const char* sSubor) {
  QMdiSubWindow* pOkno = okno.form->mdiArea->activeSubWindow();
  ASSERT_NE(pOkno, nullptr);
  pOkno->resize(700, 300);
  EXPECT_TRUE(pOkno->grab().save(QDir::temp().filePath(S(sSubor))));
}

} // namespace

// The contract results (folder 930) open from the payroll's menu in an overview
// that shows of each only that the class's data are not to be browsed; the keys
// move over its rows, one per result, ordered by code.
TEST(MZD_VysledkyPrehlad, TheContractResultsShowOnlyTheWarning) {
  TClientSession t;
  TMzdyZamestnanci m{t, 5};
  const TMzdyZamestnanci::TZamestnanec a = m.Zamestnanec(S("00001")), b = m.Zamestnanec(S("00002"));
  m.Vysledok(a, 2026, 5, 1, S("001"), Currency(40), Currency(), Currency(), Currency(160));
  m.Vysledok(b, 2026, 5, 1, S("001"), Currency(40), Currency(), Currency(), Currency(160));
  const auto Cislo = [&](const TMzdyZamestnanci::TZamestnanec& z) {
    return t.owner.Value(S("SELECT cislo_subjektu FROM ksz.mzd_uvazok WHERE pracovnik = :p"), {{S("p"), z.nPracovnik}})
        .toInt();
  };
  t.owner.Exec(S("UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok'"));
  THlavneOkno okno(t.db);
  t.prompter.aMessages.clear();
  TSYS_PrehladGridForm* p = okno.Otvor(930);
  ASSERT_NE(p, nullptr) << t.Messages().toStdString();
  const QString sUpozornenie = S("Priame prezeranie dát triedy nie je povolené !");
  EXPECT_EQ(Mriezka(*p), S("Upozornenie\n") + sUpozornenie + S("\n") + sUpozornenie);
  EXPECT_EQ(Prejdi(okno, *p), (QList<int>{Cislo(b), Cislo(a), Cislo(b)}));
  EXPECT_EQ(t.Messages(), QString());
  Obrazok(okno, "kolmarx-uvazok-prehlad.png");
}

// The log of the last computation (folder 912) opens from the payroll's menu with
// each line's code, name and employee, ordered by code; the keys move over it.
TEST(MZD_VysledkyPrehlad, TheComputationsLogShowsItsLines) {
  TClientSession t;
  TMzdyZamestnanci m{t, 5};
  const TMzdyZamestnanci::TZamestnanec a = m.Zamestnanec(S("00001"));
  QList<int> aRiadky;
  for (const char* sRefer : {"000002", "000001"}) {
    const int n = m.Register(912, 2026, S(sRefer));
    t.owner.Exec(S("UPDATE ksz.subjekty SET nazov = 'Nájomné ' || refer WHERE cislo_subjektu = :n"), {{S("n"), n}});
    t.owner.Exec(S("INSERT INTO ksz.mzd_chyba (cislo_subjektu, pracovnik, riadok, zraz, nezraz, text, popis) "
                   "VALUES (:n, :p, 1, 50, 0, 'Nájomné', 'preplatok')"),
                 {{S("n"), n}, {S("p"), a.nPracovnik}});
    aRiadky.prepend(n);
  }
  t.owner.Exec(S("UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok'"));
  THlavneOkno okno(t.db);
  t.prompter.aMessages.clear();
  TSYS_PrehladGridForm* p = okno.Otvor(912);
  ASSERT_NE(p, nullptr) << t.Messages().toStdString();
  const QString sPracovnik = QString::number(a.nPracovnik);
  EXPECT_EQ(Mriezka(*p), S("Kód|Názov|Pracovník\n000001|Nájomné 000001|%1\n000002|Nájomné 000002|%1").arg(sPracovnik));
  EXPECT_EQ(Prejdi(okno, *p), (QList<int>{aRiadky[1], aRiadky[0], aRiadky[1]}));
  EXPECT_EQ(t.Messages(), QString());
  Obrazok(okno, "kolmarx-chyby-prehlad.png");
}

// The wage data (folder 922) open from the payroll's menu under the payroll period
// with each employee's number, name, health and pension insurers' codes, pension
// flags and date, invalidity, payment method and pay point, ordered by number.
TEST(MZD_VysledkyPrehlad, TheWageDataShowTheirInsurersAndPensionState) {
  TClientSession t;
  TMzdyZamestnanci m{t, 5};
  const TMzdyZamestnanci::TZamestnanec b = m.Zamestnanec(S("00002")), a = m.Zamestnanec(S("00001"));
  const int nZp = m.Register(918, 2026, S("25")), nDp = m.Register(921, 2026, S("DSS1")), nInv = m.Register(916, 2026, S("I1"));
  t.owner.Exec(S("UPDATE ksz.subjekty SET nazov = 'Invalidita nad 70 %' WHERE cislo_subjektu = :n"), {{S("n"), nInv}});
  t.owner.Exec(S("UPDATE ksz.mzd_mzdove_udaje_hlavicka SET zdr_poist = :zp, dochod_poist = :dp, invalidita = :inv, "
                 "pobera_dochodok = 'A', narok_dochodok = 'A', dochodok_datum = '2025-03-01' WHERE pracovnik = :p"),
               {{S("zp"), nZp}, {S("dp"), nDp}, {S("inv"), nInv}, {S("p"), a.nPracovnik}});
  (void)b;
  t.owner.Exec(S("UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok'"));
  THlavneOkno okno(t.db);
  t.prompter.aMessages.clear();
  TSYS_PrehladGridForm* p = okno.Otvor(922);
  ASSERT_NE(p, nullptr) << t.Messages().toStdString();
  EXPECT_EQ(Mriezka(*p), S("Číslo|Pracovník|ZP|DP|Pob. dôch.|Nárok|Dátum dôch.|Invalidita|Spôsob vyplácania|Výplatné miesto\n"
                           "00001|00001|25|DSS1|A|A|01.03.2025|Invalidita nad 70 %|V hotovosti|Hlavné výplatné miesto\n"
                           "00002|00002|||N|N|||V hotovosti|Hlavné výplatné miesto"));
  auto* pPrehlad = dynamic_cast<TMZD_MzdoveUdajePrehlad*>(p);
  ASSERT_NE(pPrehlad, nullptr);
  QLabel* pObdobie = pPrehlad->lblObdobie;
  ASSERT_NE(pObdobie, nullptr);
  EXPECT_EQ(pObdobie->text(), S("Aktuálne obdobie miezd: máj 2026"));
  EXPECT_EQ(t.Messages(), QString());
  Obrazok(okno, "kolmarx-mzdove-udaje-prehlad.png");
}

// The vacation records (folder 910) open from the payroll's menu in an overview that
// shows of each only that the class's data are not to be browsed; the keys move
// over its rows, ordered by code.
TEST(MZD_VysledkyPrehlad, TheVacationRecordsShowOnlyTheWarning) {
  TClientSession t;
  TMzdyZamestnanci m{t, 5};
  const TMzdyZamestnanci::TZamestnanec a = m.Zamestnanec(S("00001"));
  QList<int> aZaznamy;
  for (const char* sRefer : {"000002", "000001"}) {
    const int n = m.Register(910, 2026, S(sRefer));
    t.owner.Exec(S("INSERT INTO ksz.mzd_dovolenka (cislo_subjektu, pracovnik, zmluva, narok) VALUES (:n, :p, 1, 20)"),
                 {{S("n"), n}, {S("p"), a.nPracovnik}});
    aZaznamy.prepend(n);
  }
  t.owner.Exec(S("UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok'"));
  THlavneOkno okno(t.db);
  t.prompter.aMessages.clear();
  TSYS_PrehladGridForm* p = okno.Otvor(910);
  ASSERT_NE(p, nullptr) << t.Messages().toStdString();
  EXPECT_FALSE(p->mniNovy->isEnabled());
  const QString sUpozornenie = S("Priame prezeranie dát triedy nie je povolené !");
  EXPECT_EQ(Mriezka(*p), S("Upozornenie\n") + sUpozornenie + S("\n") + sUpozornenie);
  EXPECT_EQ(Prejdi(okno, *p), (QList<int>{aZaznamy[1], aZaznamy[0], aZaznamy[1]}));
  EXPECT_EQ(t.Messages(), QString());
  Obrazok(okno, "kolmarx-dovolenky-prehlad.png");
}
