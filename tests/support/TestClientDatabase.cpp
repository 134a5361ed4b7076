#include "support/TestClientDatabase.h"

#include "support/SourceDir.h"
#include "support/TestDatabase.h"
#include "system/data/SYS_ClientDatabase.h"
#include "system/data/SYS_SqlLibrary.h"
#include "system/data/SYS_SqlText.h"

#include <QDate>
#include <QUuid>
#include <gtest/gtest.h>

namespace {
QString UniqueName(const QString& sPrefix) { return sPrefix + QUuid::createUuid().toString(QUuid::Id128).left(12); }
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
    CreateClientDatabase(admin, sName);
    if (nPrvyRok == 0)
      return;
    TSYS_SqlLibrary library(LibraryFolder());
    library.Load();
    TSYS_Connection owner(UniqueName(QStringLiteral("owner_")));
    owner.Connect(Info());
    CreateClientSchema(owner, library, nPrvyRok);
  } catch (const EKolmar& e) {
    ADD_FAILURE() << "client database: " << e.Text().toStdString();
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
