#include "accounting/posting/PostingFixture.h"

#include "accounting/rules/UCT_UctovnePravidlo.h"
#include "support/CreatedWidgets.h"
#include "support/QStringPrint.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"
#include "system/data/records/SYS_Uctovanie.h"
#include "system/data/records/SYS_UctovanieDavka.h"
#include "system/shell/SYS_PrehladForm.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

const QDate dMarec(2026, 3, 10);

// "account/unit/partner/pairing symbol" of a side, the records as their codes.
QString Strana(TPostingFixture& t, const TUctStrana& s) {
  const auto refer = [&](int n) {
    return n ? t.session.owner
                   .Value(QStringLiteral("SELECT refer FROM ksz.subjekty WHERE cislo_subjektu = :c"),
                          {{QStringLiteral("c"), n}})
                   .toString()
             : QString();
  };
  return QStringList{refer(s.nUcet), refer(s.nUtvar), refer(s.nPartner), s.sParznak}.join(QLatin1Char('/'));
}

} // namespace

// The internal documents' rule turns every line into one journal line as entered,
// with every dimension it has (the engine's check drops what an account does not
// require) and the document's date; a document without lines gives nothing to post.
// Loading and the rule build no widget.
TEST(UCT_InterneUctovanie, LinesOfTheLoadedDocumentWithoutAWindow) {
  TPostingFixture t;
  const int n518 = t.Ucet(QStringLiteral("518001")), n321 = t.Ucet(QStringLiteral("321001"));
  const int nUtvar = t.Zaznam(3, QStringLiteral("U01")), nPartner = t.Zaznam(17, QStringLiteral("PARTNER1"));
  const int nDoklad = t.Doklad(QStringLiteral("ID000001"), dMarec,
                               {{Currency(100), n518, n321, nUtvar, 0, 0, nPartner},
                                {Currency(-30), n321, n518, 0, nPartner, 0, 0, QStringLiteral("PZ1")}});
  const int nPrazdny = t.Doklad(QStringLiteral("ID000002"), dMarec, {});
  ASSERT_TRUE(nDoklad > 0 && nPrazdny > 0) << t.session.Messages().toStdString();
  const TUCT_UctovnePravidlo* pPravidlo = TUCT_UctovnePravidlo::Najdi(23);
  ASSERT_TRUE(pPravidlo);
  const TCreatedWidgets created;
  QStringList aText;
  for (const TUctRiadok& r : pPravidlo->Riadky(23, nDoklad)) {
    EXPECT_EQ(r.nDoklad, nDoklad);
    aText << QStringList{QString::number(r.nRiadok), Strana(t, r.md), Strana(t, r.dal), CurrToStrDot(r.nSuma, 2),
                         r.dDatum.toString(QStringLiteral("yyyy-MM-dd hh:mm"))}
                 .join(QLatin1Char('|'));
  }
  EXPECT_EQ(aText, (QStringList{QStringLiteral("1|518001/U01//|321001//PARTNER1/|100.00|2026-03-10 00:00"),
                                QStringLiteral("2|321001//PARTNER1/PZ1|518001///|-30.00|2026-03-10 00:00")}));
  EXPECT_THROW(pPravidlo->Riadky(23, nPrazdny), EAbort);
  EXPECT_EQ(created.Count(), 0);
}

// The posting run of the overview posts the documents, and the reversal run reverses
// them, and neither builds a window: the documents are read by their rule and the
// lines written through the journal's record, not their forms.
TEST(UCT_InterneUctovanie, PostingRunBuildsNoDocumentForm) {
  TPostingFixture t;
  const int n518 = t.Ucet(QStringLiteral("518001")), n211 = t.Ucet(QStringLiteral("211001"));
  const int n501 = t.Ucet(QStringLiteral("501001"));
  const QList<int> aDoklady{
      t.Doklad(QStringLiteral("ID000001"), dMarec, {{Currency(10), n518, n211}}),
      t.Doklad(QStringLiteral("ID000002"), dMarec,
               {{Currency(20), n518, n211}, {Currency(5), n501, n211}, {Currency(7), n518, n211}}),
      t.Doklad(QStringLiteral("ID000003"), dMarec, {{Currency(30), n211, n518}})};
  ASSERT_FALSE(aDoklady.contains(0)) << t.session.Messages().toStdString();
  ASSERT_GT(TCreatedWidgets::RecordForm(24), 0) << "the count sees a record form's widgets";
  ASSERT_GT(TCreatedWidgets::RecordForm(23), 0) << "the count sees a document form's widgets";
  const TCreatedWidgets::TRun run = TCreatedWidgets::Posting(23, aDoklady);
  EXPECT_EQ(run.nCreated, 0);
  EXPECT_EQ(run.nLeft, 0);
  EXPECT_EQ(t.Dennik(aDoklady[0]), QStringList{QStringLiteral("518001|211001|10.00|1|Z|3")});
  EXPECT_EQ(t.Dennik(aDoklady[1]),
            (QStringList{QStringLiteral("518001|211001|27.00|1|Z|3"), QStringLiteral("501001|211001|5.00|2|Z|3")}));
  EXPECT_EQ(t.Dennik(aDoklady[2]), QStringList{QStringLiteral("211001|518001|30.00|1|Z|3")});
  for (int nDoklad : aDoklady)
    EXPECT_EQ(t.Stav(nDoklad), QStringLiteral("R")) << t.session.Messages().toStdString();

  for (qsizetype i = 0; i < aDoklady.size(); ++i)
    t.session.prompter.Expect(QStringLiteral("Skutočne chcete doklad stornovať do mesiaca marec ?"), TAnswer::Yes);
  const qsizetype nPred = QApplication::allWidgets().size();
  {
    const TCreatedWidgets created;
    SYS_Uctovanie()->FStornuj(TSYS_UctovanieDavka(23, aDoklady));
    EXPECT_EQ(created.Count(), 0);
  }
  EXPECT_EQ(QApplication::allWidgets().size(), nPred);
  for (int nDoklad : aDoklady) {
    EXPECT_EQ(t.Stav(nDoklad), QStringLiteral("Z")) << t.session.Messages().toStdString();
    EXPECT_EQ(t.Dennik(nDoklad), QStringList());
  }
}

// The folder window posts the marked document by its functions' menu, as the user
// does: the overview hands its class and marked records to the engine, and the
// refreshed list shows the document posted and the other one as it was.
TEST(UCT_InterneUctovanie, FolderWindowPostsByItsMenu) {
  TPostingFixture t;
  const int n518 = t.Ucet(QStringLiteral("518001")), n211 = t.Ucet(QStringLiteral("211001"));
  const int nDoklad = t.Doklad(QStringLiteral("ID000001"), dMarec, {{Currency(10), n518, n211}});
  const int nIny = t.Doklad(QStringLiteral("ID000002"), dMarec, {{Currency(20), n518, n211}});
  ASSERT_TRUE(nDoklad > 0 && nIny > 0) << t.session.Messages().toStdString();
  TSYS_PrehladForm okno(nullptr);
  ASSERT_TRUE(okno.Enter(TPostingFixture::nZlozka, QString(), false)) << t.session.Messages().toStdString();
  okno.resize(1100, 360);
  okno.show();
  QCoreApplication::processEvents();
  TSYS_PrehladGridForm& g = *okno.GetFormGrid();
  const int nRefer = g.Hlavicka.FieldByName(QStringLiteral("refer")).Index();
  g.DevGrid->SelectWhere([&](int nRow) { return g.Hlavicka.RowText(nRow, nRefer) == QLatin1String("ID000001"); });
  QAction* pHromadne = nullptr;
  QStringList aFunkcie;
  for (QAction* a : okno.mniMFunkcie->actions()) {
    aFunkcie << a->text();
    if (a->text() == QStringLiteral("Hromadné rozúčtovanie"))
      pHromadne = a;
  }
  ASSERT_TRUE(pHromadne) << aFunkcie.join(u'|').toStdString();
  t.session.prompter.Expect(QStringLiteral("Skutočne chcete spustiť funkciu"), TAnswer::Yes);
  pHromadne->trigger();
  QCoreApplication::processEvents();
  EXPECT_EQ(t.Stav(nDoklad), QStringLiteral("R")) << t.session.Messages().toStdString();
  EXPECT_EQ(t.Stav(nIny), QStringLiteral("Z"));
  EXPECT_EQ(t.Dennik(nDoklad), QStringList{QStringLiteral("518001|211001|10.00|1|Z|3")});
  QStringList aStavy;
  for (int i = 0; i < g.DevGrid->RowCount(); ++i)
    aStavy << g.DevGrid->Row(i).aTexts.mid(0, 3).join(u'|');
  EXPECT_TRUE(aStavy.contains(QStringLiteral("ID000001|Rozúčtovaný|Interný doklad ID000001"))) << aStavy.join(u'\n').toStdString();
  EXPECT_TRUE(aStavy.contains(QStringLiteral("ID000002|Zapísaný|Interný doklad ID000002"))) << aStavy.join(u'\n').toStdString();
  EXPECT_TRUE(okno.grab().save(QDir::temp().filePath(QStringLiteral("kolmarx-interne-po-zauctovani.png"))));
  okno.close();
}

// A journal line the database refuses fails its document alone: the lines it saved
// before go with it, the failure is reported, and the run's one journal record
// saves the next document's lines.
TEST(UCT_InterneUctovanie, ARefusedJournalLineFailsItsDocumentOnly) {
  TPostingFixture t;
  const int n518 = t.Ucet(QStringLiteral("518001")), n211 = t.Ucet(QStringLiteral("211001"));
  const int n501 = t.Ucet(QStringLiteral("501001"));
  const QList<int> aDoklady{
      t.Doklad(QStringLiteral("ID000001"), dMarec, {{Currency(10), n518, n211}}),
      t.Doklad(QStringLiteral("ID000002"), dMarec, {{Currency(5), n501, n211}, {Currency(13), n518, n211}}),
      t.Doklad(QStringLiteral("ID000003"), dMarec, {{Currency(30), n211, n518}})};
  ASSERT_FALSE(aDoklady.contains(0)) << t.session.Messages().toStdString();
  t.session.owner.Exec(QStringLiteral("ALTER TABLE ksz.dennik ADD CONSTRAINT bez_13 CHECK (suma <> 13)"));
  EXPECT_EQ(t.Spusti(TPostingFixture::nHromadne, {QStringLiteral("ID000001"), QStringLiteral("ID000002"),
                                                   QStringLiteral("ID000003")}),
            QStringLiteral("Funkcia bola ukončená s chybami !"));
  const QStringList aLog = t.Log();
  EXPECT_TRUE(std::any_of(aLog.begin(), aLog.end(), [](const QString& s) {
    return s.startsWith(QStringLiteral("Chyba|Chyba pri uložení zmien do denníka !"));
  })) << aLog.join('\n').toStdString();
  EXPECT_EQ(aLog.last(), QStringLiteral("Informácia|Bilancia úspešnosti zaúčtovania: 2/3 "));
  EXPECT_EQ(t.Stav(aDoklady[1]), QStringLiteral("Z"));
  EXPECT_EQ(t.Dennik(aDoklady[1]), QStringList());
  EXPECT_EQ(t.Dennik(aDoklady[0]), QStringList{QStringLiteral("518001|211001|10.00|1|Z|3")});
  EXPECT_EQ(t.Dennik(aDoklady[2]), QStringList{QStringLiteral("211001|518001|30.00|1|Z|3")});
  EXPECT_EQ(t.session.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE zlozka = 23")).toInt(), 2);
}

// A document's commit travels with the next document's first trip, and the last
// one's at the run's end: a journal row refused there (its document's last write, or
// a check the database defers to the commit) fails that document alone, told with
// its own message right after its start, never as posted, and the next document,
// whose reads went in the same trip, posts as if it had come alone.
TEST(UCT_InterneUctovanie, ARefusedCommitFailsItsDocumentBeforeTheNextIsTold) {
  struct TCase {
    const char* sNazov;
    const char* sOdmietnutie; // the owner's statement that makes the database refuse an amount of 13
    int nZly;                 // the document of 13 (0-based)
  };
  const TCase aCases[] = {
      {"the last row refused", "ALTER TABLE ksz.dennik ADD CONSTRAINT bez_13 CHECK (suma <> 13)", 1},
      {"refused by a check at the commit",
       "CREATE FUNCTION ksz.test_bez_13() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
       "IF NEW.suma = 13 THEN RAISE EXCEPTION 'suma 13 odmietnuta'; END IF; RETURN NULL; END $$; "
       "CREATE CONSTRAINT TRIGGER bez_13 AFTER INSERT ON ksz.dennik DEFERRABLE INITIALLY DEFERRED "
       "FOR EACH ROW EXECUTE FUNCTION ksz.test_bez_13()",
       1},
      {"the run's last document refused at the commit",
       "CREATE FUNCTION ksz.test_bez_13() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
       "IF NEW.suma = 13 THEN RAISE EXCEPTION 'suma 13 odmietnuta'; END IF; RETURN NULL; END $$; "
       "CREATE CONSTRAINT TRIGGER bez_13 AFTER INSERT ON ksz.dennik DEFERRABLE INITIALLY DEFERRED "
       "FOR EACH ROW EXECUTE FUNCTION ksz.test_bez_13()",
       2},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    TPostingFixture t;
    const int n518 = t.Ucet(QStringLiteral("518001")), n211 = t.Ucet(QStringLiteral("211001"));
    QList<int> aDoklady;
    QStringList aRefers;
    for (int i = 0; i < 3; ++i) {
      aRefers << QStringLiteral("ID00000%1").arg(i + 1);
      aDoklady << t.Doklad(aRefers.last(), dMarec, {{Currency(i == c.nZly ? 13 : 10 + i), n518, n211}});
    }
    ASSERT_FALSE(aDoklady.contains(0)) << t.session.Messages().toStdString();
    t.session.owner.ExecScript(QString::fromUtf8(c.sOdmietnutie));
    EXPECT_EQ(t.Spusti(TPostingFixture::nHromadne, aRefers), QStringLiteral("Funkcia bola ukončená s chybami !"));
    QStringList aSpravy; // the documents' messages in their order, a failure by its first words
    for (const QString& s : t.Log())
      if (s.contains(QStringLiteral("\"ID00000")) || s.startsWith(QStringLiteral("Chyba|")))
        aSpravy << (s.startsWith(QStringLiteral("Chyba|")) ? s.section(QLatin1Char('!'), 0, 0) : s);
    QStringList aOcakavane;
    for (int i = 0; i < 3; ++i) {
      aOcakavane << QStringLiteral("Informácia|Zahájenie zaúčtovania dokladu \"%1\" ...").arg(aRefers[i]);
      aOcakavane << (i == c.nZly ? QStringLiteral("Chyba|Chyba pri uložení zmien do denníka ")
                                 : QStringLiteral("Informácia|Doklad \"%1\" bol úspešne zaúčtovaný !").arg(aRefers[i]));
    }
    EXPECT_EQ(aSpravy, aOcakavane) << t.Log().join('\n').toStdString();
    const QStringList aLog = t.Log();
    EXPECT_TRUE(std::any_of(aLog.begin(), aLog.end(), [](const QString& s) {
      return s.startsWith(QStringLiteral("Chyba|")) && (s.contains(QStringLiteral("bez_13")) || s.contains(QStringLiteral("suma 13 odmietnuta")));
    })) << "the database's own cause is told";
    EXPECT_EQ(aLog.last(), QStringLiteral("Informácia|Bilancia úspešnosti zaúčtovania: 2/3 "));
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(t.Stav(aDoklady[i]), i == c.nZly ? QStringLiteral("Z") : QStringLiteral("R")) << aRefers[i].toStdString();
      EXPECT_EQ(t.Dennik(aDoklady[i]).size(), i == c.nZly ? 0 : 1) << aRefers[i].toStdString();
    }
    EXPECT_EQ(t.session.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE zlozka = 23")).toInt(), 2)
        << "no register row of a refused line";
  }
}

// A line the engine refuses fails its document with the document named before the
// refusal, and the run's message follows.
TEST(UCT_InterneUctovanie, ARefusalNamesTheDocument) {
  TPostingFixture t;
  const int n501 = t.Ucet(QStringLiteral("501001"), {QStringLiteral("p_utvar")}), n211 = t.Ucet(QStringLiteral("211001"));
  const int nDoklad = t.Doklad(QStringLiteral("ID000001"), dMarec, {{Currency(10), n501, n211}});
  ASSERT_GT(nDoklad, 0) << t.session.Messages().toStdString();
  EXPECT_EQ(t.Spusti(TPostingFixture::nHromadne, {QStringLiteral("ID000001")}),
            QStringLiteral("Funkcia bola ukončená s chybami !"));
  const QStringList aLog = t.Log();
  // The log writes each line break as a blank.
  const qsizetype n = aLog.indexOf(QStringLiteral("Chyba|Chyba pri zaúčtovaní interného dokladu č. ID000001 !  "
                                                  "Chybové hlásenie: Doklad \"ID000001 r. 1\" - pre stranu MD útvar "
                                                  "je povinný údaj !"));
  ASSERT_GE(n, 0) << aLog.join('\n').toStdString();
  EXPECT_EQ(aLog.value(n + 1), QStringLiteral("Chyba|Zaúčtovanie dokladu nebolo úspešné !"));
  EXPECT_EQ(t.Stav(nDoklad), QStringLiteral("Z"));
}
