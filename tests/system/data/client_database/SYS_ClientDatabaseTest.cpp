#include "support/TestDatabase.h"
#include "support/TestClientDatabase.h"
#include "support/TestLogin.h"
#include "support/TestServer.h"
#include "support/TestVerzia.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/client_database/SYS_ClientDatabase.h"
#include "system/data/connection/SYS_Connection.h"
#include "system/data/client_database/SYS_Loginy.h"
#include "system/data/client_database/SYS_SqlLibrary.h"
#include "system/data/connection/SYS_SqlText.h"

#include <QDate>
#include <QMap>
#include <QSet>
#include <QUuid>
#include <gtest/gtest.h>

namespace {
// The tables of the application core and the framework.
const QStringList aFrameworkTables = {
    QStringLiteral("subjekty"),       QStringLiteral("historia_zmien"),  QStringLiteral("global_param"),
    QStringLiteral("lokal_param"),    QStringLiteral("uzavierky"),       QStringLiteral("zlozky"),
    QStringLiteral("strom"),          QStringLiteral("modul"),           QStringLiteral("typ_zlozky"),
    QStringLiteral("triedy"),         QStringLiteral("funkcie"),         QStringLiteral("zostavy"),
    QStringLiteral("zostavy_params"), QStringLiteral("filter_report"),   QStringLiteral("vztahy"),
    QStringLiteral("vztahy_zlozky"),  QStringLiteral("zalozky"),         QStringLiteral("oblubene"),
    QStringLiteral("nedavne"),        QStringLiteral("plocha"),          QStringLiteral("poznamky"),
    QStringLiteral("zlozky_konfig"),  QStringLiteral("prehlad_konfig"),  QStringLiteral("dokumenty"),
    QStringLiteral("dokumenty_pripojene"), QStringLiteral("uzivatelia"), QStringLiteral("firma"),
    QStringLiteral("slovnik_hlavicka"), QStringLiteral("slovnik_polozka"), QStringLiteral("cudzie_meny")};

// Delivered with the database; the application may not write them.
const QSet<QString> aCatalogue = {QStringLiteral("triedy"),  QStringLiteral("vztahy"),     QStringLiteral("filter_report"),
                                  QStringLiteral("modul"),   QStringLiteral("typ_zlozky"), QStringLiteral("funkcie"),
                                  QStringLiteral("zostavy")};

QStringList Column(TSYS_Connection& c, const QString& sSql, const TSYS_Params& params = {}) {
  const TSYS_Result r = c.Exec(sSql, params);
  QStringList a;
  for (int i = 0; i < r.RowCount(); ++i)
    a.append(r.AsString(i, 0));
  return a;
}

// The SQLSTATE of a statement that must fail; empty when it ran.
QString Refusal(TSYS_Connection& c, const QString& sSql) {
  try {
    c.Exec(sSql);
  } catch (const EDatabase& e) {
    return e.sSqlState;
  }
  return QString();
}

QString Unique() { return QUuid::createUuid().toString(QUuid::Id128).left(12); }
} // namespace

TEST(SYS_ClientDatabase, CreatesTheContentOfAClientDatabase) {
  TTestClientDatabase db;
  TSYS_Connection c(QStringLiteral("content"));
  db.Connect(c, QStringLiteral("app_read"));

  const QStringList aTables =
      Column(c, QStringLiteral("SELECT tablename FROM pg_tables WHERE schemaname = 'ksz' AND tableowner = 'ksz'"));
  for (const QString& sTable : aFrameworkTables)
    EXPECT_TRUE(aTables.contains(sTable)) << sTable.toStdString();
  EXPECT_EQ(c.Value(QStringLiteral("SELECT count(*) FROM pg_tables WHERE schemaname = 'ksz' AND tableowner <> 'ksz'"))
                .toInt(), 0);
  EXPECT_EQ(c.Value(QStringLiteral("SELECT nspowner::regrole::text FROM pg_namespace WHERE nspname = 'ksz'")).toString(),
            QStringLiteral("ksz"));

  // What a new database holds: the global parameters, at the program's version.
  const TSYS_Result r = c.Exec(QStringLiteral("SELECT param_name, param_value FROM ksz.global_param"));
  QMap<QString, QString> aParams;
  for (int i = 0; i < r.RowCount(); ++i)
    aParams.insert(r.AsString(i, 0), r.AsString(i, 1));
  const QMap<QString, QString> aExpected = {
      {QStringLiteral("uctovny_rok"), QString()},
      {QStringLiteral("verzia_klienta"), TSYS_Global::IntToVersion(nTestVerzia)},
      {QStringLiteral("nazov_utvaru"), QStringLiteral("Útvar")},
      {QStringLiteral("datum_zalohy"), QString()},
      {QStringLiteral("dph_rucne"), QStringLiteral("00000000000")},
      {QStringLiteral("mzdy_installed"), QStringLiteral("0")},
      {QStringLiteral("sklad_installed"), QStringLiteral("0")},
      {QStringLiteral("pu_installed"), QStringLiteral("0")},
      {QStringLiteral("ju_installed"), QStringLiteral("0")},
      {QStringLiteral("hlavna_mena"), QStringLiteral("EUR")}};
  EXPECT_EQ(aParams, aExpected);

  // Names sort as in Slovak ("ch" after "h"); translations match without accents
  // but with letter case.
  EXPECT_EQ(c.Value(QStringLiteral("SELECT string_agg(x, ',' ORDER BY x) FROM unnest(ARRAY['i', 'ch', 'd', 'h', 'č', 'c']) x"))
                .toString(),
            QStringLiteral("c,č,d,h,ch,i"));
  EXPECT_TRUE(c.Value(QStringLiteral("SELECT 'Káva' = 'Kava' COLLATE ksz.slovak_cs_ai")).toBool());
  EXPECT_FALSE(c.Value(QStringLiteral("SELECT 'Káva' = 'káva' COLLATE ksz.slovak_cs_ai")).toBool());
}

// The database name is quoted, not pasted; the administrators' role is taken only
// for the work and given back also when the server refuses.
TEST(SYS_ClientDatabase, CreatesTheDatabaseUnderItsExactNameAndFillsItInOnePiece) {
  const TTestServer server = TTestServer::Get();
  const TConnectInfo info = server.Info();
  TSYS_Connection admin(QStringLiteral("admin"));
  admin.Connect(info);

  const QString sName = QStringLiteral("Klient \"") + Unique() + QStringLiteral("\"; DROP");
  CreateClientDatabase(admin, sName);
  EXPECT_EQ(admin.Value(QStringLiteral("SELECT datlocprovider::text || ':' || daticulocale FROM pg_database WHERE datname = :n"),
                        {{QStringLiteral("n"), sName}})
                .toString(),
            QStringLiteral("i:sk-SK"));
  EXPECT_TRUE(admin.Value(QStringLiteral("SELECT has_database_privilege('ksz', :n, 'CREATE')"), {{QStringLiteral("n"), sName}})
                  .toBool());
  EXPECT_EQ(admin.Value(QStringLiteral("SELECT current_user::text")).toString(), server.sLogin);

  try {
    CreateClientDatabase(admin, sName);
    ADD_FAILURE() << "an existing database must be refused";
  } catch (const EDatabase& e) {
    EXPECT_EQ(e.sSqlState, QStringLiteral("42P04"));
  }
  EXPECT_EQ(admin.Value(QStringLiteral("SELECT current_user::text")).toString(), server.sLogin);
  for (const QString& sBad : {QString(), QStringLiteral("  "), QString(64, QLatin1Char('a'))})
    EXPECT_THROW(CreateClientDatabase(admin, sBad), EKolmar) << sBad.size();

  // The content comes in one piece: a failing batch at the end leaves nothing of
  // the scripts before it, and the database can be filled afterwards.
  {
    TSYS_SqlLibrary library(TTestClientDatabase::LibraryFolder());
    library.Load();
    QStringList aScripts;
    for (const QString& sScript : library.CreateScripts())
      aScripts.append(library.Script(sScript));
    TConnectInfo owner = info;
    owner.sDatabase = sName;
    TSYS_Connection c(QStringLiteral("owner"));
    c.Connect(owner);
    try {
      RunOwnerScripts(c, aScripts + QStringList{QStringLiteral("SELECT 1\nGO\nSELECT 1 / 0\n")});
      ADD_FAILURE() << "the division by zero must fail";
    } catch (const EDatabase& e) {
      EXPECT_EQ(e.sSqlState.toStdString(), "22012");
    }
    EXPECT_FALSE(c.InTransaction());
    EXPECT_EQ(c.Value(QStringLiteral("SELECT count(*) FROM pg_namespace WHERE nspname = 'ksz'")).toInt(), 0);
    CreateClientSchema(c, library, QDate::currentDate().year());
    EXPECT_EQ(c.Value(QStringLiteral("SELECT current_user::text")).toString(), server.sLogin);
    EXPECT_GE(c.Value(QStringLiteral("SELECT count(*) FROM pg_tables WHERE schemaname = 'ksz'")).toInt(),
              aFrameworkTables.size());
  }

  DropTestDatabase(admin, sName);
}

// Only the administrators and the users made for the client open its database.
// The logins act through their roles only after SET ROLE, so each holds CONNECT
// itself. A new database opens to the administrators alone: a login of the program
// made for another client does not get in, nor does any other login of the server.
// A user made for the client opens it, and after a restore, which brings the
// user's schema but no rights, an administrator's opening lets the user in again.
// A database of an older program, open to everybody, is closed by the grant again,
// which writes nothing once all is in place. A copy of a database that only this
// login and one other open (as the tests' source of client databases) takes none
// of the source's rights: it opens as a new one.
TEST(SYS_ClientDatabase, OnlyAdministratorsAndTheClientsUsersOpenAClientDatabase) {
  TTestClientDatabase fixture;
  const TLogin user(fixture, QStringLiteral("app")), reader(fixture, QStringLiteral("app_read")),
      foreign(fixture, QString());
  const TTestServer server = TTestServer::Get();
  TSYS_Connection admin(QStringLiteral("admin"));
  admin.Connect(server.Info());
  const QString sName = QStringLiteral("klient_") + Unique().toLower();
  CreateClientDatabase(admin, sName);
  const auto Opens = [&](const QString& sDatabase, const TLogin& login) {
    return OtvoriAko(server.Info(sDatabase), login.sName, login.sPassword);
  };
  const auto Text = [](bool bOpens) { return bOpens ? "opens" : "refused"; };
  const auto ExpectOpens = [&](const QString& sDatabase, const char* sWhen, bool bUser, bool bReader, bool bForeign) {
    SCOPED_TRACE(sWhen);
    EXPECT_EQ(OtvoriAko(server.Info(sDatabase), server.sLogin, server.sPassword), "opens");
    EXPECT_EQ(Opens(sDatabase, user), Text(bUser));
    EXPECT_EQ(Opens(sDatabase, reader), Text(bReader));
    EXPECT_EQ(Opens(sDatabase, foreign), Text(bForeign));
  };
  ExpectOpens(sName, "created", false, false, false);
  TSYS_Connection onClient(QStringLiteral("admin_klient"));
  onClient.Connect(server.Info(sName));
  TSYS_Loginy::VytvorVDatabaze(onClient, user.sName);
  ExpectOpens(sName, "a user made for the client", true, false, false);
  const auto Revoke = [&](const QString& sDatabase, const QString& sFrom) {
    admin.Exec(QStringLiteral("SET ROLE kolmar_admin"));
    ChangeDatabaseRights(admin, QStringLiteral("REVOKE CONNECT ON DATABASE %1 FROM %2").arg(QuoteIdentifier(sDatabase), sFrom));
    admin.Exec(QStringLiteral("RESET ROLE"));
  };
  Revoke(sName, QuoteIdentifier(user.sName));
  GrantClientConnect(admin, sName);
  ExpectOpens(sName, "restored, opened from the login database", false, false, false);
  GrantClientConnect(onClient, sName);
  ExpectOpens(sName, "restored, opened by an administrator", true, false, false);
  EXPECT_EQ(onClient.Value(QStringLiteral("SELECT current_user::text")).toString(), server.sLogin);

  const QString sSource = sName + QStringLiteral("_zdroj"), sCopy = sName + QStringLiteral("_kopia");
  CopyClientDatabase(admin, sSource, QStringLiteral("template0"), EClientOpeners::Session);
  ExpectOpens(sSource, "the source", false, false, false);
  admin.Exec(QStringLiteral("SET ROLE kolmar_admin"));
  ChangeDatabaseRights(admin, QStringLiteral("GRANT CONNECT ON DATABASE %1 TO %2").arg(QuoteIdentifier(sSource), QuoteIdentifier(foreign.sName)));
  admin.Exec(QStringLiteral("RESET ROLE"));
  ExpectOpens(sSource, "the source open to another login", false, false, true);
  CopyClientDatabase(admin, sCopy, sSource);
  ExpectOpens(sCopy, "its copy", false, false, false);
  EXPECT_TRUE(admin.Value(QStringLiteral("SELECT has_database_privilege('ksz', :n, 'CREATE')"), {{QStringLiteral("n"), sCopy}})
                  .toBool());
  EXPECT_EQ(admin.Value(QStringLiteral("SELECT current_user::text")).toString(), server.sLogin);
  DropTestDatabase(admin, sCopy);
  DropTestDatabase(admin, sSource);
  admin.Exec(QStringLiteral("RESET ROLE"));
  EXPECT_FALSE(admin.Value(QStringLiteral("SELECT has_database_privilege('public', :n, 'CONNECT')"),
                           {{QStringLiteral("n"), sName}})
                   .toBool());

  // As an older program left it.
  admin.Exec(QStringLiteral("SET ROLE kolmar_admin"));
  ChangeDatabaseRights(admin, QStringLiteral("GRANT CONNECT ON DATABASE %1 TO PUBLIC").arg(QuoteIdentifier(sName)));
  admin.Exec(QStringLiteral("RESET ROLE"));
  Revoke(sName, QuoteIdentifier(user.sName));
  ExpectOpens(sName, "open to everybody", true, true, true);
  GrantClientConnect(onClient, sName);
  ExpectOpens(sName, "granted again", true, false, false);
  const auto Row = [&] {
    return admin.Value(QStringLiteral("SELECT xmin::text FROM pg_database WHERE datname = :n"), {{QStringLiteral("n"), sName}})
        .toString();
  };
  const QString sRow = Row();
  GrantClientConnect(onClient, sName);
  EXPECT_EQ(Row(), sRow) << "nothing was missing";
  EXPECT_EQ(admin.Value(QStringLiteral("SELECT current_user::text")).toString(), server.sLogin);

  onClient.Disconnect();
  DropTestDatabase(admin, sName);
}

// Optimistic locking relies on "ts": unique across rows and tables, new on
// every write, whatever the statement says about it.
TEST(SYS_ClientDatabase, RowVersionChangesOnEveryWrite) {
  TTestClientDatabase db;
  TSYS_Connection c(QStringLiteral("app"));
  db.Connect(c);
  c.Exec(QStringLiteral("INSERT INTO ksz.zlozky (cislo_zlozky, nazov) VALUES (10001, 'Partneri')"));

  const struct {
    const char* sInsert;
    const char* sUpdate; // :ts is the row's present version
  } aTables[] = {
      {"INSERT INTO ksz.subjekty (zlozka, refer, ts) VALUES (10001, 'P1', 5) RETURNING ts",
       "UPDATE ksz.subjekty SET ts = :ts WHERE refer = 'P1' RETURNING ts"},
      {"INSERT INTO ksz.subjekty (zlozka, refer) VALUES (10001, 'P2') RETURNING ts",
       "UPDATE ksz.subjekty SET nazov = nazov WHERE refer = 'P2' RETURNING ts"},
      {"INSERT INTO ksz.lokal_param (rok, uctovny_mesiac) VALUES (2026, '0') RETURNING ts",
       "UPDATE ksz.lokal_param SET ts = :ts, uctovny_mesiac = '3' WHERE rok = 2026 RETURNING ts"},
      {"INSERT INTO ksz.firma (rok, firma_nazov) VALUES (2026, 'Firma') RETURNING ts",
       "UPDATE ksz.firma SET firma_nazov = 'Firma' WHERE rok = 2026 RETURNING ts"},
  };
  QSet<qint64> aSeen;
  for (const auto& t : aTables) {
    qint64 nTs = c.Value(QString::fromLatin1(t.sInsert)).toLongLong();
    EXPECT_FALSE(aSeen.contains(nTs)) << t.sInsert;
    aSeen.insert(nTs);
    for (int i = 0; i < 2; ++i) {
      const qint64 nNew = c.Value(QString::fromLatin1(t.sUpdate), {{QStringLiteral("ts"), nTs}}).toLongLong();
      EXPECT_GT(nNew, nTs) << t.sUpdate;
      EXPECT_FALSE(aSeen.contains(nNew)) << t.sUpdate;
      aSeen.insert(nNew);
      nTs = nNew;
    }
  }

  // Every table that carries a row version keeps it by the trigger, on insert and update.
  const QStringList aWithout = Column(c, QStringLiteral(
      "SELECT c.table_name FROM information_schema.columns c WHERE c.table_schema = 'ksz' AND c.column_name = 'ts' "
      "AND NOT EXISTS (SELECT 1 FROM pg_trigger t JOIN pg_proc p ON p.oid = t.tgfoid "
      "  WHERE t.tgrelid = ('ksz.' || c.table_name)::regclass AND p.proname = 'set_ts' "
      "  AND t.tgtype & 2 = 2 AND t.tgtype & 4 = 4 AND t.tgtype & 16 = 16)"));
  EXPECT_TRUE(aWithout.isEmpty()) << aWithout.join(QLatin1Char(',')).toStdString();
}

// What the application role and the read-only role may do: the catalogue is read-only
// for the application (table names read from it go into SQL), the history takes
// inserts only, and the read-only role reads and adds nothing but history rows.
TEST(SYS_ClientDatabase, RolesHaveTheirRights) {
  TTestClientDatabase db;
  TSYS_Connection owner(QStringLiteral("owner")), app(QStringLiteral("app")), reader(QStringLiteral("reader"));
  db.Connect(owner, QStringLiteral("ksz"));
  db.Connect(app, QStringLiteral("app"));
  db.Connect(reader, QStringLiteral("app_read"));
  owner.Exec(QStringLiteral("INSERT INTO ksz.funkcie (cislo_funkcie, nazov) VALUES (1, 'Funkcia')"));
  owner.Exec(QStringLiteral("INSERT INTO ksz.zostavy (cislo_zostavy, nazov) VALUES (1, 'Zostava')"));

  // The privileges of every framework table.
  const TSYS_Result r = owner.Exec(QStringLiteral(
      "SELECT t, has_table_privilege('app', 'ksz.' || t, 'SELECT'), has_table_privilege('app', 'ksz.' || t, 'INSERT'), "
      "has_table_privilege('app', 'ksz.' || t, 'UPDATE'), has_table_privilege('app', 'ksz.' || t, 'DELETE'), "
      "has_table_privilege('app_read', 'ksz.' || t, 'SELECT'), "
      "has_table_privilege('app_read', 'ksz.' || t, 'INSERT, UPDATE, DELETE, TRUNCATE'), "
      "has_table_privilege('app', 'ksz.' || t, 'TRUNCATE') FROM unnest(CAST(:t AS text[])) t"),
      {{QStringLiteral("t"), QStringLiteral("{") + aFrameworkTables.join(QLatin1Char(',')) + QStringLiteral("}")}});
  ASSERT_EQ(r.RowCount(), aFrameworkTables.size());
  // Per table: app SELECT, INSERT, UPDATE, DELETE, TRUNCATE; app_read SELECT, any write
  // (only the history, whose "opened" rows a read-only session writes too).
  auto flags = [](std::initializer_list<bool> a) {
    std::string s;
    for (const bool b : a)
      s += b ? '1' : '0';
    return s;
  };
  for (int i = 0; i < r.RowCount(); ++i) {
    const QString sTable = r.AsString(i, 0);
    const bool bCatalogue = aCatalogue.contains(sTable), bHistory = sTable == QLatin1String("historia_zmien");
    const bool bChange = !bCatalogue && !bHistory;
    EXPECT_EQ(flags({r.AsBoolean(i, 1), r.AsBoolean(i, 2), r.AsBoolean(i, 3), r.AsBoolean(i, 4), r.AsBoolean(i, 7),
                     r.AsBoolean(i, 5), r.AsBoolean(i, 6)}),
              flags({true, !bCatalogue, bChange, bChange, false, true, bHistory}))
        << sTable.toStdString();
  }

  const struct {
    TSYS_Connection* pSession;
    const char* sStatement;
    bool bAllowed;
  } aCases[] = {
      {&app, "INSERT INTO ksz.triedy (cislo_triedy, trieda_form) VALUES (99, 'TPodvrh')", false},
      {&app, "UPDATE ksz.vztahy SET atribut = 'pg_catalog.pg_authid'", false},
      {&app, "DELETE FROM ksz.filter_report", false},
      {&app, "UPDATE ksz.funkcie SET param_okno = 'TPodvrh'", false},
      {&app, "UPDATE ksz.funkcie SET uziv_menu = 'A', form_uziv_menu = 'N' WHERE cislo_funkcie = 1", true},
      {&app, "UPDATE ksz.zostavy SET nazov = 'Iná'", false},
      {&app, "UPDATE ksz.zostavy SET predvoleny = 'A', okraj_hore = 10, okraj_vlavo = 15, uziv_menu = 'A' "
             "WHERE cislo_zostavy = 1", true},
      {&app, "INSERT INTO ksz.historia_zmien (trieda, zaznam, operacia) VALUES (11, 1, 'F')", true},
      {&app, "UPDATE ksz.historia_zmien SET nova_hodnota = 'x'", false},
      {&app, "DELETE FROM ksz.historia_zmien", false},
      {&app, "INSERT INTO ksz.oblubene (cislo_zlozky, poradie) VALUES (-5, 1) ON CONFLICT DO NOTHING", true},
      {&reader, "INSERT INTO ksz.oblubene (cislo_zlozky, poradie) VALUES (7, 1)", false},
      {&reader, "UPDATE ksz.global_param SET param_value = ''", false},
      {&reader, "DELETE FROM ksz.nedavne", false},
      {&reader, "SELECT nextval('ksz.ts_seq')", false},
      {&reader, "SELECT count(*) FROM ksz.historia_zmien", true},
      {&reader, "INSERT INTO ksz.historia_zmien (trieda, zaznam, operacia) VALUES (11, 1, 'F')", true},
      {&reader, "UPDATE ksz.historia_zmien SET nova_hodnota = 'x'", false},
  };
  for (const auto& c : aCases)
    EXPECT_EQ(Refusal(*c.pSession, QString::fromUtf8(c.sStatement)).toStdString(), c.bAllowed ? "" : "42501")
        << (c.pSession == &app ? "app: " : "app_read: ") << c.sStatement;

  // A favourite is kept once however often it is added.
  app.Exec(QStringLiteral("INSERT INTO ksz.oblubene (cislo_zlozky, poradie) VALUES (-5, 2) ON CONFLICT DO NOTHING"));
  EXPECT_EQ(app.Value(QStringLiteral("SELECT string_agg(poradie::text, ',') FROM ksz.oblubene")).toString(),
            QStringLiteral("1"));
}

// The history names the session's login and the server's time, whatever the
// client sends, so a client cannot forge who changed a record or when.
TEST(SYS_ClientDatabase, HistoryIsStampedByTheServer) {
  TTestClientDatabase db;
  TSYS_Connection app(QStringLiteral("app"));
  db.Connect(app);
  const TSYS_Result r = app.Exec(
      QStringLiteral("INSERT INTO ksz.historia_zmien (trieda, zaznam, login_sql, datum_zmeny, atribut, nova_hodnota, operacia) "
                     "VALUES (11, 7, :login, :datum, 'E-mail', 'a@b.sk', 'U') "
                     "RETURNING login_sql, datum_zmeny = localtimestamp AS server_time, current_user::text AS rola"),
      {{QStringLiteral("login"), QStringLiteral("spravca")}, {QStringLiteral("datum"), QDateTime(QDate(2001, 1, 1), QTime(8, 0))}});
  ASSERT_EQ(r.RowCount(), 1);
  EXPECT_EQ(r.AsString(0, 0).toStdString(), db.Info().sUser.toStdString());
  EXPECT_TRUE(r.AsBoolean(0, 1));
  EXPECT_EQ(r.AsString(0, 2).toStdString(), "app");
}
