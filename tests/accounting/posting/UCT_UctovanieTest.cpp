/*
 * Runs the posting and the reversal of internal documents against a database and checks four
 * traces of a run: the closing text that Spusti returns, the log, the document's state and the
 * journal lines. A test creates accounts and documents through the fixture, then spoils accounts,
 * documents or the year's closing row by direct SQL on the owner connection, and then starts the
 * function with the document codes. Questions that a run will ask have to be queued in the
 * prompter beforehand. A document starts in state Z, posting moves it to R, and a reversal leads
 * back to Z or on to S, depending on whether the ledger took a line over.
 */
#include "accounting/posting/PostingFixture.h"

#include "system/core/runtime/SYS_Global.h"

#include "support/QStringPrint.h"

#include <gtest/gtest.h>

namespace {

// Lies in the working year 2026; its month is the 3 that ends the expected journal strings below.
const QDate dMarec(2026, 3, 10);

// Three accounts of a small chart: costs 518 (no dimension), costs 501 (unit
// required), suppliers 321 (partner required), cash 211.
struct TUcty {
  // These are record numbers (cislo_subjektu) and not account codes, so they can be bound directly
  // in the SQL of the tests.
  int n518, n501, n321, n211, nUtvar, nPartner;
  // The p_ columns passed to Ucet are the chart's flags that make a dimension required. Which
  // lines merge and which dimensions survive depends on them, so another flag here changes the
  // expected results of several tests.
  explicit TUcty(TPostingFixture& t)
      : n518(t.Ucet(QStringLiteral("518001"))), n501(t.Ucet(QStringLiteral("501001"), {QStringLiteral("p_utvar")})),
        n321(t.Ucet(QStringLiteral("321001"), {QStringLiteral("p_partner")})), n211(t.Ucet(QStringLiteral("211001"))),
        nUtvar(t.Zaznam(3, QStringLiteral("U01"))), nPartner(t.Zaznam(17, QStringLiteral("PARTNER1"))) {}
};

// One refused document is enough for this closing text, even when the others of the run were
// posted.
QString Chyby() { return QStringLiteral("Funkcia bola ukončená s chybami !"); }
QString Uspech() { return QStringLiteral("Funkcia bola úspešne dokončená !"); }

// Suits count(*) queries, which return a number for an empty table too; toInt would turn a missing
// value into 0.
int Pocet(TPostingFixture& t, const QString& sSql) { return t.session.owner.Value(sSql).toInt(); }

} // namespace

// Equal postings of different lines become one journal line with their total and the
// first line's number; lines that cancel out vanish, also after a dimension the
// account does not require was dropped; every line keeps exactly the dimensions its
// accounts require.
TEST(UCT_Uctovanie, LinesMergeAndCancelWithTheRequiredDimensionsOnly) {
  TPostingFixture t;
  const TUcty u(t);
  const int nDoklad = t.Doklad(QStringLiteral("ID000001"), dMarec,
                               {{Currency(100), u.n518, u.n321, 0, u.nPartner, 0, u.nPartner},
                                {Currency(50), u.n518, u.n321, 0, 0, 0, u.nPartner},
                                {Currency(70), u.n501, u.n211, u.nUtvar},
                                {Currency(-70), u.n501, u.n211, u.nUtvar},
                                {Currency(30), u.n501, u.n211, u.nUtvar, 0, 0, u.nPartner, QStringLiteral("PZ1")}});
  // Stops the test here, since without a document number the later queries would look for nothing.
  ASSERT_GT(nDoklad, 0) << t.session.Messages().toStdString();
  EXPECT_EQ(t.Spusti(TPostingFixture::nHromadne, {QStringLiteral("ID000001")}), Uspech()) << t.Log().join('\n').toStdString();
  // The fields are debit, credit, amount, document line, line type and month. Line number 3 on the
  // second row shows that dimensions are dropped before lines are compared: otherwise 3 and 4
  // would cancel alone and the 30 would carry number 5.
  EXPECT_EQ(t.Dennik(nDoklad),
            (QStringList{QStringLiteral("518001|321001|150.00|1|Z|3"), QStringLiteral("501001|211001|30.00|3|Z|3")}));
  const TSYS_Result r = t.session.owner.Exec(
      QStringLiteral("SELECT md_utvar, md_partner, md_parznak, dal_utvar, dal_partner, prevzaty FROM ksz.dennik "
                     "WHERE prv_doklad = :d ORDER BY prv_riadok"),
      {{QStringLiteral("d"), nDoklad}});
  // Must be fatal, because rows 0 and 1 are read by index below.
  ASSERT_EQ(r.RowCount(), 2);
  // The partner stays on the credit side alone, as 321 requires it and 518 does not. Column 2 is
  // text and is checked separately.
  EXPECT_EQ(QList<qint64>({r.AsInteger(0, 0), r.AsInteger(0, 1), r.AsInteger(0, 3), r.AsInteger(0, 4)}),
            QList<qint64>({0, 0, 0, u.nPartner}));
  EXPECT_EQ(QList<qint64>({r.AsInteger(1, 0), r.AsInteger(1, 1), r.AsInteger(1, 3), r.AsInteger(1, 4)}),
            QList<qint64>({u.nUtvar, 0, 0, 0}));
  // In Qt a null QString equals an empty one, so this accepts both forms of a missing symbol.
  EXPECT_EQ(r.AsString(1, 2), QString()) << "a pairing symbol 501 does not require is dropped";
  // N means not yet taken over into the ledger, the mark that later decides how a reversal
  // proceeds.
  EXPECT_EQ(r.AsString(0, 5), QStringLiteral("N"));
  EXPECT_EQ(t.Stav(nDoklad), QStringLiteral("R"));
  // Every journal line is a register row of the journal folder, numbered in order.
  EXPECT_EQ(Pocet(t, QStringLiteral("SELECT count(*) FROM ksz.subjekty s JOIN ksz.dennik d USING (cislo_subjektu) "
                                    "WHERE s.zlozka = 23 AND s.rok = 2026")),
            2);
}

// A bulk posting names the dimensions the line's debit account requires one at a
// time, in the journal check's order and words, until the line has them all.
TEST(UCT_Uctovanie, EachRequiredDimensionIsAskedForInTurn) {
  TPostingFixture t;
  const TUcty u(t);
  const int nVsetky = t.UcetSoVsetkymi(QStringLiteral("502001"));
  // The line names no dimension at all, so the first run has to stop at the first entry of the
  // list below.
  const int nDoklad = t.Doklad(QStringLiteral("ID000001"), dMarec, {{Currency(10), nVsetky, u.n211}});
  ASSERT_GT(nDoklad, 0) << t.session.Messages().toStdString();
  // The order is part of the test: a pass fills in just the dimension it was asked for, so the
  // next run must complain about the next entry. Seven refusals are followed by an eighth run that
  // posts.
  const std::pair<const char*, const char*> aRozmery[] = {
      {"utvar", "útvar"},           {"okruh", "okruh činnosti"},     {"partner", "partner"},
      {"parznak", "párovací znak"}, {"stroj", "číslo stroja"},       {"pracovnik", "číslo pracovníka"},
      {"skpmat", "skupina materiálu"}};
  for (const auto& [sPole, sNazov] : aRozmery) {
    SCOPED_TRACE(sPole);
    EXPECT_EQ(t.Spusti(TPostingFixture::nHromadne, {QStringLiteral("ID000001")}), Chyby());
    const QString sSprava = QStringLiteral("Doklad \"ID000001 r. 1\" - pre stranu MD %1 je povinný údaj !")
                                .arg(QString::fromUtf8(sNazov));
    const QStringList aLog = t.Log();
    // The log entry begins with its kind, so the end of the text is compared.
    EXPECT_TRUE(std::any_of(aLog.begin(), aLog.end(), [&](const QString& s) { return s.endsWith(sSprava); }))
        << aLog.join('\n').toStdString();
    // The pairing symbol is a text column, the others hold record numbers. The unit's number
    // serves for all of those, which works as long as posting checks that a value is present and
    // not what kind of record it points to.
    const bool bText = qstrcmp(sPole, "parznak") == 0;
    // A column name cannot be a bound parameter, so it is inserted from the fixed list above,
    // while the value is bound.
    t.session.owner.Exec(QStringLiteral("UPDATE ksz.interne_doklady_polozka SET md_%1 = :v WHERE cislo_subjektu = :d")
                             .arg(QLatin1String(sPole)),
                         {{QStringLiteral("v"), bText ? QVariant(QStringLiteral("PZ1")) : QVariant(u.nUtvar)},
                          {QStringLiteral("d"), nDoklad}});
  }
  EXPECT_EQ(t.Spusti(TPostingFixture::nHromadne, {QStringLiteral("ID000001")}), Uspech());
  EXPECT_EQ(t.Stav(nDoklad), QStringLiteral("R"));
}

// A run goes on after a refused document: each document commits or rolls back alone,
// the log names every refusal, the balance counts the posted ones and the run ends
// with errors.
TEST(UCT_Uctovanie, ARunPostsTheOtherDocumentsOfARefusedOne) {
  struct TCase {
    const char* sNazov;
    // Spoils the data after the three documents exist and before the run; nDruhy is the record
    // number of the second document.
    std::function<void(TPostingFixture&, const TUcty&, int nDruhy)> fPokaz;
    const char* sSprava; // in the log; %1 the bad document's code
    // Either 2, when the second document alone is refused, or 0, when the obstacle concerns the
    // whole year.
    int nUspesne;
  };
  const TCase aCases[] = {
      {"already posted", [](TPostingFixture& t, const TUcty&, int) {
         // This extra run happens before the journal lines are counted, so its line does not add
         // to the expected growth of 2.
         EXPECT_EQ(t.Spusti(TPostingFixture::nHromadne, {QStringLiteral("ID000002")}), Uspech());
       },
       "Doklad \"%1\" je už v stave \"Rozúčtovaný\", zaúčtovanie nebolo úspešné !", 2},
      {"debit account not valid in the year", [](TPostingFixture& t, const TUcty& u, int) {
         // The validity ends one year before 2026. Account 501 is used by the second document
         // alone, so the other two still post.
         t.session.owner.Exec(QStringLiteral("UPDATE ksz.uctovny_rozvrh SET platnost_od = 2020, platnost_do = 2025 "
                                             "WHERE cislo_subjektu = :u"),
                              {{QStringLiteral("u"), u.n501}});
       },
       "Účet \"501001 - 501001\" účtovného rozvrhu pre rok 2026 nie je platný ! Zaúčtovanie dokladu nie je povolené !",
       2},
      {"no account of the chart", [](TPostingFixture& t, const TUcty& u, int nDruhy) {
         // Points the debit side to a unit's record, which exists but is no account; the message
         // therefore still shows a code and a name, U01.
         t.session.owner.Exec(QStringLiteral("UPDATE ksz.interne_doklady_polozka SET md_ucet = :x WHERE cislo_subjektu = :d"),
                              {{QStringLiteral("x"), u.nUtvar}, {QStringLiteral("d"), nDruhy}});
       },
       "Účet \"U01 - U01\" účtovného rozvrhu pre rok 2026 nie je platný ! Zaúčtovanie dokladu nie je povolené !", 2},
      {"debit account whose record does not exist", [](TPostingFixture& t, const TUcty&, int nDruhy) {
         // A number above the highest one in use has no record, so code and name stay empty in the
         // message and the refusal must still be an ordinary one.
         t.session.owner.Exec(QStringLiteral("UPDATE ksz.interne_doklady_polozka SET md_ucet = "
                                             "(SELECT max(cislo_subjektu) + 1000 FROM ksz.subjekty) WHERE cislo_subjektu = :d"),
                              {{QStringLiteral("d"), nDruhy}});
       },
       "Účet \" - \" účtovného rozvrhu pre rok 2026 nie je platný ! Zaúčtovanie dokladu nie je povolené !", 2},
      {"missing required dimension", [](TPostingFixture& t, const TUcty& u, int) {
         // The document has the unit that 501 required from the start, but no value for the newly
         // required dimension.
         t.session.owner.Exec(QStringLiteral("UPDATE ksz.uctovny_rozvrh SET p_okruh = 'A' WHERE cislo_subjektu = :u"),
                              {{QStringLiteral("u"), u.n501}});
       },
       "Doklad \"%1 r. 1\" - pre stranu MD okruh činnosti je povinný údaj !", 2},
      {"date outside the year", [](TPostingFixture& t, const TUcty&, int nDruhy) {
         // The last day before the working year: such a date is refused outright, unlike one in
         // another month of the year, which leads to a question.
         t.session.owner.Exec(QStringLiteral("UPDATE ksz.interne_doklady_hlavicka SET datum = '2025-12-31' "
                                             "WHERE cislo_subjektu = :d"),
                              {{QStringLiteral("d"), nDruhy}});
       },
       "Dátum prípadu dokladu č. \"%1\" je mimo aktuálneho účtovného roka !", 2},
      {"closed year", [](TPostingFixture& t, const TUcty&, int) {
         t.session.owner.Exec(QStringLiteral("UPDATE ksz.uzavierky SET uzavrety = 'A' WHERE rok = 2026"));
       },
       "Rok 2026 je uzavretý, zaúčtovanie dokladu nebolo úspešné !", 0},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    // A new fixture for each case, because the cases change accounts and the closing row that the
    // next one needs intact.
    TPostingFixture t;
    const TUcty u(t);
    QList<int> aDoklady;
    for (const char* s : {"ID000001", "ID000002", "ID000003"}) {
      // The second document alone uses account 501.
      const bool bDruhy = qstrcmp(s, "ID000002") == 0;
      aDoklady << t.Doklad(QString::fromLatin1(s), dMarec,
                           {{Currency(10), bDruhy ? u.n501 : u.n518, u.n211, bDruhy ? u.nUtvar : 0}});
      ASSERT_GT(aDoklady.last(), 0) << t.session.Messages().toStdString();
    }
    // Must come before the count on the next line, as the first case posts a document here.
    c.fPokaz(t, u, aDoklady[1]);
    const int nPred = Pocet(t, QStringLiteral("SELECT count(*) FROM ksz.dennik"));
    EXPECT_EQ(t.Spusti(TPostingFixture::nHromadne, {QStringLiteral("ID000001"), QStringLiteral("ID000002"),
                                                    QStringLiteral("ID000003")}),
              Chyby());
    const QStringList aLog = t.Log();
    // Uses replace and not arg, because some of the messages contain no %1.
    const QString sSprava = QString::fromUtf8(c.sSprava).replace(QStringLiteral("%1"), QStringLiteral("ID000002"));
    EXPECT_TRUE(std::any_of(aLog.begin(), aLog.end(),
                            [&](const QString& s) { return s.startsWith(QStringLiteral("Chyba|")) && s.contains(sSprava); }))
        << aLog.join('\n').toStdString();
    // The balance closes the log, after the line announcing the end. The trailing space belongs to
    // the text.
    EXPECT_EQ(aLog.last(),
              QStringLiteral("Informácia|Bilancia úspešnosti zaúčtovania: %1/3 ").arg(c.nUspesne));
    EXPECT_EQ(aLog[aLog.size() - 2], QStringLiteral("Informácia|Zaúčtovanie dokladov bolo dokončené."));
    const bool bIbaDruhy = c.nUspesne == 2;
    // The documents before and after the refused one: the first shows that its commit survives the
    // refusal, the third that the run went on.
    for (int i : {0, 2}) {
      EXPECT_EQ(t.Stav(aDoklady[i]), bIbaDruhy ? QStringLiteral("R") : QStringLiteral("Z"));
      EXPECT_EQ(t.Dennik(aDoklady[i]).size(), bIbaDruhy ? 1 : 0);
    }
    // In that case the second document was validly posted beforehand, so it is in state R and has
    // its line.
    if (qstrcmp(c.sNazov, "already posted") != 0) {
      EXPECT_EQ(t.Stav(aDoklady[1]), QStringLiteral("Z"));
      EXPECT_EQ(t.Dennik(aDoklady[1]), QStringList()) << "nothing half-posted";
    }
    EXPECT_EQ(Pocet(t, QStringLiteral("SELECT count(*) FROM ksz.dennik")) - nPred, c.nUspesne);
    // A journal line consists of a register row in folder 23 and a row in dennik, so a rollback
    // that removed just one of them would make these counts differ.
    EXPECT_EQ(Pocet(t, QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE zlozka = 23")),
              Pocet(t, QStringLiteral("SELECT count(*) FROM ksz.dennik")))
        << "no register row without its line";
  }
}

// A missing required dimension is refused in a bulk posting only; a credit account
// not valid in the year only warns.
TEST(UCT_Uctovanie, CreditAccountNotValidInTheYearWarns) {
  TPostingFixture t;
  const TUcty u(t);
  const int nDoklad = t.Doklad(QStringLiteral("ID000001"), dMarec, {{Currency(10), u.n518, u.n211}});
  // Valid from 2020 to 2023, so 211 is out of date in 2026, but here on the credit side.
  t.session.owner.Exec(QStringLiteral("UPDATE ksz.uctovny_rozvrh SET platnost_od = 2020, platnost_do = 2023 "
                                      "WHERE cislo_subjektu = :u"),
                       {{QStringLiteral("u"), u.n211}});
  t.Spusti(TPostingFixture::nHromadne, {QStringLiteral("ID000001")});
  // Compares the whole entry including its kind, so an error with the same text would not pass.
  EXPECT_TRUE(t.Log().contains(QStringLiteral("Upozornenie|Účet \"211001 - 211001\" účtovného rozvrhu pre rok 2026 nie "
                                               "je platný ! Odporúčané je doklad stornovať a zaúčtovať na iný účet.")))
      << t.Log().join('\n').toStdString();
  EXPECT_EQ(t.Stav(nDoklad), QStringLiteral("R"));
  EXPECT_EQ(t.Dennik(nDoklad).size(), 1);
}

// The steps 2 to 7 of the annual closing stop posting; the others let it run.
TEST(UCT_Uctovanie, AnnualClosingStepsStopPosting) {
  // Covers both edges of the blocked range, 2 and 7, the values just below it and the step 99 far
  // above.
  for (const char* sKrok : {"0", "1", "2", "7", "99"}) {
    SCOPED_TRACE(sKrok);
    TPostingFixture t;
    const TUcty u(t);
    const int nDoklad = t.Doklad(QStringLiteral("ID000001"), dMarec, {{Currency(10), u.n518, u.n211}});
    t.session.owner.Exec(QStringLiteral("UPDATE ksz.uzavierky SET krok = :k WHERE rok = 2026"),
                         {{QStringLiteral("k"), QString::fromLatin1(sKrok)}});
    const int nKrok = QString::fromLatin1(sKrok).toInt();
    const bool bZastavi = nKrok >= 2 && nKrok <= 7;
    EXPECT_EQ(t.Spusti(TPostingFixture::nHromadne, {QStringLiteral("ID000001")}), bZastavi ? Chyby() : Uspech());
    EXPECT_EQ(t.Stav(nDoklad), bZastavi ? QStringLiteral("Z") : QStringLiteral("R"));
    if (bZastavi) {
      EXPECT_TRUE(t.Log().contains(
          QStringLiteral("Chyba|Počas ročnej uzávierky 2026 nie je povolené zaúčtovať doklady !")))
          << t.Log().join('\n').toStdString();
    }
  }
}

// Outside the accounting month the run asks: Yes posts the lines into the accounting
// month with the document's date, No refuses the document.
TEST(UCT_Uctovanie, DateOutsideTheAccountingMonthAsks) {
  for (const bool bAno : {true, false}) {
    SCOPED_TRACE(bAno);
    TPostingFixture t;
    const TUcty u(t);
    const int nDoklad = t.Doklad(QStringLiteral("ID000001"), QDate(2026, 5, 15), {{Currency(10), u.n518, u.n211}});
    // The document is dated in May while the accounting month becomes March, so the run has to
    // ask. The month must be set before Spusti.
    SYS_Global->sUctMes = QStringLiteral("3");
    t.session.prompter.Expect(QStringLiteral("Dátum zaúčtovania je mimo účtovného mesiaca !\rRozúčtovať doklad do "
                                             "aktuálneho účtovného mesiaca ?"),
                              bAno ? TAnswer::Yes : TAnswer::No);
    EXPECT_EQ(t.Spusti(TPostingFixture::nHromadne, {QStringLiteral("ID000001")}), bAno ? Uspech() : Chyby());
    // After Yes the line carries month 3, not the 5 of its date; after No nothing may be written.
    EXPECT_EQ(t.Dennik(nDoklad), bAno ? QStringList{QStringLiteral("518001|211001|10.00|1|Z|3")} : QStringList());
    // Month and date part ways here: the date column keeps 15 May although the line counts for
    // March.
    if (bAno)
      EXPECT_EQ(t.session.owner
                    .Value(QStringLiteral("SELECT datum::date FROM ksz.dennik WHERE prv_doklad = :d"),
                           {{QStringLiteral("d"), nDoklad}})
                    .toDate(),
                QDate(2026, 5, 15));
    else
      EXPECT_TRUE(t.Log().contains(
          QStringLiteral("Chyba|Doklad \"ID000001\" nebol rozúčtovaný do aktuálneho účtovného mesiaca !")));
  }
}

// An empty selection reports only the end and a balance of 0 of 0.
TEST(UCT_Uctovanie, EmptySelectionGivesZeroOfZero) {
  TPostingFixture t;
  t.Spusti(TPostingFixture::nHromadne, {});
  // The whole log is compared, so any additional message would fail the test.
  EXPECT_EQ(t.Log(), (QStringList{QStringLiteral("Informácia|Zaúčtovanie dokladov bolo dokončené."),
                                  QStringLiteral("Informácia|Bilancia úspešnosti zaúčtovania: 0/0 ")}));
}

// A reversal of a document none of whose lines reached the ledger deletes its lines
// with their register rows; once a line was taken over, the lines stay marked as
// reversed with their negated twins. Such a document posts again, and its second
// reversal touches only the new lines.
TEST(UCT_Uctovanie, ReversalDeletesOrCountersTheLines) {
  TPostingFixture t;
  const TUcty u(t);
  const int nDoklad = t.Doklad(QStringLiteral("ID000001"), dMarec, {{Currency(10), u.n501, u.n211, u.nUtvar}});
  // Queues the answer first and then runs the reversal, because the question comes up during the
  // run.
  const auto storno = [&](TAnswer nOdpoved) {
    t.session.prompter.Expect(QStringLiteral("Skutočne chcete doklad stornovať do mesiaca marec ?"), nOdpoved);
    return t.Spusti(TPostingFixture::nStornuj, {QStringLiteral("ID000001")});
  };
  // Even a Yes does not reverse a document in state Z.
  EXPECT_EQ(storno(TAnswer::Yes), Chyby()) << "not posted yet";
  EXPECT_TRUE(t.Log().contains(
      QStringLiteral("Chyba|Doklad \"ID000001\" nie je v stave \"Rozúčtovaný\", stornovanie nebolo úspešné !")));

  EXPECT_EQ(t.Spusti(TPostingFixture::nHromadne, {QStringLiteral("ID000001")}), Uspech());
  // A declined question counts as a refusal: the run ends with errors and the document stays
  // posted.
  EXPECT_EQ(storno(TAnswer::No), Chyby());
  EXPECT_TRUE(t.Log().contains(QStringLiteral("Chyba|Doklad \"ID000001\" nebol stornovaný !")));
  EXPECT_EQ(t.Stav(nDoklad), QStringLiteral("R"));

  // The line is still marked N, so it is deleted and the document returns to Z as if it had never
  // been posted.
  EXPECT_EQ(storno(TAnswer::Yes), Uspech());
  EXPECT_EQ(t.Stav(nDoklad), QStringLiteral("Z"));
  EXPECT_EQ(t.Dennik(nDoklad), QStringList());
  EXPECT_EQ(Pocet(t, QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE zlozka = 23")), 0);
  EXPECT_EQ(t.Log().last(), QStringLiteral("Informácia|Bilancia úspešnosti stornovania: 1/1 "));

  // Posted again, and taken over into the ledger.
  EXPECT_EQ(t.Spusti(TPostingFixture::nHromadne, {QStringLiteral("ID000001")}), Uspech());
  // Stands in for the take-over into the ledger. There is one journal line at this point, so no
  // condition is needed.
  t.session.owner.Exec(QStringLiteral("UPDATE ksz.dennik SET prevzaty = 'A'"));
  EXPECT_EQ(storno(TAnswer::Yes), Uspech());
  EXPECT_EQ(t.Stav(nDoklad), QStringLiteral("S"));
  // The twin repeats accounts, line number and month with the opposite amount, 10 - 10 = 0, and
  // both lines become type S.
  EXPECT_EQ(t.Dennik(nDoklad),
            (QStringList{QStringLiteral("501001|211001|10.00|1|S|3"), QStringLiteral("501001|211001|-10.00|1|S|3")}));
  EXPECT_EQ(Pocet(t, QStringLiteral("SELECT count(*) FROM ksz.dennik WHERE suma < 0 AND md_utvar > 0 AND "
                                    "prevzaty = 'N'")),
            1)
      << "the reversal line keeps its dimensions and waits for the take-over";

  // State S admits a new posting just as Z does; the earlier pair stays in the journal.
  EXPECT_EQ(t.Spusti(TPostingFixture::nHromadne, {QStringLiteral("ID000001")}), Uspech()) << "a reversed one posts again";
  // The new line is not taken over, yet it is countered and not deleted, because the document
  // still has the taken-over line of its first posting. The choice is made for the document as a
  // whole.
  EXPECT_EQ(storno(TAnswer::Yes), Uspech());
  EXPECT_EQ(t.Stav(nDoklad), QStringLiteral("S"));
  EXPECT_EQ(t.Dennik(nDoklad),
            (QStringList{QStringLiteral("501001|211001|10.00|1|S|3"), QStringLiteral("501001|211001|-10.00|1|S|3"),
                         QStringLiteral("501001|211001|10.00|1|S|3"), QStringLiteral("501001|211001|-10.00|1|S|3")}));
  // If the second reversal had also countered the old pair, there would be more than the four
  // lines above; the mark A remains on the first line alone.
  EXPECT_EQ(Pocet(t, QStringLiteral("SELECT count(*) FROM ksz.dennik WHERE prevzaty = 'A'")), 1)
      << "the taken-over line is not touched again";
}

// A reversal outside the accounting month asks first and names that month.
TEST(UCT_Uctovanie, ReversalOutsideTheAccountingMonthAsks) {
  TPostingFixture t;
  const TUcty u(t);
  const int nDoklad = t.Doklad(QStringLiteral("ID000001"), QDate(2026, 5, 15), {{Currency(10), u.n518, u.n211}});
  // Posted before the accounting month is changed, so no question is queued for this run.
  EXPECT_EQ(t.Spusti(TPostingFixture::nHromadne, {QStringLiteral("ID000001")}), Uspech());
  SYS_Global->sUctMes = QStringLiteral("3");
  // Two questions follow each other: first whether to reverse into the other month, then the usual
  // confirmation, which also names March and not May.
  t.session.prompter.Expect(QStringLiteral("Dátum stornovania je mimo účtovného mesiaca !\rStornovať doklad do "
                                           "aktuálneho účtovného mesiaca (marec) ?"),
                            TAnswer::Yes);
  t.session.prompter.Expect(QStringLiteral("Skutočne chcete doklad stornovať do mesiaca marec ?"), TAnswer::Yes);
  EXPECT_EQ(t.Spusti(TPostingFixture::nStornuj, {QStringLiteral("ID000001")}), Uspech());
  // The line was not taken over, so the reversal deletes it and the state is Z, not S.
  EXPECT_EQ(t.Stav(nDoklad), QStringLiteral("Z"));
}
