/*
 * Saves partner records through the form's data set, mostly without showing a window, and compares
 * three things after each attempt: the stored row, the messages, and the form's own state. A test
 * loads a record with FRetrieve or starts one with FReset, brings Hlavicka into an editing state,
 * sets fields and calls FUpdate. THookedPartnerForm lets a test make a chosen step of the save
 * fail, while TPartnerClient gives access to the messages and the stored data. A second user is
 * played either by calls inside a TUse scope or by a THoldingSession that changes data while the
 * form's save is waiting.
 */
#include "system/ui/forms/PartnerClient.h"
#include "support/SampleOverviews.h"
#include "support/SecondSession.h"
#include "system/core/numbers_dates/Currency.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"
#include "system/ui/forms/SYS_SubjektForm.h"

#include <QThread>
#include <atomic>

namespace {

// First part of the message after a failed save. FailText joins it to the cause with "\r\rChybové
// hlásenie:\r" between them.
const QString sUlozenie = QStringLiteral("Chyba pri uložení záznamu !");
// The cause reported when the form itself gives up the save, as opposed to a text that comes from
// the server.
const QString sNeuspesne = QStringLiteral("Uloženie záznamu nebolo úspešné !");

} // namespace

// Both forms load the same version of P00002. The first save moves the stored version on, so the
// second form's nTS is outdated and its save has to be refused without touching the row or the
// typed values.
TEST(SYS_SubjektFormSave, SecondUserSavingAnOlderLoadIsRefusedAndKeepsItsEdits) {
  TPartnerClient c;
  const int nCS = c.Cislo(QStringLiteral("P00002"));
  TSYS_ConnectionForm second;
  c.session.db.Connect(second.SQLConnect);
  std::unique_ptr<TSYS_SubjektForm> a, b;
  ASSERT_TRUE(CreateTriedaForm(SampleModule::nTrieda, a));
  ASSERT_TRUE(a->FRetrieve(nCS));
  {
    // What the second user does, from creating the form to freeing it, runs inside a TUse scope so
    // that it goes over the second connection. Outside the scope the calls belong to the first
    // user again.
    TUse use(second);
    ASSERT_TRUE(CreateTriedaForm(SampleModule::nTrieda, b));
    ASSERT_TRUE(b->FRetrieve(nCS));
  }
  // Equal versions are the precondition of the whole test: if the forms had loaded different ones,
  // the refusal below would not show that the first save caused it.
  EXPECT_GT(a->nTS, 0);
  EXPECT_EQ(a->nTS, b->nTS);

  a->Hlavicka.Edit();
  SetField(a->Hlavicka, "obec", QStringLiteral("Trnava"));
  ASSERT_TRUE(a->FUpdate(true)) << c.LastMessage().toStdString();
  // Taken after the first save and before the second, so that the later comparison shows the
  // refused save changed nothing at all, including the version at the end of the row.
  const QString sAfterFirst = c.Stored(nCS);
  {
    TUse use(second);
    b->Hlavicka.Edit();
    SetField(b->Hlavicka, "obec", QStringLiteral("Nitra"));
    EXPECT_FALSE(b->FUpdate(true));
  }
  const QStringList aMsg = c.Messages();
  // Stops the test before the next line indexes size() - 2, which would be out of range with fewer
  // than two messages. The specific reason comes first, then the general failure text.
  ASSERT_GE(aMsg.size(), 2);
  EXPECT_EQ(aMsg[aMsg.size() - 2], QStringLiteral("Záznam už aktualizoval iný užívateľ !"));
  EXPECT_EQ(aMsg.last(), QStringLiteral("Chyba pri uložení záznamu !\r\rChybové hlásenie:\rUloženie záznamu nebolo úspešné !"));
  EXPECT_EQ(c.Stored(nCS), sAfterFirst);
  EXPECT_TRUE(sAfterFirst.contains(QStringLiteral("|Trnava|")));
  // The refused form stays in Edit with "Nitra" in the field, so the user can still see what was
  // typed.
  EXPECT_EQ(b->Hlavicka.State(), TDataSetState::Edit);
  EXPECT_EQ(GetField(b->Hlavicka, "obec"), QStringLiteral("Nitra"));

  // Reloaded, the second user saves, twice in a row.
  c.session.prompter.aMessages.clear();
  {
    TUse use(second);
    // The refused save left the form in Edit, so the edit is dropped first. Only the FRetrieve
    // after it brings the current row version into nTS, without which the next save would be
    // refused again.
    ASSERT_TRUE(b->FCancel(false));
    ASSERT_TRUE(b->FRetrieve(nCS));
    b->Hlavicka.Edit();
    SetField(b->Hlavicka, "obec", QStringLiteral("Nitra"));
    EXPECT_TRUE(b->FUpdate(true));
    // No reload comes between the two saves. The second one passes only if the first left its new
    // row version in nTS.
    b->Hlavicka.Edit();
    SetField(b->Hlavicka, "psc", QStringLiteral("94901"));
    EXPECT_TRUE(b->FUpdate(true));
  }
  EXPECT_TRUE(c.Stored(nCS).contains(QStringLiteral("|Nitra|94901|")));
  EXPECT_EQ(c.Messages(), QStringList());
  // The stored text ends with the row version, so this ties the form's nTS to the database after
  // the last save.
  EXPECT_TRUE(c.Stored(nCS).endsWith(QString::number(b->nTS)));
  {
    TUse use(second);
    EXPECT_TRUE(FreeTriedaForm(b));
  }
  EXPECT_EQ(b, nullptr);
}

// The other session changes the same row and has not committed when the form starts to save. The
// save must wait for that row lock and look at the version only afterwards; a check made before
// the wait would still see the old version and overwrite the other change.
TEST(SYS_SubjektFormSave, LockTestWaitsForAnotherSessionsChangeAndThenRefuses) {
  TPartnerClient c;
  const int nCS = c.Cislo(QStringLiteral("P00003"));
  THookedPartnerForm form;
  ASSERT_TRUE(form.FRetrieve(nCS));
  form.Hlavicka.Edit();
  SetField(form.Hlavicka, "obec", QStringLiteral("Trnava"));
  // The server process behind the connection the form saves through; it is the one that has to be
  // seen waiting.
  const int nPid = c.session.module.SQLConnect.Value(QStringLiteral("SELECT pg_backend_pid()")).toInt();
  // The UPDATE takes the row lock, which PostgreSQL keeps until the transaction ends. It changes
  // nazov while the form changes obec, so the final row shows whose save went through.
  THoldingSession other(c.session.db, nPid, [&] {
    SYS_ConnectionForm->SQLConnect.Exec(
        QStringLiteral("UPDATE ksz.subjekty SET nazov = 'Zmenený inde' WHERE cislo_subjektu = :cs"),
        {{QStringLiteral("cs"), nCS}});
  });
  // Without a lock really held there would be nothing to wait for, and the checks below would say
  // nothing about the order of lock and version test.
  ASSERT_TRUE(other.Holding());
  EXPECT_FALSE(form.FUpdate(true));
  EXPECT_TRUE(other.SawWait()) << "the save did not wait for the other session's row lock";
  EXPECT_TRUE(c.Messages().contains(QStringLiteral("Záznam už aktualizoval iný užívateľ !")));
  const QString sStored = c.Stored(nCS);
  EXPECT_TRUE(sStored.contains(QStringLiteral("|Zmenený inde|"))) << sStored.toStdString();
  EXPECT_FALSE(sStored.contains(QStringLiteral("Trnava")));
}

// Each case stops the save at a different step, checks that the database is as before, and then
// saves with the same form to show that no state from the failure is left behind.
TEST(SYS_SubjektFormSave, FailureHalfwayRollsBackAndTheFormStaysUsable) {
  // In the first two rows the hooks agree and the server refuses the seven character psc. The
  // other rows use a valid psc, so the hook that returns false, or the reported failure, is the
  // only cause. bEditsStay is true just for the FBeforeUpdate rows, which stop early enough for
  // the typed values to remain in the form.
  const struct {
    const char* sName;
    bool bNew;
    const char* sPsc; // seven characters break the column's length
    bool bBeforeUpdate, bAfterUpdate, bReportFail;
    bool bEditsStay; // failed before the header was posted
    bool bOwnCause;  // the wrapped cause is "not successful" (else the server's text)
  } aCases[] = {
      {"header UPDATE violates a constraint", false, "1234567", true, true, false, false, false},
      {"header INSERT violates a constraint", true, "1234567", true, true, false, false, false},
      {"FAfterUpdate false", false, "01001", true, false, false, false, true},
      {"FAfterUpdate false, new record", true, "01001", true, false, false, false, true},
      {"failure reported in the transaction", false, "01001", true, true, true, false, true},
      {"FBeforeUpdate false", false, "01001", false, true, false, true, true},
      {"FBeforeUpdate false, new record", true, "01001", false, true, false, true, true},
  };
  TPartnerClient c;
  const int nCS = c.Cislo(QStringLiteral("P00001"));
  for (const auto& k : aCases) {
    SCOPED_TRACE(k.sName);
    // Taken anew for each case, because the successful save at the end of the case before has
    // changed the row or added a record.
    const QString sBefore = c.Stored(nCS), sCounts = c.Counts();
    THookedPartnerForm form;
    form.bBeforeUpdate = k.bBeforeUpdate;
    form.bAfterUpdate = k.bAfterUpdate;
    form.bReportFail = k.bReportFail;
    if (k.bNew) {
      ASSERT_TRUE(form.FReset(SampleModule::nZlozka));
    } else {
      ASSERT_TRUE(form.FRetrieve(nCS));
      form.Hlavicka.Edit();
    }
    // The old values matter only for an existing record that falls back to them; a new record has
    // none to return to.
    const QString sOldNazov = k.bNew ? QString() : GetField(form.Hlavicka, "nazov");
    const QString sOldObec = k.bNew ? QString() : GetField(form.Hlavicka, "obec");
    // Four letters of the case name make the town differ from what an earlier case stored in
    // P00001: "Trnava head" is followed by "Trnava FAft", "Trnava fail" and "Trnava FBef". A value
    // left over from the failed save therefore cannot pass for the old one.
    const QString sObec = QStringLiteral("Trnava ") + QString::fromLatin1(k.sName).left(4);
    SetField(form.Hlavicka, "nazov", QStringLiteral("Premenovaný"));
    SetField(form.Hlavicka, "obec", sObec);
    SetField(form.Hlavicka, "psc", QString::fromLatin1(k.sPsc));
    const qint64 nOldTS = form.nTS;
    // Emptied after loading, so that the message read below comes from this save.
    c.session.prompter.aMessages.clear();

    EXPECT_FALSE(form.FUpdate(true));
    EXPECT_EQ(c.Stored(nCS), sBefore);
    EXPECT_EQ(c.Counts(), sCounts);
    EXPECT_TRUE(c.LastMessage().startsWith(sUlozenie + QStringLiteral("\r\rChybové hlásenie:\r")));
    if (k.bOwnCause) {
      EXPECT_EQ(c.LastMessage(), FailText(sUlozenie, sNeuspesne));
    }
    // Version and record number must stay as they were. A number kept from a rolled back INSERT
    // would make the form take the record for a stored one, and a changed version would get the
    // second try refused.
    EXPECT_EQ(form.nTS, nOldTS);
    EXPECT_EQ(form.nCislo_subjektu, k.bNew ? 0 : nCS);
    // Three outcomes are possible: the edits survive when the save stopped before the header was
    // posted, a new row disappears, and an existing row returns to Browse with its old values.
    if (k.bEditsStay) {
      EXPECT_EQ(form.Hlavicka.State(), k.bNew ? TDataSetState::Insert : TDataSetState::Edit);
      EXPECT_EQ(GetField(form.Hlavicka, "obec"), sObec);
      EXPECT_EQ(form.sMode, k.bNew ? QStringLiteral("I") : QStringLiteral("U"));
    } else if (k.bNew) {
      EXPECT_TRUE(form.Hlavicka.IsEmpty()); // the new row is gone
    } else {
      EXPECT_EQ(form.Hlavicka.State(), TDataSetState::Browse);
      EXPECT_EQ(GetField(form.Hlavicka, "nazov"), sOldNazov);
      EXPECT_EQ(GetField(form.Hlavicka, "obec"), sOldObec);
    }

    // The same form saves once the cause is gone.
    form.bBeforeUpdate = form.bAfterUpdate = true;
    form.bReportFail = false;
    // Where the edits stayed, the data set is still in Edit or Insert and needs nothing. Otherwise
    // a new record has to be started again and an existing one put back into Edit before fields
    // can be set.
    if (k.bNew && !k.bEditsStay)
      ASSERT_TRUE(form.FReset(SampleModule::nZlozka));
    else if (!k.bNew && !k.bEditsStay)
      form.Hlavicka.Edit();
    // All three fields are set again, since in most cases the failed save took the typed values
    // away.
    SetField(form.Hlavicka, "nazov", QStringLiteral("Uložený"));
    SetField(form.Hlavicka, "obec", sObec);
    SetField(form.Hlavicka, "psc", QStringLiteral("01001"));
    ASSERT_TRUE(form.FUpdate(true)) << c.LastMessage().toStdString();
    // Fields 1 to 3 of the stored text are nazov, obec and psc, for example "Uložený|Trnava
    // head|01001" after the first case.
    EXPECT_EQ(c.Stored(form.nCislo_subjektu).section(QLatin1Char('|'), 1, 3),
              QStringLiteral("Uložený|") + sObec + QStringLiteral("|01001"));
    EXPECT_EQ(form.Hlavicka.State(), TDataSetState::Browse);
    EXPECT_EQ(form.sMode, QStringLiteral("U"));
  }
}

// Here the statements of the save pass and the server refuses only the commit. The form must then
// still be in an editing state with its values, mode and version, so that correcting the amount is
// enough for a second try, with no reload or reset between.
TEST(SYS_SubjektFormSave, CommitFailureKeepsValuesModeAndRowVersionForASecondTry) {
  TPartnerClient c;
  // A check the server makes only at the commit.
  c.session.AsOwner(QStringLiteral(
      "CREATE FUNCTION ksz.smp_kredit_check() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
      "IF NEW.kredit < 0 THEN RAISE EXCEPTION 'Záporný kredit'; END IF; RETURN NULL; END $$;"
      "CREATE CONSTRAINT TRIGGER smp_kredit AFTER INSERT OR UPDATE ON ksz.smp_partner "
      "DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION ksz.smp_kredit_check()"));
  for (const bool bNew : {false, true}) {
    SCOPED_TRACE(bNew ? "new record" : "existing record");
    const QString sCounts = c.Counts();
    THookedPartnerForm form;
    // Looked up for the new record too, where P00004 serves as a row that the failed save must
    // leave alone.
    const int nCS = c.Cislo(QStringLiteral("P00004"));
    if (bNew) {
      ASSERT_TRUE(form.FReset(SampleModule::nZlozka));
      SetField(form.Hlavicka, "nazov", QStringLiteral("Dlžník"));
    } else {
      ASSERT_TRUE(form.FRetrieve(nCS));
      form.Hlavicka.Edit();
    }
    const QString sBefore = c.Stored(nCS);
    const qint64 nOldTS = form.nTS;
    SetField(form.Hlavicka, "obec", QStringLiteral("Levice"));
    // A credit of -5 meets the trigger's condition NEW.kredit < 0; the 5 set for the second try
    // does not.
    form.Hlavicka.FieldByName(QStringLiteral("kredit")).SetAsCurrency(Currency(-5));
    EXPECT_FALSE(form.FUpdate(true));
    EXPECT_TRUE(c.LastMessage().contains(QStringLiteral("Záporný kredit"))) << c.LastMessage().toStdString();
    EXPECT_EQ(c.Counts(), sCounts);
    EXPECT_EQ(c.Stored(nCS), sBefore);
    EXPECT_EQ(form.nTS, nOldTS);
    EXPECT_EQ(form.nCislo_subjektu, bNew ? 0 : nCS);
    EXPECT_EQ(form.sMode, bNew ? QStringLiteral("I") : QStringLiteral("U"));
    EXPECT_TRUE(form.Hlavicka.State() == TDataSetState::Edit || form.Hlavicka.State() == TDataSetState::Insert);
    EXPECT_EQ(GetField(form.Hlavicka, "obec"), QStringLiteral("Levice"));

    form.Hlavicka.FieldByName(QStringLiteral("kredit")).SetAsCurrency(Currency(5));
    // For the existing record this passes only because nTS was left at the version that is still
    // stored.
    ASSERT_TRUE(form.FUpdate(true)) << c.LastMessage().toStdString();
    EXPECT_EQ(c.Stored(form.nCislo_subjektu).section(QLatin1Char('|'), 2, 2), QStringLiteral("Levice"));
    // The number of records changes exactly when a new one was saved, so the failed first try has
    // not left a second copy.
    EXPECT_EQ(c.Counts() != sCounts, bNew);
    EXPECT_TRUE(c.Stored(form.nCislo_subjektu).endsWith(QString::number(form.nTS)));
  }
}

// A failure after the commit can no longer undo the save. FUpdate therefore returns true and the
// form gives a warning instead of an error.
TEST(SYS_SubjektFormSave, AfterCommitFailureWarnsButTheRecordIsSaved) {
  TPartnerClient c;
  const int nCS = c.Cislo(QStringLiteral("P00002"));
  THookedPartnerForm form;
  form.bAfterCommit = false;
  ASSERT_TRUE(form.FRetrieve(nCS));
  form.Hlavicka.Edit();
  SetField(form.Hlavicka, "email", QStringLiteral("info@partner.sk"));
  EXPECT_TRUE(form.FUpdate(true));
  EXPECT_TRUE(c.Stored(nCS).contains(QStringLiteral("|info@partner.sk|")));
  // Exactly one message is expected, and the test stops here if there is none, because the next
  // line reads element 0.
  ASSERT_EQ(c.session.prompter.aMessages.size(), 1);
  EXPECT_EQ(c.session.prompter.aMessages[0].kind, TMsgKind::Warning);
  EXPECT_EQ(c.LastMessage(), QStringLiteral("Funkcia po uložení nebola úspešná, záznam ale bol úspešne uložený !"));
}

TEST(SYS_SubjektFormSave, ReadOnlySessionIsRefusedAndKeepsTheEdits) {
  TPartnerClient c;
  const int nCS = c.Cislo(QStringLiteral("P00002"));
  const QString sBefore = c.Stored(nCS);
  THookedPartnerForm form;
  ASSERT_TRUE(form.FRetrieve(nCS));
  form.Hlavicka.Edit();
  SetField(form.Hlavicka, "obec", QStringLiteral("Trnava"));
  // Created after the load and the edit, so that only the save meets the read-only session. It
  // lasts until the end of the test.
  TReadOnly readOnly;
  EXPECT_FALSE(form.FUpdate(true));
  EXPECT_EQ(c.LastMessage(), FailText(sUlozenie, QStringLiteral("Nemáte právo na uloženie záznamu !")));
  EXPECT_EQ(c.Stored(nCS), sBefore);
  EXPECT_EQ(form.Hlavicka.State(), TDataSetState::Edit);
  EXPECT_EQ(GetField(form.Hlavicka, "obec"), QStringLiteral("Trnava"));
}

// Goes through the whole use of a form from code: create it for a class, start and save a record,
// free it, find the record in the overview, and change it once more.
TEST(SYS_SubjektFormSave, FormFromCodeSavesWhatTheOverviewThenListsWithoutAsking) {
  TPartnerClient c;
  std::unique_ptr<TSYS_SubjektForm> pForm;
  ASSERT_TRUE(CreateTriedaForm(SampleModule::nTrieda, pForm));
  // CreateTriedaForm gets only the class number; the form type follows from the class's record, as
  // the test of missing classes below shows.
  EXPECT_NE(dynamic_cast<TSMP_PartnerForm*>(pForm.get()), nullptr);
  EXPECT_EQ(pForm->nCislo_triedy, SampleModule::nTrieda);
  EXPECT_FALSE(pForm->bVizualny);
  ASSERT_TRUE(pForm->FReset(SampleModule::nZlozka, QStringLiteral("2026")));
  EXPECT_EQ(GetField(pForm->Hlavicka, "refer"), QStringLiteral("P00006"));
  SetField(pForm->Hlavicka, "nazov", QStringLiteral("Kód s.r.o."));
  SetField(pForm->Hlavicka, "obec", QStringLiteral("Poprad"));
  pForm->Hlavicka.FieldByName(QStringLiteral("kredit")).SetAsCurrency(Currency(QStringLiteral("12.5")));
  ASSERT_TRUE(pForm->FUpdate(true, QStringLiteral("2026")));
  // Copied out now because the form no longer exists when the overview and the year are checked.
  const int nNew = pForm->nCislo_subjektu;
  EXPECT_GT(nNew, 0);
  EXPECT_EQ(GetField(pForm->Hlavicka, "cislo_subjektu").toInt(), nNew);
  EXPECT_TRUE(FreeTriedaForm(pForm));
  EXPECT_EQ(pForm, nullptr);
  // Freeing a pointer that is already null counts as success, so a caller may free twice.
  EXPECT_TRUE(FreeTriedaForm(pForm));

  std::unique_ptr<TSYS_PrehladGridForm> pPrehlad =
      TSYS_PrehladRegistry::Instance().Create(QStringLiteral("TSMP_PartnerPrehlad"));
  pPrehlad->nZlozkaG = SampleModule::nZlozka;
  pPrehlad->nTriedaG = SampleModule::nTrieda;
  // The overview reads from the database after the save, so finding P00006 there shows the record
  // was committed and belongs to the folder and class set above.
  ASSERT_TRUE(pPrehlad->FRetrieve(QString(), false));
  ASSERT_TRUE(pPrehlad->Hlavicka.Locate(QStringLiteral("refer"), QStringLiteral("P00006")));
  EXPECT_EQ(GetField(pPrehlad->Hlavicka, "obec"), QStringLiteral("Poprad"));
  EXPECT_EQ(GetField(pPrehlad->Hlavicka, "cislo_subjektu").toInt(), nNew);
  EXPECT_EQ(c.Owner(QStringLiteral("SELECT rok FROM ksz.subjekty WHERE cislo_subjektu = :cs"), {{QStringLiteral("cs"), nNew}})
                .toInt(),
            2026);

  // An existing record changed from code: FCanEdit is not asked.
  THookedPartnerForm hooked;
  // The hook would refuse an edit if it were asked. The counter nCanEdit staying at 0 shows that a
  // form without a window skips the question rather than ignoring the answer.
  hooked.bCanEdit = false;
  ASSERT_TRUE(hooked.FRetrieve(nNew));
  hooked.Hlavicka.Edit();
  SetField(hooked.Hlavicka, "obec", QStringLiteral("Kežmarok"));
  ASSERT_TRUE(hooked.FUpdate(true));
  EXPECT_EQ(hooked.nCanEdit, 0);
  EXPECT_TRUE(hooked.FCancel(true)); // asks no one without a window
  EXPECT_EQ(c.session.prompter.aQuestions, QStringList());
  EXPECT_EQ(c.Messages(), QStringList());
}

TEST(SYS_SubjektFormSave, CreateTriedaFormReportsAMissingClassOrFormClass) {
  TPartnerClient c;
  // Class 9005 has a record, but its trieda_form names a form class that does not exist. Class
  // 9099 has no record at all, so the two cases fail at different steps and give different causes.
  c.session.AsOwner(QStringLiteral(
      "INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, trieda_prehlad, trieda_form, tabulka_hlavicka, podla_obdobia) "
      "VALUES (9005, 'Bez formulára', 'S', 'TSMP_PartnerPrehlad', 'TSMP_NeexistujuciForm', 'ksz.smp_partner', 'N')"));
  const struct {
    int nTrieda;
    const char* sCause;
  } aCases[] = {{9099, "Trieda č. 9099 neexistuje v databáze !"},
                {9005, "Objekt pre triedu č. 9005 nie je implementovaný !"}};
  for (const auto& k : aCases) {
    // The pointer starts with a form in it, to show that a failed call leaves it null and not on
    // the earlier form.
    std::unique_ptr<TSYS_SubjektForm> pForm = std::make_unique<THookedPartnerForm>();
    EXPECT_FALSE(CreateTriedaForm(k.nTrieda, pForm));
    EXPECT_EQ(pForm, nullptr);
    EXPECT_EQ(c.LastMessage(), FailText(QStringLiteral("Chyba pri vytvorení triedy %1 !").arg(k.nTrieda),
                                        QString::fromUtf8(k.sCause)));
  }
}

// FReset is the one way to a new record: it needs a folder number, and the data set's own Append
// and Insert are blocked, because a row started by them would lack the code, mode and year that
// FReset sets.
TEST(SYS_SubjektFormSave, NewRecordsStartOnlyThroughReset) {
  TPartnerClient c;
  THookedPartnerForm form;
  EXPECT_FALSE(form.FReset(0));
  EXPECT_EQ(c.LastMessage(), FailText(QStringLiteral("Chyba pri pridaní nového záznamu !"),
                                      QStringLiteral("Číslo zložky nie je zadané (0) !")));
  form.nCislo_zlozky = 0;
  EXPECT_FALSE(form.FUpdate(true));
  EXPECT_EQ(c.LastMessage(), QStringLiteral("Chyba - číslo zložky sa rovná nule !"));

  ASSERT_TRUE(form.FRetrieve(c.Cislo(QStringLiteral("P00001"))));
  // Member pointers run the same checks over both ways of adding a row. EAbort has to come before
  // a row exists, hence Browse and still one record.
  for (void (TSYS_DataSet::*fInsert)() : {&TSYS_DataSet::Append, &TSYS_DataSet::Insert}) {
    EXPECT_THROW((form.Hlavicka.*fInsert)(), EAbort);
    EXPECT_EQ(form.Hlavicka.State(), TDataSetState::Browse);
    EXPECT_EQ(form.Hlavicka.RecordCount(), 1);
  }
  // A number that finds no row also closes the header, so the form does not go on showing the
  // record loaded before.
  EXPECT_FALSE(form.FRetrieve(987654));
  EXPECT_EQ(c.LastMessage(), QStringLiteral("Chyba - počet načítaných záznamov je 0 (trieda 9001) !"));
  EXPECT_FALSE(form.Hlavicka.Active());

  ASSERT_TRUE(form.FReset(SampleModule::nZlozka));
  EXPECT_EQ(form.Hlavicka.State(), TDataSetState::Insert);
  EXPECT_EQ(form.sMode, QStringLiteral("I"));
  // Number and version are both 0 until the first save, even though this form had a stored record
  // loaded earlier.
  EXPECT_EQ(form.nCislo_subjektu, 0);
  EXPECT_EQ(form.nTS, 0);
  EXPECT_EQ(form.nYearSubjekt, 2026);
  EXPECT_EQ(GetField(form.Hlavicka, "refer"), QStringLiteral("P00006"));
  ASSERT_TRUE(form.FReset(SampleModule::nZlozka, QStringLiteral("2027")));
  EXPECT_EQ(form.nYearSubjekt, 2027);
}

// Class 11 keeps a change history: the sample partner form serves it here.
TEST(SYS_SubjektFormSave, HistoryOfAClassThatKeepsOneFollowsTheSaveAndTheShow) {
  TPartnerClient c;
  // Class 11 is inserted, or switched to the sample form if it exists already. The last statement
  // writes the register row and its header row together, passing on the generated cislo_subjektu,
  // so that O001 can be loaded like any partner.
  c.session.AsOwner(QStringLiteral(
      "INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, trieda_prehlad, trieda_form, tabulka_hlavicka, podla_obdobia) "
      "VALUES (11, 'Partneri', 'S', 'TSMP_PartnerPrehlad', 'TSMP_PartnerForm', 'ksz.smp_partner', 'N') "
      "ON CONFLICT (cislo_triedy) DO UPDATE SET trieda_form = excluded.trieda_form, "
      "tabulka_hlavicka = excluded.tabulka_hlavicka, tabulka_polozka = NULL;"
      "INSERT INTO ksz.zlozky (cislo_zlozky, nazov, trieda, maska, admin, neponukat, jednoznacna_referencia) "
      "VALUES (9011, 'Odberatelia', 11, 'O###', 'A', 'N', 'A');"
      "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, datum_vzniku, datum_zmeny, vytvoril, zmenil) "
      "VALUES (9011, 2026, 'O001', 'Odberateľ', localtimestamp, localtimestamp, 0, 0) RETURNING cislo_subjektu) "
      "INSERT INTO ksz.smp_partner (cislo_subjektu, obec) SELECT cislo_subjektu, 'Nitra' FROM s"));
  const int nCS = c.Cislo(QStringLiteral("O001"));
  // Lists the history as operation:attribute in the order written. The coalesce is needed because
  // joining with NULL gives NULL, and string_agg would leave out such an entry. Without any
  // entries the result is NULL, which toString turns into an empty string.
  const auto history = [&] {
    return c.Owner(QStringLiteral("SELECT string_agg(operacia || ':' || coalesce(atribut, ''), ',' ORDER BY id) "
                                  "FROM ksz.historia_zmien WHERE zaznam = :cs"),
                   {{QStringLiteral("cs"), nCS}})
        .toString();
  };
  THookedPartnerForm form;
  // Set before the load, since the form would otherwise work as its own class, which is not 11.
  form.nCislo_triedy = 11;
  ASSERT_TRUE(form.FRetrieve(nCS));
  // The sample header lacks the columns the partners' history watches: the register
  // writes its name change into the history, then the header's history fails, and
  // the rollback takes both away.
  form.Hlavicka.Edit();
  SetField(form.Hlavicka, "nazov", QStringLiteral("Odberateľ s.r.o."));
  EXPECT_FALSE(form.FUpdate(true));
  EXPECT_EQ(c.LastMessage(), FailText(sUlozenie, QStringLiteral("Uloženie záznamu do histórie zmien nebolo úspešné !")));
  EXPECT_EQ(history(), QString());
  EXPECT_TRUE(c.Stored(nCS).startsWith(QStringLiteral("O001|Odberateľ|")));
  ASSERT_TRUE(form.FCancel(false));

  // Every show of a saved record is logged; a form used from code logs nothing.
  form.show();
  form.hide();
  form.show();
  // Two shows give two entries with operation F and no attribute. The save that was rolled back
  // has left nothing in front of them.
  EXPECT_EQ(history(), QStringLiteral("F:,F:"));
  form.hide();
}
