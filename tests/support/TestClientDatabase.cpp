#include "support/TestClientDatabase.h"

#include "support/SourceDir.h"
#include "support/TestDatabase.h"
#include "system/data/client_database/SYS_ClientDatabase.h"
#include "system/data/client_database/SYS_SqlLibrary.h"
#include "system/data/connection/SYS_SqlText.h"

#include <QCryptographicHash>
#include <QDate>
#include <QSet>
#include <QUuid>
#include <gtest/gtest.h>

namespace {
QString UniqueName(const QString& sPrefix) { return sPrefix + QUuid::createUuid().toString(QUuid::Id128).left(12); }

// The source of the test client databases of one set of creation scripts and first
// year: a database the scripts filled once on the test server, which every test
// then copies instead of running them again. Its name holds the scripts, the year
// and the day (the delivered rows carry the day they were made), so that other
// scripts get a source of their own; it goes with the server.
QString TemplateName(const TSYS_SqlLibrary& library, int nPrvyRok) {
  QCryptographicHash hash(QCryptographicHash::Sha1);
  hash.addData(QStringLiteral("%1 %2").arg(nPrvyRok).arg(QDate::currentDate().toString(Qt::ISODate)).toUtf8());
  for (const QString& sScript : library.CreateScripts())
    hash.addData((sScript + QLatin1Char('\n') + library.Script(sScript)).toUtf8());
  return QStringLiteral("sablona_") + QString::fromLatin1(hash.result().toHex().left(24));
}

// A finished source no longer takes connections: no session can keep a copy waiting.
bool TemplateFinished(TSYS_Connection& admin, const QString& sTemplate) {
  return admin.Exec(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = :n AND NOT datallowconn"),
                    {{QStringLiteral("n"), sTemplate}})
             .RowCount() > 0;
}

// Fills sTemplate by the scripts with statistics as a new database has them: none.
// The server's autovacuum analyzes a database's tables once enough rows have been
// written to them, and a copy would carry what it found to plans that a new client's
// database does not have. The scripts fill a database of their own, which sTemplate
// copies: a copy starts with no count of rows written, so the server never analyzes
// it. Returns false when the server had analyzed the filled one already.
bool FillTemplate(TSYS_Connection& admin, const TTestServer& server, const QString& sTemplate,
                  const TSYS_SqlLibrary& library, int nPrvyRok) {
  const QString sFilled = sTemplate + QStringLiteral("_plnena");
  DropTestDatabase(admin, sFilled);
  admin.Exec(QStringLiteral("RESET ROLE"));
  CopyClientDatabase(admin, sFilled, QStringLiteral("template0"), EClientOpeners::Session);
  {
    TSYS_Connection owner(UniqueName(QStringLiteral("owner_")));
    owner.Connect(server.Info(sFilled));
    CreateClientSchema(owner, library, nPrvyRok);
  }
  CopyClientDatabase(admin, sTemplate, sFilled, EClientOpeners::Session);
  DropTestDatabase(admin, sFilled);
  admin.Exec(QStringLiteral("RESET ROLE"));
  TSYS_Connection stats(UniqueName(QStringLiteral("stats_")));
  stats.Connect(server.Info(sTemplate));
  stats.Exec(QStringLiteral("SET ROLE ksz"));
  return stats.Value(QStringLiteral("SELECT count(*) FROM pg_stats WHERE schemaname = 'ksz'")).toInt() == 0;
}

// The source, made by the first test that asks for it. The CTest processes that
// start at once wait for it under an advisory lock on the login database; one that
// finds it unfinished (its maker broke off) makes it anew. Only the test
// administrator may open it, so that no test's login ever holds a right on it.
QString ClientTemplate(TSYS_Connection& admin, const TTestServer& server, const TSYS_SqlLibrary& library, int nPrvyRok) {
  static QSet<QString> aFinished;
  const QString sTemplate = TemplateName(library, nPrvyRok);
  const QString sKey = QStringLiteral("%1:%2").arg(server.nPort).arg(sTemplate);
  if (aFinished.contains(sKey) || TemplateFinished(admin, sTemplate)) {
    aFinished.insert(sKey);
    return sTemplate;
  }
  const TSYS_Params lock{{QStringLiteral("n"), sTemplate}};
  admin.Exec(QStringLiteral("SELECT pg_advisory_lock(hashtext(:n))"), lock);
  try {
    for (int nTry = 1; !TemplateFinished(admin, sTemplate); ++nTry) {
      DropTestDatabase(admin, sTemplate);
      admin.Exec(QStringLiteral("RESET ROLE"));
      if (!FillTemplate(admin, server, sTemplate, library, nPrvyRok)) {
        if (nTry == 3)
          throw EKolmar(QStringLiteral("the server analyzed the template's tables while the scripts filled them"));
        continue;
      }
      admin.Exec(QStringLiteral("SET ROLE kolmar_admin"));
      admin.Exec(QStringLiteral("ALTER DATABASE %1 ALLOW_CONNECTIONS false").arg(QuoteIdentifier(sTemplate)));
      admin.Exec(QStringLiteral("RESET ROLE"));
    }
  } catch (...) {
    admin.Exec(QStringLiteral("SELECT pg_advisory_unlock(hashtext(:n))"), lock);
    throw;
  }
  admin.Exec(QStringLiteral("SELECT pg_advisory_unlock(hashtext(:n))"), lock);
  aFinished.insert(sKey);
  return sTemplate;
}
} // namespace

QString TTestClientDatabase::LibraryFolder() { return ProgramDir(); }

QStringList TTestClientDatabase::CreateScripts(const QString& sSkript, const QString& sFrom, const QString& sTo) {
  TSYS_SqlLibrary library(LibraryFolder());
  library.Load();
  QStringList a;
  for (const QString& sScript : library.CreateScripts()) {
    QString sText = library.Script(sScript);
    if (sScript.startsWith(sSkript)) {
      EXPECT_TRUE(sText.contains(sFrom)) << sFrom.toStdString();
      sText.replace(sFrom, sTo);
    }
    a.append(sText);
  }
  return a;
}

void TTestClientDatabase::ExpectCreationStops(const QString& sSkript, const QString& sFrom, const QString& sTo,
                                              const QString& sMessage) {
  TTestClientDatabase db(0);
  TSYS_Connection owner(QStringLiteral("owner"));
  owner.Connect(db.Info());
  try {
    RunOwnerScripts(owner, CreateScripts(sSkript, sFrom, sTo));
    ADD_FAILURE() << "the faulty row must stop the creation";
  } catch (const EDatabase& e) {
    EXPECT_TRUE(e.Text().contains(sMessage)) << e.Text().toStdString();
  }
  EXPECT_EQ(owner.Value(QStringLiteral("SELECT count(*) FROM pg_namespace WHERE nspname = 'ksz'")).toInt(), 0);
}

TTestClientDatabase::TTestClientDatabase() : TTestClientDatabase(QDate::currentDate().year()) {}

TTestClientDatabase::TTestClientDatabase(int nPrvyRok)
    : server(TTestServer::Get()), sName(UniqueName(QStringLiteral("klient_"))) {
  try {
    TSYS_Connection admin(UniqueName(QStringLiteral("admin_")));
    admin.Connect(server.Info());
    if (nPrvyRok == 0) {
      CreateClientDatabase(admin, sName);
      return;
    }
    TSYS_SqlLibrary library(LibraryFolder());
    library.Load();
    CopyClientDatabase(admin, sName, ClientTemplate(admin, server, library, nPrvyRok));
  } catch (const EKolmar& e) {
    ADD_FAILURE() << "client database: " << e.Text().toStdString();
  }
}

TTestClientDatabase::TTestClientDatabase(const TSYS_NovaDatabaza& nova) : TTestClientDatabase(0) {
  try {
    TSYS_SqlLibrary library(LibraryFolder());
    library.Load();
    TSYS_Connection owner(UniqueName(QStringLiteral("owner_")));
    owner.Connect(Info());
    FillClientDatabase(owner, library, nova, Info().sUser);
  } catch (const EKolmar& e) {
    ADD_FAILURE() << "new client: " << e.Text().toStdString();
  }
}

TTestClientDatabase::~TTestClientDatabase() {
  try {
    TSYS_Connection admin(UniqueName(QStringLiteral("admin_")));
    admin.Connect(server.Info());
    DropTestDatabase(admin, sName);
  } catch (const EKolmar& e) {
    ADD_FAILURE() << "drop client database: " << e.Text().toStdString();
  }
}

TConnectInfo TTestClientDatabase::Info() const { return server.Info(sName); }

void TTestClientDatabase::Connect(TSYS_Connection& c, const QString& sRole) const {
  c.Connect(Info());
  c.Exec(QStringLiteral("SET ROLE ") + QuoteIdentifier(sRole));
}
