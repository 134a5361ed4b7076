#include "support/TestLogin.h"

#include "system/data/SYS_SqlText.h"

#include <QUuid>
#include <gtest/gtest.h>

namespace {
QString Unique() { return QUuid::createUuid().toString(QUuid::Id128).left(12); }
} // namespace

TLogin::TLogin(const TTestClientDatabase& db, const QString& sRoles)
    : sName(QStringLiteral("uziv_") + Unique().toLower()), sPassword(QStringLiteral("Heslo") + Unique()),
      admin(QStringLiteral("roles")) {
  TConnectInfo i = db.Info();
  i.sDatabase = QStringLiteral("postgres");
  admin.Connect(i);
  admin.Exec(QStringLiteral("SET ROLE kolmar_admin"));
  admin.Exec(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2' NOINHERIT IN ROLE %3")
                 .arg(QuoteIdentifier(sName), sPassword, sRoles));
}

TLogin::~TLogin() {
  try {
    admin.Exec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(QuoteIdentifier(sName)));
  } catch (const EKolmar& e) {
    ADD_FAILURE() << "drop role: " << e.Text().toStdString();
  }
}
