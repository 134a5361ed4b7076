#include "system/ui/forms/DokladClient.h"

namespace {

const QString sUlozenie = QStringLiteral("Chyba pri uložení záznamu !");

QString Text(int nRiadok) { return QStringLiteral("R%1").arg(nRiadok); }

// Appends nPocet lines and posts each, as code building a document does before its
// one save; the line numbered nPrazdny (if any) gets no text. False when a line
// could not be added.
bool PostLines(THookedDokladForm& f, int nPocet, int nPrazdny = 0) {
  for (int i = 0; i < nPocet; ++i) {
    if (!f.FResetPolozka())
      return false;
    const int nRiadok = GetField(f.Polozka, "riadok").toInt();
    SetField(f.Polozka, "text", nRiadok == nPrazdny ? QString() : Text(nRiadok));
    SetField(f.Polozka, "mnozstvo", QStringLiteral("1"));
    f.Polozka.Post();
  }
  return true;
}

// The stored lines expected: the saved ones, then R<n> for the posted ones.
QString Expected(int nStored, int nFrom, int nTo) {
  QStringList a;
  for (int i = 1; i <= nStored; ++i)
    a << QStringLiteral("%1:%2").arg(i).arg(QChar(u'A' + i - 1));
  for (int i = nFrom; i <= nTo; ++i)
    a << QStringLiteral("%1:%2").arg(i).arg(Text(i));
  return a.join(QLatin1Char(','));
}

} // namespace

// Lines posted one after another number on from the stored and the posted ones,
// and one save stores them all, reads them back with their own record numbers and
// keeps them editable.
TEST(SYS_DokladFormManyLines, PostedLinesAreNumberedOnAndSavedTogether) {
  const struct {
    const char* sName;
    int nStored;
    int nPosted;
  } aCases[] = {
      {"new document", 0, 600},
      {"saved document", 3, 5},
      {"one line", 2, 1},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sName);
    TDokladClient t;
    THookedDokladForm f;
    ASSERT_GE(StartDoklad(f, c.nStored), 0) << t.session.Messages().toStdString();
    ASSERT_TRUE(PostLines(f, c.nPosted)) << t.session.Messages().toStdString();
    EXPECT_EQ(GetField(f.Polozka, "riadok").toInt(), c.nStored + c.nPosted);
    ASSERT_TRUE(f.FUpdate(true)) << t.session.Messages().toStdString();
    const int nCS = f.nCislo_subjektu;
    EXPECT_EQ(t.Lines(nCS), Expected(c.nStored, c.nStored + 1, c.nStored + c.nPosted));
    EXPECT_FALSE(f.Polozka.UpdatesPending());
    ASSERT_EQ(f.Polozka.RecordCount(), c.nStored + c.nPosted);
    EXPECT_EQ(GetField(f.Polozka, "riadok").toInt(), c.nStored + c.nPosted);
    for (f.Polozka.First(); !f.Polozka.Eof(); f.Polozka.Next()) {
      EXPECT_GT(GetField(f.Polozka, "cislo_objektu").toInt(), 0);
      EXPECT_EQ(GetField(f.Polozka, "cislo_subjektu").toInt(), nCS);
    }

    ASSERT_TRUE(f.Polozka.Locate(QStringLiteral("riadok"), c.nStored + 1));
    f.Polozka.Edit();
    SetField(f.Polozka, "text", QStringLiteral("zmenený"));
    ASSERT_TRUE(f.FUpdate(true)) << t.session.Messages().toStdString();
    EXPECT_EQ(t.Owner(QStringLiteral("SELECT text FROM ksz.smp_doklad_polozka WHERE cislo_subjektu = :cs AND riadok = :r"),
                      {{QStringLiteral("cs"), nCS}, {QStringLiteral("r"), c.nStored + 1}})
                  .toString(),
              QStringLiteral("zmenený"));
  }
}

// A number another writer took meanwhile, whichever of the posted lines has it,
// refuses the whole save; adding the lines again numbers them after it.
TEST(SYS_DokladFormManyLines, TakenNumberAmongPostedLinesRefusesTheWholeSave) {
  for (int nTaken : {4, 6, 8}) {
    SCOPED_TRACE(nTaken);
    TDokladClient t;
    THookedDokladForm f;
    const int nCS = NewDoklad(f, 3);
    ASSERT_GT(nCS, 0);
    ASSERT_TRUE(PostLines(f, 5)); // 4 .. 8
    t.session.owner.Exec(QStringLiteral("INSERT INTO ksz.smp_doklad_polozka (cislo_subjektu, riadok, text) "
                                        "VALUES (:cs, :r, 'Odinakiaľ')"),
                         {{QStringLiteral("cs"), nCS}, {QStringLiteral("r"), nTaken}});
    const QString sHeader = t.Header(nCS), sLines = t.Lines(nCS);

    EXPECT_FALSE(f.FUpdate(true));
    const QStringList aMsg = t.Messages();
    ASSERT_GE(aMsg.size(), 2);
    EXPECT_EQ(aMsg[aMsg.size() - 2], QStringLiteral("Riadok č. %1 už existuje !").arg(nTaken));
    EXPECT_TRUE(aMsg.last().startsWith(sUlozenie));
    EXPECT_EQ(t.Header(nCS), sHeader);
    EXPECT_EQ(t.Lines(nCS), sLines);
    EXPECT_EQ(f.Polozka.RecordCount(), 3);

    ASSERT_TRUE(PostLines(f, 2));
    EXPECT_EQ(GetField(f.Polozka, "riadok").toInt(), nTaken + 2);
    ASSERT_TRUE(f.FUpdate(true)) << t.session.Messages().toStdString();
    EXPECT_EQ(t.Lines(nCS), sLines + QStringLiteral(",%1:%2,%3:%4").arg(nTaken + 1).arg(Text(nTaken + 1))
                                          .arg(nTaken + 2).arg(Text(nTaken + 2)));
  }
}

// The server refusing one of many posted lines (an empty text) rolls the whole save
// back: register, header and every line, for a new and for a saved document.
TEST(SYS_DokladFormManyLines, RefusedLineRollsBackTheWholeSave) {
  const struct {
    const char* sName;
    int nStored;
    int nPrazdny;
  } aCases[] = {
      {"new document, 500th of 1000 lines", 0, 500},
      {"saved document, 500th line", 3, 500},
      {"saved document, last line", 3, 1003},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sName);
    TDokladClient t;
    THookedDokladForm f;
    const int nCS = StartDoklad(f, c.nStored);
    ASSERT_GE(nCS, 0);
    if (nCS > 0) {
      f.Hlavicka.Edit();
      SetField(f.Hlavicka, "poznamka", QStringLiteral("zmenená"));
    }
    const QString sCounts = t.DokladCounts(), sHeader = t.Header(nCS), sLines = t.Lines(nCS);
    ASSERT_TRUE(PostLines(f, 1000, c.nPrazdny));

    EXPECT_FALSE(f.FUpdate(true));
    EXPECT_TRUE(t.LastMessage().startsWith(sUlozenie)) << t.LastMessage().toStdString();
    EXPECT_EQ(t.DokladCounts(), sCounts);
    EXPECT_EQ(t.Header(nCS), sHeader);
    EXPECT_EQ(t.Lines(nCS), sLines);
    EXPECT_EQ(f.nCislo_subjektu, nCS);
    EXPECT_EQ(f.Polozka.RecordCount(), c.nStored);
    EXPECT_FALSE(f.Polozka.UpdatesPending());
  }
}

namespace {

// Rows of the line table that scans fetched so far, as the server counts them; the
// working session hands its counts over first.
qint64 ReadLineRows(TDokladClient& t) {
  SYS_ConnectionForm->SQLConnect.Value(QStringLiteral("SELECT pg_stat_force_next_flush()"));
  return t.Owner(QStringLiteral("SELECT coalesce(seq_tup_read, 0) + coalesce(idx_tup_fetch, 0) FROM pg_stat_user_tables "
                                "WHERE relid = 'ksz.smp_doklad_polozka'::regclass"))
      .toLongLong();
}

} // namespace

// A line added to a long document is saved by the work of one line: the statements of
// its save find what they need by the line's key, not among all the document's lines,
// also in the generic plans a session's prepared statements end up with (planned
// while the table was small and had no statistics).
TEST(SYS_DokladFormManyLines, LineSaveInALongDocumentReadsOnlyThatLine) {
  constexpr int nStored = 400;
  TDokladClient t;
  THookedDokladForm f;
  const int nCS = NewDoklad(f, 1);
  ASSERT_GT(nCS, 0) << t.session.Messages().toStdString();
  t.session.owner.Exec(QStringLiteral("INSERT INTO ksz.smp_doklad_polozka (cislo_subjektu, riadok, text) "
                                      "SELECT :cs, r, 'R' || r FROM generate_series(2, :n) AS r"),
                       {{QStringLiteral("cs"), nCS}, {QStringLiteral("n"), nStored}});
  ASSERT_TRUE(f.FRetrieve(nCS)) << t.session.Messages().toStdString();
  SYS_ConnectionForm->SQLConnect.Exec(QStringLiteral("SET plan_cache_mode = force_generic_plan"));
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    const qint64 nPred = ReadLineRows(t);
    ASSERT_TRUE(AddLine(f, QStringLiteral("Nový %1").arg(i))) << t.session.Messages().toStdString();
    ASSERT_TRUE(f.FUpdate(true)) << t.session.Messages().toStdString();
    EXPECT_LE(ReadLineRows(t) - nPred, 10);
    EXPECT_EQ(GetField(f.Polozka, "riadok").toInt(), nStored + i);
  }
  EXPECT_EQ(t.Owner(QStringLiteral("SELECT count(DISTINCT riadok) FROM ksz.smp_doklad_polozka WHERE cislo_subjektu = :cs"),
                    {{QStringLiteral("cs"), nCS}})
                .toInt(),
            nStored + 3);
}
