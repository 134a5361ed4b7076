#include "system/shell/SYS_Klient.h"

#include "system/core/config/SYS_Config.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/text/SYS_Format.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/core/runtime/SYS_Prompter.h"
#include "system/data/client_database/SYS_ClientDatabase.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/client_database/SYS_SqlLibrary.h"
#include "system/data/connection/SYS_SqlText.h"
#include "system/data/client_database/SYS_Zalohovanie.h"

#include <QCollator>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

namespace {

TSYS_Connection& Work() { return SYS_ConnectionForm->SQLConnect; }
TSYS_Connection& Admin() { return SYS_ConnectionForm->SQLConnectAdmin; }

TConnectInfo LoginInfo(const QString& sDatabase) { return TSYS_ConnectionForm::LoginInfo(sDatabase); }

// A server text never carries the password; should one ever echo it, it is masked.
QString Masked(QString sText) {
  const QString& sPassword = SYS_Global->sUserPassword;
  if (!sPassword.isEmpty())
    sText.replace(sPassword, QStringLiteral("*****"));
  return sText;
}

bool IsMember(TSYS_Connection& c, const char* sRole) {
  return c.Exec(QStringLiteral("SELECT pg_has_role(session_user, :role, 'MEMBER')"),
                {{QStringLiteral("role"), QString::fromLatin1(sRole)}})
      .AsBoolean(0, 0);
}

// How a failed login or role activation is told to the user.
enum class TRefusal { Login, Missing, NoAccess, Other };

TRefusal Refusal(const QString& sText) {
  static const QRegularExpression reLogin(
      QStringLiteral("password authentication failed for user|role \"[^\"]*\" does not exist|"
                     "no pg_hba\\.conf entry|no password supplied"));
  static const QRegularExpression reMissing(QStringLiteral("database \"[^\"]*\" does not exist"));
  static const QRegularExpression reAccess(
      QStringLiteral("permission denied for database|"
                     "must be member of role|permission denied to set role|"
                     "not permitted to log in|User does not have CONNECT privilege"));
  if (reLogin.match(sText).hasMatch())
    return TRefusal::Login;
  if (reMissing.match(sText).hasMatch())
    return TRefusal::Missing;
  if (reAccess.match(sText).hasMatch())
    return TRefusal::NoAccess;
  return TRefusal::Other;
}

QString NotConnected(const QString& sNazov) {
  return QStringLiteral("Nepodarilo sa pripojiť na databázu klienta \"%1\" !").arg(sNazov);
}

// The stored database version: the row read on c, locked when bLock. The row's
// text goes with it for the messages. Raises EKolmar naming what is wrong with the
// row: missing, empty, or a text that is no version of the form 2.64.05 (or 2.64).
std::pair<int, QString> ReadVersion(TSYS_Connection& c, bool bLock) {
  const TSYS_Result r =
      c.Exec(QStringLiteral("SELECT param_value FROM ksz.global_param WHERE param_name = :name") +
                 (bLock ? QStringLiteral(" FOR UPDATE") : QString()),
             {{QStringLiteral("name"), SYS_Global->sgVerziaKlienta}});
  if (r.RowCount() == 0)
    throw EKolmar(QStringLiteral("V databáze klienta chýba parameter \"") + SYS_Global->sgVerziaKlienta +
                  QStringLiteral("\" !"));
  const QString sText = r.AsString(0, 0).trimmed();
  if (sText.isEmpty())
    throw EKolmar(QStringLiteral("Verzia databázy klienta nie je zapísaná (parameter \"%1\" je prázdny) !")
                      .arg(SYS_Global->sgVerziaKlienta));
  static const QRegularExpression reVersion(QStringLiteral("^[0-9]\\.[0-9]{2}(\\.[0-9]{2})?$"));
  if (!reVersion.match(sText).hasMatch())
    throw EKolmar(QStringLiteral("Verzia databázy klienta \"%1\" nie je platné číslo verzie !").arg(sText));
  return {TSYS_Global::VersionToInt(sText), sText};
}

QString ReadParam(TSYS_Connection& c, const QString& sName) {
  const TSYS_Result r = c.Exec(QStringLiteral("SELECT param_value FROM ksz.global_param WHERE param_name = :name"),
                               {{QStringLiteral("name"), sName}});
  return r.RowCount() > 0 ? r.AsString(0, 0).trimmed() : QString();
}

QString NewerText(int nDatabase) {
  return QStringLiteral("Verzia databázy klienta (") + TSYS_Global::IntToVersion(nDatabase) +
         QStringLiteral(") je vyššia ako verzia aplikácie (") + TSYS_Global::IntToVersion(SYS_Global->nExeVersion) +
         QStringLiteral(") !");
}

const char* const sEuroQuestion =
    "UPOZORNENIE !!!\r\rNad databázou klienta ešte nebola vykonaná konverzia na menu EURO !\r\r"
    "Pokračujte LEN v prípade, že plánujete OKAMŽITE vykonať obnovu EURO databázy klienta,\r"
    "ktorá už bola aspoň raz odzálohovaná verziou 1.40 a vyššou!\r\rSkutočne chcete pokračovať ?";

} // namespace

QList<std::pair<int, QString>> TSYS_LibraryUpgradeSource::Scripts(int nFrom, int nTo) {
  TSYS_SqlLibrary library(sFolder);
  library.Load();
  QList<std::pair<int, QString>> aScripts;
  for (const QString& sName : library.UpgradeScripts(nFrom, nTo))
    aScripts.append({sName.mid(3).toInt(), library.Script(sName)});
  return aScripts;
}

TSYS_Klient::TSYS_Klient(const QString& sFolder) : sLibraryFolder(sFolder) {}

QStringList TSYS_Klient::KlientList() {
  QCollator collator(QLocale(QLocale::Slovak, QLocale::Slovakia));
  collator.setCaseSensitivity(Qt::CaseInsensitive);
  QStringList aNames;
  // In section order, so that of two equal names the lower section's is kept.
  for (const TKlientIni& klient : TSYS_Config(SYS_Global->IniPath()).Klienti()) {
    const bool bListed = std::any_of(aNames.cbegin(), aNames.cend(), [&](const QString& s) {
      return s.compare(klient.sNazov, Qt::CaseInsensitive) == 0 || collator.compare(s, klient.sNazov) == 0;
    });
    if (!bListed)
      aNames.append(klient.sNazov);
  }
  std::stable_sort(aNames.begin(), aNames.end(),
                   [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
  return aNames;
}

bool TSYS_Klient::Connect(const QString& sNazov) {
  Disconnect();
  if (!ConnectWork(sNazov)) {
    Disconnect();
    return false;
  }
  sKlient = sNazov;
  SYS_Global->sKlient = sNazov;
  if (!CheckVersion(sNazov)) {
    Disconnect();
    return false;
  }
  AfterConnect();
  return true;
}

// The working connection with the user's login, under the application role (the
// read-only role for a read-only session). A failed connect is not repaired and
// tried again: a login is one role of the whole server, so there is no separate
// user of the database that could have lost its login.
bool TSYS_Klient::ConnectWork(const QString& sNazov) {
  TSYS_Connection& work = Work();
  work.Clear();
  const std::optional<TKlientIni> klient = TSYS_Config(SYS_Global->IniPath()).FindKlient(sNazov);
  // Without a database or a user name there is nothing to log in to.
  if (!klient || klient->sDatabaza.trimmed().isEmpty() || SYS_Global->sUserLogin.isEmpty()) {
    SYS_Error->SetInfo(NotConnected(sNazov));
    return false;
  }
  try {
    SYS_ConnectionForm->Prihlas(LoginInfo(klient->sDatabaza.trimmed()),
                                SYS_Global->bReadOnly ? QStringLiteral("app_read") : QStringLiteral("app"));
    SYS_Global->sDatabaza = klient->sDatabaza.trimmed();
    return true;
  } catch (const EDatabase& e) {
    const QString sText = Masked(e.Text());
    switch (Refusal(sText)) {
    case TRefusal::Login:
      SYS_Error->SetFail(QStringLiteral("Neplatné heslo alebo prihlásený užívateľ \"%1\" nemá povolený prístup do "
                                        "databázy \"%2\", prístup bol odmietnutý !")
                             .arg(SYS_Global->sUserLogin, sNazov));
      break;
    case TRefusal::Missing:
      SYS_Error->SetFail(QStringLiteral("Databáza \"%1\" klienta \"%2\" na serveri neexistuje !")
                             .arg(klient->sDatabaza.trimmed(), sNazov));
      break;
    case TRefusal::NoAccess:
      SYS_Error->SetFail(QStringLiteral("Prihlásený užívateľ \"%1\" nemá povolený prístup do databázy \"%2\" !")
                             .arg(SYS_Global->sUserLogin, sNazov));
      break;
    case TRefusal::Other:
      // A statement's failure carries the server's code; a connection that
      // never reached the server has none.
      SYS_Error->SetFail(FailText(NotConnected(sNazov), sText) +
                         (e.sStatement.isEmpty() ? QString() : QStringLiteral("\r\rKód chyby: ") + e.sSqlState));
      break;
    }
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(NotConnected(sNazov), Masked(e.Text())));
  }
  work.Clear();
  return false;
}

// The database version against the program's own. A login that may act as the
// owner ksz upgrades an older database on the administrative connection: the
// locked read of the version, every script and the new version form one
// transaction, and the upgrade counts as done only when the committed row holds
// the program's version. Any other login only reads the version. A newer database
// is always refused, and so is one older than the oldest upgrade script: the
// scripts that would bring it that far are no longer shipped. An administrator's
// opening also makes sure that only the program's logins may open the database.
bool TSYS_Klient::CheckVersion(const QString& sNazov) {
  const QString sContext = QStringLiteral("Nepodarilo sa vykonať upgrade databázy klienta \"%1\" !").arg(sNazov);
  const int nExe = SYS_Global->nExeVersion;
  try {
    if (!IsMember(Work(), "ksz")) {
      const int nDatabase = ReadVersion(Work(), false).first;
      if (nDatabase > nExe)
        throw EKolmar(NewerText(nDatabase));
      if (nDatabase < nExe)
        throw EKolmar(QStringLiteral("Databázu musí aktualizovať administrátor."));
      return true;
    }
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(sContext, Masked(e.Text())));
    return false;
  }

  const auto fFailText = [&](const QString& sCause) { return FailText(sContext, Masked(sCause)); };
  TSYS_Connection& admin = Admin();
  try {
    admin.Connect(LoginInfo(SYS_Global->sDatabaza));
    admin.Exec(QStringLiteral("SET ROLE ksz"));
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(fFailText(e.Text()));
    admin.Clear();
    return false;
  }
  bool bUpgraded = false;
  // Commits only when nothing failed since the begin.
  bool bOk = SYS_ConnectionForm->RunInAdminTransaction(fFailText, [&] { bUpgraded = UpgradeStep(); });
  if (bOk && bUpgraded) {
    try {
      ConfirmUpgrade();
    } catch (const EKolmar& e) {
      SYS_Error->SetFail(fFailText(e.Text()));
      bOk = false;
    }
  }
  admin.Clear();
  return bOk;
}

// The owner's step inside the administrative transaction: the locked version, the
// refusals, the upgrade; true when scripts ran. An administrator also makes sure that
// only the program's logins open the database.
bool TSYS_Klient::UpgradeStep() {
  const int nExe = SYS_Global->nExeVersion;
  TSYS_Connection& admin = Admin();
  const auto [nDatabase, sDatabase] = ReadVersion(admin, true);
  if (nDatabase > nExe)
    throw EKolmar(NewerText(nDatabase));
  bool bUpgraded = false;
  if (nDatabase < nExe) {
    TSYS_LibraryUpgradeSource library(sLibraryFolder);
    const QList<std::pair<int, QString>> aScripts = (pUpgradeSource ? *pUpgradeSource : library).Scripts(0, nExe);
    const int nOldest = aScripts.isEmpty() ? nExe : aScripts.first().first;
    if (nDatabase < nOldest)
      throw EKolmar(QStringLiteral("Verzia databázy klienta (%1) je staršia ako najstaršia verzia, ktorú aplikácia "
                                   "vie aktualizovať (%2) ! Databáza zostala bez zmeny.")
                        .arg(sDatabase, TSYS_Global::IntToVersion(nOldest)));
    if (nDatabase < 14000 && ReadParam(admin, SYS_Global->sgHlavnaMena) != TSYS_Global::AppType() &&
        SYS_Prompter().WarningQuestion(QString::fromUtf8(sEuroQuestion), TAnswer::No) != TAnswer::Yes)
      throw EKolmar(QStringLiteral("Prechod na novú verziu bola prerušená užívateľom !"));
    if (!UpgradeDatabazy(nDatabase, aScripts))
      throw EKolmar(QStringLiteral("Chyba pri vykonaní inštalačných skriptov pre upgrade na novú verziu !"));
    bUpgraded = true;
  }
  if (IsMember(admin, "kolmar_admin"))
    GrantClientConnect(admin, SYS_Global->sDatabaza);
  return bUpgraded;
}

// After the commit: the version row read anew must hold the program's version (a
// script may have left work for the commit itself); only then is the upgrade told
// as done. Raises EKolmar otherwise.
void TSYS_Klient::ConfirmUpgrade() {
  const QString sExe = TSYS_Global::IntToVersion(SYS_Global->nExeVersion);
  const auto [nDatabase, sDatabase] = ReadVersion(Admin(), false);
  if (nDatabase != SYS_Global->nExeVersion)
    throw EKolmar(QStringLiteral("Po prechode na novú verziu je verzia databázy klienta %1, nie %2 !").arg(sDatabase, sExe));
  SYS_Error->SetInfo(QStringLiteral("Prechod klienta na verziu ") + sExe + QStringLiteral(" bol úspešný!"));
}

// Runs the upgrade scripts above nFrom (of aScripts, by ascending version, none
// above the program's) and stores the program's version, inside the open
// administrative transaction.
bool TSYS_Klient::UpgradeDatabazy(int nFrom, const QList<std::pair<int, QString>>& aScripts) {
  const int nExe = SYS_Global->nExeVersion;
  const QString sExe = TSYS_Global::IntToVersion(nExe);
  Progress(1, QStringLiteral("Verzia ") + TSYS_Global::IntToVersion(nFrom));
  // What a script left undone on purpose it says by a warning (a delivered row the
  // firm's own row keeps out); the upgrade tells each after it has succeeded.
  QStringList aVarovania;
  Admin().CollectWarnings(&aVarovania);
  try {
    for (const auto& [nVersion, sText] : aScripts) {
      if (nVersion <= nFrom)
        continue;
      Progress(int(RoundHalfUp(100.0 / double(nExe - nFrom) * double(nVersion - nFrom))),
               QStringLiteral("Verzia ") + TSYS_Global::IntToVersion(nVersion));
      SYS_ConnectionForm->FRunScriptText(sText, Admin());
    }
    Progress(100, QStringLiteral("Verzia ") + sExe);
    const TSYS_Result r =
        Admin().Exec(QStringLiteral("UPDATE ksz.global_param SET param_value = :value WHERE param_name = :name "
                                    "RETURNING param_value"),
                     {{QStringLiteral("value"), sExe}, {QStringLiteral("name"), SYS_Global->sgVerziaKlienta}});
    if (r.RowCount() != 1 || r.AsString(0, 0) != sExe)
      throw EKolmar(QStringLiteral("Verziu %1 sa nepodarilo zapísať do databázy klienta !").arg(sExe));
  } catch (const EKolmar& e) {
    Admin().CollectWarnings(nullptr);
    Progress(-1, QString());
    SYS_Error->SetFail(Masked(e.Text()));
    return false;
  }
  Admin().CollectWarnings(nullptr);
  Progress(-1, QString());
  for (const QString& sVarovanie : aVarovania)
    SYS_Error->SetWarning(sVarovanie);
  return true;
}

// What follows a successful connection: the backup age, the module switches, the
// main currency and the years with the stored current year.
void TSYS_Klient::AfterConnect() {
  const QDateTime dNow = Now();
  try {
    const QString sZaloha = Param(SYS_Global->sgDatumZalohy);
    const QDateTime dZaloha = TSYS_Zalohovanie::DatumHodnota(sZaloha);
    // A database never backed up keeps its empty time: a time written here would
    // be told as a backup that was never made.
    if (dZaloha.isValid() && dNow >= dZaloha.addDays(nZalohaDni)) {
      SYS_Error->SetWarning(QStringLiteral("Údaje boli naposledy zálohované dňa ") + sZaloha + QStringLiteral(" !"));
    }
  } catch (const EKolmar& e) {
    // The session goes on without the check.
    SYS_Error->SetWarning(FailText(QStringLiteral("Nepodarilo sa skontrolovať dátum poslednej zálohy !"), e.Text()));
  }
  const auto Installed = [this](const QString& sName) {
    try {
      return Param(sName) == QLatin1String("1");
    } catch (const EKolmar&) {
      return false;
    }
  };
  SYS_Global->SetJU(Installed(SYS_Global->sgJU));
  SYS_Global->SetPU(Installed(SYS_Global->sgPU));
  SYS_Global->SetMZ(Installed(SYS_Global->sgMzdy));
  SYS_Global->SetSK(Installed(SYS_Global->sgSklad));
  try {
    sHlavnaMena = Param(SYS_Global->sgHlavnaMena);
  } catch (const EKolmar&) {
    sHlavnaMena.clear();
  }
  if (sHlavnaMena.isEmpty())
    sHlavnaMena = TSYS_Global::AppType();

  ResetRoky();
  // A stored year that is not among the years selects none.
  SetRok(aRoky.contains(sUctovnyRok) ? sUctovnyRok : QString());
}

void TSYS_Klient::ResetRoky() {
  ReadRoky();
  try {
    sUctovnyRok = Param(SYS_Global->sgUctovnyRok);
  } catch (const EKolmar&) {
    sUctovnyRok.clear();
  }
}

void TSYS_Klient::ReadRoky() {
  aRoky.clear();
  try {
    const TSYS_Result r = Work().Exec(QStringLiteral("SELECT rok FROM ksz.uzavierky ORDER BY rok"));
    for (int i = 0; i < r.RowCount(); ++i)
      aRoky.append(r.AsString(i, 0).trimmed());
  } catch (const EKolmar& e) {
    SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní zoznamu rokov !"), e.Text()));
  }
  SYS_Global->sRok = aRoky.isEmpty() ? QString() : aRoky.last();
}

void TSYS_Klient::SetRok(const QString& sRok) {
  SYS_Global->sRok = sRok;
  // The payroll calendar held is read again for the year now worked in.
  SYS_Global->bInitKal = false;
  QString sMesiac;
  if (!sRok.isEmpty()) {
    try {
      // A year without a row of its own reads the nearest lower year, else the nearest higher one.
      const TSYS_Result r = Work().Exec(QStringLiteral("SELECT uctovny_mesiac FROM ksz.lokal_param WHERE rok IS NOT NULL "
                                                       "ORDER BY rok > :rok, abs(rok - :rok) LIMIT 1"),
                                        {{QStringLiteral("rok"), sRok.toInt()}});
      sMesiac = r.RowCount() > 0 ? r.AsString(0, 0).trimmed() : QString();
    } catch (const EKolmar& e) {
      SYS_Error->SetFail(FailText(QStringLiteral("Chyba pri načítaní lokálnej premennej \"%1\" !")
                                      .arg(SYS_Global->srUctovnyMesiac),
                                  e.Text()));
    }
  }
  SYS_Global->sUctMes = sMesiac.isEmpty() ? QStringLiteral("0") : sMesiac;
  SYS_Global->SetCurDate(WorkingDate(sRok, Now().date()));
}

QDate TSYS_Klient::WorkingDate(const QString& sRok, const QDate& dToday) {
  bool bOk = false;
  const int nRok = sRok.trimmed().toInt(&bOk);
  if (!bOk)
    return dToday;
  if (nRok < dToday.year())
    return QDate(nRok, 12, 31);
  if (nRok > dToday.year())
    return QDate(nRok, 1, 1);
  return dToday;
}

bool TSYS_Klient::KontrolaMeny() const {
  return IsConnected() && sHlavnaMena != TSYS_Global::AppType();
}

void TSYS_Klient::Disconnect() {
  sKlient.clear();
  aRoky.clear();
  sUctovnyRok.clear();
  sHlavnaMena.clear();
  SYS_Global->sKlient.clear();
  SYS_Global->sDatabaza.clear();
  SYS_Global->sRok.clear();
  Work().Clear();
  Admin().Clear();
}

QString TSYS_Klient::Param(const QString& sName) { return ReadParam(Work(), sName); }

void TSYS_Klient::Progress(int nPos, const QString& sCaption) const {
  if (OnProgress)
    OnProgress(nPos, sCaption);
}

bool TSYS_Klient::IsAdministrator() {
  if (SYS_Global->sUserLogin.isEmpty())
    return false;
  try {
    if (Work().IsConnected())
      return IsMember(Work(), "kolmar_admin");
    TSYS_Connection check(QStringLiteral("kolmar_check"));
    check.Connect(LoginInfo(QStringLiteral("postgres")));
    return IsMember(check, "kolmar_admin");
  } catch (const EKolmar&) {
    return false;
  }
}

namespace {
// A name that kolmarx.ini can hold on its line: no line break, no other control character.
bool OneLine(const QString& sText) {
  return std::none_of(sText.cbegin(), sText.cend(), [](QChar c) { return c.category() == QChar::Other_Control; });
}
} // namespace

// On the administrative connection with the user's own login: the database as
// kolmar_admin, its content and first year as the owner ksz, then its section in
// kolmarx.ini. A failure after the database was made drops it again, so that
// nothing of a client that does not exist is left and another run starts afresh.
bool TSYS_Klient::CreateKlient(const QString& sNazov, const QString& sDatabaza) {
  TSYS_NovyKlient novy{sNazov, sDatabaza, {}};
  novy.databaza.sFirma = sNazov;
  novy.databaza.nPrvyRok = Now().date().year();
  novy.databaza.bMesacny = true;
  novy.databaza.bPU = true;
  novy.databaza.bMzdy = true;
  return CreateKlient(novy);
}

bool TSYS_Klient::CreateKlient(const TSYS_NovyKlient& novy, const std::function<void(int nKrok)>& fKrok) {
  const QString& sNazov = novy.sNazov;
  const QString& sDatabaza = novy.sDatabaza;
  const QString sContext = QStringLiteral("Vytváranie klienta \"%1\" nebolo úspešné !").arg(sNazov);
  aSkripty.clear();
  if (sNazov.trimmed().isEmpty()) {
    SYS_Error->SetFail(QStringLiteral("Názov klienta nie je zadaný !"));
    return false;
  }
  if (!OneLine(sNazov) || !OneLine(sDatabaza)) {
    SYS_Error->SetFail(FailText(sContext, QStringLiteral("Názov klienta ani názov databázy nesmie obsahovať koniec "
                                                          "riadka ani iný riadiaci znak !")));
    return false;
  }
  const TSYS_Config config(SYS_Global->IniPath());
  const std::optional<TKlientIni> listed = config.FindKlient(sNazov);
  const bool bListed = listed && listed->sDatabaza == sDatabaza;
  // The section above the highest in use would be the thousandth.
  if (!bListed && config.NextKlientCislo() > 999) {
    SYS_Error->SetFail(QStringLiteral("Zoznam klientov je plný, nového klienta nie je možné pridať !"));
    return false;
  }
  const auto Krok = [&](int n) {
    if (fKrok)
      fKrok(n);
  };
  TSYS_Connection& admin = Admin();
  bool bOk = false, bCreated = false;
  try {
    admin.Connect(LoginInfo(QStringLiteral("postgres")));
    const TSYS_Result stav = admin.Exec(QStringLiteral("SELECT pg_has_role(session_user, 'kolmar_admin', 'MEMBER'), "
                                                       "EXISTS (SELECT 1 FROM pg_database WHERE datname = :name)"),
                                        {{QStringLiteral("name"), sDatabaza}});
    if (!stav.AsBoolean(0, 0)) {
      admin.Clear();
      SYS_Error->SetFail(QStringLiteral("Prihlásený užívateľ \"%1\" nie je administrátor, databázu klienta "
                                        "nemôže vytvoriť !")
                             .arg(SYS_Global->sUserLogin));
      return false;
    }
    const bool bExists = stav.AsBoolean(0, 1);
    if (bExists && !bListed &&
        SYS_Prompter().Question(QStringLiteral("Databáza \"%1\" už existuje na SQL serveri \"%2\", chcete klienta \"%3\" "
                                               "len pridať do zoznamu klientov ?")
                                    .arg(sDatabaza, SYS_Global->GetServer(), sNazov),
                                false, TAnswer::No) != TAnswer::Yes) {
      admin.Clear();
      return false;
    }
    if (!bExists) {
      Krok(1);
      CreateClientDatabase(admin, sDatabaza);
      bCreated = true;
      Krok(2);
      TSYS_SqlLibrary library(sLibraryFolder);
      library.Load();
      admin.Connect(LoginInfo(sDatabaza));
      FillClientDatabase(admin, library, novy.databaza, SYS_Global->sUserLogin,
                         [this](const QString& sSkript) {
                           if (OnSkript)
                             OnSkript(sSkript);
                           aSkripty.append(sSkript);
                         });
    }
    Krok(3);
    if (!bListed && config.AddKlient(sNazov, sDatabaza) == 0)
      throw EKolmar(QStringLiteral("Klienta sa nepodarilo zapísať do súboru \"%1\": %2 !")
                        .arg(SYS_Global->IniPath(), config.ErrorString()));
    bOk = true;
  } catch (const EKolmar& e) {
    QString sText = Masked(e.Text());
    if (bCreated) {
      // The session on the new database that this connection has just closed may
      // still be on its way out, and a drop that would end it as the administrators'
      // role is refused: the removal waits for it. A database that stays is said too.
      try {
        admin.Connect(LoginInfo(QStringLiteral("postgres")));
        RemoveClientDatabase(admin, sDatabaza);
      } catch (const EKolmar& eRemove) {
        sText += QStringLiteral("\r\r") + Masked(eRemove.Text());
      }
    }
    SYS_Error->SetFail(FailText(sContext, sText));
  }
  admin.Clear();
  return bOk;
}
