#pragma once
#include <QString>
#include <QStringList>
#include <functional>

class TSYS_Connection;
class TSYS_SqlLibrary;

// Creates an empty client database on the server of the connection, which is
// logged in as a member of the administrators' role: the work runs as
// kolmar_admin (the owner of the new database), with the ICU collation sk-SK,
// and the owner role ksz may then create its schema there. The connection's own
// role is restored afterwards. Raises EKolmar for an unusable name and
// EDatabase with the server's text (an existing database, missing rights). Only
// the administrators open it until users are made for the client (GrantClientConnect).
void CreateClientDatabase(TSYS_Connection& admin, const QString& sDatabase);

// Who besides its owner may open a database that CopyClientDatabase makes.
enum class EClientOpeners {
  Logins, // the administrators, as CreateClientDatabase gives it
  Session // the connection's own login alone: a source of copies that no other login reaches
};

// CreateClientDatabase with a copy of the database sSource in place of an empty
// one (template0: an empty one), its rights given as eOpeners says. The source has
// the client's encoding and collation; the copy holds its schema and rows but none
// of its rights. A session that has just left the source may keep the copy waiting
// a moment: the copy is then tried again. The program makes its clients empty and
// fills them by the scripts; a copy of a filled one is for the tests.
void CopyClientDatabase(TSYS_Connection& admin, const QString& sDatabase, const QString& sSource,
                        EClientOpeners eOpeners = EClientOpeners::Logins);

// Takes away a client database that a failed restore or creation leaves, and makes
// sure it is gone: waits (up to 10 s) until the database's sessions (the restore's own) have
// ended, ends those of the login's own that stay, drops it as kolmar_admin (its
// owner) and checks that the server no longer has it. Raises EKolmar with a Slovak
// text when it stays.
void RemoveClientDatabase(TSYS_Connection& admin, const QString& sDatabase);

// The database of the server that the administrative work connects to. The server
// set-up closes it to PUBLIC, so that a login outside the program cannot list the
// client databases; GrantClientConnect opens it to the program's logins.
inline constexpr const char* sLoginDatabase = "postgres";

// Who may open a client database: CONNECT is taken from PUBLIC and given by name
// to the administrators (the logins that are members of kolmar_admin) and, when
// the connection is on that database, to the users made for the client (the
// logins owning a schema of their own there, as after a restore, which brings no
// rights); a login of the program made for another client stays out. Each of the
// program's logins, the roles that log in and are members of ksz, app, app_read or
// kolmar_admin, gets CONNECT on the login database (the administrators hold it
// with the grant option). The logins are members without inheritance and
// the server checks CONNECT when the session starts, before its SET ROLE, so a
// grant to those roles would reach none of their logins: each login holds the
// right itself. Run where the database is created and again whenever an
// administrator opens the client (a database of an older program, a restored one,
// a login made since). A login an older program let in keeps its right. Writes only what is missing; a login dropped meanwhile is passed over.
// The connection is logged in as a member of the administrators' role; the work
// runs as kolmar_admin, the owner of the database, and the connection's role is
// restored afterwards. Raises EDatabase with the server's text.
void GrantClientConnect(TSYS_Connection& admin, const QString& sDatabase);

// Runs fWork as kolmar_admin on a connection logged in as a member of the
// administrators' role and gives the connection its role back, also when the work
// fails.
void AsAdministrators(TSYS_Connection& admin, const std::function<void()>& fWork);

// Runs a GRANT or REVOKE on a database's rights (sStatement, with its names
// quoted by the caller), tried again while another session's change of the same
// database holds it up. Raises EDatabase with the server's text.
void ChangeDatabaseRights(TSYS_Connection& admin, const QString& sStatement);

// Runs scripts on a connection to a client database, logged in as a member of
// the owner role ksz: every batch (split at "GO" lines) of every script in turn,
// as ksz, in one transaction of its own, so that a failing batch leaves nothing
// of any of them. Raises EDatabase with the server's text and the failing batch.
void RunOwnerScripts(TSYS_Connection& owner, const QStringList& aScripts);

// Creates the content of a client database whose first year is nPrvyRok: every
// creation script of the library, in its order, by RunOwnerScripts. The scripts
// read the year as the setting kolmar.prvy_rok (the delivered chart of accounts is
// valid from it). Raises EDatabase or EKolmar (the library).
void CreateClientSchema(TSYS_Connection& owner, const TSYS_SqlLibrary& library, int nPrvyRok);

// What a new client database is made with: its first year, the VAT period it
// starts in and the modules it uses.
struct TSYS_NovaDatabaza {
  int nPrvyRok = 0;
  bool bMesacny = false; // a monthly VAT payer; else quarterly
  bool bPU = false;      // double-entry bookkeeping
  bool bJU = false;      // single-entry bookkeeping
  bool bMzdy = false;    // payroll
  bool bSklad = false;   // warehouse
  QString sFirma;        // the firm's name in its first year
};

// The chosen modules' set-up scripts of the library, in the order they run.
QStringList ClientModuleScripts(const TSYS_NovaDatabaza& nova);

// The text of init_after for a new database: %ROK% the first year, %UZIVLOGIN%
// sLogin as a string literal, and the quoted first-year values (the first year
// begins with its first VAT period).
QString ClientInitAfter(QString sText, const TSYS_NovaDatabaza& nova, const QString& sLogin);

// Fills a new client database in one transaction as the owner role ksz: every
// creation script, the modules' scripts, the global parameters of a new client
// (its first year, the program's version, the module switches), the data scripts
// the library holds ("data" and three digits), init_after and the first year's
// firm row. fOnScript hears each
// script's name before it runs. Raises EDatabase or EKolmar; a failure leaves
// nothing in the database.
void FillClientDatabase(TSYS_Connection& owner, const TSYS_SqlLibrary& library, const TSYS_NovaDatabaza& nova,
                        const QString& sLogin, const std::function<void(const QString&)>& fOnScript = {});

// The users' sessions on a database other than the connection's own.
int OtherSessions(TSYS_Connection& c, const QString& sDatabase);
