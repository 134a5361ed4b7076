/*
 * Posts and reverses sample single-entry documents through the posting run and reads the results
 * back from the database and the log. A test creates a kind and its ju_druhpv row, then documents
 * naming it, and hands their reference texts to Uctuj or Stornuj. StavJU and Dennik then show
 * whether state and journal changed together. The single-entry switch is global, so the fixture
 * turns it on for its lifetime only.
 */
#include "accounting/posting/PostingFixture.h"
#include "accounting/posting/SMP_JUPrehlad.h"

#include "support/CreatedWidgets.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_NumberRoutines.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// A session keeping single-entry books, with the sample single-entry documents.
struct TJUFixture : TPostingFixture {
  // Puts the single-entry overview in place of the inherited prehlad, with its class and folder,
  // so that Spusti works on the sample documents.
  TJUFixture() {
    TSMP_JUPrehlad::Install(session.owner);
    SYS_Global->SetJU(true);
    prehlad = TSYS_PrehladRegistry::Instance().Create(QStringLiteral("TSMP_JUPrehlad"));
    prehlad->nTriedaG = TSMP_JUPrehlad::nTrieda;
    prehlad->nZlozkaG = TSMP_JUPrehlad::nZlozka;
  }
  // Runs before the base fixture's destructor, so the switch is off again for tests that keep
  // double-entry books.
  ~TJUFixture() { SYS_Global->SetJU(false); }
  // Creates the document's subject record first, because its id is the key of the smp_ju_doklad
  // row. The state is left to the column's default, and an nDruh of 0 means a document without a
  // kind. Returns the id, by which StavJU and Dennik find the document. It hides the Doklad of the
  // base fixture, which takes lines with accounts.
  int Doklad(const QString& sRefer, const QDate& d, const Currency& nPHot, const Currency& nPPri,
             const Currency& nVPri, int nDruh) {
    const int n = Zaznam(TSMP_JUPrehlad::nZlozka, sRefer);
    session.owner.Exec(QStringLiteral("INSERT INTO ksz.smp_ju_doklad (cislo_subjektu, datum, phot, ppri, vpri, druhpv) "
                                      "VALUES (:c, :d, :h, :p, :v, :k)"),
                       {{QStringLiteral("c"), n}, {QStringLiteral("d"), d}, {QStringLiteral("h"), CurrVar(nPHot)},
                        {QStringLiteral("p"), CurrVar(nPPri)}, {QStringLiteral("v"), CurrVar(nVPri)},
                        {QStringLiteral("k"), nDruh}});
    return n;
  }
  QString Uctuj(const QStringList& a) { return Spusti(TSMP_JUPrehlad::nUctuj, a, QStringLiteral("Rozúčtovanie")); }
  QString Stornuj(const QStringList& a) { return Spusti(TSMP_JUPrehlad::nStornuj, a, QStringLiteral("Stornovanie")); }
  // R for a posted document, Z for one not posted, refused or reversed.
  QString StavJU(int n) {
    return session.owner.Value(QStringLiteral("SELECT stav FROM ksz.smp_ju_doklad WHERE cislo_subjektu = :c"),
                               {{QStringLiteral("c"), n}})
        .toString();
  }
  // "prv_riadok|datum|phot|ppri|druhpv|refer|zlozka" of the document's single-entry lines.
  QStringList Dennik(int n) {
    // A journal line is a subject of its own, in folder 53, and prv_doklad leads back to the
    // document it came from. The reference text and folder returned are therefore the line's, not
    // the document's.
    const TSYS_Result r = session.owner.Exec(
        QStringLiteral("SELECT j.prv_riadok, j.datum::date, j.phot, j.ppri, j.druhpv, s.refer, s.zlozka "
                       "FROM ksz.ju_dennik j JOIN ksz.subjekty s USING (cislo_subjektu) WHERE j.prv_doklad = :c"),
        {{QStringLiteral("c"), n}});
    QStringList a;
    for (int i = 0; i < r.RowCount(); ++i)
      a << QStringList{r.AsString(i, 0), r.AsDate(i, 1).toString(Qt::ISODate), CurrToStrDot(r.AsCurrency(i, 2), 2),
                       CurrToStrDot(r.AsCurrency(i, 3), 2), r.AsString(i, 4), r.AsString(i, 5), r.AsString(i, 6)}
               .join(QLatin1Char('|'));
    return a;
  }
};

} // namespace

// A posted document's line is a record of the single-entry journal; the month and
// the annual closing are not asked about, and the reversal deletes the lines.
TEST(UCT_UctovanieJU, PostingAndReversal) {
  TJUFixture t;
  const int nDruh = t.Zaznam(17, QStringLiteral("P01"));
  // The kind needs this row besides its subject record, and it must be there before the posting.
  t.session.owner.Exec(QStringLiteral("INSERT INTO ksz.ju_druhpv (cislo_subjektu) VALUES (:c)"), {{QStringLiteral("c"), nDruh}});
  const int nDoklad = t.Doklad(QStringLiteral("PD0001"), QDate(2026, 5, 15), Currency(100), Currency(100), Currency(0), nDruh);
  // The document is of May while the accounting month is set to 3 and the closing of 2026 to step
  // 3. That it is posted all the same shows that neither holds it back.
  SYS_Global->sUctMes = QStringLiteral("3");
  t.session.owner.Exec(QStringLiteral("UPDATE ksz.uzavierky SET krok = '3' WHERE rok = 2026"));
  EXPECT_EQ(t.Uctuj({QStringLiteral("PD0001")}), QStringLiteral("Funkcia bola úspešne dokončená !"))
      << t.Log().join('\n').toStdString();
  EXPECT_EQ(t.StavJU(nDoklad), QStringLiteral("R"));
  EXPECT_EQ(t.Dennik(nDoklad),
            QStringList{QStringLiteral("1|2026-05-15|100.00|100.00|%1|PD0001|53").arg(nDruh)});
  // A second posting is refused by the state R before it could add another line.
  EXPECT_EQ(t.Uctuj({QStringLiteral("PD0001")}), QStringLiteral("Funkcia bola ukončená s chybami !"));
  EXPECT_TRUE(t.Log().contains(
      QStringLiteral("Chyba|Doklad \"PD0001\" je už v stave \"Rozúčtovaný\", zaúčtovanie nebolo úspešné !")));

  EXPECT_EQ(t.Stornuj({QStringLiteral("PD0001")}), QStringLiteral("Funkcia bola úspešne dokončená !"));
  EXPECT_EQ(t.StavJU(nDoklad), QStringLiteral("Z"));
  EXPECT_EQ(t.Dennik(nDoklad), QStringList());
  // The reversal removes the line's subject record along with its journal row, so folder 53 is
  // empty again.
  EXPECT_EQ(t.session.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE zlozka = 53")).toInt(), 0);
  EXPECT_EQ(t.Log().last(), QStringLiteral("Informácia|Bilancia úspešnosti stornovania: 1/1 "));
  // Back in state Z, the document has nothing to reverse, and the run says so as an error.
  EXPECT_EQ(t.Stornuj({QStringLiteral("PD0001")}), QStringLiteral("Funkcia bola ukončená s chybami !"));
  EXPECT_TRUE(t.Log().contains(
      QStringLiteral("Chyba|Doklad \"PD0001\" nie je v stave \"Rozúčtovaný\", stornovanie nebolo úspešné !")));
}

// The single-entry posting run saves its documents' lines through the journal's
// record, one for the whole run, and builds no window.
TEST(UCT_UctovanieJU, PostingRunBuildsNoWindow) {
  TJUFixture t;
  const int nDruh = t.Zaznam(17, QStringLiteral("P01"));
  t.session.owner.Exec(QStringLiteral("INSERT INTO ksz.ju_druhpv (cislo_subjektu) VALUES (:c)"), {{QStringLiteral("c"), nDruh}});
  // One document with income and one with expense. The second has 0.00 in the ppri column below,
  // as its 20 are in vpri, which Dennik does not read.
  const QList<int> aDoklady{
      t.Doklad(QStringLiteral("PD0001"), QDate(2026, 3, 10), Currency(10), Currency(10), Currency(0), nDruh),
      t.Doklad(QStringLiteral("PD0002"), QDate(2026, 3, 11), Currency(20), Currency(0), Currency(20), nDruh)};
  // A check of the counter itself: it must see the widgets of a record form, or the zeros below
  // would prove nothing.
  ASSERT_GT(TCreatedWidgets::RecordForm(51), 0) << "the count sees a record form's widgets";
  // Posts by document id and not through Uctuj, so only what the posting creates is counted.
  const TCreatedWidgets::TRun run = TCreatedWidgets::Posting(TSMP_JUPrehlad::nTrieda, aDoklady, true);
  EXPECT_EQ(run.nCreated, 0);
  EXPECT_EQ(run.nLeft, 0);
  // The lines must really be there, as a run that posted nothing would create no widgets either.
  EXPECT_EQ(t.Dennik(aDoklady[0]), QStringList{QStringLiteral("1|2026-03-10|10.00|10.00|%1|PD0001|53").arg(nDruh)})
      << t.session.Messages().toStdString();
  EXPECT_EQ(t.Dennik(aDoklady[1]), QStringList{QStringLiteral("1|2026-03-11|20.00|0.00|%1|PD0002|53").arg(nDruh)});
  for (int n : aDoklady)
    EXPECT_EQ(t.StavJU(n), QStringLiteral("R"));
}

// A line the database refuses fails its document alone, reported, and the run's one
// journal record saves the next document's line.
TEST(UCT_UctovanieJU, ARefusedLineFailsItsDocumentOnly) {
  TJUFixture t;
  const int nDruh = t.Zaznam(17, QStringLiteral("P01"));
  t.session.owner.Exec(QStringLiteral("INSERT INTO ksz.ju_druhpv (cislo_subjektu) VALUES (:c)"), {{QStringLiteral("c"), nDruh}});
  const QDate d(2026, 3, 10);
  const QList<int> aDoklady{t.Doklad(QStringLiteral("PD0001"), d, Currency(10), Currency(10), Currency(0), nDruh),
                            t.Doklad(QStringLiteral("PD0002"), d, Currency(13), Currency(13), Currency(0), nDruh),
                            t.Doklad(QStringLiteral("PD0003"), d, Currency(30), Currency(30), Currency(0), nDruh)};
  // Makes the database refuse the amount 13, which only PD0002 has. The document is otherwise like
  // its neighbours, so the failure comes at the saving of the line and not from an earlier check.
  t.session.owner.Exec(QStringLiteral("ALTER TABLE ksz.ju_dennik ADD CONSTRAINT bez_13 CHECK (phot <> 13)"));
  EXPECT_EQ(t.Uctuj({QStringLiteral("PD0001"), QStringLiteral("PD0002"), QStringLiteral("PD0003")}),
            QStringLiteral("Funkcia bola ukončená s chybami !"));
  const QStringList aLog = t.Log();
  // Only the beginning is compared, since the text after it may vary with the database's own
  // message.
  EXPECT_TRUE(std::any_of(aLog.begin(), aLog.end(), [](const QString& s) {
    return s.startsWith(QStringLiteral("Chyba|Chyba pri uložení záznamu do denníka !"));
  })) << aLog.join('\n').toStdString();
  EXPECT_EQ(aLog.last(), QStringLiteral("Informácia|Bilancia úspešnosti zaúčtovania: 2/3 "));
  // The failed document keeps state Z and has no line, so its state is not changed ahead of a line
  // that could not be saved.
  EXPECT_EQ(t.StavJU(aDoklady[1]), QStringLiteral("Z"));
  EXPECT_EQ(t.Dennik(aDoklady[1]), QStringList());
  // Saved after the failure, so the shared journal record is usable again for the next document.
  EXPECT_EQ(t.Dennik(aDoklady[2]), QStringList{QStringLiteral("1|2026-03-10|30.00|30.00|%1|PD0003|53").arg(nDruh)});
  // Two subjects for three documents: the refused line leaves no subject record behind.
  EXPECT_EQ(t.session.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE zlozka = 53")).toInt(), 2);
}

// A line needs its kind unless it has income or expense amounts that do not add up
// to 0; a kind must be valid in the year. The refused document is rolled back alone.
TEST(UCT_UctovanieJU, LineRefusals) {
  // The amounts and the kind are those of PD0002, the middle document of each run. An sSprava of
  // null means that the case must pass.
  struct TCase {
    const char* sNazov;
    Currency nPHot, nPPri, nVPri;
    bool bDruh;   // the line names the kind
    int nDruhDo;  // the kind is valid until this year (0: open)
    const char* sSprava;
  };
  // What counts is the sum of income and expense. Cash alone gives 0 + 0 = 0 and 100 + (-100) is 0
  // too, so both need a kind; 100 + 0 = 100 does without. The third case names a kind, but one
  // that ends in 2025, before the document's year 2026.
  const TCase aCases[] = {
      {"cash without a kind", Currency(100), Currency(0), Currency(0), false, 0,
       "Doklad \"PD0002\" r. 1 - nie je vyplnený druh príjmov alebo výdavkov !"},
      {"income and expense adding up to 0", Currency(0), Currency(100), Currency(-100), false, 0,
       "Doklad \"PD0002\" r. 1 - nie je vyplnený druh príjmov alebo výdavkov !"},
      {"kind not valid in the year", Currency(100), Currency(0), Currency(0), true, 2025,
       "Druh príjmov/výdavkov \"P01 - P01\" pre rok 2026 nie je platný ! Zaúčtovanie dokladu nie je povolené !"},
      {"income without a kind passes", Currency(0), Currency(100), Currency(0), false, 0, nullptr},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    // A fixture for each case, as all of them use the same reference texts and the same kind.
    TJUFixture t;
    const int nDruh = t.Zaznam(17, QStringLiteral("P01"));
    t.session.owner.Exec(QStringLiteral("INSERT INTO ksz.ju_druhpv (cislo_subjektu, platnost_od, platnost_do) "
                                        "VALUES (:c, 2020, :do)"),
                         {{QStringLiteral("c"), nDruh}, {QStringLiteral("do"), c.nDruhDo}});
    const QDate d(2026, 3, 10);
    // PD0001 and PD0003 stand around the tested document, to show that a refusal neither undoes
    // the one before nor stops the one after.
    const int n1 = t.Doklad(QStringLiteral("PD0001"), d, Currency(10), Currency(0), Currency(0), nDruh);
    const int n2 = t.Doklad(QStringLiteral("PD0002"), d, c.nPHot, c.nPPri, c.nVPri, c.bDruh ? nDruh : 0);
    const int n3 = t.Doklad(QStringLiteral("PD0003"), d, Currency(10), Currency(0), Currency(0), nDruh);
    const bool bChyba = c.sSprava != nullptr;
    t.session.owner.Exec(QStringLiteral("UPDATE ksz.ju_druhpv SET platnost_do = 0"));
    if (c.nDruhDo)
      t.session.owner.Exec(QStringLiteral("UPDATE ksz.ju_druhpv SET platnost_do = :do"),
                           {{QStringLiteral("do"), c.nDruhDo}});
    // Documents 1 and 3 name a kind valid for them only when the case does not limit it.
    const bool bVsetky = c.nDruhDo == 0;
    // One refused document is enough for the run to end with errors.
    EXPECT_EQ(t.Uctuj({QStringLiteral("PD0001"), QStringLiteral("PD0002"), QStringLiteral("PD0003")}),
              bChyba ? QStringLiteral("Funkcia bola ukončená s chybami !") : QStringLiteral("Funkcia bola úspešne dokončená !"));
    const QStringList aLog = t.Log();
    if (bChyba) {
      // Searched for within the entry, because the log puts the kind of message in front of the
      // text.
      EXPECT_TRUE(std::any_of(aLog.begin(), aLog.end(),
                              [&](const QString& s) { return s.contains(QString::fromUtf8(c.sSprava)); }))
          << aLog.join('\n').toStdString();
      EXPECT_EQ(t.StavJU(n2), QStringLiteral("Z"));
      EXPECT_EQ(t.Dennik(n2), QStringList());
    }
    // With the kind limited to 2025 the neighbours are refused too, since they name the same kind,
    // and stay Z. In the other cases both are posted, whatever happened to PD0002.
    for (int n : {n1, n3})
      EXPECT_EQ(t.StavJU(n), bVsetky ? QStringLiteral("R") : QStringLiteral("Z"));
  }
}
