#include "support/ClientSession.h"
#include "support/CreatedWidgets.h"
#include "support/QStringPrint.h"
#include "support/SMP_DokladZaznam.h"
#include "support/SampleModule.h"
#include "system/core/runtime/SYS_Error.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

const QString sUlozenie = QStringLiteral("Chyba pri uložení záznamu !");
const QString sNeuspesne = QStringLiteral("Uloženie záznamu nebolo úspešné !");
const QString sVymazanie = QStringLiteral("Chyba pri vymazaní riadku !");

// A client with the sample module's documents (folder 9002) and the year 2026 open.
struct TKlient {
  TClientSession s;
  TKlient() {
    s.OtvorenyRokSModulom();
    SampleModule::InstallDoklad(s.owner);
  }
  QString Text(const QString& sSql, int nCislo) {
    return s.owner.Value(sSql, {{QStringLiteral("cs"), nCislo}}).toString();
  }
  // The lines of document nCislo as stored: "1:text,2:text".
  QString Lines(int nCislo) {
    return Text(QStringLiteral("SELECT coalesce(string_agg(riadok || ':' || text, ',' ORDER BY riadok), '') "
                               "FROM ksz.smp_doklad_polozka WHERE cislo_subjektu = :cs"),
                nCislo);
  }
  // The rows of the register, the header table and the line table, and what is
  // stored of document nCislo: register row, header and lines.
  QString Stav(int nCislo) {
    return Text(QStringLiteral("SELECT (SELECT count(*) FROM ksz.subjekty) || '/' || (SELECT count(*) FROM ksz.smp_doklad) "
                               "|| '/' || (SELECT count(*) FROM ksz.smp_doklad_polozka) || ' ' || coalesce((SELECT "
                               "concat_ws('|', s.refer, s.nazov, s.ts, d.poznamka) FROM ksz.subjekty s JOIN ksz.smp_doklad d "
                               "USING (cislo_subjektu) WHERE s.cislo_subjektu = :cs), '-')"),
                nCislo) +
           QLatin1Char(' ') + Lines(nCislo);
  }
  qint64 TS(int nCislo) {
    return Text(QStringLiteral("SELECT cast(ts AS bigint) FROM ksz.subjekty WHERE cislo_subjektu = :cs"), nCislo)
        .toLongLong();
  }
  QString LastMessage() const { return s.MessageTexts().value(s.MessageTexts().size() - 1); }
};

// The sample document as a record of the test's own, whose line hook named
// sOdmietne refuses without a word, as a module's hook may.
class THookedDoklad : public TSMP_DokladZaznam {
public:
  THookedDoklad() {
    nCislo_triedy = SampleModule::nTriedaDoklad;
    Vytvor();
  }
  QString sOdmietne;
  QString sOdmietnutyText;   // FBeforeUpdatePolozka refuses only the line of this text, when set
  QStringList aUkladane;     // the lines FBeforeUpdatePolozka saw: "text:I" new, "text:U" changed

protected:
  bool FKontrolaPolozka() override { return Hook("FKontrolaPolozka"); }
  bool FBeforeUpdatePolozka() override {
    const QString sText = Polozka.FieldByName(QStringLiteral("text")).AsString();
    aUkladane << sText + QLatin1Char(':') + sModeP;
    return Hook("FBeforeUpdatePolozka") && sText != sOdmietnutyText;
  }
  bool FKontrolaRiadok(int n, int r) override {
    return TSMP_DokladZaznam::FKontrolaRiadok(n, r) && Hook("FKontrolaRiadok");
  }
  bool FBeforeDeletePolozkaInTrans() override { return Hook("FBeforeDeletePolozkaInTrans"); }
  bool FAfterDeletePolozka() override { return Hook("FAfterDeletePolozka"); }

private:
  bool Hook(const char* sHook) const { return sOdmietne != QLatin1String(sHook); }
};

// Appends a line with text sText, quantity and price.
bool AddLine(TSYS_DokladZaznam& z, const QString& sText, const char* sMnozstvo = "1", const char* sCena = "10") {
  if (!z.FResetPolozka())
    return false;
  z.Polozka.FieldByName(QStringLiteral("text")).SetAsString(sText);
  z.Polozka.FieldByName(QStringLiteral("mnozstvo")).SetAsString(QString::fromLatin1(sMnozstvo));
  z.Polozka.FieldByName(QStringLiteral("cena")).SetAsString(QString::fromLatin1(sCena));
  return true;
}

// A new document with lines "A", "B" ... posted one after another and saved together.
bool NewDoklad(TSYS_DokladZaznam& z, int nRiadky) {
  if (!z.FReset(SampleModule::nZlozkaDoklad))
    return false;
  z.Pole("nazov").SetAsString(QStringLiteral("Doklad"));
  for (int i = 0; i < nRiadky; ++i) {
    if (!AddLine(z, QString(QChar(u'A' + i))))
      return false;
    z.Polozka.Post();
  }
  return z.FUpdate(true);
}

} // namespace

// Code that saves a document with several lines, loads it, adds a line and deletes
// it again builds no widget; each step leaves the lines and the register row as it
// says.
TEST(SYS_DokladZaznam, WorkByCodeBuildsNoWidget) {
  TKlient k;
  const TCreatedWidgets widgets;
  const auto z = std::make_unique<THookedDoklad>();
  ASSERT_TRUE(NewDoklad(*z, 3)) << k.s.Messages().toStdString();
  const int nCislo = z->nCislo_subjektu;
  ASSERT_GT(nCislo, 0);
  EXPECT_EQ(k.Lines(nCislo), QStringLiteral("1:A,2:B,3:C"));

  const auto z2 = std::make_unique<THookedDoklad>();
  ASSERT_TRUE(z2->FRetrieve(nCislo)) << k.s.Messages().toStdString();
  EXPECT_EQ(z2->Polozka.RecordCount(), 3);
  ASSERT_TRUE(AddLine(*z2, QStringLiteral("D"), "2", "1.25"));
  EXPECT_EQ(z2->Polozka.FieldByName(QStringLiteral("riadok")).AsInteger(), 4);
  ASSERT_TRUE(z2->FUpdate(true)) << k.s.Messages().toStdString();
  EXPECT_EQ(k.Lines(nCislo), QStringLiteral("1:A,2:B,3:C,4:D"));
  // The saved line is read back as stored: its key and what the description computes.
  EXPECT_FALSE(z2->Polozka.FieldByName(QStringLiteral("cislo_objektu")).IsNull());
  EXPECT_EQ(z2->Polozka.FieldByName(QStringLiteral("spolu")).AsFloat(), 2.5);
  EXPECT_EQ(z2->nTS, k.TS(nCislo));

  // The line just saved goes in a transaction of its own, which moves the row version.
  const qint64 nTS = z2->nTS;
  ASSERT_TRUE(z2->FDeletePolozka(true)) << k.s.Messages().toStdString();
  EXPECT_EQ(k.Lines(nCislo), QStringLiteral("1:A,2:B,3:C"));
  EXPECT_EQ(z2->Polozka.RecordCount(), 3);
  EXPECT_NE(z2->nTS, nTS);
  EXPECT_EQ(z2->nTS, k.TS(nCislo));
  EXPECT_FALSE(SYS_ConnectionForm->SQLConnect.InTransaction());
  EXPECT_EQ(widgets.Count(), 0);
}

// A line hook of the record that refuses, in a line's save or delete, leaves
// nothing of it in the database and the record usable: it saves or deletes once the
// cause is gone.
TEST(SYS_DokladZaznam, ARefusingLineHookLeavesNothingWritten) {
  const struct {
    const char* sName;
    const char* sHook;
    bool bNew, bVymaz;
    QString sMessage; // the last message: none for a refusal before any write
  } aCases[] = {
      {"line check", "FKontrolaPolozka", false, false, {}},
      {"line check, new document", "FKontrolaPolozka", true, false, {}},
      {"before the line is written", "FBeforeUpdatePolozka", false, false, FailText(sUlozenie, sNeuspesne)},
      {"before the line is written, new document", "FBeforeUpdatePolozka", true, false, FailText(sUlozenie, sNeuspesne)},
      {"after the lines were written", "FKontrolaRiadok", false, false, FailText(sUlozenie, sNeuspesne)},
      {"after the lines were written, new document", "FKontrolaRiadok", true, false, FailText(sUlozenie, sNeuspesne)},
      {"delete, before the line goes", "FBeforeDeletePolozkaInTrans", false, true,
       FailText(sVymazanie, QStringLiteral("Chyba pred vymazaním záznamu, pôvodné údaje boli obnovené !"))},
      {"delete, after the line went", "FAfterDeletePolozka", false, true,
       FailText(sVymazanie, QStringLiteral("Chyba po vymazaní záznamu, pôvodné údaje boli obnovené !"))},
  };
  TKlient k;
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sName);
    THookedDoklad z;
    if (c.bNew) {
      ASSERT_TRUE(z.FReset(SampleModule::nZlozkaDoklad)) << k.s.Messages().toStdString();
      z.Pole("nazov").SetAsString(QStringLiteral("Nový"));
    } else {
      ASSERT_TRUE(NewDoklad(z, 2)) << k.s.Messages().toStdString();
    }
    const int nCislo = z.nCislo_subjektu;
    const QString sPred = k.Stav(nCislo);
    const auto fRun = [&] {
      if (c.bVymaz) {
        EXPECT_TRUE(z.Polozka.Locate(QStringLiteral("riadok"), 2));
        return z.FDeletePolozka(true);
      }
      if (z.Hlavicka.IsEmpty()) { // the new header went with the failed save
        EXPECT_TRUE(z.FReset(SampleModule::nZlozkaDoklad));
        z.Pole("nazov").SetAsString(QStringLiteral("Nový"));
      }
      if (z.Polozka.State() == TDataSetState::Browse) {
        EXPECT_TRUE(AddLine(z, QStringLiteral("Nový riadok")));
      }
      if (z.Hlavicka.State() == TDataSetState::Browse)
        z.Hlavicka.Edit();
      z.Pole("poznamka").SetAsString(QStringLiteral("zmenená"));
      return z.FUpdate(true);
    };
    z.sOdmietne = QString::fromLatin1(c.sHook);
    k.s.prompter.aMessages.clear();
    SYS_Error->Reset();

    EXPECT_FALSE(fRun());
    EXPECT_EQ(k.Stav(nCislo), sPred);
    EXPECT_EQ(k.LastMessage(), c.sMessage);
    EXPECT_EQ(z.nCislo_subjektu, nCislo);
    EXPECT_FALSE(SYS_ConnectionForm->SQLConnect.InTransaction());

    z.sOdmietne.clear();
    SYS_Error->Reset();
    ASSERT_TRUE(fRun()) << k.s.Messages().toStdString();
    const QString sPo = c.bVymaz ? QStringLiteral("1:A")
                        : c.bNew ? QStringLiteral("1:Nový riadok")
                                 : QStringLiteral("1:A,2:B,3:Nový riadok");
    EXPECT_EQ(k.Lines(z.nCislo_subjektu), sPo);
  }
}

// Lines that code posts for one save run the line's save hook each, as themselves
// and as new or changed lines: a refusal of the second writes nothing of the
// document; without it all are written, and read back in the commit's trip, so
// that the save costs no trip after it.
TEST(SYS_DokladZaznam, PostedLinesRunTheirSaveHookEach) {
  TKlient k;
  THookedDoklad z;
  ASSERT_TRUE(NewDoklad(z, 1)) << k.s.Messages().toStdString();
  const int nCislo = z.nCislo_subjektu;
  ASSERT_TRUE(z.Polozka.Locate(QStringLiteral("riadok"), 1));
  z.Polozka.Edit();
  z.Polozka.FieldByName(QStringLiteral("text")).SetAsString(QStringLiteral("A2"));
  ASSERT_TRUE(z.PostPolozka());
  for (const char* sText : {"B", "C"}) {
    ASSERT_TRUE(AddLine(z, QString::fromLatin1(sText)));
    ASSERT_TRUE(z.PostPolozka()) << k.s.Messages().toStdString();
  }
  const QString sPred = k.Stav(nCislo);
  z.sOdmietnutyText = QStringLiteral("B");
  z.aUkladane.clear();
  EXPECT_FALSE(z.FUpdate(true));
  EXPECT_EQ(z.aUkladane, QStringList({QStringLiteral("A2:U"), QStringLiteral("B:I")}));
  EXPECT_EQ(k.Stav(nCislo), sPred);
  EXPECT_FALSE(z.Polozka.UpdatesPending());

  ASSERT_TRUE(z.FRetrieve(nCislo));
  for (const char* sText : {"B", "C"}) {
    ASSERT_TRUE(AddLine(z, QString::fromLatin1(sText)));
    ASSERT_TRUE(z.PostPolozka()) << k.s.Messages().toStdString();
  }
  z.sOdmietnutyText.clear();
  z.aUkladane.clear();
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  QList<std::pair<qint64, QByteArray>> aOdoslane;
  c.SetTrace([&](qint64 nTrip, TSYS_Connection::TSent, const QByteArray& sSql) { aOdoslane.append({nTrip, sSql}); });
  const bool bOk = z.FUpdate(true);
  c.SetTrace({});
  ASSERT_TRUE(bOk) << k.s.Messages().toStdString();
  EXPECT_EQ(z.aUkladane, QStringList({QStringLiteral("B:I"), QStringLiteral("C:I")}));
  EXPECT_EQ(k.Lines(nCislo), QStringLiteral("1:A,2:B,3:C"));
  ASSERT_EQ(z.Polozka.RecordCount(), 3);
  for (z.Polozka.First(); !z.Polozka.Eof(); z.Polozka.Next())
    EXPECT_FALSE(z.Polozka.FieldByName(QStringLiteral("cislo_objektu")).IsNull());
  ASSERT_FALSE(aOdoslane.isEmpty());
  const auto commit = std::find_if(aOdoslane.begin(), aOdoslane.end(),
                                   [](const auto& p) { return p.second == "COMMIT"; });
  ASSERT_NE(commit, aOdoslane.end());
  EXPECT_EQ(aOdoslane.last().first, commit->first) << aOdoslane.last().second.toStdString();
  EXPECT_TRUE(std::any_of(aOdoslane.begin(), aOdoslane.end(), [&](const auto& p) {
    return p.first == commit->first && p.second.startsWith("SELECT") && p.second.contains("smp_doklad_polozka");
  }));
}

// Lines whose numbers the table holds already (written meanwhile by other means)
// refuse the whole save with the lowest number taken, whether it is the edited
// line's or one of the lines posted before it; adding the lines again numbers them
// after the taken ones.
TEST(SYS_DokladZaznam, TakenLineNumberRefusesTheSave) {
  const struct {
    const char* sName;
    int nPosted;            // lines posted before the edited one
    QList<int> aObsadene;   // numbers written meanwhile
    const char* sMessage;
  } aCases[] = {
      {"the edited line", 0, {3}, "Riadok č. 3 už existuje !"},
      {"lines posted before it", 2, {4, 3}, "Riadok č. 3 už existuje !"},
  };
  TKlient k;
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sName);
    THookedDoklad z;
    ASSERT_TRUE(NewDoklad(z, 2)) << k.s.Messages().toStdString();
    const int nCislo = z.nCislo_subjektu;
    for (int i = 0; i <= c.nPosted; ++i) {
      ASSERT_TRUE(AddLine(z, QStringLiteral("Nový %1").arg(i + 1)));
      if (i < c.nPosted)
        z.Polozka.Post();
    }
    for (int r : c.aObsadene)
      k.s.owner.Exec(QStringLiteral("INSERT INTO ksz.smp_doklad_polozka (cislo_subjektu, riadok, text) "
                                    "VALUES (:cs, :r, 'Odinakiaľ')"),
                     {{QStringLiteral("cs"), nCislo}, {QStringLiteral("r"), r}});
    const QString sPred = k.Stav(nCislo);
    SYS_Error->Reset();

    EXPECT_FALSE(z.FUpdate(true));
    const QStringList aMsg = k.s.MessageTexts();
    ASSERT_GE(aMsg.size(), 2);
    EXPECT_EQ(aMsg[aMsg.size() - 2], QString::fromUtf8(c.sMessage));
    EXPECT_EQ(aMsg.last(), FailText(sUlozenie, sNeuspesne));
    EXPECT_EQ(k.Stav(nCislo), sPred);

    SYS_Error->Reset();
    ASSERT_TRUE(AddLine(z, QStringLiteral("Znova")));
    ASSERT_TRUE(z.FUpdate(true)) << k.s.Messages().toStdString();
    EXPECT_TRUE(k.Lines(nCislo).endsWith(QStringLiteral(",%1:Znova").arg(3 + c.aObsadene.size())))
        << k.Lines(nCislo).toStdString();
  }
}

// A save in a transaction of its own runs without the statement savepoints; a line
// whose write fails in the middle of the writes that travel together fails the
// whole save: nothing of the document is stored, new or changed, and the message is
// the failing statement's own, not the aborted transaction's of a statement after
// it. Entered again without the refused line, the document saves.
TEST(SYS_DokladZaznam, AFailureMidBatchRollsTheWholeSaveBack) {
  TKlient k;
  // A rule of the test's own that refuses one line's text, as the server refuses a
  // value: the lines are written one after another in the save's trips.
  k.s.owner.ExecScript(QStringLiteral(
      "ALTER TABLE ksz.smp_doklad_polozka ADD CONSTRAINT smp_chyba CHECK (text <> 'CHYBA')"));
  const QString sOdmietnute = QStringLiteral("violates check constraint \"smp_chyba\"");
  for (const bool bNovy : {true, false}) {
    SCOPED_TRACE(bNovy ? "a new document" : "a stored document");
    THookedDoklad z;
    int nCislo = 0;
    if (!bNovy) {
      ASSERT_TRUE(NewDoklad(z, 1)) << k.s.Messages().toStdString();
      nCislo = z.nCislo_subjektu;
      z.Hlavicka.Edit();
      z.Pole("poznamka").SetAsString(QStringLiteral("zmenená"));
    } else {
      ASSERT_TRUE(z.FReset(SampleModule::nZlozkaDoklad)) << k.s.Messages().toStdString();
      z.Pole("nazov").SetAsString(QStringLiteral("Doklad"));
    }
    for (const char* sText : {"X", "CHYBA", "Y"}) {
      ASSERT_TRUE(AddLine(z, QString::fromLatin1(sText)));
      z.Polozka.Post();
    }
    const QString sPred = k.Stav(nCislo);
    k.s.prompter.aMessages.clear();
    SYS_Error->Reset();
    TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
    c.ResetCounts();
    EXPECT_FALSE(z.FUpdate(true));
    EXPECT_EQ(c.Counts().nSavepoints, 0);
    EXPECT_EQ(k.Stav(nCislo), sPred);
    const QString sVsetky = k.s.MessageTexts().join(QLatin1Char('\n'));
    EXPECT_TRUE(k.LastMessage().contains(sOdmietnute)) << sVsetky.toStdString();
    EXPECT_FALSE(sVsetky.contains(QStringLiteral("aborted"))) << sVsetky.toStdString();
    EXPECT_FALSE(c.InTransaction());
    EXPECT_TRUE(c.SetSavepoints(true)); // as they were before the save

    SYS_Error->Reset();
    THookedDoklad znova;
    if (bNovy) {
      ASSERT_TRUE(znova.FReset(SampleModule::nZlozkaDoklad)) << k.s.Messages().toStdString();
      znova.Pole("nazov").SetAsString(QStringLiteral("Doklad"));
    } else {
      ASSERT_TRUE(znova.FRetrieve(nCislo)) << k.s.Messages().toStdString();
    }
    for (const char* sText : {"X", "Z", "Y"}) {
      ASSERT_TRUE(AddLine(znova, QString::fromLatin1(sText)));
      znova.Polozka.Post();
    }
    ASSERT_TRUE(znova.FUpdate(true)) << k.s.Messages().toStdString();
    EXPECT_EQ(k.Lines(znova.nCislo_subjektu), bNovy ? QStringLiteral("1:X,2:Z,3:Y") : QStringLiteral("1:A,2:X,3:Z,4:Y"));
  }
}

// A new document's line numbers are checked first in memory (nobody else sees the
// document before the commit): a number given twice refuses the save with it and
// nothing is stored. Then neither a run's document whose lines nobody reads after
// the save (bBezCitaniaPoloziek) nor a form's save counts the line table or locks the
// document's lines; the form's save reads its lines back with the commit, the run's
// not at all.
TEST(SYS_DokladZaznam, ANewDocumentsLineNumbersAreCheckedWithoutTheServer) {
  const struct {
    const char* sName;
    bool bDvakrat; // the second line takes the first one's number
    bool bBezCitania;
  } aCases[] = {
      {"numbered lines", false, false},
      {"a number given twice", true, false},
      {"lines nobody reads after the save", false, true},
  };
  TKlient k;
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  for (const auto& t : aCases) {
    SCOPED_TRACE(t.sName);
    THookedDoklad z;
    z.bBezCitaniaPoloziek = t.bBezCitania;
    ASSERT_TRUE(z.FReset(SampleModule::nZlozkaDoklad)) << k.s.Messages().toStdString();
    z.Pole("nazov").SetAsString(QStringLiteral("Doklad"));
    for (const char* sText : {"A", "B"}) {
      ASSERT_TRUE(AddLine(z, QString::fromLatin1(sText)));
      if (t.bDvakrat && *sText == 'B')
        z.Polozka.FieldByName(QStringLiteral("riadok")).SetAsInteger(1);
      ASSERT_TRUE(z.PostPolozka()) << k.s.Messages().toStdString();
    }
    const QString sPred = k.Stav(0);
    QList<QByteArray> aOdoslane;
    c.SetTrace([&](qint64, TSYS_Connection::TSent, const QByteArray& sSql) { aOdoslane.append(sSql); });
    SYS_Error->Reset();
    const bool bOk = z.FUpdate(true);
    c.SetTrace({});
    const bool bServer = std::any_of(aOdoslane.begin(), aOdoslane.end(), [](const QByteArray& s) {
      return s.contains("unnest(") || s.contains("pg_advisory_xact_lock(4");
    });
    EXPECT_FALSE(bServer);
    if (t.bDvakrat) {
      EXPECT_FALSE(bOk);
      const QStringList aMsg = k.s.MessageTexts();
      ASSERT_GE(aMsg.size(), 2);
      EXPECT_EQ(aMsg[aMsg.size() - 2], QStringLiteral("Riadok č. 1 už existuje !"));
      EXPECT_EQ(k.Stav(0), sPred);
      continue;
    }
    ASSERT_TRUE(bOk) << k.s.Messages().toStdString();
    EXPECT_EQ(k.Lines(z.nCislo_subjektu), QStringLiteral("1:A,2:B"));
    const bool bCitane = std::any_of(aOdoslane.begin(), aOdoslane.end(), [](const QByteArray& s) {
      return s.startsWith("SELECT") && s.contains("smp_doklad_polozka");
    });
    EXPECT_EQ(bCitane, !t.bBezCitania);
  }
}

// A run that loads many records asks what each load reads ahead, all together: the
// loads then cost one trip in all, and each record holds its own header and lines.
TEST(SYS_DokladZaznam, RecordsLoadedTogetherCostOneTrip) {
  TKlient k;
  QList<int> aCisla;
  for (int n = 1; n <= 3; ++n) {
    THookedDoklad z;
    ASSERT_TRUE(NewDoklad(z, n)) << k.s.Messages().toStdString();
    aCisla << z.nCislo_subjektu;
  }
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  ASSERT_TRUE(SYS_ConnectionForm->FBeginTransaction());
  std::vector<std::unique_ptr<THookedDoklad>> a;
  QList<TSYS_Connection::TRead> aCitania;
  for (int n : aCisla) {
    a.push_back(std::make_unique<THookedDoklad>());
    aCitania << a.back()->CitaniaFRetrieve(n);
  }
  c.ReadAhead(aCitania);
  const qint64 nPred = c.Counts().nTrips;
  for (std::size_t i = 0; i < a.size(); ++i)
    ASSERT_TRUE(a[i]->FRetrieve(aCisla[int(i)])) << k.s.Messages().toStdString();
  EXPECT_EQ(c.Counts().nTrips - nPred, 1);
  SYS_ConnectionForm->FEndTransaction();
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i]->nCislo_subjektu, aCisla[int(i)]);
    EXPECT_EQ(a[i]->Polozka.RecordCount(), int(i) + 1);
    EXPECT_EQ(a[i]->Pole("nazov").AsString(), QStringLiteral("Doklad"));
  }
}

// A document typed line by line: the check of each saved line's number, which reads
// the line back, runs from the plan the server keeps for the session once the first
// five saves have been planned for their values. Planned anew at every save, the
// read-back with its joins took the server longer than all the rest of a line's save.
TEST(SYS_DokladZaznam, EachLinesCheckRunsFromTheServersKeptPlan) {
  TKlient k;
  THookedDoklad z;
  ASSERT_TRUE(NewDoklad(z, 1)) << k.s.Messages().toStdString();
  constexpr int nUlozeni = 12;
  for (int i = 0; i < nUlozeni; ++i) {
    ASSERT_TRUE(AddLine(z, QStringLiteral("Riadok %1").arg(i + 2)));
    ASSERT_TRUE(z.FUpdate(true)) << k.s.Messages().toStdString();
  }
  EXPECT_EQ(k.Lines(z.nCislo_subjektu).count(QLatin1Char(',')), nUlozeni);
  // Named so that this statement, prepared too, is not its own answer.
  const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
      QStringLiteral("SELECT generic_plans, custom_plans FROM pg_prepared_statements "
                     "WHERE statement LIKE '%' || 'kolmar_' || 'obsadeny' || '%'"));
  ASSERT_EQ(r.RowCount(), 1);
  // The document's first save checks its line without the server.
  EXPECT_EQ(r.AsInteger(0, 1), 5);
  EXPECT_EQ(r.AsInteger(0, 0), nUlozeni - 5);
}
