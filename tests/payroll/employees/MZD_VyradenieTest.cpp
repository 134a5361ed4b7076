#include "money/HlavneOkno.h"
#include "payroll/employees/FNC_MzdImportZakladneForm.h"
#include "payroll/employees/MZD_VyradeniePracovnikov.h"
#include "payroll/employees/MZD_ZakladnePrehlad.h"
#include "support/ClientSession.h"
#include "support/FunkciaLog.h"
#include "support/FunkciaZMenu.h"
#include "support/Klavesnica.h"
#include "support/MzdyZamestnanci.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/records/SYS_Zaznam.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// The payroll tables whose rows point to an employee.
const char* const aTabulky[] = {"mzd_danovy_bonus",   "mzd_deti_hlavicka",   "mzd_dnp_hlavicka", "mzd_dovolenka",
                                "mzd_chyba",          "mzd_mzdove_udaje_hlavicka", "mzd_zmluvy_hlavicka",
                                "mzd_prijem_hlavicka", "mzd_rocne_zuctovanie", "mzd_ucty_hlavicka", "mzd_np_hlavicka",
                                "mzd_zrazky_hlavicka", "mzd_uvazok",          "mzd_vypocet"};

// A firm in payroll month 3 of 2026, whose 2025 is closed; its employees entered in
// 2025, each with records of 2025 and 2026 in the payroll's classes.
struct TVyradenie {
  TClientSession t;
  TMzdyZamestnanci m{t, 3};
  TVyradenie() {
    t.owner.Exec(S("INSERT INTO ksz.lokal_param (rok, mzdy_mesiac) VALUES (2025, 13) ON CONFLICT (rok) DO NOTHING"));
    t.owner.Exec(S("INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2025, 'N') ON CONFLICT DO NOTHING"));
  }
  // An employee with a record of every kind in 2025 and in 2026 (computed pay only
  // where a test gives it).
  TMzdyZamestnanci::TZamestnanec Zamestnanec(const char* sRefer) {
    const TMzdyZamestnanci::TZamestnanec z = m.Zamestnanec(S(sRefer));
    t.owner.Exec(S("UPDATE ksz.subjekty SET rok = 2025 WHERE cislo_subjektu = :p"), {{S("p"), z.nPracovnik}});
    for (int nRok : {2025, 2026}) {
      Zaznam(909, nRok, S("INSERT INTO ksz.mzd_dnp_hlavicka (cislo_subjektu, pracovnik, mesiac) VALUES (:c, :p, 1)"), z);
      Zaznam(933, nRok,
             S("INSERT INTO ksz.mzd_zrazky_hlavicka (cislo_subjektu, pracovnik, mesiac, stale) VALUES (:c, :p, 1, 'N')"), z);
      Zaznam(925, nRok,
             S("INSERT INTO ksz.mzd_prijem_hlavicka (cislo_subjektu, pracovnik, zmluva, mesiac, stale) VALUES (:c, :p, 1, 1, 'N')"),
             z);
      Zaznam(903, nRok, S("INSERT INTO ksz.mzd_danovy_bonus (cislo_subjektu, pracovnik, riadok_deti) VALUES (:c, :p, 1)"), z);
      Zaznam(927, nRok, S("INSERT INTO ksz.mzd_rocne_zuctovanie (cislo_subjektu, pracovnik) VALUES (:c, :p)"), z);
    }
    Zaznam(904, 2025, S("INSERT INTO ksz.mzd_deti_hlavicka (cislo_subjektu, pracovnik) VALUES (:c, :p)"), z);
    return z;
  }
  void Zaznam(int nZlozka, int nRok, const QString& sInsert, const TMzdyZamestnanci::TZamestnanec& z) {
    t.owner.Exec(sInsert, {{S("c"), m.Register(nZlozka, nRok, S("x"))}, {S("p"), z.nPracovnik}});
  }
  // Computed pay of month nMesiac of year nRok, with its contract result.
  void Mzda(const TMzdyZamestnanci::TZamestnanec& z, int nRok, int nMesiac) {
    t.owner.Exec(S("INSERT INTO ksz.mzd_vypocet (cislo_subjektu, pracovnik, mesiac) VALUES (:c, :p, :m)"),
                 {{S("c"), m.Register(931, nRok, S("v"))}, {S("p"), z.nPracovnik}, {S("m"), nMesiac}});
    m.Vysledok(z, nRok, nMesiac, 1, S("001"), Currency(40), Currency(), Currency(), Currency());
  }
  // The employee's records as "year:table" counts, in the tables' order.
  QString Zaznamy(const TMzdyZamestnanci::TZamestnanec& z) {
    QStringList a;
    for (const char* sTabulka : aTabulky)
      a << t.owner
               .Value(S("SELECT string_agg(s.rok || ':' || '%1', ' ' ORDER BY s.rok) FROM ksz.%1 x "
                        "JOIN ksz.subjekty s ON s.cislo_subjektu = x.cislo_subjektu WHERE x.pracovnik = :p")
                          .arg(S(sTabulka)),
                      {{S("p"), z.nPracovnik}})
               .toString();
    a.removeAll(QString());
    return a.join(S(" "));
  }
  QString RokVymaz(const TMzdyZamestnanci::TZamestnanec& z) {
    return t.owner
        .Value(S("SELECT coalesce(rok_vymaz, 0) FROM ksz.mzd_zakladne_udaje WHERE cislo_subjektu = :p"),
               {{S("p"), z.nPracovnik}})
        .toString();
  }
  // The employees the overview of year nRok lists.
  QString Zoznam(int nRok) {
    SYS_Global->sRok = QString::number(nRok);
    const std::unique_ptr<TSYS_PrehladGridForm> p = CreatePrehladTriedy(902);
    EXPECT_TRUE(p->FRetrieve({}, false)) << t.Messages().toStdString();
    QStringList a;
    for (p->Hlavicka.First(); !p->Hlavicka.Eof(); p->Hlavicka.Next())
      a << p->Hlavicka.FieldByName(S("refer")).AsString().trimmed();
    SYS_Global->sRok = S("2026");
    return a.join(S(" "));
  }
};

} // namespace

// Function 71 from the menu on three marked employees, the third paid in the
// working year: none of them is removed, the log holds the three start lines, the
// third one's refusal and the run's failure; and all their records stay.
TEST(MZD_Vyradenie, AThirdEmployeePaidInTheWorkingYearStopsTheRemovalOfAll) {
  TVyradenie f;
  const auto a = f.Zamestnanec("100"), b = f.Zamestnanec("200"), c = f.Zamestnanec("300");
  for (const auto& z : {a, b, c})
    f.Mzda(z, 2025, 12);
  f.Mzda(c, 2026, 1);
  const QString sPred = f.Zaznamy(a) + f.Zaznamy(b) + f.Zaznamy(c);
  f.t.owner.Exec(S("UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok'"));
  THlavneOkno okno(f.t.db);
  TSYS_PrehladGridForm* p = okno.Otvor(902);
  ASSERT_NE(p, nullptr) << f.t.Messages().toStdString();
  p->DevGrid->SelectAll();
  f.t.prompter.Expect(S("Skutočne chcete spustiť funkciu"), TAnswer::Yes);
  const QStringList aLog =
      ZachytenyLog([&] { p->mniFunkciaClick(TMZD_ZakladnePrehlad::nFunkciaVyradenie, S("Vyradenie pracovníka")); });
  EXPECT_EQ(aLog, (QStringList{S("Zahájenie vyradenia pracovníka \"100\" z evidencie ..."),
                               S("Zahájenie vyradenia pracovníka \"200\" z evidencie ..."),
                               S("Zahájenie vyradenia pracovníka \"300\" z evidencie ..."),
                               S("Pracovník má vypočítané mzdy v aktuálnom roku, vyradenie nie je povolené !"),
                               S("Vyradenie pracovníkov nebolo úspešné !")}))
      << aLog.join(S(" | ")).toStdString();
  for (const auto& z : {a, b, c})
    EXPECT_EQ(f.RokVymaz(z), S("0"));
  EXPECT_EQ(f.Zaznamy(a) + f.Zaznamy(b) + f.Zaznamy(c), sPred);
}

// An employee paid in 2025 and removed in 2026: his records of 2026 go but his
// contracts, wage data, children and settlements stay, his 2025 records are as they
// were, and he is listed in 2025 only.
TEST(MZD_Vyradenie, AnEmployeeRemovedIn2026ShowsIn2025Only) {
  TVyradenie f;
  const auto a = f.Zamestnanec("100");
  f.Zamestnanec("200");
  f.Mzda(a, 2025, 11);
  f.Mzda(a, 2025, 12);
  EXPECT_EQ(f.Zoznam(2025), S("100 200"));
  f.t.prompter.aMessages.clear();
  EXPECT_TRUE(TMZD_VyradeniePracovnikov::Vyrad({a.nPracovnik})) << f.t.Messages().toStdString();
  EXPECT_EQ(f.t.MessageTexts(), (QStringList{S("Zahájenie vyradenia pracovníka \"100\" z evidencie ..."),
                                             S("Vyradenie pracovníkov bolo úspešne vykonané !")}));
  EXPECT_EQ(f.RokVymaz(a), S("2026"));
  EXPECT_EQ(f.Zaznamy(a), S("2025:mzd_danovy_bonus 2025:mzd_deti_hlavicka 2025:mzd_dnp_hlavicka "
                            "2026:mzd_mzdove_udaje_hlavicka 2026:mzd_zmluvy_hlavicka 2025:mzd_prijem_hlavicka "
                            "2025:mzd_rocne_zuctovanie 2026:mzd_rocne_zuctovanie 2025:mzd_zrazky_hlavicka "
                            "2025:mzd_uvazok 2025:mzd_uvazok 2025:mzd_vypocet 2025:mzd_vypocet"));
  EXPECT_EQ(f.Zoznam(2025), S("100 200"));
  EXPECT_EQ(f.Zoznam(2026), S("200"));
}

// The refusals of the removal, each with its text and nothing changed: an employee
// never paid is to be deleted instead; one with a contract still computed or with
// pay in the working year stays.
TEST(MZD_Vyradenie, TheRemovalRefusesWhatItMust) {
  struct TPripad {
    const char* sPopis;
    std::function<void(TVyradenie&, const TMzdyZamestnanci::TZamestnanec&)> fPriprav;
    const char* sChyba;
  };
  const TPripad aPripady[] = {
      {"never paid", [](TVyradenie&, const TMzdyZamestnanci::TZamestnanec&) {},
       "Pracovník nemá vypočítané mzdy v predchádzajúcom období, záznam treba vymazať !"},
      {"open contract",
       [](TVyradenie& f, const TMzdyZamestnanci::TZamestnanec& z) {
         f.Mzda(z, 2025, 12);
         f.m.MzdoveUdaje(z, 1, S("A"));
       },
       "Pracovník \"100\" má otvorené zmluvy v aktuálnom roku, vyradenie nie je povolené !"},
      {"paid in February 2026",
       [](TVyradenie& f, const TMzdyZamestnanci::TZamestnanec& z) {
         f.Mzda(z, 2025, 12);
         f.Mzda(z, 2026, 2);
       },
       "Pracovník má vypočítané mzdy v aktuálnom roku, vyradenie nie je povolené !"},
  };
  for (const TPripad& p : aPripady) {
    TVyradenie f;
    const auto z = f.Zamestnanec("100");
    p.fPriprav(f, z);
    const QString sPred = f.Zaznamy(z);
    f.t.prompter.aMessages.clear();
    EXPECT_FALSE(TMZD_VyradeniePracovnikov::Vyrad({z.nPracovnik})) << p.sPopis;
    EXPECT_EQ(f.t.MessageTexts().mid(1), (QStringList{S(p.sChyba), S("Vyradenie pracovníkov nebolo úspešné !")}))
        << p.sPopis;
    EXPECT_EQ(f.RokVymaz(z), S("0")) << p.sPopis;
    EXPECT_EQ(f.Zaznamy(z), sPred) << p.sPopis;
  }
}

// Deleting an employee paid only in the payroll month takes every record of his in
// every payroll class and year with him; one paid in an earlier month is refused
// with the pointer to the removal, and nothing of his goes.
TEST(MZD_Vyradenie, DeletionTakesEveryPayrollRecordOrIsRefused) {
  TVyradenie f;
  const auto a = f.Zamestnanec("100"), b = f.Zamestnanec("200");
  f.Mzda(a, 2026, 3);
  const int nNp = f.m.Register(936, 2026, S("np"));
  f.t.owner.Exec(S("INSERT INTO ksz.mzd_np_hlavicka (cislo_subjektu, pracovnik, zmluva, mesiac) VALUES (:n, :p, 1, 3)"),
                 {{S("n"), nNp}, {S("p"), a.nPracovnik}});
  f.Mzda(b, 2026, 2);
  const QString sDruhy = f.Zaznamy(b);
  ASSERT_TRUE(f.Zaznamy(a).contains(S("mzd_np_hlavicka")));
  f.t.prompter.aMessages.clear();
  EXPECT_TRUE(CreateTriedaZaznam(902)->FDelete(a.nPracovnik)) << f.t.Messages().toStdString();
  EXPECT_EQ(f.Zaznamy(a), QString());
  EXPECT_EQ(f.t.owner.Value(S("SELECT count(*) FROM ksz.subjekty WHERE cislo_subjektu = :p"), {{S("p"), a.nPracovnik}}).toInt(),
            0);

  f.t.prompter.aMessages.clear();
  EXPECT_FALSE(CreateTriedaZaznam(902)->FDelete(b.nPracovnik));
  EXPECT_TRUE(f.t.Messages().contains(S("Pracovník má vypočítané mzdy v predchádzajúcom období, vymazanie nie je povolené !\r\r"
                                        "Pre vyradenie pracovníka z evidencie treba spustiť funkciu \"Vyradenie pracovníka\".")))
      << f.t.Messages().toStdString();
  EXPECT_EQ(f.Zaznamy(b), sDruhy);
}

// Functions 101 and 102 from the employees' menu: each dialog tells what it imports
// (102 for the older program of its own) and asks for the client's folder; OK ends
// as a successful function that changed nothing.
TEST(MZD_Vyradenie, TheImportsOfEmployeesImportNothing) {
  TVyradenie f;
  const auto a = f.Zamestnanec("100");
  const QString sPred = f.Zaznamy(a);
  f.t.owner.Exec(S("UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok'"));
  QStringList aTexty;
  for (int nFunkcia : {TMZD_ZakladnePrehlad::nFunkciaImport, TMZD_ZakladnePrehlad::nFunkciaImportDOS}) {
    const QString sLog = SpustiFunkciuZMenu<TFNC_MzdImportZakladneForm>(
        f.t, 902, nFunkcia, S("Import základných údajov"), [&](TFNC_MzdImportZakladneForm& d) {
          aTexty << d.lblText->text();
          ASSERT_TRUE(TKlavesnica::Tabom(d.edtAdresar));
          TKlavesnica::Napis(d.edtAdresar, S("/tmp/klient"), TKlavesnica::TOdchod::Tab);
          EXPECT_TRUE(d.grab().save(QDir::temp().filePath(S("kolmarx-import-%1.png").arg(nFunkcia))));
          ASSERT_TRUE(TKlavesnica::Tabom(d.btnOK));
          QTest::keyClick(d.btnOK, Qt::Key_Return);
        });
    EXPECT_EQ(sLog, S("Funkcia bola úspešne dokončená !")) << nFunkcia;
  }
  ASSERT_EQ(aTexty.size(), 2);
  EXPECT_NE(aTexty[0], aTexty[1]);
  EXPECT_EQ(f.Zaznamy(a), sPred);
}
