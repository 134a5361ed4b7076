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
