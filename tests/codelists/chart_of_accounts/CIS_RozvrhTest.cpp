/*
 * Creates, edits and deletes accounts on a client database and compares both the stored rows and
 * the messages shown. TChart holds the session and reads results back by SQL, so a check sees what
 * reached the tables and not what the form still displays. The usual path is a reset or retrieve,
 * Edit for an existing account, values set straight on the header data set, then FUpdate, whose
 * result tells whether the save passed. Class 16 and folder 17 select the account records
 * throughout. Tests declare TChart first, because the forms and records are given no session of
 * their own.
 */
#include "codelists/chart_of_accounts/CIS_RozvrhForm.h"
#include "codelists/chart_of_accounts/CIS_RozvrhPrehlad.h"
#include "support/ClientSession.h"
#include "support/CreatedWidgets.h"
#include "support/SecondSession.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/records/SYS_Zaznam.h"
#include "system/ui/editors/SYS_DBEditors.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <gtest/gtest.h>

namespace {

// A session on a client database holding the delivered chart of accounts.
struct TChart {
  TClientSession session;

  // Reads one value on the owner connection. The checks go through it instead of through the form
  // or record under test, which could still hold unsaved values.
  QVariant Owner(const QString& sSql, const TSYS_Params& params = {}) { return session.owner.Value(sSql, params); }
  // Looks an account up by its number and returns the key that FRetrieve, DeleteSubjekt and the
  // direct updates need. The Delete test relies on a removed account giving no positive number
  // here.
  int Cislo(const QString& sUcet) {
    return Owner(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 17 AND refer = :r"),
                 {{QStringLiteral("r"), sUcet}})
        .toInt();
  }
  // A column of an account's row, "" when the account does not exist.
  QString Stlpec(const QString& sUcet, const char* sColumn) {
    // A column name cannot be a bound parameter, so it is put into the text with arg() and has to
    // be a literal from the test, while the account number is bound. The cast to text lets flags
    // and years be compared alike, and trimming removes column padding. The prefix r. limits it to
    // columns of the chart table.
    return Owner(QStringLiteral("SELECT r.%1::text FROM ksz.uctovny_rozvrh r JOIN ksz.subjekty s "
                                "ON s.cislo_subjektu = r.cislo_subjektu WHERE s.refer = :r")
                     .arg(QString::fromLatin1(sColumn)),
                 {{QStringLiteral("r"), sUcet}})
        .toString()
        .trimmed();
  }
  // Joins the number of register rows and the number of chart rows into one text such as
  // "300/300". Comparing it before and after a refused save catches a leftover row in either
  // table, including a register row written without its chart row.
  QString Pocty() {
    return Owner(QStringLiteral("SELECT (SELECT count(*) FROM ksz.subjekty WHERE zlozka = 17) || '/' || "
                                "(SELECT count(*) FROM ksz.uctovny_rozvrh)"))
        .toString();
  }
  // The list is tested first because last() must not be called on an empty list.
  QString Posledna() const {
    return session.prompter.aMessages.isEmpty() ? QString() : session.prompter.aMessages.last().sText;
  }
};

// Uses EXPECT because the ASSERT macros return without a value and do not compile in a function
// with a result. The pointer can therefore be null after a failure, which NovyUcet checks before
// using it.
std::unique_ptr<TSYS_SubjektForm> Formular() {
  std::unique_ptr<TSYS_SubjektForm> p;
  EXPECT_TRUE(CreateTriedaForm(16, p));
  return p;
}

// Writes to the data set and not to an editor, so nothing that hangs on leaving an editor runs. A
// test that needs that step has to call it itself.
void Nastav(TSYS_SubjektForm& f, const char* sField, const QString& s) {
  f.Hlavicka.FieldByName(QString::fromLatin1(sField)).SetAsString(s);
}
QString Hodnota(const TSYS_SubjektForm& f, const char* sField) {
  return f.Hlavicka.FieldByName(QString::fromLatin1(sField)).AsString().trimmed();
}

// A new account saved through the record form; true when it was saved.
bool NovyUcet(const QString& sUcet, const QString& sNazov = QStringLiteral("Účet")) {
  // Each account gets a form of its own, destroyed on return, so no field values carry over from
  // one call to the next. A failed reset returns false just as a refused save does.
  auto p = Formular();
  if (!p || !p->FReset(17))
    return false;
  Nastav(*p, "refer", sUcet);
  Nastav(*p, "nazov", sNazov);
  return p->FUpdate(true);
}

} // namespace

// The account number rule with the messages the users see, in the order they are checked.
TEST(CIS_Rozvrh, AccountNumberRule) {
  TChart c;
  // The rows share one database and depend on their order. "99...." is refused while "9....." is
  // missing, then "9....." is saved, and the same "99...." passes. Moving the accepted rows up
  // would turn the refusals into saves.
  struct TCase {
    // The length rule works on what remains of the typed text: "70'290" has six characters, but
    // without the apostrophe only five, so it gets the length message. Seven characters are
    // accepted, and "8880001" looks for its synthetic account "888..." just as "999000" looks for
    // "999...".
    const char* sUcet;
    const char* sNazov;
    const char* sSprava; // "" when the account is saved
  } const aCases[] = {
      {"", "Bez čísla", "Číslo účtu je povinný údaj !"},
      {"702900", "", "Názov účtu je povinný údaj !"},
      {"70290", "Krátky", "Číslo účtu musí mať dľžku 6 znakov!"},
      {"702..", "Krátky syntetický", "Číslo účtu musí mať dľžku 6 znakov!"},
      {"70'290", "Apostrof sa neukladá", "Číslo účtu musí mať dľžku 6 znakov!"},
      {"70.0..", "Bodka uprostred", "Neplatné číslo účtu !"},
      {"7020..", "Dve bodky", "Neplatné číslo účtu !"},
      {"70290.", "Jedna bodka", "Neplatné číslo účtu !"},
      {"702.01", "Bodka pred číslicami", "Neplatné číslo účtu !"},
      {"......", "Samé bodky", "Neplatné číslo účtu !"},
      {"999000", "Bez syntetického", "Nadradený syntetický účet \"999...\" neexistuje !"},
      {"8880001", "Sedem znakov bez syntetického", "Nadradený syntetický účet \"888...\" neexistuje !"},
      {"999...", "Bez skupiny", "Nadradený syntetický účet \"99....\" neexistuje !"},
      {"99....", "Bez triedy", "Nadradený syntetický účet \"9.....\" neexistuje !"},
      {"9.....", "Trieda bez nadradeného", ""},
      {"99....", "Skupina pod novou triedou", ""},
      {"7029001", "Sedem znakov", ""},
      {"702%01", "Zástupný znak", ""},
  };
  for (const TCase& k : aCases) {
    SCOPED_TRACE(k.sUcet);
    // Taken anew for each row, because the accepted rows raise the counts that the next refused
    // row is compared with.
    const QString sPocty = c.Pocty();
    const bool bUlozeny = NovyUcet(QString::fromUtf8(k.sUcet), QString::fromUtf8(k.sNazov));
    const QString sSprava = QString::fromUtf8(k.sSprava);
    EXPECT_EQ(bUlozeny, sSprava.isEmpty()) << c.Posledna().toStdString();
    if (sSprava.isEmpty()) {
      // An account made through the form starts unprotected, unlike the dotted accounts of the
      // delivered chart, which carry "A" here.
      EXPECT_EQ(c.Stlpec(QString::fromUtf8(k.sUcet), "ochrana"), QStringLiteral("N"));
      EXPECT_EQ(c.Stlpec(QString::fromUtf8(k.sUcet), "platnost_od"), QStringLiteral("2026"));
    } else {
      EXPECT_EQ(c.Posledna(), sSprava);
      EXPECT_EQ(c.Pocty(), sPocty) << "nothing is written";
    }
  }
}

// A number typed again in another letter case is the same account.
TEST(CIS_Rozvrh, DuplicateNumberInAnotherCaseIsRefused) {
  TChart c;
  ASSERT_TRUE(NovyUcet(QStringLiteral("311ab1"), QStringLiteral("Odberateľ A")));
  // Counted after the first account is in, so that only the refused second save is measured.
  const QString sPocty = c.Pocty();
  EXPECT_FALSE(NovyUcet(QStringLiteral("311AB1"), QStringLiteral("Odberateľ B")));
  EXPECT_TRUE(c.session.Messages().contains(QStringLiteral("Záznam už existuje !"))) << c.session.Messages().toStdString();
  EXPECT_EQ(c.Pocty(), sPocty);
}

// Typing a number takes over the name, flags and years of its synthetic account.
TEST(CIS_Rozvrh, NewAccountIsFilledFromItsSyntheticAccount) {
  TChart c;
  // The values differ from what a new account starts with: years 2020 to 2030 against 2026, and
  // rounding "H" against "M". Without the difference a copied value could not be told from a
  // default.
  c.session.AsOwner(QStringLiteral("UPDATE ksz.uctovny_rozvrh SET p_partner = 'A', p_doklad = 'A', platnost_od = 2020, "
                                   "platnost_do = 2030, zaokr_euro = 'H' WHERE cislo_subjektu = %1")
                        .arg(c.Cislo(QStringLiteral("311..."))));
  auto p = Formular();
  auto& f = dynamic_cast<TCIS_RozvrhForm&>(*p);
  ASSERT_TRUE(f.FReset(17));
  // The starting values are checked before the number is set, which proves that the later 2020 and
  // "H" came from the synthetic account.
  EXPECT_EQ(Hodnota(f, "platnost_od"), QStringLiteral("2026"));
  EXPECT_EQ(Hodnota(f, "zaokr_euro"), QStringLiteral("M"));
  // A name entered before the number is replaced too, so the test fills one in first and then
  // expects "Odberatelia".
  Nastav(f, "nazov", QStringLiteral("Prepíše sa"));
  Nastav(f, "refer", QStringLiteral("311100"));
  // Setting the field in the data set does not leave the editor, so the step that fills in the
  // other fields is triggered by hand. The values below may be read only after it.
  f.DBRefer->Link().Leave(); // the number's editor is left
  EXPECT_EQ(Hodnota(f, "nazov"), QStringLiteral("Odberatelia"));
  // The order follows the field names in the loop below. The partner and document flags, the years
  // and the rounding come from the update above, the other three from the delivered row of
  // "311...".
  const QStringList aOcakavane{"A", "N", "A", "P", "2020", "2030", "H", "A"};
  QStringList aSkutocne;
  for (const char* s : {"p_partner", "p_utvar", "aktivum", "saldokonto", "platnost_od", "platnost_do", "zaokr_euro",
                        "p_doklad"})
    aSkutocne << Hodnota(f, s);
  EXPECT_EQ(aSkutocne, aOcakavane);
  ASSERT_TRUE(f.FUpdate(true)) << c.session.Messages().toStdString();
  EXPECT_EQ(c.Stlpec(QStringLiteral("311100"), "platnost_do"), QStringLiteral("2030"));
  // Protection is the one flag that must not be inherited: "311..." is delivered protected, while
  // the account made under it stays open.
  EXPECT_EQ(c.Stlpec(QStringLiteral("311100"), "ochrana"), QStringLiteral("N"));
}

// Saving a protected synthetic account pushes its flags to every account under it,
// through their own saves, in the same transaction. A second user saving one of
// those accounts meanwhile waits and then finds the new flag.
TEST(CIS_Rozvrh, FlagsArePushedDownWhileAnotherSessionWaits) {
  TChart c;
  ASSERT_TRUE(NovyUcet(QStringLiteral("518009"), QStringLiteral("Nájomné")));
  ASSERT_TRUE(NovyUcet(QStringLiteral("518002"), QStringLiteral("Telefóny")));
  ASSERT_TRUE(NovyUcet(QStringLiteral("518%01"), QStringLiteral("Zástupný znak")));
  // Drops what the three saves above may have reported, because the last check compares the whole
  // message text with a single sentence.
  c.session.prompter.aMessages.clear();

  auto p = Formular();
  ASSERT_TRUE(p->FRetrieve(c.Cislo(QStringLiteral("518..."))));
  p->bVizualny = true; // the user's own edit asks FCanEdit
  p->Hlavicka.Edit();
  Nastav(*p, "p_utvar", QStringLiteral("A"));
  Nastav(*p, "saldokonto", QStringLiteral("Z"));
  TSYS_ConnectionForm& dm = c.session.module;
  // This outer transaction stays open after FUpdate returns, so the row locks taken by the save
  // last until FEndTransaction below. Without it the save would be finished before the second
  // session starts and there would be nothing to wait for.
  dm.FBeginTransaction();
  ASSERT_TRUE(p->FUpdate(true)) << c.session.Messages().toStdString();
  const int nCislo = c.Cislo(QStringLiteral("518002"));
  // Set inside the second session's function and read here after Join. It is declared before the
  // session object, so it outlives the function that refers to it.
  std::atomic<bool> bVidel{false};
  TSecondSession druhy(c.session.db, [&] {
    // What the second user's save of 518002 does first: lock the register row.
    SYS_ConnectionForm->FBeginTransaction();
    // FOR UPDATE blocks on the register row of 518002 until the first transaction ends. This holds
    // only if the push-down touches that row too, and not just the chart row with the flags.
    SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("SELECT ts FROM ksz.subjekty WHERE cislo_subjektu = :cs FOR UPDATE"), {{QStringLiteral("cs"), nCislo}});
    // Read as a separate statement after the lock is granted, so in PostgreSQL's default isolation
    // it sees what the first transaction has just committed: "A" and not the earlier "N".
    bVidel = SYS_ConnectionForm->SQLConnect
                 .Value(QStringLiteral("SELECT p_utvar FROM ksz.uctovny_rozvrh WHERE cislo_subjektu = :cs"),
                        {{QStringLiteral("cs"), nCislo}})
                 .toString() == QLatin1String("A");
    SYS_ConnectionForm->FEndTransaction();
  });
  // Has to run before the transaction ends, since that releases the lock. EXPECT is used because
  // returning here would skip FEndTransaction while the second session still waits for the row.
  EXPECT_TRUE(druhy.WaitsForLock(c.session.owner));
  EXPECT_TRUE(dm.FEndTransaction());
  druhy.Join();
  EXPECT_TRUE(bVidel);
  for (const char* s : {"518009", "518002", "518%01"}) {
    EXPECT_EQ(c.Stlpec(QString::fromLatin1(s), "p_utvar"), QStringLiteral("A")) << s;
    EXPECT_EQ(c.Stlpec(QString::fromLatin1(s), "saldokonto"), QStringLiteral("Z")) << s;
  }
  // Flags go downwards only: the neighbour "511...", the group "51...." and the class "5....."
  // keep theirs.
  for (const char* s : {"511...", "51....", "5....."})
    EXPECT_EQ(c.Stlpec(QString::fromLatin1(s), "p_utvar"), QStringLiteral("N")) << s;
  // Equality over all messages shows that the saves of the three accounts below add no message of
  // their own.
  EXPECT_EQ(c.session.Messages(), QStringLiteral("Dodatková analytika účtov \"518...\" bola zmenená !"));
}

// A wildcard in an account number stands only for itself when the flags go down.
TEST(CIS_Rozvrh, WildcardInNumberMatchesOnlyItself) {
  TChart c;
  // Parents come before children, because each number needs the one above it: "5_...." under
  // "5.....", then "5_1...", then "5_1001". The last one, "511001", belongs to "511..." and would
  // be hit if "5_1" were used as an SQL pattern.
  for (const char* s : {"5_....", "5_1...", "5_1001", "511001"})
    ASSERT_TRUE(NovyUcet(QString::fromLatin1(s))) << s << c.session.Messages().toStdString();
  auto p = Formular();
  ASSERT_TRUE(p->FRetrieve(c.Cislo(QStringLiteral("5_1..."))));
  p->Hlavicka.Edit();
  Nastav(*p, "p_stroj", QStringLiteral("A"));
  ASSERT_TRUE(p->FUpdate(true)) << c.session.Messages().toStdString();
  EXPECT_EQ(c.Stlpec(QStringLiteral("5_1001"), "p_stroj"), QStringLiteral("A"));
  // As a LIKE pattern "5_1" would also match 511 and 501, so accounts with those beginnings must
  // keep "N". The group "5_...." stands above the saved account and is left alone as well.
  for (const char* s : {"511...", "511001", "501...", "5_...."})
    EXPECT_EQ(c.Stlpec(QString::fromLatin1(s), "p_stroj"), QStringLiteral("N")) << s;
}

// A failing save of one account below rolls the whole save back.
TEST(CIS_Rozvrh, FailedPushDownWritesNothing) {
  TChart c;
  ASSERT_TRUE(NovyUcet(QStringLiteral("518009"), QStringLiteral("Nájomné")));
  // An account below whose name became empty cannot pass its own validation.
  c.session.AsOwner(QStringLiteral("UPDATE ksz.subjekty SET nazov = '' WHERE cislo_subjektu = %1")
                        .arg(c.Cislo(QStringLiteral("518009"))));
  auto p = Formular();
  ASSERT_TRUE(p->FRetrieve(c.Cislo(QStringLiteral("518..."))));
  p->Hlavicka.Edit();
  Nastav(*p, "p_okruh", QStringLiteral("A"));
  EXPECT_FALSE(p->FUpdate(true));
  // The message comes from the account below, not from "518..." itself, whose own data are valid.
  // The next check makes sure that the internal exception's wording does not reach the user.
  EXPECT_TRUE(c.session.Messages().startsWith(QStringLiteral("Názov účtu je povinný údaj !")))
      << c.session.Messages().toStdString();
  EXPECT_FALSE(c.session.Messages().contains(QStringLiteral("abort"))) << c.session.Messages().toStdString();
  // The synthetic account's own change must disappear together with the failed one below it, so
  // both rows still show "N".
  EXPECT_EQ(c.Stlpec(QStringLiteral("518..."), "p_okruh"), QStringLiteral("N"));
  EXPECT_EQ(c.Stlpec(QStringLiteral("518009"), "p_okruh"), QStringLiteral("N"));
  // Zero means that the failed save left no transaction open on the connection for later work to
  // fall into.
  EXPECT_EQ(c.session.module.TranCount(), 0);
}

// An account saved by code, without its form, meets the same rules and pushes its
// flags down the same way, and no widget is built for it.
TEST(CIS_Rozvrh, RecordSavedByCodeKeepsTheRulesWithoutWidgets) {
  TChart c;
  // Created before the record, so that a widget built while creating, validating or pushing down
  // would be counted at the end.
  const TCreatedWidgets created;
  const std::unique_ptr<TSYS_Zaznam> pUcet = CreateTriedaZaznam(16);
  // One record object serves all the saves, with FReset starting a new account each time, also
  // after a refused one. The messages are cleared first so that the checks can compare the whole
  // text.
  const auto novy = [&](const char* sUcet) {
    c.session.prompter.aMessages.clear();
    if (!pUcet->FReset(17))
      return false;
    pUcet->Pole("refer").SetAsString(QString::fromLatin1(sUcet));
    pUcet->Pole("nazov").SetAsString(QStringLiteral("Účet"));
    return pUcet->FUpdate(true);
  };
  ASSERT_TRUE(novy("518009")) << c.session.Messages().toStdString();
  EXPECT_EQ(c.Stlpec(QStringLiteral("518009"), "platnost_od"), QStringLiteral("2026")) << "the record's defaults";
  const QString sPocty = c.Pocty();
  EXPECT_FALSE(novy("70.0.."));
  EXPECT_EQ(c.session.Messages(), QStringLiteral("Neplatné číslo účtu !"));
  EXPECT_FALSE(novy("999000"));
  EXPECT_EQ(c.session.Messages(), QStringLiteral("Nadradený syntetický účet \"999...\" neexistuje !"));
  EXPECT_EQ(c.Pocty(), sPocty) << "nothing is written";

  c.session.prompter.aMessages.clear();
  ASSERT_TRUE(pUcet->FRetrieve(c.Cislo(QStringLiteral("518..."))));
  pUcet->Hlavicka.Edit();
  pUcet->Pole("p_stroj").SetAsString(QStringLiteral("A"));
  ASSERT_TRUE(pUcet->FUpdate(true)) << c.session.Messages().toStdString();
  EXPECT_EQ(c.Stlpec(QStringLiteral("518009"), "p_stroj"), QStringLiteral("A"));
  EXPECT_EQ(c.session.Messages(), QStringLiteral("Dodatková analytika účtov \"518...\" bola zmenená !"));
  EXPECT_EQ(created.Count(), 0);
}

// Protected synthetic accounts stay open for their flags; protected groups, classes
// and analytic accounts are read-only and keep their numbers.
TEST(CIS_Rozvrh, ProtectedAccounts) {
  TChart c;
  ASSERT_TRUE(NovyUcet(QStringLiteral("702000"), QStringLiteral("Konečný účet")));
  // A new account is saved unprotected, so the flag is set directly to get a protected analytic
  // account. The three dotted accounts are delivered protected.
  c.session.AsOwner(QStringLiteral("UPDATE ksz.uctovny_rozvrh SET ochrana = 'A' WHERE cislo_subjektu = %1")
                        .arg(c.Cislo(QStringLiteral("702000"))));
  struct TCase {
    const char* sUcet;
    bool bOprava;
  } const aCases[] = {{"702...", true}, {"702000", false}, {"70....", false}, {"7.....", false}};
  for (const TCase& k : aCases) {
    SCOPED_TRACE(k.sUcet);
    c.session.prompter.aMessages.clear();
    auto p = Formular();
    ASSERT_TRUE(p->FRetrieve(c.Cislo(QString::fromLatin1(k.sUcet))));
    // Marks the edit as the user's own, so that Edit asks for permission. The rename below leaves
    // it unset.
    p->bVizualny = true;
    try {
      // A refused Edit throws EAbort, which is swallowed here. The state of the data set then
      // tells the outcome: Edit for "702...", anything else for the other three.
      p->Hlavicka.Edit();
    } catch (const EAbort&) {
    }
    EXPECT_EQ(p->Hlavicka.State() == TDataSetState::Edit, k.bOprava);
    EXPECT_EQ(c.Posledna(), k.bOprava ? QString()
                                      : QStringLiteral("Účet \"") + QString::fromLatin1(k.sUcet) +
                                            QStringLiteral("\" nie je možné opravovať !"));
  }
  auto p = Formular();
  ASSERT_TRUE(p->FRetrieve(c.Cislo(QStringLiteral("702..."))));
  p->Hlavicka.Edit();
  // Editing "702..." is allowed, so the change of number gets as far as the save and is refused
  // there. The lookup at the end confirms that the old number is still in the register.
  Nastav(*p, "refer", QStringLiteral("703..."));
  EXPECT_FALSE(p->FUpdate(true));
  EXPECT_EQ(c.Posledna(), QStringLiteral("Na zázname \"702...\" nie je povolené zmeniť číslo účtu !"));
  EXPECT_GT(c.Cislo(QStringLiteral("702...")), 0);
}

// Protected accounts and accounts other records point at stay; others go with their row.
TEST(CIS_Rozvrh, Delete) {
  TChart c;
  ASSERT_TRUE(NovyUcet(QStringLiteral("221009"), QStringLiteral("Banka")));
  ASSERT_TRUE(NovyUcet(QStringLiteral("221002"), QStringLiteral("Banka 2")));
  // A class of the test whose records name an account, related to the chart's folder.
  c.session.AsOwner(QStringLiteral(
      "CREATE TABLE ksz.test_pouzitie (cislo_subjektu integer, ucet integer);"
      "INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, tabulka_hlavicka) VALUES (9901, 'Použitie', 'S', 'ksz.test_pouzitie');"
      "INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, nazov_right, typ) VALUES (99001, 9901, 'ksz.test_pouzitie.ucet', 'Použitie', 'S');"
      "INSERT INTO ksz.vztahy_zlozky VALUES (99001, 17);"
      "INSERT INTO ksz.test_pouzitie VALUES (1, %1)").arg(c.Cislo(QStringLiteral("221002"))));
  struct TCase {
    const char* sUcet;
    const char* sSprava;
  } const aCases[] = {
      {"221...", "Záznam nie je povolené vymazať !"},
      {"221002", "Tabuľka \"Použitie\" už obsahuje referenciu na tento záznam !"},
      {"221009", ""},
  };
  for (const TCase& k : aCases) {
    SCOPED_TRACE(k.sUcet);
    c.session.prompter.aMessages.clear();
    // The key is read before the deletion, since afterwards the account can no longer be found by
    // its number to check its chart row.
    const int nCislo = c.Cislo(QString::fromLatin1(k.sUcet));
    const QString sSprava = QString::fromUtf8(k.sSprava);
    EXPECT_EQ(DeleteSubjekt(nCislo), sSprava.isEmpty());
    EXPECT_TRUE(c.session.Messages().contains(sSprava)) << c.session.Messages().toStdString();
    EXPECT_EQ(c.Owner(QStringLiteral("SELECT count(*) FROM ksz.uctovny_rozvrh WHERE cislo_subjektu = %1").arg(nCislo)).toInt(),
              sSprava.isEmpty() ? 0 : 1);
    EXPECT_EQ(c.Cislo(QString::fromLatin1(k.sUcet)) > 0, !sSprava.isEmpty());
  }
}

// The delivered chart: every synthetic account under its group and class, names
// filled, every synthetic row protected, the well-known accounts with their names.
TEST(CIS_Rozvrh, DeliveredChart) {
  TChart c;
  // Counts accounts that meet a condition, with r for the chart row and s for the register row.
  // The text is appended to the query as it is, so it has to be a literal. Most checks describe a
  // wrong row and expect 0.
  const auto Pocet = [&](const char* sWhere) {
    return c.Owner(QStringLiteral("SELECT count(*) FROM ksz.uctovny_rozvrh r JOIN ksz.subjekty s "
                                  "ON s.cislo_subjektu = r.cislo_subjektu WHERE ") +
                   QString::fromUtf8(sWhere))
        .toInt();
  };
  EXPECT_EQ(Pocet("s.refer ~ '^[0-7]\\.{5}$'"), 8) << "classes 0 to 7";
  // A group such as "31...." needs at least one synthetic account with the same first two digits,
  // for example "311...".
  EXPECT_EQ(Pocet("s.refer ~ '^[0-9]{2}\\.{4}$' AND NOT EXISTS (SELECT 1 FROM ksz.subjekty a WHERE a.zlozka = 17 "
                  "AND a.refer ~ '^[0-9]{3}\\.{3}$' AND left(a.refer, 2) = left(s.refer, 2))"),
            0)
      << "every group has its synthetic accounts";
  // The delivered analytic accounts beside them are the firm's to change.
  EXPECT_EQ(Pocet("s.refer !~ '^([0-9]{3}\\.{3}|[0-9]{2}\\.{4}|[0-9]\\.{5})$' AND r.ochrana <> 'N'"), 0)
      << "only dotted accounts are protected";
  // Joins several faults of a row with OR, so 0 means that none of them occurs: an unprotected
  // dotted account, a wrong folder, a blank name or a starting year other than the current one.
  EXPECT_EQ(Pocet("(r.ochrana <> 'A' AND s.refer ~ '\\.') OR s.zlozka <> 17 OR coalesce(trim(s.nazov), '') = '' "
                  "OR r.platnost_od <> extract(year FROM current_date)"),
            0);
  // Builds the parent's number from the position of the first dot. In "311..." it is 4, so 2
  // characters stay and 4 dots follow: "31....". In "31...." it is 3, which gives "3.....".
  // Classes are left out because nothing stands above them.
  EXPECT_EQ(Pocet("s.refer ~ '\\.{3}$' AND s.refer <> '......' AND NOT EXISTS (SELECT 1 FROM ksz.subjekty p "
                  "WHERE p.zlozka = 17 AND p.refer = left(s.refer, strpos(s.refer, '.') - 2) || "
                  "repeat('.', 8 - strpos(s.refer, '.')))"
                  " AND strpos(s.refer, '.') > 1 AND s.refer !~ '^[0-9]\\.{5}$'"),
            0)
      << "every synthetic account has its group, every group its class";
  struct TCase {
    const char* sUcet;
    const char* sNazov;
    const char* sSaldokonto;
  } const aCases[] = {
      {"211...", "Pokladnica", ""},
      {"221...", "Bankové účty", ""},
      {"311...", "Odberatelia", "P"},
      {"321...", "Dodávatelia", "Z"},
      {"343...", "Daň z pridanej hodnoty", ""},
      {"501...", "Spotreba materiálu", ""},
      {"602...", "Tržby z predaja služieb", ""},
      {"702...", "Konečný účet súvahový", ""},
      {"710...", "Účet ziskov a strát", ""},
      {"697...", "Prevod výnosov z hospodárskej činnosti", ""},
      {"0.....", "Dlhodobý majetok", ""},
      {"34....", "Zúčtovanie daní, dotácií a ostatné zúčtovanie", ""},
  };
  for (const TCase& k : aCases) {
    SCOPED_TRACE(k.sUcet);
    // The name lies in the register table, which Stlpec does not select from, so it is queried
    // here.
    EXPECT_EQ(c.Owner(QStringLiteral("SELECT nazov FROM ksz.subjekty WHERE zlozka = 17 AND refer = :r"),
                      {{QStringLiteral("r"), QString::fromLatin1(k.sUcet)}})
                  .toString(),
              QString::fromUtf8(k.sNazov));
    EXPECT_EQ(c.Stlpec(QString::fromLatin1(k.sUcet), "saldokonto"), QString::fromLatin1(k.sSaldokonto));
  }
}

// The overview lists the accounts by number with readable flags; the form keeps the
// euro rounding hidden and disabled for a client keeping its books in euro.
TEST(CIS_Rozvrh, OverviewAndFormAsShown) {
  TChart c;
  TCIS_RozvrhPrehlad prehlad;
  // The class and folder are set by hand before FRetrieve, because the overview is constructed
  // directly here.
  prehlad.nTriedaG = 16;
  prehlad.nZlozkaG = 17;
  ASSERT_TRUE(prehlad.FRetrieve(QString(), false)) << c.session.Messages().toStdString();
  TSYS_DataSet& q = prehlad.Hlavicka;
  ASSERT_FALSE(q.IsEmpty());
  q.First();
  EXPECT_EQ(q.FieldByName(QStringLiteral("refer")).AsString().trimmed(), QStringLiteral("0....."));
  // The search also moves the data set to the row it finds, so the display texts below are those
  // of the 311 account: stored "P", "A" and "N" shown as words.
  ASSERT_GT(prehlad.DevGrid->IncrementalSearch(QStringLiteral("311")) ? 1 : 0, 0);
  EXPECT_EQ(q.FieldByName(QStringLiteral("saldokonto")).DisplayText(), QStringLiteral("Pohľadávka"));
  EXPECT_EQ(q.FieldByName(QStringLiteral("aktivum")).DisplayText(), QStringLiteral("Ano"));
  EXPECT_EQ(q.FieldByName(QStringLiteral("p_utvar")).DisplayText(), QStringLiteral("Nie"));
  prehlad.resize(1000, 450);
  prehlad.show();
  QApplication::processEvents();
  prehlad.grab().save(QStringLiteral("/tmp/h15_rozvrh_prehlad.png"));

  auto p = Formular();
  auto& f = dynamic_cast<TCIS_RozvrhForm&>(*p);
  ASSERT_TRUE(f.FRetrieve(c.Cislo(QStringLiteral("311..."))));
  f.show();
  QApplication::processEvents();
  // Checked after show() because isVisible() is false for any child of a window that is not shown,
  // and the check would then pass without proving anything.
  EXPECT_FALSE(f.DBZaokrEuro->isVisible());
  f.grab().save(QStringLiteral("/tmp/h15_rozvrh_form.png"));
  for (const auto& [sMena, bPovolene] : {std::pair{"EUR", false}, std::pair{"CZK", true}}) {
    SCOPED_TRACE(sMena);
    c.session.AsOwner(QStringLiteral("UPDATE ksz.global_param SET param_value = '%1' WHERE param_name = 'hlavna_mena'")
                          .arg(QString::fromLatin1(sMena)));
    // The account is retrieved again after the main currency changes, and the editor's state is
    // checked after that: disabled for EUR, enabled for CZK.
    ASSERT_TRUE(f.FRetrieve(c.Cislo(QStringLiteral("311..."))));
    EXPECT_EQ(f.DBZaokrEuro->isEnabled(), bPovolene);
  }
}
