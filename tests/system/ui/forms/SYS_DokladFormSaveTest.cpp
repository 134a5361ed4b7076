#include "system/ui/forms/DokladClient.h"
#include "support/SecondSession.h"
#include "system/data/connection/SYS_ConnectionForm.h"

#include <QThread>
#include <atomic>

namespace {

const QString sUlozenie = QStringLiteral("Chyba pri uložení záznamu !");

bool Locate(TSYS_DokladForm& f, int nRiadok) { return f.Polozka.Locate(QStringLiteral("riadok"), nRiadok); }

} // namespace

// A new line takes the highest stored number + 1: deleted numbers come back only
// when they were the highest.
TEST(SYS_DokladFormSave, NewLineNumberFollowsTheHighestStoredLine) {
  const struct {
    const char* sName;
    QList<int> aVymazat;
    int nNovy;
    const char* sRiadky; // stored afterwards
  } aCases[] = {
      {"nothing deleted", {}, 4, "1:A,2:B,3:C,4:N"},
      {"last line deleted", {3}, 3, "1:A,2:B,3:N"},
      {"middle line deleted", {2}, 4, "1:A,3:C,4:N"},
      {"two last lines deleted", {3, 2}, 2, "1:A,2:N"},
      {"every line deleted", {1, 2, 3}, 1, "1:N"},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sName);
    TDokladClient t;
    THookedDokladForm f;
    const int nCS = NewDoklad(f, 3);
    ASSERT_GT(nCS, 0) << t.session.Messages().toStdString();
    ASSERT_EQ(t.Lines(nCS), QStringLiteral("1:A,2:B,3:C"));
    for (int nRiadok : c.aVymazat) {
      ASSERT_TRUE(Locate(f, nRiadok));
      ASSERT_TRUE(f.FDeletePolozka(true)) << t.session.Messages().toStdString();
    }
    ASSERT_TRUE(AddLine(f, QStringLiteral("N")));
    EXPECT_EQ(GetField(f.Polozka, "riadok").toInt(), c.nNovy);
    ASSERT_TRUE(f.FUpdate(true)) << t.session.Messages().toStdString();
    EXPECT_EQ(t.Lines(nCS), QString::fromLatin1(c.sRiadky));
    // After the save the grid's current line is the saved one, with its own number.
    EXPECT_EQ(GetField(f.Polozka, "riadok").toInt(), c.nNovy);
    EXPECT_GT(GetField(f.Polozka, "cislo_objektu").toInt(), 0);
  }
}

// A document never saved numbers its first line 1; a second line waits for the save.
TEST(SYS_DokladFormSave, SecondLineOfAnUnsavedDocumentWaitsForTheSave) {
  TDokladClient t;
  THookedDokladForm f;
  ASSERT_TRUE(f.FReset(SampleModule::nZlozkaDoklad));
  ASSERT_TRUE(AddLine(f, QStringLiteral("Prvý")));
  EXPECT_EQ(GetField(f.Polozka, "riadok"), QStringLiteral("1"));
  EXPECT_EQ(f.sModeP, QStringLiteral("I"));
  EXPECT_EQ(f.Hlavicka.State(), TDataSetState::Insert);

  EXPECT_FALSE(f.FResetPolozka());
  EXPECT_EQ(t.LastMessage(), QStringLiteral("Riadok treba najprv uložiť !"));
  EXPECT_EQ(f.Polozka.State(), TDataSetState::Insert);
  EXPECT_EQ(GetField(f.Polozka, "text"), QStringLiteral("Prvý"));
  EXPECT_EQ(f.Polozka.RecordCount(), 1);

  ASSERT_TRUE(f.FUpdate(true)) << t.session.Messages().toStdString();
  EXPECT_EQ(f.sModeP, QStringLiteral("U"));
  ASSERT_TRUE(AddLine(f, QStringLiteral("Druhý")));
  EXPECT_EQ(GetField(f.Polozka, "riadok"), QStringLiteral("2"));
  EXPECT_EQ(f.aRezimP.last(), QStringLiteral("I"));
  ASSERT_TRUE(f.FUpdate(true));
  EXPECT_EQ(f.aRezimP.last(), QStringLiteral("B"));
  EXPECT_EQ(t.Lines(f.nCislo_subjektu), QStringLiteral("1:Prvý,2:Druhý"));
}

// Lines come only from FResetPolozka: any other insertion is refused at once.
TEST(SYS_DokladFormSave, InsertionOutsideResetPolozkaIsRefused) {
  TDokladClient t;
  THookedDokladForm f;
  const int nCS = NewDoklad(f, 2);
  ASSERT_GT(nCS, 0);
  EXPECT_THROW(f.Polozka.Append(), EAbort);
  EXPECT_THROW(f.Polozka.Insert(), EAbort);
  EXPECT_EQ(f.Polozka.State(), TDataSetState::Browse);
  EXPECT_EQ(f.Polozka.RecordCount(), 2);
  EXPECT_EQ(f.Hlavicka.State(), TDataSetState::Browse);
}

// Two users add line 4 to one document: the second save finds the document changed
// (its row version) and nothing of it stays, header included.
TEST(SYS_DokladFormSave, SecondUserAddingALineToAnOlderLoadIsRefusedWholly) {
  TDokladClient t;
  THookedDokladForm a;
  const int nCS = NewDoklad(a, 3);
  ASSERT_GT(nCS, 0);
  TSYS_ConnectionForm second;
  t.session.db.Connect(second.SQLConnect);
  std::unique_ptr<THookedDokladForm> b;
  {
    TUse use(second);
    b = std::make_unique<THookedDokladForm>();
    ASSERT_TRUE(b->FRetrieve(nCS));
    ASSERT_TRUE(AddLine(*b, QStringLiteral("Druhý užívateľ")));
    SetField(b->Hlavicka, "poznamka", QStringLiteral("od druhého"));
  }
  ASSERT_TRUE(AddLine(a, QStringLiteral("Prvý užívateľ")));
  EXPECT_EQ(GetField(a.Polozka, "riadok"), QStringLiteral("4"));
  ASSERT_TRUE(a.FUpdate(true));
  const QString sHeader = t.Header(nCS);
  {
    TUse use(second);
    EXPECT_EQ(GetField(b->Polozka, "riadok"), QStringLiteral("4"));
    EXPECT_FALSE(b->FUpdate(true));
  }
  EXPECT_TRUE(t.Messages().contains(QStringLiteral("Záznam už aktualizoval iný užívateľ !")));
  EXPECT_EQ(t.Header(nCS), sHeader);
  EXPECT_EQ(t.Lines(nCS), QStringLiteral("1:A,2:B,3:C,4:Prvý užívateľ"));
  // Refused before the line was posted: the line stays in its editors.
  EXPECT_EQ(b->Polozka.State(), TDataSetState::Insert);
  EXPECT_EQ(GetField(b->Polozka, "text"), QStringLiteral("Druhý užívateľ"));
}

// A line 4 that came into the table by other means (code writing lines of the
// document) refuses the form's own line 4; nothing of its save stays, and adding the
// line again numbers it anew.
TEST(SYS_DokladFormSave, LineNumberTakenMeanwhileRefusesTheWholeSave) {
  TDokladClient t;
  THookedDokladForm f;
  const int nCS = NewDoklad(f, 3);
  ASSERT_GT(nCS, 0);
  ASSERT_TRUE(AddLine(f, QStringLiteral("Z formulára")));
  SetField(f.Hlavicka, "poznamka", QStringLiteral("zmenená"));
  ASSERT_EQ(GetField(f.Polozka, "riadok"), QStringLiteral("4"));
  t.session.owner.Exec(QStringLiteral("INSERT INTO ksz.smp_doklad_polozka (cislo_subjektu, riadok, text) "
                                      "VALUES (:cs, 4, 'Odinakiaľ')"),
                       {{QStringLiteral("cs"), nCS}});
  const QString sHeader = t.Header(nCS);
  const qint64 nTS = f.nTS;

  EXPECT_FALSE(f.FUpdate(true));
  const QStringList aMsg = t.Messages();
  ASSERT_GE(aMsg.size(), 2);
  EXPECT_EQ(aMsg[aMsg.size() - 2], QStringLiteral("Riadok č. 4 už existuje !"));
  EXPECT_TRUE(aMsg.last().startsWith(sUlozenie));
  EXPECT_EQ(t.Header(nCS), sHeader);
  EXPECT_EQ(t.Lines(nCS), QStringLiteral("1:A,2:B,3:C,4:Odinakiaľ"));
  EXPECT_EQ(f.nTS, nTS);
  EXPECT_EQ(f.Polozka.RecordCount(), 3);

  ASSERT_TRUE(AddLine(f, QStringLiteral("Znova")));
  EXPECT_EQ(GetField(f.Polozka, "riadok"), QStringLiteral("5"));
  ASSERT_TRUE(f.FUpdate(true)) << t.session.Messages().toStdString();
  EXPECT_EQ(t.Lines(nCS), QStringLiteral("1:A,2:B,3:C,4:Odinakiaľ,5:Znova"));
}

// A save whose line check meets another session's line 4 not yet committed waits for
// that session and, after its commit, refuses the number.
TEST(SYS_DokladFormSave, LineCheckWaitsForAnotherSessionsLineAndThenRefuses) {
  TDokladClient t;
  THookedDokladForm f;
  const int nCS = NewDoklad(f, 3);
  ASSERT_GT(nCS, 0);
  ASSERT_TRUE(AddLine(f, QStringLiteral("Čakajúci")));
  const QString sHeader = t.Header(nCS);
  const int nPid = t.session.module.SQLConnect.Value(QStringLiteral("SELECT pg_backend_pid()")).toInt();
  std::atomic<bool> bHolding{false}, bSawWait{false};
  TSecondSession other(t.session.db, [&] {
    TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
    SYS_ConnectionForm->FBeginTransaction();
    c.Exec(QStringLiteral("INSERT INTO ksz.smp_doklad_polozka (cislo_subjektu, riadok, text) VALUES (:cs, 4, 'Druhá relácia')"),
           {{QStringLiteral("cs"), nCS}});
    c.AdvisoryLock(TLockKind::Riadky, nCS);
    bHolding = true;
    bSawWait = SessionWaitsForLock(c, nPid);
    SYS_ConnectionForm->FEndTransaction();
  });
  for (int i = 0; i < 500 && !bHolding; ++i)
    QThread::msleep(10);
  ASSERT_TRUE(bHolding);
  EXPECT_FALSE(f.FUpdate(true));
  other.Join();
  EXPECT_TRUE(bSawWait) << "the line check did not wait for the other session";
  EXPECT_TRUE(t.Messages().contains(QStringLiteral("Riadok č. 4 už existuje !"))) << t.session.Messages().toStdString();
  EXPECT_EQ(t.Header(nCS), sHeader);
  EXPECT_EQ(t.Lines(nCS), QStringLiteral("1:A,2:B,3:C,4:Druhá relácia"));
}

// A hook failing after the line was written leaves the header row, the register and
// the line table as they were; the form holds the stored state again.
TEST(SYS_DokladFormSave, FailingHookLeavesHeaderRegisterAndLinesAsTheyWere) {
  const struct {
    const char* sName;
    bool bNew;
    bool bBeforeUpdate, bAfterUpdate, bReportFail, bBeforeUpdatePolozka;
  } aCases[] = {
      {"FAfterUpdate false", false, true, false, false, true},
      {"FAfterUpdate false, new document", true, true, false, false, true},
      {"failure reported by FAfterUpdate", false, true, true, true, true},
      {"FBeforeUpdate false", false, false, true, false, true},
      {"FBeforeUpdatePolozka false", false, true, true, false, false},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sName);
    TDokladClient t;
    THookedDokladForm f;
    const int nCS = StartDoklad(f, c.bNew ? 0 : 2);
    ASSERT_EQ(nCS > 0, !c.bNew) << t.session.Messages().toStdString();
    const QString sCounts = t.DokladCounts();
    const QString sHeader = nCS ? t.Header(nCS) : QString();
    ASSERT_TRUE(AddLine(f, QStringLiteral("Neuložený")));
    SetField(f.Hlavicka, "poznamka", QStringLiteral("zmenená"));
    f.bBeforeUpdate = c.bBeforeUpdate;
    f.bAfterUpdate = c.bAfterUpdate;
    f.bReportFail = c.bReportFail;
    f.bBeforeUpdatePolozka = c.bBeforeUpdatePolozka;

    EXPECT_FALSE(f.FUpdate(true));
    EXPECT_TRUE(t.LastMessage().startsWith(sUlozenie)) << t.LastMessage().toStdString();
    EXPECT_EQ(t.DokladCounts(), sCounts);
    if (nCS) {
      EXPECT_EQ(t.Header(nCS), sHeader);
      EXPECT_EQ(t.Lines(nCS), QStringLiteral("1:A,2:B"));
      EXPECT_EQ(f.nCislo_subjektu, nCS);
    } else {
      EXPECT_EQ(f.nCislo_subjektu, 0);
    }
    EXPECT_FALSE(SYS_ConnectionForm->SQLConnect.InTransaction());
    // Without the hook's failure the same form saves; a new document whose header
    // went with the failed save starts again.
    f.bBeforeUpdate = f.bAfterUpdate = f.bBeforeUpdatePolozka = true;
    f.bReportFail = false;
    if (f.Hlavicka.IsEmpty()) {
      ASSERT_TRUE(f.FReset(SampleModule::nZlozkaDoklad));
      SetField(f.Hlavicka, "nazov", QStringLiteral("Nový"));
    }
    if (f.Polozka.State() == TDataSetState::Browse) {
      ASSERT_TRUE(AddLine(f, QStringLiteral("Neuložený")));
    }
    ASSERT_TRUE(f.FUpdate(true)) << t.session.Messages().toStdString();
    EXPECT_TRUE(t.Lines(f.nCislo_subjektu).endsWith(QStringLiteral(":Neuložený")));
  }
}

// A line without its required text: the save's failure with the server's cause, and
// nothing half-saved, for a new and for a saved document, with and without checks.
TEST(SYS_DokladFormSave, LineWithoutRequiredTextSavesNothing) {
  const struct {
    const char* sName;
    bool bNew;
    bool bKontrola;
    const char* sText; // nullptr: never set
  } aCases[] = {
      {"new document, text never set", true, true, nullptr},
      {"saved document, text never set", false, true, nullptr},
      {"saved document, empty text, no checks", false, false, ""},
      {"new document, empty text", true, true, ""},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sName);
    TDokladClient t;
    THookedDokladForm f;
    const int nCS = StartDoklad(f, c.bNew ? 0 : 1);
    ASSERT_EQ(nCS > 0, !c.bNew) << t.session.Messages().toStdString();
    const QString sCounts = t.DokladCounts();
    const QString sHeader = nCS ? t.Header(nCS) : QString();
    ASSERT_TRUE(f.FResetPolozka());
    SetField(f.Polozka, "cena", QStringLiteral("12.5"));
    if (c.sText)
      SetField(f.Polozka, "text", QString::fromUtf8(c.sText));
    EXPECT_FALSE(f.FUpdate(c.bKontrola));
    EXPECT_TRUE(t.LastMessage().startsWith(sUlozenie + QStringLiteral("\r\rChybové hlásenie:\r")))
        << t.LastMessage().toStdString();
    EXPECT_TRUE(t.LastMessage().contains(QStringLiteral("text"))) << t.LastMessage().toStdString();
    EXPECT_EQ(t.DokladCounts(), sCounts);
    if (nCS) {
      EXPECT_EQ(t.Header(nCS), sHeader);
      EXPECT_EQ(t.Lines(nCS), QStringLiteral("1:A"));
    }
  }
}

// FKontrolaPolozka vetoes the save before any transaction; without checks it is not asked.
TEST(SYS_DokladFormSave, LineValidationRunsOnlyWithChecks) {
  TDokladClient t;
  THookedDokladForm f;
  const int nCS = NewDoklad(f, 1);
  ASSERT_GT(nCS, 0);
  ASSERT_TRUE(AddLine(f, QStringLiteral("Kontrolovaný")));
  f.bKontrolaPolozka = false;
  EXPECT_FALSE(f.FUpdate(true));
  EXPECT_EQ(f.Polozka.State(), TDataSetState::Insert); // the edited line stays for correction
  EXPECT_EQ(t.Lines(nCS), QStringLiteral("1:A"));
  ASSERT_TRUE(f.FUpdate(false)) << t.session.Messages().toStdString();
  EXPECT_EQ(t.Lines(nCS), QStringLiteral("1:A,2:Kontrolovaný"));
}

// Deleting a line commits on its own, moves the row version and brings the line
// back when a hook fails; unsaved changes are refused first.
TEST(SYS_DokladFormSave, DeletingALineRunsInItsOwnTransaction) {
  TDokladClient t;
  THookedDokladForm f;
  const int nCS = NewDoklad(f, 3);
  ASSERT_GT(nCS, 0);

  ASSERT_TRUE(Locate(f, 2));
  f.bAfterDeletePolozka = false;
  const QString sHeader = t.Header(nCS);
  EXPECT_FALSE(f.FDeletePolozka(true));
  EXPECT_EQ(t.LastMessage(), QStringLiteral("Chyba pri vymazaní riadku !\r\rChybové hlásenie:\r"
                                            "Chyba po vymazaní záznamu, pôvodné údaje boli obnovené !"));
  EXPECT_EQ(t.Lines(nCS), QStringLiteral("1:A,2:B,3:C"));
  EXPECT_EQ(t.Header(nCS), sHeader);
  EXPECT_EQ(f.Polozka.RecordCount(), 3);
  EXPECT_EQ(f.Hlavicka.State(), TDataSetState::Browse);

  f.bAfterDeletePolozka = true;
  ASSERT_TRUE(Locate(f, 2));
  const qint64 nTS = f.nTS;
  ASSERT_TRUE(f.FDeletePolozka(true)) << t.session.Messages().toStdString();
  EXPECT_EQ(t.Lines(nCS), QStringLiteral("1:A,3:C"));
  EXPECT_NE(f.nTS, nTS);
  EXPECT_EQ(t.Owner(QStringLiteral("SELECT cast(ts AS bigint) FROM ksz.subjekty WHERE cislo_subjektu = :cs"),
                    {{QStringLiteral("cs"), nCS}})
                .toLongLong(),
            f.nTS);
  EXPECT_FALSE(SYS_ConnectionForm->SQLConnect.InTransaction());
  // The form saves again after the deletion: its row version is the stored one.
  f.Hlavicka.Edit();
  SetField(f.Hlavicka, "poznamka", QStringLiteral("po výmaze"));
  ASSERT_TRUE(f.FUpdate(true)) << t.session.Messages().toStdString();

  ASSERT_TRUE(AddLine(f, QStringLiteral("Neuložený")));
  EXPECT_FALSE(f.FDeletePolozka(true));
  EXPECT_EQ(t.LastMessage(), QStringLiteral("Záznam treba najprv uložiť !"));
  EXPECT_EQ(t.Lines(nCS), QStringLiteral("1:A,3:C"));
}

// Cancelling drops the edited line and the header's changes.
TEST(SYS_DokladFormSave, CancelDropsTheEditedLine) {
  TDokladClient t;
  THookedDokladForm f;
  const int nCS = NewDoklad(f, 2);
  ASSERT_GT(nCS, 0);
  ASSERT_TRUE(AddLine(f, QStringLiteral("Zrušený")));
  ASSERT_TRUE(f.FCancel(false));
  EXPECT_EQ(f.Polozka.State(), TDataSetState::Browse);
  EXPECT_EQ(f.Polozka.RecordCount(), 2);
  EXPECT_EQ(f.Hlavicka.State(), TDataSetState::Browse);
  ASSERT_TRUE(AddLine(f, QStringLiteral("Nový")));
  EXPECT_EQ(GetField(f.Polozka, "riadok"), QStringLiteral("3"));
}

// A commit the server refuses (a check made only at the commit) keeps the edited
// line in its editors, and the second try saves it once.
TEST(SYS_DokladFormSave, CommitFailureKeepsTheLineForASecondTry) {
  TDokladClient t;
  t.session.AsOwner(QStringLiteral(
      "CREATE FUNCTION ksz.smp_cena_check() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
      "IF NEW.cena < 0 THEN RAISE EXCEPTION 'Záporná cena'; END IF; RETURN NULL; END $$;"
      "CREATE CONSTRAINT TRIGGER smp_cena AFTER INSERT OR UPDATE ON ksz.smp_doklad_polozka "
      "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION ksz.smp_cena_check()"));
  for (const bool bNew : {false, true}) {
    SCOPED_TRACE(bNew ? "new document" : "saved document");
    THookedDokladForm f;
    const int nCS = StartDoklad(f, bNew ? 0 : 2);
    ASSERT_EQ(nCS > 0, !bNew) << t.session.Messages().toStdString();
    const QString sCounts = t.DokladCounts();
    ASSERT_TRUE(AddLine(f, QStringLiteral("Vrátka"), QStringLiteral("1"), QStringLiteral("-3")));
    EXPECT_FALSE(f.FUpdate(true));
    EXPECT_TRUE(t.LastMessage().contains(QStringLiteral("Záporná cena"))) << t.LastMessage().toStdString();
    EXPECT_EQ(t.DokladCounts(), sCounts);
    EXPECT_EQ(f.nCislo_subjektu, nCS);
    ASSERT_TRUE(f.Polozka.State() == TDataSetState::Edit || f.Polozka.State() == TDataSetState::Insert);
    EXPECT_EQ(GetField(f.Polozka, "text"), QStringLiteral("Vrátka"));

    SetField(f.Polozka, "cena", QStringLiteral("3"));
    ASSERT_TRUE(f.FUpdate(true)) << t.LastMessage().toStdString();
    EXPECT_EQ(t.Lines(f.nCislo_subjektu), bNew ? QStringLiteral("1:Vrátka") : QStringLiteral("1:A,2:B,3:Vrátka"));
    EXPECT_EQ(f.Polozka.RecordCount(), bNew ? 1 : 3);
  }
}
