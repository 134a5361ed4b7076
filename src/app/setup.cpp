// kolmarx-setup: creates a client firm (its database with a first year and its
// section in kolmarx.ini) on the server of kolmarx.ini in the program folder.
//
//   kolmarx-setup --login NAME [--password-file FILE] --client NAME --database NAME [--firm FILE] [--sample]
//
// The password is the first line of FILE, or of the standard input without
// --password-file; it is never taken from the command line. A client or a
// database that exists already is left as it is. --firm names an ini file whose
// section [Firma] holds the firm's address and numbers (Ulica, Cislo, PSC, Obec,
// ICO, DIC, ICDPH); they fill every year of the firm that has no IČO yet, so data
// a user has typed stay. --sample then writes the sample firm's records (partners,
// documents, postings, ...) into the client's working year, each one only when it
// is not there yet, through the modules' records and the posting engine (no
// window is built).
#include "app/SYS_VzoroveZaznamy.h"
#include "system/core/config/IniFile.h"
#include "system/core/runtime/SYS_AuditLog.h"
#include "system/core/text/SYS_ComboBoxStyle.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/core/config/SYS_StartUp.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/shell/SYS_Klient.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QTextStream>

namespace {

// Messages to the terminal; questions are answered No, nobody is there to ask,
// but for one: the command line names the client's database itself, so a database
// of that name on the server is the client's, and the client is added to the list.
class TConsolePrompter : public TSYS_Prompter {
public:
  void Message(TMsgKind kind, const QString& sText) override {
    QTextStream(kind == TMsgKind::Info ? stdout : stderr) << ShownText(sText) << Qt::endl;
  }
  TAnswer Question(const QString& sText, bool, TAnswer) override {
    const bool bPridat = sText.endsWith(QStringLiteral("len pridať do zoznamu klientov ?"));
    QTextStream(stderr) << ShownText(sText) << (bPridat ? " Áno" : "") << Qt::endl;
    return bPridat ? TAnswer::Yes : TAnswer::No;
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

// The firm's data of [Firma] of sFile into the years of client sNazov without an IČO.
bool WriteFirma(const QString& sNazov, const QString& sFile) {
  const TIniFile ini(sFile);
  const QString sSection = QStringLiteral("Firma");
  if (!ini.SectionExists(sSection)) {
    QTextStream(stderr) << "Súbor \"" << sFile << "\" nemá sekciu [Firma]." << Qt::endl;
    return false;
  }
  TSYS_Klient klient;
  if (!klient.Connect(sNazov))
    return false;
  TSYS_Params params;
  for (const char* sKey : {"Ulica", "Cislo", "PSC", "Obec", "ICO", "DIC", "ICDPH"})
    params.Set(QString::fromLatin1(sKey).toLower(), ini.ReadString(sSection, QLatin1String(sKey), QString()).trimmed());
  bool bOk = true;
  try {
    SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("UPDATE ksz.firma SET ulica = :ulica, cislo = :cislo, psc = :psc, obec = :obec, ico = :ico, "
                       "dic = :dic, icdph = :icdph WHERE coalesce(trim(ico), '') = ''"),
        params);
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(e.Text());
    bOk = false;
  }
  klient.Disconnect();
  return bOk;
}

// The sample records into the working year of client sNazov.
bool WriteVzorove(const QString& sNazov) {
  TSYS_Klient klient;
  if (!klient.Connect(sNazov))
    return false;
  const bool bOk = TSYS_VzoroveZaznamy().Zapis();
  klient.Disconnect();
  return bOk;
}

} // namespace

int main(int argc, char** argv) {
  // A widget application, though it builds no window: it must start without a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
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
  const QCommandLineOption firm(QStringLiteral("firm"), QStringLiteral("Súbor s údajmi firmy (sekcia [Firma])."),
                                QStringLiteral("súbor"));
  const QCommandLineOption sample(QStringLiteral("sample"),
                                  QStringLiteral("Zapíše vzorové záznamy (partneri, doklady, účtovanie)."));
  parser.addOptions({login, passwordFile, client, database, firm, sample});
  parser.process(app);
  if (parser.value(login).isEmpty() || parser.value(client).isEmpty() || parser.value(database).isEmpty()) {
    QTextStream(stderr) << parser.helpText();
    return 2;
  }

  TSYS_Global global;
  TSYS_Error error;
  TSYS_AuditLog auditLog;
  TSYS_ComboBoxStyle comboBoxStyle;
  TSYS_ConnectionForm module;
  TConsolePrompter prompter;
  SYS_Global = &global;
  SYS_Error = &error;
  SYS_AuditLog = &auditLog;
  SYS_ComboBoxStyle = &comboBoxStyle;
  SYS_ConnectionForm = &module;
  SetSYS_Prompter(&prompter);

  global.sExePath = ProgramFolder();
  global.sUserLogin = parser.value(login);
  int rc = 1;
  if (!ReadPassword(parser.value(passwordFile), global.sUserPassword)) {
    QTextStream(stderr) << "Heslo sa nedá načítať." << Qt::endl;
  } else {
    TSYS_Klient klient;
    if (klient.CreateKlient(parser.value(client), parser.value(database)) &&
        (!parser.isSet(firm) || WriteFirma(parser.value(client), parser.value(firm))) &&
        (!parser.isSet(sample) || WriteVzorove(parser.value(client)))) {
      QTextStream(stdout) << "Klient \"" << parser.value(client) << "\" je pripravený (databáza "
                          << parser.value(database) << ")." << Qt::endl;
      rc = 0;
    }
  }
  global.sUserPassword.clear();

  SetSYS_Prompter(nullptr);
  SYS_ConnectionForm = nullptr;
  SYS_ComboBoxStyle = nullptr;
  SYS_AuditLog = nullptr;
  SYS_Error = nullptr;
  SYS_Global = nullptr;
  return rc;
}
