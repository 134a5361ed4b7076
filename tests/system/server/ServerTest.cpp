#include "support/TestServer.h"

#include <QSqlQuery>
#include <QStringList>
#include <gtest/gtest.h>

// The throw-away server is the one local-server.sh sets up: Slovak ICU collation,
// the roles of the system, the workstation login with its generated password, and
// no JIT compilation.
TEST(TestServer, SortsSlovakAndHasTheRoles) {
  QSqlDatabase db = TTestServer::Get().Connect();
  ASSERT_TRUE(db.isOpen());
  QSqlQuery q(db);
  ASSERT_TRUE(q.exec(QStringLiteral(
      "SELECT string_agg(x, ',' ORDER BY x) FROM unnest(ARRAY['chlieb','hora','čaj','cukor','Ďalej','dom']) x")));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), QStringLiteral("cukor,čaj,Ďalej,dom,hora,chlieb"));

  ASSERT_TRUE(q.exec(QStringLiteral(
      "SELECT string_agg(r.rolname, ',' ORDER BY r.rolname) FROM pg_roles r "
      "WHERE pg_has_role(current_user, r.oid, 'MEMBER') AND r.rolname <> current_user")));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), QStringLiteral("app,app_read,kolmar_admin,ksz"));

  ASSERT_TRUE(q.exec(QStringLiteral("SELECT rolsuper, rolinherit FROM pg_roles WHERE rolname = current_user")));
  ASSERT_TRUE(q.next());
  EXPECT_FALSE(q.value(0).toBool());
  EXPECT_FALSE(q.value(1).toBool());

  ASSERT_TRUE(q.exec(QStringLiteral("SELECT setting, source FROM pg_settings WHERE name = 'jit'")));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), QStringLiteral("off"));
  EXPECT_EQ(q.value(1).toString(), QStringLiteral("configuration file"));
}
