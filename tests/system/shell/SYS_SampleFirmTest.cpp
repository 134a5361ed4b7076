#include "support/ScriptedPrompter.h"
#include "support/SourceDir.h"
#include "support/TempHome.h"
#include "support/TestClientDatabase.h"
#include "support/TestDatabase.h"
#include "support/TestServer.h"
#include "system/core/IniFile.h"
#include "system/core/SYS_Global.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/data/SYS_SqlLibrary.h"
#include "system/shell/SYS_InfoForm.h"
#include "system/shell/SYS_MainForm.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

const QString sSampleFirm = QStringLiteral("Vzorová firma s.r.o.");

QString SampleFirmFile() { return SourceDir() + QStringLiteral("/scripts/sample-firm.ini"); }

bool Digits(const QString& s, int nLength) {
  return s.size() == nLength && std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// A Slovak IČO: eight digits, the last the check digit of the first seven weighted
// 8 down to 2: 11 less the sum modulo 11, where a remainder of 0 gives 1 and 1 gives 0.
bool IcoValid(const QString& s) {
  if (!Digits(s, 8))
    return false;
  int nSum = 0;
  for (int i = 0; i < 7; ++i)
    nSum += s[i].digitValue() * (8 - i);
  const int r = nSum % 11;
  return s[7].digitValue() == (r == 0 ? 1 : r == 1 ? 0 : 11 - r);
}

// A Slovak DIČ of a VAT payer: ten digits, no leading zero, divisible by 11.
bool DicValid(const QString& s) { return Digits(s, 10) && s[0] != u'0' && s.toLongLong() % 11 == 0; }

// The firm's data as the dashboard shows them.
QStringList Dashboard(const TSYS_InfoForm& info) {
  QStringList a;
  for (const QLabel* l : {info.lblKlient, info.lblAdresa, info.lblAdresa2, info.lblICO, info.lblDIC, info.lblICDPH})
    a.append(l->text());
  return a;
}

// kolmarx-setup of the build, as scripts/run.sh runs it, on the test server with
// the program folder of the test.
class TSetup {
public:
  TSetup() : sDatabase(QStringLiteral("vzorova_") + QUuid::createUuid().toString(QUuid::Id128).left(12)) {
    SYS_ConnectionForm = &module;
    SYS_Global->SetServer(server.Info().Server());
    SYS_Global->sUserLogin = server.sLogin;
    SYS_Global->sUserPassword = server.sPassword;
    // The program folder holds the script library, as build/bin does.
    const QString sLibrary = TSYS_SqlLibrary::FileName();
    QFile::link(TTestClientDatabase::LibraryFolder() + sLibrary, home.File(sLibrary));
    QFile f(home.File(QStringLiteral("heslo")));
    if (f.open(QIODevice::WriteOnly))
      f.write(server.sPassword.toUtf8() + '\n');
    admin.Connect(server.Info());
  }
  ~TSetup() {
    module.SQLConnect.Disconnect();
    SYS_Global->sKlient.clear();
    SYS_Global->sUserLogin.clear();
    SYS_Global->sUserPassword.clear();
    SYS_ConnectionForm = pOld;
    DropTestDatabase(admin, sDatabase);
  }
  // Runs kolmarx-setup with --firm; its output when it fails.
  QString Run() const {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/kolmarx-setup"),
            {QStringLiteral("--login"), server.sLogin, QStringLiteral("--password-file"), home.File(QStringLiteral("heslo")),
             QStringLiteral("--client"), sSampleFirm, QStringLiteral("--database"), sDatabase, QStringLiteral("--firm"),
             SampleFirmFile()});
    p.waitForFinished(-1);
    const QString sOutput = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 ? QString() : QStringLiteral("failed: ") + sOutput;
  }

  TTempHome home;
  TScriptedPrompter prompter;
  TTestServer server = TTestServer::Get();
  TSYS_ConnectionForm module;
  TSYS_Connection admin{QStringLiteral("admin")};
  QString sDatabase;

private:
  TSYS_ConnectionForm* pOld = SYS_ConnectionForm;
};

} // namespace

// The sample firm's numbers are such as a Slovak firm has; the checks themselves
// tell a wrong number from a right one.
TEST(SampleFirm, NumbersAreValidSlovakNumbers) {
  struct {
    const char* s;
    bool bIco, bDic;
  } checks[] = {{"51472830", true, false},    {"51472831", false, false},   {"5147283", false, false},
                {"35697270", true, false},    {"2120718347", false, true},  {"2120718348", false, false},
                {"0120718347", false, false}, {"212071834", false, false}};
  for (const auto& c : checks) {
    EXPECT_EQ(IcoValid(QLatin1String(c.s)), c.bIco) << c.s;
    EXPECT_EQ(DicValid(QLatin1String(c.s)), c.bDic) << c.s;
  }

  const TIniFile ini(SampleFirmFile());
  const auto Value = [&ini](const char* sKey) {
    return ini.ReadString(QStringLiteral("Firma"), QLatin1String(sKey), QString());
  };
  EXPECT_TRUE(IcoValid(Value("ICO"))) << Value("ICO").toStdString();
  EXPECT_TRUE(DicValid(Value("DIC"))) << Value("DIC").toStdString();
  EXPECT_EQ(Value("ICDPH"), QStringLiteral("SK") + Value("DIC"));
  EXPECT_TRUE(Digits(Value("PSC"), 5)) << Value("PSC").toStdString();
  for (const char* sKey : {"Ulica", "Cislo", "Obec"})
    EXPECT_FALSE(Value(sKey).trimmed().isEmpty()) << sKey;
}

// The run command's sample firm: the dashboard shows its address and numbers; a
// second run keeps what the user has typed since.
TEST(SampleFirm, RunCommandsFirmShowsItsAddressAndNumbersOnTheDashboard) {
  TSetup t;
  ASSERT_EQ(t.Run(), QString());
  {
    TSYS_MainForm form;
    form.cmbKlient->setCurrentIndex(form.cmbKlient->findText(sSampleFirm));
    emit form.cmbKlient->activated(form.cmbKlient->currentIndex());
    ASSERT_EQ(SYS_Global->sKlient, sSampleFirm) << t.prompter.aMessages.value(0).sText.toStdString();
    ASSERT_NE(form.SYS_InfoForm, nullptr);
    EXPECT_EQ(Dashboard(*form.SYS_InfoForm),
              QStringList({sSampleFirm, QStringLiteral("Obchodná 18"), QStringLiteral("811 06  Bratislava"),
                           QStringLiteral("IČO: 51472830"), QStringLiteral("DIČ: 2120718347"),
                           QStringLiteral("IČ DPH: SK2120718347")}));
  }
  t.module.SQLConnect.Disconnect();
  SYS_Global->sKlient.clear();

  TSYS_Connection owner(QStringLiteral("owner"));
  owner.Connect(t.server.Info(t.sDatabase));
  owner.Exec(QStringLiteral("SET ROLE ksz"));
  owner.Exec(QStringLiteral("UPDATE ksz.firma SET ico = '35697270', obec = 'Košice'"));
  ASSERT_EQ(t.Run(), QString());
  const TSYS_Result r = owner.Exec(QStringLiteral("SELECT ico, obec, ulica FROM ksz.firma"));
  ASSERT_EQ(r.RowCount(), 1);
  EXPECT_EQ(r.AsString(0, 0), QStringLiteral("35697270"));
  EXPECT_EQ(r.AsString(0, 1), QStringLiteral("Košice"));
  EXPECT_EQ(r.AsString(0, 2), QStringLiteral("Obchodná"));
  owner.Disconnect();
}
