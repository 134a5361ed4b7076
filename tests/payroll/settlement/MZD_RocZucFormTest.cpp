#include "money/HlavneOkno.h"
#include "payroll/settlement/FNC_MzdGenZrazkyRzdForm.h"
#include "payroll/settlement/MZD_RocZucForm.h"
#include "payroll/settlement/MZD_RocZucPrehlad.h"
#include "support/ClientSession.h"
#include "support/FunkciaZMenu.h"
#include "support/FunkciaLog.h"
#include "support/Klavesnica.h"
#include "support/ModalWindow.h"
#include "support/MzdyZrazky.h"
#include "support/QStringPrint.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/overview/SYS_Grid.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// Employee "100" in payroll month 3 of 2026 with his deductions of the month, whose
// settlement record of 2026 holds the columns a test gives; the deduction wage
// types 472 to 474 exist, and 470 unless a test takes it away.
struct TZrazkyRzd {
  TClientSession t;
  TMzdyZrazky z{t, 3};
  int nPracovnik = z.Zamestnanec(S("100"));
  int nRocZuc = z.zamestnanci.Register(927, 2026, S("RZ"));
  int nHlavicka = z.Najdi(933, nPracovnik, 3);
  explicit TZrazkyRzd(const QList<std::pair<const char*, const char*>>& aStlpce) {
    for (const char* s : {"470", "472", "473", "474"}) {
      const int nDm = z.zamestnanci.Register(908, 2026, S(s));
      t.owner.Exec(S("INSERT INTO ksz.mzd_druh_mzdy (cislo_subjektu, typ_sadzba, perc, typ, ochrana) "
                     "VALUES (:d, 'X', 0, 'Z', 'N')"),
                   {{S("d"), nDm}});
    }
    QStringList aNazvy{S("cislo_subjektu"), S("pracovnik")}, aHodnoty{S(":c"), S(":p")};
    TSYS_Params p{{S("c"), nRocZuc}, {S("p"), nPracovnik}};
    for (const auto& [sStlpec, sHodnota] : aStlpce) {
      aNazvy << S(sStlpec);
      aHodnoty << S(":") + S(sStlpec);
      p.Set(S(sStlpec), S(sHodnota));
    }
    t.owner.Exec(S("INSERT INTO ksz.mzd_rocne_zuctovanie (%1) VALUES (%2)").arg(aNazvy.join(S(", ")), aHodnoty.join(S(", "))),
                 p);
    t.owner.Exec(S("UPDATE ksz.global_param SET param_value = '2026' WHERE param_name = 'uctovny_rok'"));
    z.NastavMzVyp(nPracovnik, S("A"));
  }
  // The lines of the month's deductions, "wage type:amount" by wage type.
  QString Riadky() {
    return t.owner
        .Value(S("SELECT string_agg(s.refer || ':' || p.suma::numeric(19,2), ' ' ORDER BY s.refer) FROM ksz.mzd_zrazky_polozka p "
                 "JOIN ksz.subjekty s ON s.cislo_subjektu = p.dm WHERE p.cislo_subjektu = :h"),
               {{S("h"), nHlavicka}})
        .toString();
  }
  void Riadok(const char* sDruh, const char* sSuma) {
    t.owner.Exec(S("INSERT INTO ksz.mzd_zrazky_polozka (cislo_subjektu, riadok, dm, suma) VALUES (:h, 1, "
                   "(SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 908 AND refer = :d), :s)"),
                 {{S("h"), nHlavicka}, {S("d"), S(sDruh)}, {S("s"), S(sSuma)}});
  }
  // The clerk opens the settlements and function 121 from the menu, and fTypuje
  // works in its dialog; the function log and the messages.
  QString Spusti(const std::function<void(TFNC_MzdGenZrazkyRzdForm&)>& fTypuje) {
    return SpustiFunkciuZMenu<TFNC_MzdGenZrazkyRzdForm>(t, 927, TMZD_RocZucPrehlad::nFunkciaZrazky,
                                                        S("Nahrávanie preplatkov a nedoplatkov do zrážok"),
                                                        [&](TFNC_MzdGenZrazkyRzdForm& d) {
                                                          EXPECT_EQ(d.lblMesiac->text(), S("marec"));
                                                          fTypuje(d);
                                                        });
  }
};

QString Text(QWidget* p) { return qobject_cast<QLineEdit*>(p)->text(); }

void OK(TFNC_MzdGenZrazkyRzdForm& d) {
  ASSERT_TRUE(TKlavesnica::Tabom(d.btnOK));
  QTest::keyClick(d.btnOK, Qt::Key_Return);
}

} // namespace

// The settlement of the issue leaves 136.53 to pay: the dialog proposes -136.53 for
// wage type 470, the total the same and no difference; OK replaces the month's line
// of wage type 470 by 136.53 (no second line), and the employee's pay is to be
// computed again.
TEST(FNC_MzdGenZrazkyRzdForm, TheUnderpaymentReplacesTheLineOfWageType470) {
  TZrazkyRzd f({{"dan", "5536.53"}, {"suhrn", "5400"}, {"bnedop", "136.53"}, {"bprepl", "0"}, {"vyberie", "136.53"},
                {"vyplati", "0"}});
  f.Riadok("470", "99");
  const QString s = f.Spusti([](TFNC_MzdGenZrazkyRzdForm& d) {
    EXPECT_EQ(Text(d.edtDan), S("-136,53"));
    EXPECT_EQ(Text(d.edtBonus), S("0,00"));
    EXPECT_EQ(Text(d.edtCelkom), S("-136,53"));
    EXPECT_EQ(Text(d.edtRozdiel), S("0,00"));
    EXPECT_FALSE(d.edtCelkom->isEnabled());
    EXPECT_TRUE(d.grab().save(QDir::temp().filePath(S("kolmarx-rzd-zrazky.png"))));
    OK(d);
  });
  EXPECT_TRUE(s.contains(S("Zahájenie generovania zrážok ... | Zrážka pre ročné zúčtovanie dane bola úspešne nahratá ! | "
                           "Generovanie zrážok bolo úspešne vykonané !")))
      << s.toStdString();
  EXPECT_EQ(f.Riadky(), S("470:136.53"));
  EXPECT_EQ(f.z.MzVyp(f.nPracovnik), S("N"));
}

// An overpayment of 200.00 and a bonus to collect of 30.00: the clerk walks to the
// tax by Tab, lowers it to 150.00 and leaves it by Tab or Enter alike; the difference
// from the settlement's total shows -50.00 and the lines of both wage types are
// written, the owed amounts negative.
TEST(FNC_MzdGenZrazkyRzdForm, TheClerksChangedAmountIsWritten) {
  TKlavesnica::RovnakoTabAjEnter([](TKlavesnica::TOdchod odchod, QString& sVysledok) {
    TZrazkyRzd f({{"bprepl", "200"}, {"bnedop", "0"}, {"sbon", "30"}, {"zbon", "0"}, {"vyplati", "170"}, {"vyberie", "0"}});
    const QString s = f.Spusti([odchod](TFNC_MzdGenZrazkyRzdForm& d) {
      EXPECT_EQ(Text(d.edtDan), S("200,00"));
      EXPECT_EQ(Text(d.edtBonus), S("-30,00"));
      EXPECT_EQ(Text(d.edtCelkom), S("170,00"));
      ASSERT_TRUE(TKlavesnica::Tabom(d.edtDan));
      TKlavesnica::Napis(d.edtDan, S("150"), odchod);
      EXPECT_EQ(Text(d.edtRozdiel), S("-50,00"));
      EXPECT_TRUE(d.grab().save(QDir::temp().filePath(S("kolmarx-rzd-zrazky-%1.png").arg(TKlavesnica::Nazov(odchod)))));
      OK(d);
    });
    EXPECT_TRUE(s.contains(S("Zrážka pre daňový bonus bola úspešne nahratá !"))) << s.toStdString();
    sVysledok = f.Riadky();
    EXPECT_EQ(sVysledok, S("470:-150.00 473:30.00"));
  });
}

// Bad input: all four amounts 0 are refused at OK and the dialog stays open; a wage
// type missing from the code list fails the run, and the line of an earlier wage
// type written in it is rolled back with it; with the year's payroll closed (month
// 13) the dialog does not open.
TEST(FNC_MzdGenZrazkyRzdForm, ZeroAmountsAndAMissingWageTypeWriteNothing) {
  {
    TZrazkyRzd f(QList<std::pair<const char*, const char*>>{});
    QString sOdmietnutie;
    f.Spusti([&](TFNC_MzdGenZrazkyRzdForm& d) {
      OK(d);
      EXPECT_TRUE(d.isVisible());
      sOdmietnutie = f.t.MessageTexts().join(S(" | "));
      d.btnCancel->setFocus();
      QTest::keyClick(d.btnCancel, Qt::Key_Space);
    });
    EXPECT_TRUE(sOdmietnutie.contains(S("Všetky hodnoty sú nulové !"))) << sOdmietnutie.toStdString();
    EXPECT_EQ(f.Riadky(), QString());
  }
  {
    TZrazkyRzd f({{"sbon", "30"}, {"bnedop", "50"}});
    f.t.owner.Exec(S("DELETE FROM ksz.subjekty WHERE zlozka = 908 AND refer = '470'"));
    const QString s = f.Spusti([](TFNC_MzdGenZrazkyRzdForm& d) { OK(d); });
    EXPECT_TRUE(s.contains(S("Druh mzdy č. 470 pre RZD neexistuje v číselníku druhov miezd ! | "
                             "Generovanie zrážok nebolo úspešné !")))
        << s.toStdString();
    EXPECT_EQ(f.Riadky(), QString());
    EXPECT_EQ(f.z.MzVyp(f.nPracovnik), S("A"));
  }
  {
    TZrazkyRzd f({{"bnedop", "50"}, {"vyberie", "50"}});
    f.t.owner.Exec(S("UPDATE ksz.lokal_param SET mzdy_mesiac = '13' WHERE rok = 2026"));
    THlavneOkno okno(f.t.db);
    TSYS_PrehladGridForm* p = okno.Otvor(927);
    ASSERT_NE(p, nullptr) << f.t.Messages().toStdString();
    f.t.prompter.aMessages.clear();
    p->mniFunkciaClick(TMZD_RocZucPrehlad::nFunkciaZrazky, S("Nahrávanie preplatkov a nedoplatkov do zrážok"));
    EXPECT_TRUE(f.t.Messages().contains(S("Posledný mesiac miezd je uzavretý, generovanie zrážok nie je povolené !")))
        << f.t.Messages().toStdString();
    EXPECT_EQ(f.Riadky(), QString());
  }
}

// The clerk opens the settlement from the overview in its form: beside the rows it shows what the
// payroll of 2025 withheld; "Inicializácia hodnôt" pressed by the keyboard fills the
// rows from it, a typed spouse's allowance is taken by "Prepočet hodnôt", the gross
// typed and left recomputes the base, and the save stores it. The overview opens it
// by Enter, offers neither a new record nor a deletion, and with "zobraziť len
// zamestnancov s vykonaným RZD" checked lists only the performed settlements.
TEST(MZD_RocZucForm, TheClerkInitialisesUpdatesAndSavesTheSettlement) {
  TZrazkyRzd f(QList<std::pair<const char*, const char*>>{{"uhrn_90", "A"}});
  const int nVypocet = f.z.zamestnanci.Register(931, 2025, S("v"));
  f.t.owner.Exec(S("INSERT INTO ksz.mzd_vypocet (cislo_subjektu, pracovnik, mesiac, brutto_d, fondy_d, fond_zdr, dan) "
                   "VALUES (:v, :p, 12, 30000, 1000, 1000, 4000)"),
                 {{S("v"), nVypocet}, {S("p"), f.nPracovnik}});
  const int nZmluvy = f.t.owner.Value(S("SELECT cislo_subjektu FROM ksz.mzd_zmluvy_hlavicka WHERE pracovnik = :p"),
                                      {{S("p"), f.nPracovnik}})
                          .toInt();
  f.t.owner.Exec(S("INSERT INTO ksz.mzd_zmluvy_polozka (cislo_subjektu, riadok, zmluva, hlavna, uplatnit) "
                   "VALUES (:z, 1, 1, 'A', 'A')"),
                 {{S("z"), nZmluvy}});
  // A second employee's settlement, not performed.
  const int nDruhy = f.z.Zamestnanec(S("200"));
  f.t.owner.Exec(S("INSERT INTO ksz.mzd_rocne_zuctovanie (cislo_subjektu, pracovnik) VALUES (:c, :p)"),
                 {{S("c"), f.z.zamestnanci.Register(927, 2026, S("RZ2"))}, {S("p"), nDruhy}});
  THlavneOkno okno(f.t.db);
  auto* p = qobject_cast<TMZD_RocZucPrehlad*>(okno.Otvor(927));
  ASSERT_NE(p, nullptr) << f.t.Messages().toStdString();
  EXPECT_EQ(p->Hlavicka.RecordCount(), 2);
  EXPECT_FALSE(p->mniNovy->isEnabled());
  EXPECT_FALSE(p->mniVymaz->isEnabled());
  ASSERT_TRUE(p->Hlavicka.Locate(S("pracovnik_refer"), S("100")));
  bool bFormular = false;
  OnModalWindow([&](QWidget* pOkno) {
    auto* pForm = qobject_cast<TMZD_RocZucForm*>(pOkno);
    ASSERT_NE(pForm, nullptr);
    bFormular = true;
    TMZD_RocZucForm& form = *pForm;
    form.resize(1100, 900);
    EXPECT_EQ(form.nCislo_subjektu, f.nRocZuc);
    EXPECT_EQ(form.DBNBr->text(), S("30 000,00"));
    EXPECT_EQ(form.DBNPr->text(), S("4 000,00"));
    const auto Editor = [&form](const char* s) { return form.findChild<QWidget*>(S(s)); };
    const auto Stisni = [](QPushButton* pTlacidlo) {
      pTlacidlo->setFocus(Qt::TabFocusReason);
      QTest::keyClick(pTlacidlo, Qt::Key_Space);
    };
    Stisni(form.btnInicializacia);
    EXPECT_EQ(Text(Editor("zakl3")), S("29 000,00"));
    EXPECT_EQ(Text(Editor("odpoc")), S("4 860,36"));
    EXPECT_EQ(Text(Editor("dan")), S("4 586,53"));
    EXPECT_EQ(Text(Editor("bnedop")), S("586,53"));
    TKlavesnica::Napis(Editor("manz"), S("1000"), TKlavesnica::TOdchod::Tab);
    Stisni(form.btnAktualizacia);
    EXPECT_EQ(Text(Editor("nezds")), S("5 860,36"));
    EXPECT_EQ(Text(Editor("dan")), S("4 396,53"));
    EXPECT_EQ(Text(Editor("manz")), S("1 000,00"));
    TKlavesnica::Napis(Editor("brutto"), S("31000"), TKlavesnica::TOdchod::Tab);
    EXPECT_EQ(Text(Editor("zakl3")), S("30 000,00"));
    EXPECT_TRUE(form.grab().save(QDir::temp().filePath(S("kolmarx-rzd-form.png"))));
    f.t.prompter.aMessages.clear();
    TKlavesnica::Skratka(&form, Qt::Key_U, Qt::AltModifier);
    EXPECT_EQ(form.Hlavicka.State(), TDataSetState::Browse) << f.t.Messages().toStdString();
    if (form.Hlavicka.State() != TDataSetState::Browse)
      form.FCancel(false);
    form.accept();
  });
  p->DevGrid->View().setFocus();
  QTest::keyClick(&p->DevGrid->View(), Qt::Key_Return);
  EXPECT_TRUE(bFormular);
  EXPECT_EQ(f.t.owner.Value(S("SELECT concat_ws('|', brutto::numeric(19,2), zakl3::numeric(19,2), manz::numeric(19,2), "
                              "dan::numeric(19,2), datum_vykonania::date = current_date) FROM ksz.mzd_rocne_zuctovanie "
                              "WHERE cislo_subjektu = :c"),
                            {{S("c"), f.nRocZuc}})
                .toString(),
            S("31000.00|30000.00|1000.00|4396.53|t"));
  // Only the performed settlements while the box is checked.
  p->chkRZD->setFocus();
  QTest::keyClick(p->chkRZD, Qt::Key_Space);
  ASSERT_EQ(p->Hlavicka.RecordCount(), 1);
  EXPECT_EQ(p->Hlavicka.FieldByName(S("pracovnik_refer")).AsString().trimmed(), S("100"));
  QTest::keyClick(p->chkRZD, Qt::Key_Space);
  EXPECT_EQ(p->Hlavicka.RecordCount(), 2);
}
