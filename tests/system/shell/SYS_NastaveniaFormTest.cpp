#include "support/ClientSession.h"
#include "support/ModalWindow.h"
#include "support/QStringPrint.h"
#include "support/TempHome.h"
#include "system/core/config/IniFile.h"
#include "system/core/config/SYS_Config.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_PonukaZalohy.h"
#include "system/core/runtime/SYS_MainNotify.h"
#include "system/shell/SYS_NastaveniaForm.h"
#include "support/Klavesnica.h"
#include "support/TestLogin.h"
#include "support/TestDatabase.h"
#include "system/data/client_database/SYS_AktivaciaModulu.h"
#include "system/data/client_database/SYS_Zalohovanie.h"
#include "support/TestClientDatabase.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTest>
#include <QThread>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The captions of the window's tabs, joined by "|".
QString Zalozky(const TSYS_NastaveniaForm& form) {
  QStringList a;
  for (int i = 0; i < form.pZalozky->count(); ++i)
    a << form.pZalozky->tabText(i);
  return a.join(QLatin1Char('|'));
}

// The settings window of a session with a chosen client that was never backed up.
class SYS_NastaveniaFormTest : public testing::Test {
protected:
  void SetUp() override {
    SYS_Global->SetServer(s.db.Info().Server());
    SYS_Global->sUserLogin = s.db.Info().sUser;
    SYS_Global->sUserPassword = s.db.Info().sPassword;
    SYS_Global->sDatabaza = s.db.Name();
    SYS_Global->sKlient = QStringLiteral("Firma");
    SYS_Global->SetZaloha(adresar.path());
    s.AsOwner(QStringLiteral("UPDATE ksz.global_param SET param_value = '' WHERE param_name = 'datum_zalohy'"));
  }
  void TearDown() override {
    SYS_PonukaZalohy() = [] {};
    SYS_Global->sUserLogin.clear();
    SYS_Global->sUserPassword.clear();
    SYS_Global->sDatabaza.clear();
    SYS_Global->sKlient.clear();
  }
  QString DatumZalohy() {
    return s.owner.Value(QStringLiteral("SELECT param_value FROM ksz.global_param WHERE param_name = 'datum_zalohy'"))
        .toString();
  }

  TTempHome home;
  TClientSession s;
  QTemporaryDir adresar;
};

// The closing's offer opens the window on its backup page, which reads "nikdy"
// before the first backup and names the dump and its copy; "Zálohovať" makes the
// backup, shows its progress and closes the window, and the page then shows the
// recorded time.
TEST_F(SYS_NastaveniaFormTest, BackupPageMakesTheBackupOffered) {
  InstallSYS_NastaveniaForm();
  QString sStrana;
  QStringList aLabely;
  bool bTeplomer = false;
  OnModalWindow([&](QWidget* p) {
    auto* pForm = qobject_cast<TSYS_NastaveniaForm*>(p);
    ASSERT_TRUE(pForm);
    sStrana = pForm->pZalozky->tabText(pForm->pZalozky->currentIndex());
    aLabely = QStringList{pForm->lblDatum->text(), pForm->lblAdresar->text(), pForm->lblSubor->text(),
                          pForm->lblDodatocna->text()};
    p->grab().save(QDir::temp().filePath(QStringLiteral("kolmarx_zaloha.png")));
    QObject::connect(pForm->pbZaloha, &QProgressBar::valueChanged, [&](int) { bTeplomer = true; });
    s.prompter.Expect(QStringLiteral("Skutočne chcete spustiť zálohovanie údajov ?"), TAnswer::Yes);
    pForm->btnZaloha->setFocus();
    QTest::keyClick(pForm->btnZaloha, Qt::Key_Space);
    if (p->isVisible())
      p->close();
  });
  SYS_PonukaZalohy()();
  EXPECT_EQ(sStrana, QStringLiteral("Záloha databázy"));
  const QString sDump = QStringLiteral("kolmarx-%1-eur.bkp").arg(s.db.Name());
  const QString sZip = QDir(adresar.path()).filePath(QStringLiteral("kolmarx-%1-eur.zip").arg(s.db.Name()));
  EXPECT_EQ(aLabely, QStringList({QStringLiteral("nikdy"), home.Path() + QStringLiteral("backup/"), sDump, sZip}));
  EXPECT_TRUE(bTeplomer);
  EXPECT_FALSE(DatumZalohy().isEmpty()) << s.Messages().toStdString();
  EXPECT_TRUE(QFileInfo(home.Path() + QStringLiteral("backup/") + sDump).isFile());
  EXPECT_EQ(QDir(adresar.path()).entryList(QDir::Files), QStringList(QFileInfo(sZip).fileName()));
  EXPECT_EQ(s.MessageTexts(), QStringList(QStringLiteral("Zálohovanie bolo úspešne dokončené !")));

  // Without a folder for copies the page says so; a failed backup closes the window too.
  SYS_Global->SetZaloha(QString());
  SYS_Global->sUserPassword = QStringLiteral("zle-heslo");
  s.prompter.aMessages.clear();
  TSYS_NastaveniaForm form;
  OnModalWindow([&](QWidget* p) {
    auto* pForm = qobject_cast<TSYS_NastaveniaForm*>(p);
    ASSERT_TRUE(pForm);
    aLabely = QStringList{pForm->lblDatum->text(), pForm->lblDodatocna->text()};
    s.prompter.Expect(QStringLiteral("Skutočne chcete spustiť zálohovanie údajov ?"), TAnswer::Yes);
    pForm->btnZaloha->setFocus();
    QTest::keyClick(pForm->btnZaloha, Qt::Key_Space);
    EXPECT_FALSE(p->isVisible());
    if (p->isVisible())
      p->close();
  });
  form.Enter(TSYS_NastaveniaForm::nZalozkaZaloha);
  EXPECT_EQ(aLabely, QStringList({DatumZalohy(), QStringLiteral("Nie je nastavený.")}));
  ASSERT_EQ(s.MessageTexts().size(), 1) << s.Messages().toStdString();
  EXPECT_TRUE(s.MessageTexts()[0].startsWith(QStringLiteral("Chyba pri zálohovaní databázy !"))) << s.Messages().toStdString();
}

// The user tabs into the date edit, which selects its day, and types the digits of
// a date; a full section moves on to the next.
void Datum(QDateEdit* p, const QString& sCislice) {
  p->clearFocus();
  p->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  QTest::keyClicks(p, sCislice);
}

// The main window as the settings window tells it of a new working date.
class TDatumNotify : public TSYS_MainNotify {
public:
  TDatumNotify() { SYS_Global->pMainNotify = this; }
  ~TDatumNotify() override { SYS_Global->pMainNotify = nullptr; }
  void ResetRok() override {}
  void ResetStrom() override {}
  void ResetKlient() override { aSpravy << QStringLiteral("ResetKlient ") + SYS_Global->sKlient; }
  bool RunClass(int) override { return false; }
  void ResetDanObd() override {}
  void ResetDatum() override { aSpravy << QStringLiteral("ResetDatum ") + SYS_Global->GetCurDate().toString(Qt::ISODate); }
  void StavKlienta() override { aSpravy << QStringLiteral("StavKlienta"); }
  QStringList aSpravy;
};

// The restore page names the dump and its copy and warns that a new client is made.
// No to the second question changes nothing; Yes to both leaves the client, makes
// the new database from the copy with a client of its own, closes the window, and
// no client is chosen. Without a client there is neither a backup nor a restore page.
TEST_F(SYS_NastaveniaFormTest, RestorePageMakesANewClientAndLeavesTheChosenOne) {
  const TDatumNotify notify;
  {
    TSYS_NastaveniaForm form;
    s.prompter.Expect(QStringLiteral("Skutočne chcete spustiť zálohovanie údajov ?"), TAnswer::Yes);
    ASSERT_TRUE(form.Zalohovat()) << s.Messages().toStdString();
  }
  s.AsOwner(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov) VALUES (17, 2026, 'NOVY', 'Po zálohe')"));
  s.prompter.aMessages.clear();
  QStringList aLabely;
  const auto obnov = [&](TAnswer eDruha) {
    TSYS_NastaveniaForm form;
    OnModalWindow([&](QWidget* p) {
      auto* pForm = qobject_cast<TSYS_NastaveniaForm*>(p);
      ASSERT_TRUE(pForm);
      aLabely = QStringList{pForm->lblCestaO->text(), pForm->lblSuborO->text(), pForm->lblDodatocnaO->text()};
      p->grab().save(QDir::temp().filePath(QStringLiteral("kolmarx_obnova.png")));
      // A working date outside the year, which the client's closing would refuse,
      // does not hold the window open once the client is left.
      if (eDruha == TAnswer::Yes) {
        pForm->pZalozky->setCurrentWidget(pForm->tsProstredie);
        Datum(pForm->DatePicker, QStringLiteral("0101%1").arg(QDate::currentDate().year() + 2));
        pForm->pZalozky->setCurrentWidget(pForm->tsObnova);
      }
      s.prompter.Expect(QStringLiteral("Skutočne chcete spustiť obnovu údajov ?"), TAnswer::Yes);
      s.prompter.Expect(QStringLiteral("Posledná výstraha ! Pokračovať ?"), eDruha);
      pForm->btnObnova->setFocus();
      QTest::keyClick(pForm->btnObnova, Qt::Key_Space);
      EXPECT_EQ(p->isVisible(), eDruha == TAnswer::No);
      if (p->isVisible())
        p->close();
    });
    form.Enter(TSYS_NastaveniaForm::nZalozkaObnova);
  };
  obnov(TAnswer::No);
  EXPECT_EQ(aLabely, QStringList({home.Path() + QStringLiteral("backup/"), QStringLiteral("kolmarx-%1-eur.bkp").arg(s.db.Name()),
                                  QDir(adresar.path()).filePath(QStringLiteral("kolmarx-%1-eur.zip").arg(s.db.Name()))}));
  EXPECT_EQ(SYS_Global->sKlient, QStringLiteral("Firma"));
  EXPECT_TRUE(SYS_ConnectionForm->SQLConnect.IsConnected());
  EXPECT_TRUE(TSYS_Config(SYS_Global->IniPath()).Klienti().isEmpty());
  EXPECT_EQ(s.MessageTexts(), QStringList());

  const QDateTime dPred = QDateTime::currentDateTime();
  obnov(TAnswer::Yes);
  EXPECT_EQ(s.MessageTexts(), QStringList(QStringLiteral("Obnova údajov bola úspešne dokončená !")));
  EXPECT_EQ(SYS_Global->sKlient, QString());
  EXPECT_FALSE(SYS_ConnectionForm->SQLConnect.IsConnected());
  EXPECT_EQ(notify.aSpravy, QStringList({QStringLiteral("ResetKlient "), QStringLiteral("ResetKlient ")}));
  const QList<TKlientIni> aKlienti = TSYS_Config(SYS_Global->IniPath()).Klienti();
  ASSERT_EQ(aKlienti.size(), 1);
  // The minute the restore started, which may be the next one by now.
  const QDateTime dCas = TSYS_Zalohovanie::DatumHodnota(aKlienti[0].sNazov.section(QStringLiteral("(obnova "), 1).chopped(1));
  EXPECT_TRUE(dCas.isValid() && dCas.secsTo(dPred) < 60 && dPred.secsTo(dCas) < 60) << aKlienti[0].sNazov.toStdString();
  EXPECT_EQ(aKlienti[0].sNazov, TSYS_Zalohovanie::KlientObnovy(QStringLiteral("Firma"), dCas));
  EXPECT_EQ(aKlienti[0].sDatabaza, TSYS_Zalohovanie::DatabazaObnovy(s.db.Name(), dCas));
  TSYS_Connection server(QStringLiteral("server"));
  TConnectInfo i = s.db.Info();
  i.sDatabase = aKlienti[0].sDatabaza;
  {
    TSYS_Connection nova(QStringLiteral("nova"));
    nova.Connect(i);
    nova.Exec(QStringLiteral("SET ROLE app"));
    EXPECT_EQ(nova.Value(QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE refer = 'NOVY'")).toInt(), 0);
  }
  EXPECT_EQ(s.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE refer = 'NOVY'")).toInt(), 1);
  i.sDatabase = QStringLiteral("postgres");
  server.Connect(i);
  DropTestDatabase(server, aKlienti[0].sDatabaza);

  TSYS_NastaveniaForm bezKlienta;
  EXPECT_EQ(bezKlienta.tsZaloha, nullptr);
  EXPECT_EQ(bezKlienta.tsObnova, nullptr);
  EXPECT_EQ(Zalozky(bezKlienta), QStringLiteral("Heslo pre prístup do programu|Rozšírené nastavenia"));
}

// The modules page of a double-entry client: both bookkeeping modules disabled,
// payroll and the warehouse enabled while off. The user switches the warehouse on by
// keyboard: after the question naming the client the module is on, the main window
// reads the client anew and the window closes. A switch that is no number is
// reported and the page "SQL Server" shown; a login that may not act as the owner is
// refused and nothing changes.
TEST_F(SYS_NastaveniaFormTest, ModulesPageSwitchesTheWarehouseOn) {
  const TDatumNotify notify;
  s.AsOwner(QStringLiteral("UPDATE ksz.global_param SET param_value = CASE param_name WHEN 'pu_installed' THEN '1' ELSE '0' END "
                           "WHERE param_name IN ('pu_installed', 'ju_installed', 'mzdy_installed', 'sklad_installed')"));
  const auto sklad = [&] {
    return s.owner.Value(QStringLiteral("SELECT param_value FROM ksz.global_param WHERE param_name = 'sklad_installed'")).toString();
  };
  const auto stav = [](TSYS_NastaveniaForm* p) {
    QStringList a;
    for (QPushButton* b : {p->btnPU, p->btnMZD, p->btnSKL, p->btnJU})
      a << b->text() + (b->isEnabled() ? QStringLiteral("+") : QStringLiteral("-"));
    return a.join(QLatin1Char(' '));
  };
  QString sPred;
  {
    TSYS_NastaveniaForm form;
    form.sLibraryFolder = TTestClientDatabase::LibraryFolder();
    OnModalWindow([&](QWidget* p) {
      auto* pForm = qobject_cast<TSYS_NastaveniaForm*>(p);
      ASSERT_TRUE(pForm);
      sPred = stav(pForm);
      p->grab().save(QDir::temp().filePath(QStringLiteral("kolmarx_moduly.png")));
      s.prompter.Expect(QStringLiteral("Nasledujúca funkcia aktivuje modul \"Skladové hospodárstvo\" pre klienta \"Firma\" ! "
                                       "Skutočne chcete pokračovať ?"),
                        TAnswer::Yes);
      pForm->btnSKL->setFocus();
      QTest::keyClick(pForm->btnSKL, Qt::Key_Space);
      EXPECT_FALSE(p->isVisible());
      if (p->isVisible())
        p->close();
    });
    form.Enter(TSYS_NastaveniaForm::nZalozkaModuly);
  }
  EXPECT_EQ(sPred, QStringLiteral("Aktívny- Neaktívny+ Neaktívny+ Neaktívny-"));
  EXPECT_EQ(s.MessageTexts(), QStringList(QStringLiteral("Aktivácia modulu bola úspešná !")));
  EXPECT_EQ(notify.aSpravy, QStringList(QStringLiteral("ResetKlient Firma")));
  EXPECT_EQ(sklad(), QStringLiteral("1"));
  {
    TSYS_NastaveniaForm form;
    form.pZalozky->setCurrentWidget(form.tsModuly);
    EXPECT_EQ(stav(&form), QStringLiteral("Aktívny- Neaktívny+ Aktívny- Neaktívny-"));
  }

  // Payroll by a login that may not act as the owner: refused, nothing changed.
  const TLogin login(s.db, QStringLiteral("app"));
  SYS_Global->sUserLogin = login.sName;
  SYS_Global->sUserPassword = login.sPassword;
  s.prompter.aMessages.clear();
  {
    TSYS_NastaveniaForm form;
    form.sLibraryFolder = TTestClientDatabase::LibraryFolder();
    form.pZalozky->setCurrentWidget(form.tsModuly);
    s.prompter.Expect(QStringLiteral("Nasledujúca funkcia aktivuje modul \"Mzdy a personalistika\" pre klienta \"Firma\" ! "
                                     "Skutočne chcete pokračovať ?"),
                      TAnswer::Yes);
    EXPECT_FALSE(form.Aktivovat(TSYS_AktivaciaModulu::Mzdy()));
    EXPECT_EQ(s.MessageTexts(), QStringList(QStringLiteral("Chyba pri aktivácií modulu !\r\rChybové hlásenie:\rPrihlásený užívateľ \"%1\" "
                                                           "nemôže konať za vlastníka databázy, modul môže aktivovať len administrátor !")
                                                .arg(login.sName)));
    EXPECT_EQ(s.owner.Value(QStringLiteral("SELECT param_value FROM ksz.global_param WHERE param_name = 'mzdy_installed'")).toString(),
              QStringLiteral("0"));
  }

  s.AsOwner(QStringLiteral("UPDATE ksz.global_param SET param_value = 'x' WHERE param_name = 'mzdy_installed'"));
  s.prompter.aMessages.clear();
  TSYS_NastaveniaForm form;
  form.pZalozky->setCurrentWidget(form.tsModuly);
  EXPECT_EQ(s.MessageTexts(), QStringList(QStringLiteral("Chyba !\r\rChybové hlásenie:\rHodnota \"x\" parametra \"mzdy_installed\" nie je "
                                                         "celé číslo !")));
  EXPECT_EQ(form.pZalozky->currentWidget(), form.tsSQL);
}

// With a chosen client the window shows the server's facts, read from the server
// itself, and the environment, where a variable of a secret shows no value; no
// tab offers the administrator's password.
TEST_F(SYS_NastaveniaFormTest, WithAClientTheServerAndTheEnvironmentAreShown) {
  qputenv("KOLMARX_TEST_PASSWORD", "tajne-heslo");
  TSYS_NastaveniaForm form;
  EXPECT_EQ(Zalozky(form), QStringLiteral("SQL Server|Prostredie|Záloha databázy|Obnova databázy|Moduly"));
  EXPECT_EQ(form.tsRozsirene, nullptr);
  const auto Fakt = [&](const char* s) { return form.aFakty.value(QString::fromLatin1(s))->text(); };
  EXPECT_TRUE(Fakt("lblTyp").startsWith(QStringLiteral("PostgreSQL 15"))) << Fakt("lblTyp").toStdString();
  EXPECT_EQ(Fakt("lblPripojenie"), s.owner.Value(QStringLiteral("SHOW max_connections")).toString());
  EXPECT_EQ(Fakt("lblTriedenie"), QStringLiteral("sk-SK"));
  EXPECT_EQ(Fakt("lblProcesor").toInt(), QThread::idealThreadCount()) << "the test server is on this computer";
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{2}\\.\\d{2}\\.\\d{4} \\d{2}:\\d{2}$")).match(Fakt("lblBezi")).hasMatch())
      << Fakt("lblBezi").toStdString();
  EXPECT_GT(Fakt("lblObsl").toInt(), 0);
  form.pZalozky->setCurrentWidget(form.tsProstredie);
  form.InfoPage->setCurrentIndex(1);
  EXPECT_TRUE(form.Memo->toPlainText().contains(QStringLiteral("KOLMARX_TEST_PASSWORD=*****")));
  EXPECT_FALSE(form.Memo->toPlainText().contains(QStringLiteral("tajne-heslo")));
  qunsetenv("KOLMARX_TEST_PASSWORD");
  form.InfoPage->setCurrentIndex(0);
  EXPECT_TRUE(form.Memo->toPlainText().startsWith(QStringLiteral("Názov počítača: ") + QSysInfo::machineHostName()));
  form.resize(640, 560);
  form.show();
  for (QWidget* pStrana : {form.tsSQL, form.tsProstredie}) {
    form.pZalozky->setCurrentWidget(pStrana);
    form.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx_%1.png").arg(pStrana->objectName())));
  }
}

// Every closing checks a changed working date: one outside the working year keeps
// the window open on the environment with the message; one after today in the year
// is taken with the warning, and the main window hears of the new date and then of
// the client's state. The user types the date and closes with Esc.
TEST_F(SYS_NastaveniaFormTest, ClosingChecksTheWorkingDate) {
  const TDatumNotify notify;
  struct TVrat {
    QDate d = SYS_Global->GetCurDate();
    QString sRok = SYS_Global->sRok;
    ~TVrat() {
      SYS_Global->SetCurDate(d);
      SYS_Global->sRok = sRok;
    }
  } vrat;
  const int nRok = QDate::currentDate().year() + 1; // every date of it is after today
  SYS_Global->sRok = QString::number(nRok);
  SYS_Global->SetCurDate(QDate(nRok, 1, 1));
  TSYS_NastaveniaForm form;
  OnModalWindow([&](QWidget* p) {
    auto* pForm = qobject_cast<TSYS_NastaveniaForm*>(p);
    ASSERT_TRUE(pForm);
    Datum(pForm->DatePicker, QStringLiteral("2004%1").arg(nRok + 1));
    QTest::keyClick(p, Qt::Key_Escape);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(pForm->pZalozky->currentWidget(), pForm->tsProstredie);
    EXPECT_EQ(s.Messages(), QStringLiteral("Uvedený systémový dátum je mimo účtovného roka!"));
    EXPECT_EQ(SYS_Global->GetCurDate(), QDate(nRok, 1, 1));
    s.prompter.aMessages.clear();
    Datum(pForm->DatePicker, QStringLiteral("1503%1").arg(nRok));
    QTest::keyClick(p, Qt::Key_Escape);
    EXPECT_FALSE(p->isVisible());
  });
  s.prompter.aMessages.clear();
  form.Enter(TSYS_NastaveniaForm::nZalozkaProstredie);
  EXPECT_EQ(s.Messages(), QStringLiteral("Uvedený systémový dátum je väčší ako dnešný!"));
  EXPECT_EQ(SYS_Global->GetCurDate(), QDate(nRok, 3, 15));
  EXPECT_EQ(notify.aSpravy, QStringList({QStringLiteral("ResetDatum %1-03-15").arg(nRok), QStringLiteral("StavKlienta")}));
}

// Without a client the own password is changed: "Ulož" waits until the new one is
// typed twice alike; an empty one and a wrong old one are refused and change
// nothing; the right old one sets the new one, which the next login takes and the
// session uses.
TEST_F(SYS_NastaveniaFormTest, TheOwnPasswordChangesAfterTheOldOneIsProven) {
  const TLogin login(s.db, QStringLiteral("app"));
  SYS_Global->sKlient.clear();
  SYS_Global->sUserLogin = login.sName;
  SYS_Global->sUserPassword = login.sPassword;
  const auto Otvori = [&](const QString& sHeslo) { return OtvoriAko(s.db.Info(), login.sName, sHeslo) == "opens"; };
  TSYS_NastaveniaForm form;
  ASSERT_TRUE(TKlavesnica::Zobraz(form));
  form.pZalozky->setCurrentWidget(form.tsUzivHeslo);
  const auto Zmen = [&](const QString& sStare, const QString& sNove, const QString& sKontrola) {
    s.prompter.aMessages.clear();
    TKlavesnica::Napis(form.StareK, sStare, TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(form.NoveK, sNove, TKlavesnica::TOdchod::Tab);
    TKlavesnica::Napis(form.KontrolaK, sKontrola, TKlavesnica::TOdchod::Tab);
    if (!form.btnOK1->isEnabled())
      return QStringLiteral("Ulož disabled");
    form.btnOK1->setFocus();
    QTest::keyClick(form.btnOK1, Qt::Key_Space);
    return s.Messages();
  };
  const QString sNove = QStringLiteral("Nové'Heslo") + login.sPassword.right(6);
  EXPECT_EQ(Zmen(login.sPassword, sNove, sNove + QStringLiteral("x")), QStringLiteral("Ulož disabled"));
  EXPECT_EQ(Zmen(login.sPassword, QString(), QString()), QStringLiteral("Nové heslo je prázdne !"));
  EXPECT_EQ(Zmen(QStringLiteral("zlé"), sNove, sNove),
            QStringLiteral("Neplatné staré heslo alebo neexistujúci užívatel \"%1\", zmena hesla nie je povolená !").arg(login.sName));
  EXPECT_TRUE(Otvori(login.sPassword));
  EXPECT_EQ(Zmen(login.sPassword, sNove, sNove), QStringLiteral("Heslo bolo úspešne zmenené !"));
  EXPECT_TRUE(Otvori(sNove));
  EXPECT_FALSE(Otvori(login.sPassword));
  EXPECT_EQ(SYS_Global->sUserPassword, sNove);
  EXPECT_TRUE(form.StareK->text().isEmpty() && form.NoveK->text().isEmpty() && form.isVisible());
  form.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx_tsUzivHeslo.png")));
}

// Without a client the workstation's page shows the settings of kolmarx.ini in its
// three groups. The user walks it by keys: the server typed, the folder for the
// backup copies chosen in the folder dialog, the version check switched off; "Ulož"
// writes them and closes the window. A folder typed that does not exist is refused
// and the window stays open; a remembered folder that is gone is said when the page
// is shown, and Esc still closes the window.
TEST_F(SYS_NastaveniaFormTest, WorkstationPageSavesByItsOwnButton) {
  SYS_Global->sKlient.clear();
  const TIniFile ini(SYS_Global->IniPath());
  const auto nastavenia = [&] {
    return QStringList{ini.ReadString(Ini::System, Ini::Server, QString()), ini.ReadString(Ini::System, Ini::Zaloha, QString()),
                       ini.ReadString(Ini::System, Ini::KontrolaVerzie, QString())};
  };
  const QString sServer = SYS_Global->GetServer();
  QTemporaryDir novy;
  {
    TSYS_NastaveniaForm form;
    ASSERT_NE(form.tsRozsirene, nullptr);
    QStringList aSkupiny, aTexty;
    for (const QGroupBox* p : form.tsRozsirene->findChildren<QGroupBox*>())
      aSkupiny << p->title();
    for (const QLabel* p : form.tsRozsirene->findChildren<QLabel*>())
      aTexty << p->text();
    for (const QAbstractButton* p : form.tsRozsirene->findChildren<QAbstractButton*>())
      aTexty << p->text();
    EXPECT_EQ(aSkupiny, QStringList({QStringLiteral("  SQL Server  "), QStringLiteral("  Nastavenie zálohy  "),
                                     QStringLiteral("  Ostatné  ")}));
    for (const char* sText : {"Inštancia:", "upraviť zoznam klientov podľa obsahu servera", "Stav SQL",
                              "Záloha na prenosné médium (adresár):", "kontrola novej verzie pri štarte programu", "Ulož"})
      EXPECT_TRUE(aTexty.contains(QString::fromUtf8(sText))) << sText << " in " << aTexty.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(form.edtInstancia->text(), sServer);
    EXPECT_EQ(form.Browse->text(), adresar.path() + QLatin1Char('/'));
    EXPECT_TRUE(form.chkKontrolaVerzie->isChecked()) << "a missing key counts as on";
    EXPECT_FALSE(form.chkUpravit->isChecked());

    s.prompter.aFolders = QStringList{novy.path()};
    OnModalWindow([&](QWidget* p) {
      ASSERT_EQ(p, &form);
      ASSERT_TRUE(form.pZalozky->currentWidget() == form.tsRozsirene);
      TKlavesnica::Prepis(form.edtInstancia, QStringLiteral("uctovnik:5433"));
      ASSERT_TRUE(TKlavesnica::Tabom(form.btnBrowse));
      QTest::keyClick(form.btnBrowse, Qt::Key_Space);
      ASSERT_TRUE(TKlavesnica::Tabom(form.chkKontrolaVerzie));
      QTest::keyClick(form.chkKontrolaVerzie, Qt::Key_Space);
      ASSERT_TRUE(TKlavesnica::Tabom(form.btnUlozKonf));
      QTest::keyClick(form.btnUlozKonf, Qt::Key_Space);
      EXPECT_FALSE(p->isVisible());
      if (p->isVisible())
        p->close();
    });
    form.Enter(TSYS_NastaveniaForm::nZalozkaRozsirene);
    EXPECT_EQ(s.prompter.aFolderQuestions, QStringList(QStringLiteral("Adresár zálohy|") + adresar.path() + QLatin1Char('/')));
    EXPECT_EQ(s.Messages(), QString());
  }
  EXPECT_EQ(nastavenia(), QStringList({QStringLiteral("uctovnik:5433"), novy.path(), QStringLiteral("0")}));

  // A folder typed that does not exist: refused, nothing written, the window open
  // until Esc.
  SYS_Global->SetServer(sServer);
  const QStringList aPred = nastavenia();
  const QString sNeexistuje = novy.path() + QStringLiteral("/nie-je");
  {
    TSYS_NastaveniaForm form;
    OnModalWindow([&](QWidget* p) {
      TKlavesnica::Prepis(form.Browse, sNeexistuje);
      ASSERT_TRUE(TKlavesnica::Tabom(form.btnUlozKonf));
      QTest::keyClick(form.btnUlozKonf, Qt::Key_Space);
      EXPECT_TRUE(p->isVisible());
      EXPECT_EQ(s.Messages(), QStringLiteral("Neexistujúci adresár pre odloženie zálohy !"));
      s.prompter.aMessages.clear();
      QTest::keyClick(p, Qt::Key_Escape);
      EXPECT_FALSE(p->isVisible());
      if (p->isVisible())
        p->close();
    });
    form.Enter(TSYS_NastaveniaForm::nZalozkaRozsirene);
  }
  EXPECT_EQ(nastavenia(), aPred);

  // The remembered folder is gone: said when the page is shown; Esc closes.
  ASSERT_TRUE(novy.remove());
  {
    TSYS_NastaveniaForm form;
    OnModalWindow([&](QWidget* p) {
      EXPECT_EQ(s.Messages(), QStringLiteral("Adresár zálohy \"%1/\" sa nenašiel, zvoľte iný adresár alebo pole vymažte.")
                                  .arg(novy.path()));
      s.prompter.aMessages.clear();
      QTest::keyClick(p, Qt::Key_Escape);
      EXPECT_FALSE(p->isVisible());
      if (p->isVisible())
        p->close();
    });
    form.Enter(TSYS_NastaveniaForm::nZalozkaRozsirene);
  }
  EXPECT_EQ(nastavenia(), aPred);
}

// With a client the workstation's settings are not offered, and a remembered folder
// for the copies that is gone does not keep the window from closing: Enter saves
// nothing, Esc closes.
TEST_F(SYS_NastaveniaFormTest, WithAClientAFolderThatIsGoneDoesNotHoldTheWindow) {
  QTemporaryDir zmizne;
  SYS_Global->SetZaloha(zmizne.path());
  ASSERT_TRUE(zmizne.remove());
  TSYS_NastaveniaForm form;
  EXPECT_EQ(form.tsRozsirene, nullptr);
  EXPECT_EQ(form.edtInstancia, nullptr);
  OnModalWindow([&](QWidget* p) {
    QTest::keyClick(p, Qt::Key_Return);
    EXPECT_EQ(s.Messages(), QString());
    QTest::keyClick(p, Qt::Key_Escape);
    EXPECT_FALSE(p->isVisible());
    if (p->isVisible())
      p->close();
  });
  form.Enter(TSYS_NastaveniaForm::nZalozkaSQL);
  EXPECT_EQ(s.Messages(), QString());
}

} // namespace
