#pragma once
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

#include "system/data/client_database/SYS_ClientDatabase.h"

// A new client of the workstation: its name in the client list, its database and
// how that database is made.
struct TSYS_NovyKlient {
  QString sNazov;
  QString sDatabaza;
  TSYS_NovaDatabaza databaza;
};

// Where the upgrade scripts of a client database come from.
class TSYS_UpgradeSource {
public:
  virtual ~TSYS_UpgradeSource() = default;
  // The scripts that bring a database from version nFrom to nTo (nFrom < version
  // <= nTo), by ascending version, each with its text. Raises EKolmar when the
  // scripts cannot be read.
  virtual QList<std::pair<int, QString>> Scripts(int nFrom, int nTo) = 0;
};

// The upgrade scripts of libkolmarsql.so: the library is loaded for the read
// only, and the texts run from memory.
class TSYS_LibraryUpgradeSource : public TSYS_UpgradeSource {
public:
  explicit TSYS_LibraryUpgradeSource(QString sFolder = QString()) : sFolder(std::move(sFolder)) {}
  QList<std::pair<int, QString>> Scripts(int nFrom, int nTo) override;

private:
  QString sFolder; // ends with "/"; empty: the program folder
};

// The choice of a client firm and its session: the connection to its database
// with the user's own login under the application role, the upgrade of an older
// database to the program's version, the refusal of a newer one, and what the
// main window shows once a client is open (years, working date, main currency).
// It works on the data module's connections (SYS_ConnectionForm) and reports
// through SYS_Error; it needs no window.
class TSYS_Klient {
public:
  // sLibraryFolder holds libkolmarsql.so (ends with "/"); empty: the program folder.
  explicit TSYS_Klient(const QString& sLibraryFolder = QString());
  // The folder of libkolmarsql.so; empty: the program folder.
  const QString& LibraryFolder() const { return sLibraryFolder; }

  // The client names of kolmarx.ini, ascending (case ignored), each name once.
  static QStringList KlientList();

  // Opens the client named sNazov; on any failure (reported) the session is left
  // with no client and the answer is false.
  bool Connect(const QString& sNazov);
  // No client: the working connection closed and forgotten, no client, no year.
  void Disconnect();
  bool IsConnected() const { return !sKlient.isEmpty(); }
  const QString& Klient() const { return sKlient; }

  // The years of the open client, ascending; empty when none is open.
  const QStringList& Roky() const { return aRoky; }
  // The stored current year of the client (uctovny_rok) as read on connecting.
  const QString& UctovnyRok() const { return sUctovnyRok; }
  // Reads the years and the stored current year again (a year was opened or
  // closed); the working year is the caller's to set.
  void ResetRoky();
  // Takes sRok as the working year: sRok, sUctMes and the working date of the session;
  // the payroll calendar the session holds is read again when next used.
  void SetRok(const QString& sRok);
  // The working date of a year: 31 December of an earlier year, 1 January of a
  // later one, dToday in the current year.
  static QDate WorkingDate(const QString& sRok, const QDate& dToday);

  // The client's main currency, as read on connecting.
  const QString& HlavnaMena() const { return sHlavnaMena; }
  // True when the main currency is not the program's (EUR): the caller shows the warning window.
  bool KontrolaMeny() const;

  // Whether the logged-in user is a member of the administrators' role (the client
  // wizard, server settings). False when the server cannot be asked.
  bool IsAdministrator();
  // Creates the client's database with its first year and modules and adds the
  // client to kolmarx.ini in the section above the highest in use; only for an
  // administrator. A database of that name that exists already is left as it is:
  // the user is asked whether the client is only to be added to the list (no
  // question when the list names it with that database already). A failed creation
  // drops the database it made. False after a reported failure or a No.
  // fKrok hears the step that starts: 1 the database, 2 its content, 3 the list.
  bool CreateKlient(const TSYS_NovyKlient& novy, const std::function<void(int nKrok)>& fKrok = {});
  // A client firm as kolmarx-setup makes it: double-entry bookkeeping and payroll,
  // the current year first, a monthly VAT payer.
  bool CreateKlient(const QString& sNazov, const QString& sDatabaza);
  // Hears the name of each script of a creation before it runs (in the creation's
  // transaction: a raise fails the creation).
  std::function<void(const QString& sSkript)> OnSkript;
  // The names of the scripts the last creation ran, in order.
  const QStringList& SpusteneSkripty() const { return aSkripty; }

  // The upgrade scripts; not owned. Null: libkolmarsql.so of the library folder.
  void SetUpgradeSource(TSYS_UpgradeSource* pSource) { pUpgradeSource = pSource; }
  // The progress of an upgrade: a position 1 to 100 with the window's caption
  // ("Verzia 2.64.01"), and -1 when the progress ends (in every case).
  std::function<void(int nPos, const QString& sCaption)> OnProgress;
  // The clock of the backup check, the working date and new years.
  std::function<QDateTime()> Now = [] { return QDateTime::currentDateTime(); };

  // Days after the last backup from which the user is warned.
  static constexpr int nZalohaDni = 14;

private:
  bool ConnectWork(const QString& sNazov);
  bool CheckVersion(const QString& sNazov);
  bool UpgradeStep();
  void ConfirmUpgrade();
  bool UpgradeDatabazy(int nFrom, const QList<std::pair<int, QString>>& aScripts);
  void AfterConnect();
  void ReadRoky();
  QString Param(const QString& sName);
  void Progress(int nPos, const QString& sCaption) const;

  QString sLibraryFolder;
  TSYS_UpgradeSource* pUpgradeSource = nullptr;
  QString sKlient;
  QStringList aRoky;
  QString sUctovnyRok;
  QString sHlavnaMena;
  QStringList aSkripty;
};
