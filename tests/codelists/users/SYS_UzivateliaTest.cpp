#include "codelists/users/FNC_OdstranenieLoginovForm.h"
#include "codelists/users/FNC_VytvorenieLoginovForm.h"
#include "codelists/users/SYS_UzivateliaForm.h"
#include "codelists/users/SYS_UzivateliaPrehlad.h"
#include "codelists/users/SYS_UzivateliaZaznam.h"
#include "support/ClientSession.h"
#include "support/FunctionLog.h"
#include "support/Klavesnica.h"
#include "support/KatalogKlienta.h"
#include "support/QStringPrint.h"
#include "support/TestLogin.h"
#include "support/TestServer.h"
#include "system/core/runtime/SYS_AuditLog.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/client_database/SYS_ClientDatabase.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/client_database/SYS_SqlLibrary.h"
#include "system/data/connection/SYS_SqlText.h"
#include "system/ui/functions/SYS_FunkciaRun.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QLineEdit>
#include <QUuid>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
QString Unique() { return QUuid::createUuid().toString(QUuid::Id128).left(8); }

// A login of the server that a test makes through the users' functions: whatever
// of it is left at the end is taken away, so that no test leaves roles on the server.
struct TUpratanie {
  const TTestClientDatabase& db;
  QString sLogin;
  ~TUpratanie() {
    TSYS_Connection admin(QStringLiteral("upratanie"));
    try {
      admin.Connect(db.Info());
      admin.Exec(QStringLiteral("SET ROLE kolmar_admin"));
      admin.Exec(QStringLiteral("DROP SCHEMA IF EXISTS %1").arg(QuoteIdentifier(sLogin)));
      admin.Exec(QStringLiteral("RESET ROLE"));
      DropTestLogin(admin, sLogin);
    } catch (const EKolmar& e) {
      ADD_FAILURE() << "cleanup: " << e.Text().toStdString();
    }
  }
};

// A new user saved through the users' form with the password typed twice; its
// record number, 0 when refused.
int NovyUzivatel(const QString& sLogin, const QString& sNazov, const QString& sHeslo, const QString& sKontrola,
                 const QString& sRefer = {}) {
  std::unique_ptr<TSYS_SubjektForm> p;
  if (!CreateTriedaForm(TSYS_UzivateliaZaznam::nTrieda, p) || !p->FReset(TSYS_UzivateliaZaznam::nZlozka))
    return 0;
  auto* pForm = dynamic_cast<TSYS_UzivateliaForm*>(p.get());
  if (!pForm)
    return 0;
  p->Hlavicka.FieldByName(QStringLiteral("refer")).SetAsString(sRefer.isEmpty() ? sLogin.left(3) : sRefer);
  p->Hlavicka.FieldByName(QStringLiteral("login_sql")).SetAsString(sLogin);
  p->Hlavicka.FieldByName(QStringLiteral("plny_nazov")).SetAsString(sNazov);
  pForm->edtHeslo->setText(sHeslo);
  pForm->edtKontrola->setText(sKontrola);
  return p->FUpdate(true) ? p->nCislo_subjektu : 0;
}

// Function nFunkcia of the users' overview for the records aZaznamy as its dialog
// starts it (FInit) and runs it, in a function log: the log's rows ("I|text" ...),
// or "refused: " and the messages when the dialog refused.
QString Funkcia(TClientSession& t, int nFunkcia, const QList<int>& aZaznamy,
                const std::function<void(TFNC_ParamForm&)>& fDialog = {}) {
  std::unique_ptr<TSYS_PrehladGridForm> p;
  const TSYS_FunkciaUvolni uvolni(p);
  if (!CreateFunkcia(TSYS_UzivateliaZaznam::nTrieda, nFunkcia, p, TSYS_UzivateliaZaznam::nZlozka) || !p->frmParam)
    return QStringLiteral("not created: ") + t.Messages();
  t.prompter.aMessages.clear();
  if (!p->frmParam->FInit(aZaznamy))
    return QStringLiteral("refused: ") + t.Messages();
  if (fDialog)
    fDialog(*p->frmParam);
  p->aSubjekty = aZaznamy;
  p->nPocetSub = int(aZaznamy.size());
  const QString sLog = BehFunkcie(*p);
  SYS_AuditLog->ShowAudit();
  return sLog;
}

// The users' list as the overview reads it: "login state state" per row; in
// sPrihlaseny the login it names above the list.
QString Zoznam(QString* pPrihlaseny = nullptr) {
  TSYS_UzivateliaPrehlad prehlad;
  prehlad.nZlozkaG = TSYS_UzivateliaZaznam::nZlozka;
  prehlad.nTriedaG = TSYS_UzivateliaZaznam::nTrieda;
  if (!prehlad.FRetrieve(QString(), false))
    return QStringLiteral("failed");
  if (pPrihlaseny)
    *pPrihlaseny = prehlad.lblUzivatel->text();
  QStringList a;
  for (prehlad.Hlavicka.First(); !prehlad.Hlavicka.Eof(); prehlad.Hlavicka.Next())
    a << prehlad.Hlavicka.FieldByName(QStringLiteral("login_sql")).AsString() + QLatin1Char(' ') +
             prehlad.Hlavicka.FieldByName(QStringLiteral("login_na_sql")).AsString() + QLatin1Char(' ') +
             prehlad.Hlavicka.FieldByName(QStringLiteral("login_v_db")).AsString();
  return a.join(QStringLiteral(", "));
}

// The working connection of the session logged in as sLogin, as the program logs
// its users in.
void PrihlasAko(TClientSession& t, const QString& sLogin, const QString& sHeslo) {
  TConnectInfo i = t.db.Info();
  i.sUser = sLogin;
  i.sPassword = sHeslo;
  t.module.SQLConnect.Disconnect();
  t.module.SQLConnect.Connect(i);
  t.module.SQLConnect.Exec(QStringLiteral("SET ROLE app"));
}

std::string Otvori(const TTestClientDatabase& db, const QString& sDatabase, const QString& sLogin, const QString& sHeslo) {
  TConnectInfo i = db.Info();
  i.sDatabase = sDatabase;
  return OtvoriAko(i, sLogin, sHeslo);
}

} // namespace

// The checks of a new user's form in their order, each refusing the save with its
// message and writing nothing; a login passing all of them is still refused
// without a password.
TEST(SYS_Uzivatelia, NewUserChecksInTheirOrder) {
  TClientSession t;
  struct TPripad {
    const char *sLogin, *sNazov, *sSprava;
  };
  const TPripad aPripady[] = {
      {"", "Ján Novák", "Login užívateľa je povinný údaj !"},
      {"novak", "  ", "Plný názov užívateľa je povinný údaj !"},
      {" SA ", "Ján Novák", "Vytvorenie užívateľa \"sa\" nie je povolené !"},
      {"KSZ", "Ján Novák", "Vytvorenie užívateľa \"ksz\" nie je povolené !"},
      {"kolmar_admin", "Ján Novák", "Vytvorenie užívateľa \"kolmar_admin\" nie je povolené !"},
      {"pg_monitor", "Ján Novák", "Vytvorenie užívateľa \"pg_monitor\" nie je povolené !"},
      {"2novak", "Ján Novák", "Prvý znak loginu musí byť písmeno !"},
      {"ján", "Ján Novák", "Login môže obsahovať len písmená, čísla, bodku a podtrhovník !"},
      {"jan-novak", "Ján Novák", "Login môže obsahovať len písmená, čísla, bodku a podtrhovník !"},
      {"novak_2", "Ján Novák", "Nové heslo je prázdne !"},
  };
  for (const TPripad& p : aPripady) {
    SCOPED_TRACE(p.sLogin);
    t.prompter.aMessages.clear();
    EXPECT_EQ(NovyUzivatel(S(p.sLogin), S(p.sNazov), QString(), QString()), 0);
    EXPECT_EQ(t.MessageTexts().value(0), S(p.sSprava)) << t.Messages().toStdString();
  }
  t.prompter.aMessages.clear();
  EXPECT_EQ(NovyUzivatel(S("novak_2"), S("Ján Novák"), S("Heslo1"), S("Heslo2")), 0);
  EXPECT_EQ(t.Messages(), S("Heslo a kontrola hesla sa nezhodujú !"));
  EXPECT_EQ(t.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.uzivatelia")).toInt(), 0);
}

// The administrator saves a new user: function 144 runs at once and makes a login
// that logs in with the password typed, acts only through app, opens the client
// database and owns its schema there; both states read "Áno" (1). Run again it
// finds both and only re-links. The same login in other letter case is refused.
// Neither the statements sent nor the server's log of a session logging every
// statement hold the password.
TEST(SYS_Uzivatelia, SavingANewUserMakesItsLogin) {
  TClientSession t;
  const QString sLogin = S("jan.novak_") + Unique(), sHeslo = S("Tajné'Heslo") + Unique();
  const TUpratanie upratanie{t.db, sLogin};
  QStringList aPrikazy;
  t.module.SQLConnect.SetTrace([&](qint64, TSYS_Connection::TSent, const QByteArray& sSql) {
    aPrikazy << QString::fromUtf8(sSql);
  });
  t.module.SQLConnect.Exec(QStringLiteral("SET log_statement = 'all'"));
  const int nUzivatel = NovyUzivatel(sLogin, S("Ján Novák"), sHeslo, sHeslo);
  t.module.SQLConnect.Exec(QStringLiteral("RESET log_statement"));
  t.module.SQLConnect.SetTrace({});
  ASSERT_GT(nUzivatel, 0) << t.Messages().toStdString();
  const QString sPrikazy = aPrikazy.join(QLatin1Char('\n'));
  EXPECT_TRUE(sPrikazy.contains(S("SCRAM-SHA-256$")) && !sPrikazy.contains(sHeslo)) << sPrikazy.toStdString();
  QFile log(TTestServer::Get().sLog);
  ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << log.fileName().toStdString();
  const QString sLog = QString::fromUtf8(log.readAll());
  EXPECT_TRUE(sLog.contains(S("CREATE ROLE \"%1\" LOGIN NOINHERIT IN ROLE app PASSWORD 'SCRAM-SHA-256$").arg(sLogin)));
  EXPECT_FALSE(sLog.contains(sHeslo));
  EXPECT_TRUE(t.prompter.aMessages.isEmpty()) << t.Messages().toStdString();
  EXPECT_EQ(GetNazovSubjektu(nUzivatel), S("Ján Novák"));

  TSYS_Connection prihlaseny(QStringLiteral("novak"));
  TConnectInfo i = t.db.Info();
  i.sUser = sLogin;
  i.sPassword = sHeslo;
  ASSERT_NO_THROW(prihlaseny.Connect(i));
  EXPECT_EQ(prihlaseny.Value(QStringLiteral("SELECT concat_ws(' ', r.rolinherit, pg_has_role(r.oid, 'app', 'MEMBER'), "
                                            "has_database_privilege(r.oid, current_database(), 'CONNECT'), "
                                            "(SELECT n.nspowner = r.oid FROM pg_namespace n WHERE n.nspname = r.rolname)) "
                                            "FROM pg_roles r WHERE r.rolname = session_user"))
                .toString(),
            S("f t t t"));
  QString sPrihlaseny;
  EXPECT_EQ(Zoznam(&sPrihlaseny), sLogin + S(" 1 1"));
  EXPECT_EQ(sPrihlaseny, S("\"%1\" (ADMINISTRÁTOR)").arg(t.db.Info().sUser));

  const QString sZnova = Funkcia(t, 144, {nUzivatel});
  EXPECT_EQ(sZnova, S("I|Zahájenie vytvorenia / aktulizácie loginu \"%1\" ...\nI|Login na SQL: existuje\n"
                      "I|Login v DB: existuje\nI|Prístup do databázy bol úspešne aktivovaný !")
                        .arg(sLogin));

  t.prompter.aMessages.clear();
  const QString sIne = sLogin.left(1).toUpper() + sLogin.mid(1);
  EXPECT_EQ(NovyUzivatel(sIne, S("Ján Novák 2"), sHeslo, sHeslo, S("JN2")), 0);
  EXPECT_EQ(t.MessageTexts().value(0), S("Užívateľ s loginom \"%1\" už existuje !").arg(sIne)) << t.Messages().toStdString();
}

// The administrator types a new user into the form as a user types, each editor
// left by Tab or by Enter, and saves it with Alt+U: the login is made at once and
// opens the client database with the password typed; the saved user's code and
// login can no longer be edited, and its states read "Áno". Both ways alike.
TEST(SYS_Uzivatelia, TypedIntoTheFormWithTabOrEnterAlike) {
  const QString sVysledok = TKlavesnica::RovnakoTabAjEnter([](TKlavesnica::TOdchod odchod, QString& sVysledok) {
    TClientSession t;
    const QString sLogin = S("jan.novak_") + Unique(), sHeslo = S("Heslo") + Unique();
    const TUpratanie upratanie{t.db, sLogin};
    TSYS_UzivateliaForm f;
    ASSERT_TRUE(f.FReset(TSYS_UzivateliaZaznam::nZlozka)) << t.Messages().toStdString();
    f.resize(700, 400);
    ASSERT_TRUE(TKlavesnica::Zobraz(f));
    TKlavesnica::Napis(f.DBRefer, S("JN"), odchod);
    TKlavesnica::Napis(f.DBLogin, sLogin, odchod);
    TKlavesnica::Napis(f.findChild<QWidget*>(S("plny_nazov")), S("Ján Novák"), odchod);
    TKlavesnica::Napis(f.edtHeslo, sHeslo, odchod);
    TKlavesnica::Napis(f.edtKontrola, sHeslo, odchod);
    TKlavesnica::Skratka(&f, Qt::Key_U, Qt::AltModifier);
    ASSERT_EQ(f.Hlavicka.State(), TDataSetState::Browse) << t.Messages().toStdString();
    f.grab().save(QDir::temp().filePath(S("kolmarx_uzivatel.png")));
    auto* pStav = f.findChild<QComboBox*>(S("login_na_sql"));
    sVysledok = QStringList{GetReferSubjektu(f.nCislo_subjektu), GetNazovSubjektu(f.nCislo_subjektu),
                            pStav ? pStav->currentText() : S("-"), QString::number(f.DBLogin->isEnabled()),
                            QString::fromStdString(Otvori(t.db, t.db.Name(), sLogin, sHeslo)), t.Messages()}
                    .join(QLatin1Char('|'));
  });
  EXPECT_EQ(sVysledok, S("JN|Ján Novák|Áno|0|opens|"));
}

// Logged in as an ordinary user: the overview shows the own row alone with both
// states "Len admin" (-1); a new user, functions 144 and 145 and deletion are refused
// with their messages.
TEST(SYS_Uzivatelia, AnOrdinaryUserSeesOnlyTheOwnRow) {
  TClientSession t;
  const QString sLogin = S("eva_") + Unique(), sHeslo = S("Heslo") + Unique();
  const TUpratanie upratanie{t.db, sLogin};
  const int nEva = NovyUzivatel(sLogin, S("Eva Malá"), sHeslo, sHeslo);
  const int nIny = t.NovyZaznam(62, 65, {{S("refer"), S("X1")}, {S("login_sql"), S("iny_") + Unique()},
                                         {S("plny_nazov"), S("Iný")}});
  ASSERT_GT(nEva, 0) << t.Messages().toStdString();
  EXPECT_EQ(nIny, 0) << "no password, no user";
  PrihlasAko(t, sLogin, sHeslo);
  QString sPrihlaseny;
  EXPECT_EQ(Zoznam(&sPrihlaseny), sLogin + S(" -1 -1"));
  EXPECT_EQ(sPrihlaseny, S("\"%1\"").arg(sLogin));

  t.prompter.aMessages.clear();
  std::unique_ptr<TSYS_SubjektForm> p;
  ASSERT_TRUE(CreateTriedaForm(62, p));
  EXPECT_FALSE(p->FReset(65));
  EXPECT_EQ(t.Messages(), S("Pre vytvorenie nových užívateľov sa prihláste ako \"sa\", tj. administrátor !"));
  EXPECT_EQ(Funkcia(t, 144, {nEva}),
            S("refused: Pre vytvorenie / aktualizáciu loginov sa prihláste ako \"sa\", tj. administrátor !"));
  EXPECT_EQ(Funkcia(t, 145, {nEva}), S("refused: Pre odstránenie užívateľa sa prihláste ako \"sa\", tj. administrátor !"));
  t.prompter.aMessages.clear();
  EXPECT_FALSE(DeleteSubjekt(nEva));
  EXPECT_EQ(t.MessageTexts().value(0), S("Pre vymazanie užívateľov sa prihláste ako \"sa\", tj. administrátor !"));
  EXPECT_EQ(t.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.uzivatelia")).toInt(), 1);
}

// Other client databases of the server that grant the login anything: the tests
// beside this one create client databases, which give CONNECT to every login of
// the program that exists then.
bool PovolenyInde(TSYS_Connection& c, const QString& sLogin) {
  return c.Value(QStringLiteral("SELECT EXISTS (SELECT 1 FROM pg_database d, aclexplode(d.datacl) a WHERE a.grantee = "
                                "(SELECT oid FROM pg_roles WHERE rolname = :l) AND d.datname NOT IN (current_database(), 'postgres'))"),
                 {{QStringLiteral("l"), sLogin}})
      .toBool();
}

// Function 145: two marked users are refused. A user who changed a record keeps the
// record with the message while its schema and right go; its login, which another
// client database still grants, stays with the warning. A fresh user goes whole. A
// login made for one client does not open another. The administrator's own delete
// from the overview names the function and deletes nothing.
TEST(SYS_Uzivatelia, RemovingAUserTakesWhatItMayTake) {
  TClientSession t;
  const TTestClientDatabase ina;
  const QString sStary = S("stary_") + Unique(), sNovy = S("novy_") + Unique(), sHeslo = S("Heslo") + Unique();
  const TUpratanie u1{t.db, sStary}, u2{t.db, sNovy};
  const int nStary = NovyUzivatel(sStary, S("Starý"), sHeslo, sHeslo), nNovy = NovyUzivatel(sNovy, S("Nový"), sHeslo, sHeslo);
  ASSERT_TRUE(nStary > 0 && nNovy > 0) << t.Messages().toStdString();
  EXPECT_EQ(Otvori(t.db, t.db.Name(), sStary, sHeslo), "opens");
  EXPECT_EQ(Otvori(t.db, ina.Name(), sStary, sHeslo), "refused");
  EXPECT_EQ(Funkcia(t, 145, {nStary, nNovy}), S("refused: Pre odstránenie užívateľa označte práve jeden záznam !"));

  TSYS_UzivateliaPrehlad prehlad;
  prehlad.nTriedaG = TSYS_UzivateliaZaznam::nTrieda;
  prehlad.bVizualny = true;
  t.prompter.aMessages.clear();
  EXPECT_FALSE(prehlad.FDelete(nNovy));
  EXPECT_EQ(t.MessageTexts().value(0), S("Pre vymazanie užívateľov spustite funkciu \"Odstránenie užívateľa\" !"));

  // The old user changed a currency and works for the other client too.
  t.AsOwner(QStringLiteral("INSERT INTO ksz.subjekty (rok, refer, nazov, zlozka, zmenil) VALUES (0, 'CZK', 'Koruna', 14, %1)")
                .arg(nStary));
  TSYS_Connection admin(QStringLiteral("admin"));
  admin.Connect(ina.Info());
  AsAdministrators(admin, [&] {
    ChangeDatabaseRights(admin, QStringLiteral("GRANT CONNECT ON DATABASE %1 TO %2").arg(QuoteIdentifier(ina.Name()), QuoteIdentifier(sStary)));
  });
  const auto Vsetko = [](TFNC_ParamForm& dialog) {
    auto& d = dynamic_cast<TFNC_OdstranenieLoginovForm&>(dialog);
    EXPECT_TRUE(d.chkDeleteLoginDB->isEnabled() && d.chkDeleteLoginDB->isChecked());
    EXPECT_TRUE(d.chkDeleteLoginSQL->isEnabled() && !d.chkDeleteLoginSQL->isChecked());
    EXPECT_TRUE(d.chkDeleteLoginUser->isChecked());
    d.chkDeleteLoginSQL->setChecked(true);
  };
  EXPECT_EQ(Zoznam(), sNovy + S(" 1 1, ") + sStary + S(" 1 1"));
  EXPECT_EQ(Funkcia(t, 145, {nStary}, Vsetko),
            S("I|Zahájenie odstránenie užívateľa \"%1\" ...\nI|Odstránenie loginu užívateľa z DB ...\n"
              "I|Login užívateľa bol úspešne odstránený z DB !\nI|Odstránenie loginu užívateľa z SQL ...\n"
              "W|Login je použitý aj v inej databáze, zo servera sa neodstráni !\n"
              "I|Vymazanie záznamu užívateľa z evidencie ...\n"
              "E|Užívateľ \"%1\" už vytvoril alebo zmenil nejaký záznam v databáze, vymazanie užívateľa nie je povolené !")
                .arg(sStary));
  EXPECT_EQ(Zoznam(), sNovy + S(" 1 1, ") + sStary + S(" 1 0"));
  EXPECT_EQ(Otvori(t.db, ina.Name(), sStary, sHeslo), "opens");
  EXPECT_EQ(Otvori(t.db, t.db.Name(), sStary, sHeslo), "refused");

  const QString sNovyLog = Funkcia(t, 145, {nNovy}, Vsetko);
  const bool bInde = PovolenyInde(admin, sNovy);
  EXPECT_TRUE(sNovyLog.contains(bInde ? S("W|Login je použitý aj v inej databáze") : S("I|Login užívateľa bol úspešne odstránený z SQL !")) &&
              sNovyLog.endsWith(S("I|Záznam užívateľa bol úspešne vymazaný z evidencie !\n"
                                  "I|Odstránenie užívateľa bolo úspešne dokončené !")))
      << sNovyLog.toStdString();
  EXPECT_EQ(Zoznam(), sStary + S(" 1 0"));
  EXPECT_EQ(admin.Value(QStringLiteral("SELECT count(*) FROM pg_roles WHERE rolname = :l"), {{S("l"), sNovy}}).toInt(),
            bInde ? 1 : 0);
  EXPECT_EQ(t.owner.Value(QStringLiteral("SELECT count(*) FROM pg_namespace WHERE nspname IN (:a, :b)"),
                          {{S("a"), sStary}, {S("b"), sNovy}})
                .toInt(),
            0);
}

// A database of 2.64.33 gets the users' class, folder, functions and the unique
// login as a new one has them; upgraded again it changes nothing.
TEST(SYS_Uzivatelia, UpgradeBringsTheUsersAsANewDatabaseHasThem) {
  TClientSession t;
  const auto Katalog = [&] {
    return KatalogTabuliek(t.owner, {S("uzivatelia")}) +
           KatalogDotazov(t.owner, {"SELECT row_to_json(t)::text FROM ksz.triedy t WHERE cislo_triedy = 62",
                                    "SELECT row_to_json(z)::text FROM ksz.zlozky z WHERE cislo_zlozky = 65",
                                    "SELECT string_agg(row_to_json(f)::text, ' ' ORDER BY cislo_funkcie) FROM ksz.funkcie f "
                                    "WHERE cislo_triedy = 62",
                                    "SELECT count(*) FROM ksz.strom WHERE zlozka = 65"});
  };
  const QString sNovy = Katalog();
  ASSERT_TRUE(sNovy.contains(S("TSYS_UzivateliaPrehlad")) && sNovy.contains(S("TFNC_OdstranenieLoginovForm")) &&
              sNovy.contains(S("lower")))
      << sNovy.toStdString();
  t.AsOwner(S("DROP INDEX ksz.uzivatelia_login_sql; CREATE INDEX uzivatelia_login ON ksz.uzivatelia (login_sql);"
              "DELETE FROM ksz.triedy WHERE cislo_triedy = 62; DELETE FROM ksz.zlozky WHERE cislo_zlozky = 65;"
              "DELETE FROM ksz.funkcie WHERE cislo_triedy = 62; DELETE FROM ksz.strom WHERE zlozka = 65;"));
  ASSERT_NE(Katalog(), sNovy);
  TSYS_SqlLibrary library(TTestClientDatabase::LibraryFolder());
  library.Load();
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    RunOwnerScripts(t.owner, {library.Script(S("upg026443"))});
    EXPECT_EQ(Katalog(), sNovy);
  }
}
