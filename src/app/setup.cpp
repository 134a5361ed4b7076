// kolmarx-setup: creates a client firm (its database with a first year and its
// section in kolmarx.ini) on the server of kolmarx.ini in the program folder.
//
//   kolmarx-setup --login NAME [--password-file FILE] --client NAME --database NAME
//
// The password is the first line of FILE, or of the standard input without
// --password-file; it is never taken from the command line. A client or a
// database that exists already is left as it is.
#include "system/core/SYS_Error.h"
#include "system/core/SYS_Global.h"
#include "system/core/SYS_Prompter.h"
#include "system/core/SYS_StartUp.h"
#include "system/data/SYS_ConnectionForm.h"
#include "system/shell/SYS_Klient.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

namespace {

// Messages to the terminal; questions are answered No, nobody is there to ask.
class TConsolePrompter : public TSYS_Prompter {
public:
  void Message(TMsgKind kind, const QString& sText) override {
    QTextStream(kind == TMsgKind::Info ? stdout : stderr) << ShownText(sText) << Qt::endl;
  }
  TAnswer Question(const QString& sText, bool, TAnswer) override {
    QTextStream(stderr) << ShownText(sText) << Qt::endl;
    return TAnswer::No;
  }
};

bool ReadPassword(const QString& sFile, QString& sPassword) {
  QFile f;
  const bool bOpen = sFile.isEmpty() ? f.open(stdin, QIODevice::ReadOnly) : (f.setFileName(sFile), f.open(QIODevice::ReadOnly));
  if (!bOpen)
    return false;
  sPassword = QString::fromUtf8(f.readLine()).remove(QLatin1Char('\n')).remove(QLatin1Char('\r'));
  return true;
}

} // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral("Vytvorí klienta na serveri zo súboru kolmarx.ini."));
  parser.addHelpOption();
  const QCommandLineOption login(QStringLiteral("login"), QStringLiteral("Prihlasovacie meno."), QStringLiteral("meno"));
  const QCommandLineOption passwordFile(QStringLiteral("password-file"),
                                        QStringLiteral("Súbor s heslom (inak štandardný vstup)."),
                                        QStringLiteral("súbor"));
  const QCommandLineOption client(QStringLiteral("client"), QStringLiteral("Názov klienta."), QStringLiteral("názov"));
  const QCommandLineOption database(QStringLiteral("database"), QStringLiteral("Názov databázy."),
                                    QStringLiteral("databáza"));
  parser.addOptions({login, passwordFile, client, database});
  parser.process(app);
  if (parser.value(login).isEmpty() || parser.value(client).isEmpty() || parser.value(database).isEmpty()) {
    QTextStream(stderr) << parser.helpText();
    return 2;
  }

  TSYS_Global global;
  TSYS_Error error;
  TSYS_ConnectionForm module;
  TConsolePrompter prompter;
  SYS_Global = &global;
  SYS_Error = &error;
  SYS_ConnectionForm = &module;
  SetSYS_Prompter(&prompter);

  global.sExePath = ProgramFolder();
  global.sUserLogin = parser.value(login);
  int rc = 1;
  if (!ReadPassword(parser.value(passwordFile), global.sUserPassword)) {
    QTextStream(stderr) << "Heslo sa nedá načítať." << Qt::endl;
  } else {
    TSYS_Klient klient;
    if (klient.CreateKlient(parser.value(client), parser.value(database))) {
      QTextStream(stdout) << "Klient \"" << parser.value(client) << "\" je pripravený (databáza "
                          << parser.value(database) << ")." << Qt::endl;
      rc = 0;
    }
  }
  global.sUserPassword.clear();

  SetSYS_Prompter(nullptr);
  SYS_ConnectionForm = nullptr;
  SYS_Error = nullptr;
  SYS_Global = nullptr;
  return rc;
}
