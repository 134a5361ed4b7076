#include "payroll/setup/MZD_KonfigModulForm.h"
#include "payroll/setup/MZD_KonfigModulZaznam.h"
#include "support/ClientSession.h"
#include "support/Klavesnica.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/shell/SYS_HladajForm.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "support/ModalWindow.h"

#include <QApplication>
#include <QDir>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// What a save says when it cleared a computed pay.
const QString sZrusene = QString::fromUtf8("Zmena konfigurácie ruší vypočítané mzdy, výpočet miezd je potrebné spustiť znova !");

class MZD_KonfigModulFormTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Two years of the configuration as the year closing leaves them (the administrator
    // switch on), and two employees whose pay is computed.
    session.AsOwner(QStringLiteral(
        "DELETE FROM ksz.mzd_konfig_modul; INSERT INTO ksz.mzd_konfig_modul (rok, tyz_uvazok, vym_zaklad, zd_maxzak, np_maxzak, sp_maxzak, up_maxzak, "
        "spravca, pravna_forma) VALUES (2026, 40, 18288, 7620, 16764, 16764, 16764, 'A', 's.r.o.'), "
        "(2024, 40, 15648, 6520, 9128, 9128, 9128, 'A', 's.r.o.');"
        "INSERT INTO ksz.subjekty (zlozka, refer, nazov, datum_vzniku, datum_zmeny) VALUES "
        "(902, '1', 'Prvý', localtimestamp, localtimestamp), (902, '2', 'Druhý', localtimestamp, localtimestamp);"
        "INSERT INTO ksz.mzd_zakladne_udaje (cislo_subjektu, mz_vyp) SELECT cislo_subjektu, 'A' FROM ksz.subjekty "
        "WHERE zlozka = 902"));
    SYS_Global->sRok = QStringLiteral("2026");
    SYS_Error->Reset();
  }

  QString Stored(const char* sStlpce, int nRok = 2026) {
    return session.owner
        .Value(QStringLiteral("SELECT concat_ws('|', %1) FROM ksz.mzd_konfig_modul WHERE rok = :r")
                   .arg(QString::fromLatin1(sStlpce)),
               {{QStringLiteral("r"), nRok}})
        .toString();
  }
  QString Vypocitane() {
    return session.owner
        .Value(QStringLiteral("SELECT string_agg(mz_vyp, '' ORDER BY cislo_subjektu) FROM ksz.mzd_zakladne_udaje"))
        .toString();
  }
  static QString Pole(const TSYS_KonfigForm& card, const char* sPole) {
    return card.Hlavicka.FieldByName(QLatin1String(sPole)).AsCurrency().ToNumeric();
  }
  template <class T = TSYS_DBCalcEdit>
  static T* Editor(QWidget& card, const char* sPole) {
    T* p = card.findChild<T*>(QLatin1String(sPole));
    EXPECT_NE(p, nullptr) << sPole;
    return p;
  }
  // The user clicks the tab captioned sNadpis.
  static void Strana(TMZD_KonfigModulForm& card, const char* sNadpis) {
    QTabBar* pBar = card.pgcKonfig->tabBar();
    for (int i = 0; i < pBar->count(); ++i)
      if (pBar->tabText(i) == QString::fromUtf8(sNadpis))
        QTest::mouseClick(pBar, Qt::LeftButton, {}, pBar->tabRect(i).center());
    QApplication::processEvents();
  }
  // The user comes to editor p and leaves it without typing.
  static void Opusti(QWidget* p, TKlavesnica::TOdchod odchod) {
    p->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClick(p, odchod == TKlavesnica::TOdchod::Tab ? Qt::Key_Tab : Qt::Key_Return);
    QApplication::processEvents();
  }
  static void Uloz(TSYS_KonfigForm& card) {
    QTest::mouseClick(card.btnPost, Qt::LeftButton);
    QApplication::processEvents();
  }

  TClientSession session;
};

} // namespace

// The cap factor follows the working year, and the maximum of a month is the general
// base's twelfth times it, to the cent.
TEST_F(MZD_KonfigModulFormTest, CapFactorOfTheWorkingYear) {
  const struct {
    int nRok;
    int nKoef;
  } aRoky[] = {{2016, 5}, {2017, 7}, {2024, 7}, {2025, 11}, {2026, 11}};
  for (const auto& r : aRoky) {
    SYS_Global->sRok = QString::number(r.nRok);
    TMZD_KonfigModulForm card;
    EXPECT_EQ(card.nKoef.ToNumeric(), Currency(r.nKoef).ToNumeric()) << r.nRok;
  }
  EXPECT_EQ(TMZD_KonfigModulZaznam::MaxZaklad(Currency(17160), Currency(11)).ToNumeric(), QStringLiteral("15730.0000"));
  EXPECT_EQ(TMZD_KonfigModulZaznam::MaxZaklad(Currency(QStringLiteral("13596.01")), Currency(7)).ToNumeric(),
            QStringLiteral("7931.0100"));
}

// The user types the general base and leaves the sickness minimum: its maximum is the
// new base's twelfth times the year's factor; the accident group, whose minimum the
// user never entered, keeps its own. In browse mode leaving the minimum changes
// nothing. The save asks once whether to recompute all maxima; answered No, what was
// typed is stored, and every employee's pay is to be computed again, which it says.
TEST_F(MZD_KonfigModulFormTest, LeavingTheSicknessMinimumSetsItsMaximum) {
  const struct {
    const char* sRok;
    const char* sMax;
  } aRoky[] = {{"2026", "13750.0000"}, {"2024", "8750.0000"}};
  for (const auto& r : aRoky) {
    SCOPED_TRACE(r.sRok);
    const int nRok = QString::fromLatin1(r.sRok).toInt();
    const QString sPred = Stored("up_maxzak", nRok);
    TKlavesnica::RovnakoTabAjEnter([&](TKlavesnica::TOdchod odchod, QString& sVysledok) {
      session.owner.Exec(QStringLiteral("UPDATE ksz.mzd_konfig_modul SET vym_zaklad = 18288, np_maxzak = 16764 "
                                        "WHERE rok = :r"),
                         {{QStringLiteral("r"), nRok}});
      session.owner.Exec(QStringLiteral("UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = 'A'"));
      SYS_Global->sRok = QString::fromLatin1(r.sRok);
      TMZD_KonfigModulForm card;
      ASSERT_TRUE(card.FRetrieve(nRok)) << session.Messages().toStdString();
      ASSERT_TRUE(TKlavesnica::Zobraz(card));
      Strana(card, "Základ pre odvody");
      Opusti(Editor(card, "np_minzak"), odchod);
      EXPECT_EQ(card.Hlavicka.State(), TDataSetState::Browse);
      EXPECT_EQ(Pole(card, "np_maxzak"), QStringLiteral("16764.0000"));

      Strana(card, "Základné údaje");
      TKlavesnica::Napis(Editor(card, "vym_zaklad"), QStringLiteral("15000"), odchod);
      EXPECT_EQ(card.Hlavicka.State(), TDataSetState::Edit);
      Strana(card, "Základ pre odvody");
      Opusti(Editor(card, "np_minzak"), odchod);
      EXPECT_EQ(Pole(card, "np_maxzak"), QLatin1String(r.sMax));
      EXPECT_EQ(Pole(card, "up_maxzak"), sPred);

      session.prompter.Expect(QStringLiteral("Upraviť max. vymeriavace základy do SP?"), TAnswer::No);
      Uloz(card);
      EXPECT_EQ(card.Hlavicka.State(), TDataSetState::Browse) << session.Messages().toStdString();
      EXPECT_EQ(Vypocitane(), QStringLiteral("NN")); // answered No, the pay is to be computed all the same
      EXPECT_EQ(session.Messages(), sZrusene);
      session.prompter.aMessages.clear();
      sVysledok = Stored("vym_zaklad, np_maxzak, sp_maxzak, up_maxzak", nRok);
    });
    EXPECT_EQ(Stored("vym_zaklad, np_maxzak", nRok), QStringLiteral("15000.0000|") + QLatin1String(r.sMax));
    EXPECT_EQ(Stored("up_maxzak", nRok), sPred);
    EXPECT_EQ(session.prompter.aQuestions.size(), 2); // once per save, each way of leaving
    session.prompter.aQuestions.clear();
  }
  EXPECT_TRUE(session.prompter.aMessages.isEmpty()) << session.Messages().toStdString();
}

// A save without a change of the general base asks nothing; with one, Yes sets the
// three maxima from it. Either way every employee's pay is to be computed again,
// which the save says where a pay was computed and keeps quiet where none was.
TEST_F(MZD_KonfigModulFormTest, SaveRecomputesTheMaximaOnYesAndResetsEveryPay) {
  TMZD_KonfigModulForm card;
  ASSERT_TRUE(card.FRetrieve(2026));
  ASSERT_TRUE(TKlavesnica::Zobraz(card));
  TKlavesnica::Napis(Editor<TSYS_DBEdit>(card, "pravna_forma"), QStringLiteral("a.s."), TKlavesnica::TOdchod::Tab);
  Uloz(card);
  EXPECT_TRUE(session.prompter.aQuestions.isEmpty());
  EXPECT_EQ(Stored("pravna_forma, np_maxzak"), QStringLiteral("a.s.|16764.0000"));
  EXPECT_EQ(Vypocitane(), QStringLiteral("NN"));

  session.owner.Exec(QStringLiteral("UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = 'A'"));
  TKlavesnica::Napis(Editor(card, "vym_zaklad"), QStringLiteral("15 000,00"), TKlavesnica::TOdchod::Enter);
  session.prompter.Expect(QStringLiteral("Upraviť max. vymeriavace základy do SP?"), TAnswer::Yes);
  Uloz(card);
  EXPECT_EQ(Stored("vym_zaklad, zd_maxzak, np_maxzak, sp_maxzak, up_maxzak"),
            QStringLiteral("15000.0000|7620.0000|13750.0000|13750.0000|13750.0000"));
  EXPECT_EQ(Vypocitane(), QStringLiteral("NN"));
  EXPECT_EQ(card.Hlavicka.State(), TDataSetState::Browse);
  EXPECT_EQ(session.Messages(), sZrusene + QStringLiteral(" | ") + sZrusene);

  // With no pay computed the save has nothing to say.
  session.prompter.aMessages.clear();
  TKlavesnica::Napis(Editor<TSYS_DBEdit>(card, "pravna_forma"), QStringLiteral("s.r.o."), TKlavesnica::TOdchod::Tab);
  Uloz(card);
  EXPECT_EQ(Stored("pravna_forma"), QStringLiteral("s.r.o."));
  EXPECT_EQ(Vypocitane(), QStringLiteral("NN"));
  EXPECT_TRUE(session.prompter.aMessages.isEmpty()) << session.Messages().toStdString();
}

// Two clerks load the card; the second save is refused by the row version and keeps
// what was typed. The reset of the computed pay happened before the refused save and
// stays; a read-only login resets nothing.
TEST_F(MZD_KonfigModulFormTest, SecondUsersSaveIsRefusedByRowVersion) {
  TMZD_KonfigModulForm first, second;
  ASSERT_TRUE(first.FRetrieve(2026));
  ASSERT_TRUE(second.FRetrieve(2026));
  first.Hlavicka.Edit();
  first.Hlavicka.FieldByName(QStringLiteral("pravna_forma")).SetAsString(QStringLiteral("Prvá"));
  ASSERT_TRUE(first.FUpdate(true)) << session.Messages().toStdString();
  session.owner.Exec(QStringLiteral("UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = 'A'"));
  second.Hlavicka.Edit();
  second.Hlavicka.FieldByName(QStringLiteral("pravna_forma")).SetAsString(QStringLiteral("Druhá"));
  EXPECT_FALSE(second.FUpdate(true));
  // Each save cleared the computed pay and says so, the refused one too: its
  // clearing stays.
  EXPECT_EQ(session.Messages(), sZrusene + QStringLiteral(" | ") + sZrusene +
                                    QStringLiteral(" | Záznam už aktualizoval iný užívateľ ! | Chyba pri uložení záznamu !\r\r"
                                                   "Chybové hlásenie:\rUloženie záznamu nebolo úspešné !"));
  EXPECT_EQ(Stored("pravna_forma"), QStringLiteral("Prvá"));
  EXPECT_EQ(second.Hlavicka.FieldByName(QStringLiteral("pravna_forma")).AsString(), QStringLiteral("Druhá"));
  EXPECT_EQ(Vypocitane(), QStringLiteral("NN"));

  // A read-only login is refused by the save, and marks no pay to be computed.
  session.owner.Exec(QStringLiteral("UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = 'A'"));
  session.prompter.aMessages.clear();
  SYS_Error->Reset();
  TMZD_KonfigModulForm third;
  ASSERT_TRUE(third.FRetrieve(2026));
  third.Hlavicka.Edit();
  third.Hlavicka.FieldByName(QStringLiteral("pravna_forma")).SetAsString(QStringLiteral("Tretia"));
  SYS_Global->bReadOnly = true;
  const bool bUlozene = third.FUpdate(true);
  SYS_Global->bReadOnly = false;
  EXPECT_FALSE(bUlozene);
  EXPECT_EQ(session.Messages(),
            QStringLiteral("Chyba pri uložení záznamu !\r\rChybové hlásenie:\rNemáte právo na uloženie záznamu !"));
  EXPECT_EQ(Stored("pravna_forma"), QStringLiteral("Prvá"));
  EXPECT_EQ(Vypocitane(), QStringLiteral("AA"));
}

// The employer's account: a wrong number or IBAN is refused with the check's warning
// on the statements' tab, its editor focused, and nothing is stored (the computed pay
// keeps its flags); an account with its bank and no IBAN stores the IBAN of the two.
TEST_F(MZD_KonfigModulFormTest, EmployersAccountAndIban) {
  const int nBanka = session.owner.Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 10 "
                                                        "AND refer = '0900'"))
                         .toInt();
  ASSERT_GT(nBanka, 0);
  const struct {
    const char *sNazov, *sUcet, *sIban, *sFokus, *sUlozene, *sSprava;
  } aPripady[] = {
      {"a wrong account number", "19-2000145398", "", "ucet", "", "Chybné číslo účtu: 19-2000145398"},
      {"a wrong IBAN", "19-2000145399", "SK85 0900 0000 1920 0014 5398", "iban", "",
       "Chybné IBAN číslo účtu: SK8509000000192000145398"},
      {"the IBAN of account and bank", "19-2000145399", "", nullptr, "SK8509000000192000145399", nullptr},
      {"an empty account, no IBAN", "", "", nullptr, "", nullptr},
  };
  const char* sUlozene = "pravna_forma, coalesce(ucet, ''), coalesce(iban, '')";
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sNazov);
    session.prompter.aMessages.clear();
    session.owner.Exec(QStringLiteral("UPDATE ksz.mzd_konfig_modul SET ucet = NULL, iban = NULL, banka = :b, "
                                      "pravna_forma = 's.r.o.'"),
                       {{QStringLiteral("b"), nBanka}});
    session.owner.Exec(QStringLiteral("UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = 'A'"));
    TMZD_KonfigModulForm card;
    ASSERT_TRUE(card.FRetrieve(2026));
    ASSERT_TRUE(TKlavesnica::Zobraz(card));
    Strana(card, "Výkazy");
    TKlavesnica::Napis(Editor<TSYS_DBEdit>(card, "ucet"), QString::fromLatin1(c.sUcet), TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(Editor<TSYS_DBEdit>(card, "iban"), QString::fromLatin1(c.sIban), TKlavesnica::TOdchod::Tab);
    Strana(card, "Základné údaje");
    TKlavesnica::Napis(Editor<TSYS_DBEdit>(card, "pravna_forma"), QStringLiteral("v.o.s."), TKlavesnica::TOdchod::Tab);
    Uloz(card);
    if (c.sSprava) {
      EXPECT_TRUE(session.Messages().startsWith(QString::fromUtf8(c.sSprava))) << session.Messages().toStdString();
      EXPECT_EQ(card.pgcKonfig->currentWidget()->objectName(), QStringLiteral("tsVykazy"));
      EXPECT_EQ(QApplication::focusWidget(), Editor<TSYS_DBEdit>(card, c.sFokus));
      EXPECT_EQ(Stored(sUlozene), QStringLiteral("s.r.o.||"));
      EXPECT_EQ(Vypocitane(), QStringLiteral("AA"));
      continue;
    }
    EXPECT_EQ(session.Messages(), sZrusene);
    EXPECT_EQ(Stored(sUlozene), QStringLiteral("v.o.s.|") + QLatin1String(c.sUcet) + QLatin1Char('|') +
                                    QLatin1String(c.sUlozene));
    EXPECT_EQ(Vypocitane(), QStringLiteral("NN"));
  }
}

// The sickness, social and accident bases may be changed only with "Správca" checked;
// the health bases always. Checking the box while editing unlocks them at once.
TEST_F(MZD_KonfigModulFormTest, AdministratorSwitchUnlocksTheBases) {
  session.owner.Exec(QStringLiteral("UPDATE ksz.mzd_konfig_modul SET spravca = 'N'"));
  TMZD_KonfigModulForm card;
  ASSERT_TRUE(card.FRetrieve(2026));
  ASSERT_TRUE(TKlavesnica::Zobraz(card));
  const auto odomknute = [&card] {
    QStringList a;
    for (const char* s : {"zd_minzak", "zd_maxzak", "np_minzak", "np_maxzak", "sp_minzak", "sp_maxzak", "up_minzak",
                          "up_maxzak"})
      a << QString::fromLatin1(s) + QLatin1Char('=') + QString::number(Editor(card, s)->isEnabled());
    return a.join(QLatin1Char(' '));
  };
  EXPECT_EQ(odomknute(), QStringLiteral("zd_minzak=1 zd_maxzak=1 np_minzak=0 np_maxzak=0 sp_minzak=0 sp_maxzak=0 "
                                        "up_minzak=0 up_maxzak=0"));
  auto* pSpravca = Editor<TSYS_DBCheckBox>(card, "spravca");
  pSpravca->setFocus(Qt::TabFocusReason);
  QTest::keyClick(pSpravca, Qt::Key_Space);
  QApplication::processEvents();
  EXPECT_EQ(card.Hlavicka.State(), TDataSetState::Edit);
  EXPECT_EQ(odomknute(), QStringLiteral("zd_minzak=1 zd_maxzak=1 np_minzak=1 np_maxzak=1 sp_minzak=1 sp_maxzak=1 "
                                        "up_minzak=1 up_maxzak=1"));

  // Every page of the card, as the clerk sees it.
  QTemporaryDir dir;
  const QString sDir = qEnvironmentVariable("KOLMARX_SHOTS", dir.path());
  for (int i = 0; i < card.pgcKonfig->count(); ++i) {
    card.pgcKonfig->setCurrentIndex(i);
    QApplication::processEvents();
    EXPECT_TRUE(card.grab().save(QDir(sDir).filePath(QStringLiteral("konfig_modul_%1.png").arg(i))));
  }
}

// The pick of a posting account (Ctrl+Enter in its code) lists analytic accounts
// only, those of liabilities (3) for the payroll's and a contribution's credit
// side, of funds (4) for the credit side of the social fund, and of expenses (5) for
// every debit side.
TEST_F(MZD_KonfigModulFormTest, AccountPicksOfferTheirClassOfAccounts) {
  const TSYS_PickSubjekt oldPicker = SYS_PickSubjekt();
  InstallSYS_HladajForm();
  for (const char* s : {"331001", "472001", "472002", "527001"})
    session.Ucet(QString::fromLatin1(s), 2020);
  TMZD_KonfigModulForm card;
  ASSERT_TRUE(card.FRetrieve(2026));
  ASSERT_TRUE(TKlavesnica::Zobraz(card));
  Strana(card, "Účtovanie");
  const struct {
    const char *sPole, *sPrva;
  } aPolia[] = {{"mzd_zav", "3"}, {"nem_dal", "3"}, {"tvorba_soc_fondu_dal", "4"}, {"tvorba_soc_fondu_md", "5"},
                {"zdr_md", "5"}};
  for (const auto& p : aPolia) {
    SCOPED_TRACE(p.sPole);
    QStringList aPonuka;
    OnModalWindow([&aPonuka](QWidget* pModal) {
      if (auto* pHladaj = qobject_cast<TSYS_HladajForm*>(pModal)) {
        TSYS_DataSet& ds = pHladaj->GetFormGrid()->Hlavicka;
        for (ds.First(); !ds.Eof(); ds.Next())
          aPonuka << ds.FieldByName(QStringLiteral("refer")).AsString().trimmed();
      }
      pModal->close();
    });
    auto* pEditor = Editor<TSYS_ButtonEdit>(card, (QStringLiteral("DB") + QLatin1String(p.sPole) +
                                                   QStringLiteral("_refer")).toLatin1().constData());
    pEditor->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pEditor, Qt::Key_Return, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_FALSE(aPonuka.isEmpty());
    for (const QString& s : aPonuka)
      EXPECT_TRUE(s.startsWith(QLatin1String(p.sPrva)) && !s.contains(QStringLiteral("..."))) << s.toStdString();
  }
  SYS_PickSubjekt() = oldPicker;
}
