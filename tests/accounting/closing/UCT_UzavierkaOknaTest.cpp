#include "ClosingFixture.h"

#include "accounting/closing/FNC_PriebUzavRokForm.h"
#include "accounting/closing/FNC_UzavRokForm.h"
#include "accounting/closing/UCT_RocnaUzavierka.h"
#include "support/CreatedWidgets.h"
#include "support/QStringPrint.h"
#include "support/TempHome.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_PonukaZalohy.h"
#include "system/data/client_database/SYS_Zalohovanie.h"
#include "system/core/config/IniFile.h"
#include "system/core/config/SYS_Config.h"
#include "system/ui/functions/SYS_FunkciaRun.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The backup offered as the settings window's backup page offers it: the user makes
// the program's backup of the client database into the backup folder there.
class TPonukaZalohy {
public:
  explicit TPonukaZalohy(const TConnectInfo& info) {
    SYS_Global->SetServer(info.Server());
    SYS_Global->sUserLogin = info.sUser;
    SYS_Global->sUserPassword = info.sPassword;
    SYS_Global->sDatabaza = info.sDatabase;
    SYS_PonukaZalohy() = [this] { zaloha.Zalohuj(); };
  }
  ~TPonukaZalohy() {
    SYS_PonukaZalohy() = [] {};
    SYS_Global->sUserLogin.clear();
    SYS_Global->sUserPassword.clear();
    SYS_Global->sDatabaza.clear();
  }
  TSYS_Zalohovanie zaloha;
};

class UCT_UzavierkaOkna : public testing::Test, public TClosingFixture {
protected:
  void Krok(int n) { s.AsOwner(QStringLiteral("UPDATE ksz.uzavierky SET krok = '%1' WHERE rok = 2026").arg(n)); }
  // The annual-closing window opened at the stored step and confirmed.
  bool Potvrd(TFNC_UzavRokForm& okno) {
    Vynuluj();
    s.prompter.aQuestions.clear();
    return okno.FInit({}) && okno.FBeforeOK();
  }
  QString Zaloha() { return Parameter(QStringLiteral("datum_zalohy")); }
  int nWidgety = -1;
  // Runs function nFunkcia of the ledger overview after its window's FInit, as the
  // function menu does after OK; nWidgety: the widgets the run itself created.
  bool Spusti(int nFunkcia, bool* pShowNoError) {
    std::unique_ptr<TSYS_PrehladGridForm> prehlad;
    if (!CreateFunkcia(25, nFunkcia, prehlad, 24))
      return false;
    Vynuluj();
    bool bOk = prehlad->frmParam->FInit({});
    if (bOk) {
      const TCreatedWidgets created;
      bOk = prehlad->FOstatne();
      nWidgety = created.Count();
    }
    *pShowNoError = prehlad->frmParam->bShowNoError;
    FreeFunkcia(prehlad);
    return bOk;
  }
};

// The step due in bold; a year whose previous closing is not finished and a closed
// year do not open the window.
TEST_F(UCT_UzavierkaOkna, WindowShowsTheStepAndRefusesClosedYears) {
  Krok(3);
  TFNC_UzavRokForm okno;
  ASSERT_TRUE(okno.FInit({})) << s.Messages().toStdString();
  EXPECT_EQ(okno.nKrok, 3);
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(okno.lblKrok[i]->font().bold(), i == 2) << i;
  EXPECT_EQ(okno.lblKrok[6]->text(), QStringLiteral("7. Povolenie účtovania"));

  struct TCase {
    const char* sName;
    const char* sSql;
    const char* sSprava;
  } aCases[] = {
      {"previous year open", "INSERT INTO ksz.uzavierky (rok, uzavrety, faktury, krok) VALUES (2025, 'A', 'A', '99')",
       "Ročná uzávierka predchádzajúceho roka nie je dokončená !"},
      {"year closed", "UPDATE ksz.uzavierky SET krok = '99', uzavrety = 'A', faktury = 'N' WHERE rok = 2026",
       "Rok je uzavretý, vykonanie ročnej uzávierky nie je povolené !"},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sName);
    s.AsOwner(QString::fromLatin1(c.sSql));
    Vynuluj();
    TFNC_UzavRokForm druhe;
    EXPECT_FALSE(druhe.FInit({}));
    EXPECT_EQ(Spravy(), QStringList{QString::fromUtf8(c.sSprava)});
    s.AsOwner(QStringLiteral("DELETE FROM ksz.uzavierky WHERE rok = 2025"));
  }
}

// The module years still open are asked about at every step before the step's own
// question; any No keeps the window open, Yes to all confirms. A module the client
// does not use is not asked about: the fixed assets come with the bookkeeping.
TEST_F(UCT_UzavierkaOkna, ConfirmationAsksAboutOpenModuleYears) {
  s.AsOwner(QStringLiteral("UPDATE ksz.uzavierky SET majetok = 'N', sklad = '2', mzdy = 'N' WHERE rok = 2026;"
                           "UPDATE ksz.global_param SET param_value = '1' WHERE param_name IN ('sklad_installed', "
                           "'mzdy_installed', 'pu_installed')"));
  Krok(4);
  const QString sModul =
      QStringLiteral("POZOR !!!\r\rAktuálny rok modulu %1 ešte nie je uzavretý, pokračovať v ročnej uzávierke ? !");
  const QStringList aOtazky{sModul.arg(QStringLiteral("MAJETOK")), sModul.arg(QStringLiteral("SKLAD")),
                            sModul.arg(QStringLiteral("MZDY")),
                            QStringLiteral("Preúčtovanie nákladov a výnosov (5,6,8,9) na účet ziskov a strát (710).\r\r"
                                           "Vykonať tento krok ?")};
  for (int nNie = 0; nNie <= 4; ++nNie) {
    SCOPED_TRACE(nNie);
    TFNC_UzavRokForm okno;
    // The questions up to the first No are asked, none after it.
    for (int i = 0; i <= std::min(nNie, 3); ++i)
      s.prompter.Expect(aOtazky[i], i == nNie ? TAnswer::No : TAnswer::Yes);
    EXPECT_EQ(Potvrd(okno), nNie == 4);
    EXPECT_EQ(s.prompter.aQuestions, aOtazky.mid(0, std::min(nNie + 1, 4)));
  }
  const struct {
    const char* sVypnute;
    QStringList aOtazky;
  } aModuly[] = {
      {"'pu_installed'", {aOtazky[1], aOtazky[2], aOtazky[3]}},
      {"'sklad_installed'", {aOtazky[0], aOtazky[2], aOtazky[3]}},
      {"'mzdy_installed'", {aOtazky[0], aOtazky[1], aOtazky[3]}},
      {"'pu_installed', 'sklad_installed', 'mzdy_installed'", {aOtazky[3]}},
  };
  for (const auto& m : aModuly) {
    SCOPED_TRACE(m.sVypnute);
    s.AsOwner(QStringLiteral("UPDATE ksz.global_param SET param_value = CASE WHEN param_name IN (%1) THEN '0' ELSE '1' "
                             "END WHERE param_name IN ('sklad_installed', 'mzdy_installed', 'pu_installed')")
                  .arg(QLatin1String(m.sVypnute)));
    TFNC_UzavRokForm okno;
    for (const QString& sOtazka : m.aOtazky)
      s.prompter.Expect(sOtazka, TAnswer::Yes);
    EXPECT_TRUE(Potvrd(okno));
    EXPECT_EQ(s.prompter.aQuestions, m.aOtazky);
  }
}

// Step 1 offers the backup: without a backup service, or when the service fails,
// the closing stops and the time of the last backup stays; a real dump of the
// client database records the time and lets step 1 run.
TEST_F(UCT_UzavierkaOkna, BackupBeforeTheClosing) {
  const QString sOtazka =
      QStringLiteral("Údaje boli naposledy zálohované dňa 01.12.2026 08:00:00 ! Vykonať zálohovanie údajov ?");
  {
    TFNC_UzavRokForm okno;
    s.prompter.Expect(sOtazka, TAnswer::No);
    EXPECT_FALSE(Potvrd(okno));
    EXPECT_EQ(s.prompter.aQuestions, QStringList{sOtazka});
    EXPECT_EQ(Spravy(), QStringList());
  }
  {
    TFNC_UzavRokForm okno;
    s.prompter.Expect(sOtazka, TAnswer::Yes);
    EXPECT_FALSE(Potvrd(okno));
    EXPECT_EQ(Spravy(), QStringList{QStringLiteral("Ročná uzávierka bola prerušená !")});
  }
  TTempHome home;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  TPonukaZalohy ponuka(s.db.Info());
  {
    // A dump folder that does not exist: no backup, no closing.
    TIniFile(SYS_Global->IniPath()).WriteString(Ini::System, Ini::BackupPath, dir.filePath(QStringLiteral("nie_je")));
    TFNC_UzavRokForm okno;
    s.prompter.Expect(sOtazka, TAnswer::Yes);
    EXPECT_FALSE(Potvrd(okno));
    EXPECT_EQ(Spravy(), (QStringList{QStringLiteral("Chyba pri zálohovaní databázy !\r\rChybové hlásenie:\r"
                                                    "Adresár zálohy \"%1/\" neexistuje !")
                                         .arg(dir.filePath(QStringLiteral("nie_je"))),
                                     QStringLiteral("Ročná uzávierka bola prerušená !")}));
    EXPECT_EQ(Zaloha(), QStringLiteral("01.12.2026 08:00:00"));
  }
  EXPECT_EQ(Stav(2026), QStringLiteral("N|A|1"));

  TIniFile(SYS_Global->IniPath()).WriteString(Ini::System, Ini::BackupPath, dir.path());
  TFNC_UzavRokForm okno;
  s.prompter.Expect(sOtazka, TAnswer::Yes);
  const QDateTime dPred = QDateTime::currentDateTime().addSecs(-1);
  ASSERT_TRUE(Potvrd(okno)) << s.Messages().toStdString();
  const QDateTime dZaloha = TSYS_Zalohovanie::DatumHodnota(Zaloha());
  EXPECT_TRUE(dZaloha.isValid() && dZaloha >= dPred) << Zaloha().toStdString();
  // The backup holds the year's ledger: its dump read back as SQL.
  QProcess sql;
  sql.start(QStringLiteral("pg_restore"), {QStringLiteral("--file=-"), ponuka.zaloha.Subor()});
  ASSERT_TRUE(sql.waitForFinished(60000) && sql.exitCode() == 0) << sql.readAllStandardError().toStdString();
  const QByteArray aDump = sql.readAllStandardOutput();
  EXPECT_TRUE(aDump.contains("CREATE TABLE ksz.msuc"));
  EXPECT_TRUE(aDump.contains("Odberatelia"));
  EXPECT_TRUE(TUCT_RocnaUzavierka::FRocnaUzavierka(okno.nKrok)) << s.Messages().toStdString();
  EXPECT_EQ(Stav(2026), QStringLiteral("N|A|2"));
}

// The interim closing twice: each run opens 2027 with the same balances, releases
// the journal of 2027 for a new take-over, and leaves 2026 and its step as they were.
TEST_F(UCT_UzavierkaOkna, InterimClosingTwiceGivesTheSameLedger) {
  const QStringList aSpravy{
      QStringLiteral("Zahájenie priebežnej uzávierky roka 2026 ..."),
      QStringLiteral("1. krok priebežnej ročnej uzávierky úspešne vykonaný (príprava hlavnej knihy) !"),
      QStringLiteral("2. krok priebežnej ročnej uzávierky úspešne vykonaný (súvahové účty -> 702) !"),
      QStringLiteral("3. krok priebežnej ročnej uzávierky úspešne vykonaný (náklady a výnosy -> 710) !"),
      QStringLiteral("4. krok priebežnej ročnej uzávierky úspešne vykonaný (710 -> 702) !"),
      QStringLiteral("5. krok priebežnej ročnej uzávierky úspešne vykonaný (otvorenie hlavnej knihy) !"),
      QStringLiteral("Priebežná ročná uzávierka roka 2026 úspešne vykonaná !")};
  QString sPrva;
  for (int nBeh = 1; nBeh <= 2; ++nBeh) {
    SCOPED_TRACE(nBeh);
    s.AsOwner(QStringLiteral("UPDATE ksz.dennik SET prevzaty = 'A'"));
    bool bShowNoError = false;
    ASSERT_TRUE(Spusti(TUCT_RocnaUzavierka::nFunkciaPriebezna, &bShowNoError)) << s.Messages().toStdString();
    EXPECT_TRUE(bShowNoError);
    EXPECT_EQ(nWidgety, 0) << "the interim closing is a batch job";
    EXPECT_EQ(Spravy(), aSpravy);
    const QString s2027 = Kniha(2027);
    if (nBeh == 1)
      sPrva = s2027;
    EXPECT_EQ(s2027, sPrva);
    EXPECT_TRUE(s2027.contains(QStringLiteral("431000:-:-:0:1339.8766:0:0:0:1339.8766:-"))) << s2027.toStdString();
    EXPECT_EQ(Kniha(2026), sKniha2026);
    EXPECT_EQ(DocasneUcty(), QStringList());
    EXPECT_EQ(Stav(2026), QStringLiteral("N|A|1"));
    EXPECT_EQ(Parameter(QStringLiteral("uctovny_rok")), QStringLiteral("2026"));
    EXPECT_EQ(s.owner.Value(QStringLiteral("SELECT string_agg(d.prevzaty, '') FROM ksz.dennik d JOIN ksz.subjekty z "
                                           "ON z.cislo_subjektu = d.cislo_subjektu WHERE z.rok = 2027"))
                  .toString(),
              QStringLiteral("N"));
  }
}

// The interim closing is refused while the annual closing runs or is done, by its
// window and by the run, and without the following year; nothing is written.
TEST_F(UCT_UzavierkaOkna, InterimClosingRefusals) {
  const QString s2027 = Kniha(2027);
  for (int nKrok : {2, 5, 7, 99}) {
    SCOPED_TRACE(nKrok);
    Krok(nKrok);
    const QString sSprava =
        nKrok == 99 ? QStringLiteral("Aktuálny rok je uzavretý, spustenie priebežnej uzávierky nie je povolené !")
                    : QStringLiteral("Prebieha uzávierka aktuálneho roka (krok %1), spustenie priebežnej uzávierky nie "
                                     "je povolené !")
                          .arg(nKrok);
    Vynuluj();
    TFNC_PriebUzavRokForm okno;
    EXPECT_FALSE(okno.FInit({}));
    EXPECT_EQ(Spravy(), QStringList{sSprava});
    EXPECT_FALSE(TUCT_RocnaUzavierka::FPriebeznaUzavierka());
    EXPECT_EQ(Spravy(), (QStringList{QStringLiteral("Zahájenie priebežnej uzávierky roka 2026 ..."), sSprava,
                                     QStringLiteral("Priebežná ročná uzávierka roka 2026 nebola úspešná !")}));
    EXPECT_EQ(Kniha(2027), s2027);
  }
  Krok(1);
  s.AsOwner(QStringLiteral("DELETE FROM ksz.uzavierky WHERE rok = 2027"));
  Vynuluj();
  EXPECT_FALSE(TUCT_RocnaUzavierka::FPriebeznaUzavierka());
  EXPECT_EQ(Spravy(), (QStringList{QStringLiteral("Zahájenie priebežnej uzávierky roka 2026 ..."),
                                   QStringLiteral("Pred vykonaním priebežnej ročnej uzávierky treba otvoriť nový rok !"),
                                   QStringLiteral("Priebežná ročná uzávierka roka 2026 nebola úspešná !")}));
  EXPECT_EQ(Kniha(2027), s2027);
  EXPECT_EQ(Kniha(2026), sKniha2026);
}

// Function 47 of the ledger overview runs the step its window read and shows its log
// after a run without failure too.
TEST_F(UCT_UzavierkaOkna, OverviewRunsTheStepOfItsWindow) {
  Krok(2);
  bool bShowNoError = false;
  ASSERT_TRUE(Spusti(TUCT_RocnaUzavierka::nFunkciaRocna, &bShowNoError)) << s.Messages().toStdString();
  EXPECT_TRUE(bShowNoError);
  EXPECT_EQ(Stav(2026), QStringLiteral("N|A|3"));
  EXPECT_EQ(Kniha(2027), QString());
}

} // namespace
