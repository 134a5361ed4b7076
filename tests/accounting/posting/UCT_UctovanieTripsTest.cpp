// What a bulk posting run costs in round trips, as the working session's connection
// counts them: a change that adds a trip to every document of a run fails here with
// the trace of what went.
#include "accounting/posting/PostingFixture.h"

#include "support/QStringPrint.h"

#include <gtest/gtest.h>

#include <QMap>
#include <algorithm>

namespace {

const QDate dMarec(2026, 3, 10);

struct TBehy {
  TPostingFixture t;
  TSYS_Connection& c = t.session.module.SQLConnect;
  int n518 = t.Ucet(QStringLiteral("518001")), n501 = t.Ucet(QStringLiteral("501001"));
  int n211 = t.Ucet(QStringLiteral("211001"));
  int nDalsi = 0;
  QStringList aStopa;
  // The lines of each new document: three, two of which merge into one journal line.
  QList<TPostingFixture::TLine> aRiadky = {
      {Currency(10), n518, n211}, {Currency(20), n501, n211}, {Currency(30), n518, n211}};

  QList<int> Doklady(int nPocet) {
    QList<int> a;
    for (int i = 0; i < nPocet; ++i)
      a << t.Doklad(QStringLiteral("ID%1").arg(++nDalsi, 6, 10, QLatin1Char('0')), dMarec, aRiadky);
    return a;
  }
  // The trips of a bulk posting run over nPocet new documents, its trace in aStopa.
  qint64 Trips(int nPocet) {
    const QList<int> aDoklady = Doklady(nPocet);
    EXPECT_FALSE(aDoklady.contains(0)) << t.session.Messages().toStdString();
    t.prehlad->aSubjekty = aDoklady;
    t.prehlad->nPocetSub = int(aDoklady.size());
    aStopa.clear();
    c.SetTrace([this](qint64 nTrip, TSYS_Connection::TSent kind, const QByteArray& sSql) {
      aStopa << QStringLiteral("%1 %2 %3")
                    .arg(nTrip)
                    .arg(QLatin1String(kind == TSYS_Connection::TSent::Prepare     ? "P"
                                       : kind == TSYS_Connection::TSent::Savepoint ? "G"
                                                                                   : "S"))
                    .arg(QString::fromUtf8(sSql).simplified().left(140));
    });
    c.ResetCounts();
    t.prehlad->FUctuj(true);
    c.SetTrace({});
    for (int n : aDoklady)
      EXPECT_EQ(t.Stav(n), QStringLiteral("R")) << t.session.Messages().toStdString();
    return c.Counts().nTrips;
  }
};

} // namespace

// A run asks once for what all of its documents share (the documents' codes, the
// accounts, the journal's record) and each document then costs the same one trip:
// the commit of the document before, carrying its new state and its journal lines'
// register rows and rows, and behind it the year's row locked with its closing state
// (read again for each document, as another user's closing step may have moved it),
// the document's lock with the journal folder's lock, its header and its lines, the
// folder's highest code and the register numbers of its journal lines (as many as
// the document before wrote), all in one. The last document's commit goes at the
// run's end. Counted after a first run has read what the session keeps.
TEST(UCT_UctovanieTrips, BulkRunPerDocument) {
  TBehy b;
  b.Trips(1);
  const qint64 nJeden = b.Trips(1);
  const QString sJeden = b.aStopa.join(QLatin1Char('\n'));
  const qint64 nStyri = b.Trips(4);
  // The run's own: the codes, the three accounts with their dimensions in one read,
  // the columns of the journal's record (its form's name is the class catalogue's),
  // and the last document's commit.
  EXPECT_EQ(nJeden - (nStyri - nJeden) / 3, 4) << "a run of one document:\n" << sJeden.toStdString();
  EXPECT_EQ((nStyri - nJeden) / 3, 1) << "a run of four documents:\n" << b.aStopa.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ((nStyri - nJeden) % 3, 0) << "every further document costs the same";
}

// A session's first run has not read the class catalogue's rows of the documents'
// class and of the journal's, nor their tables' columns: they travel with the first
// document's lock and header, so that no trip goes for them alone.
TEST(UCT_UctovanieTrips, FirstRunOfASessionReadsTheClassesWithTheFirstDocument) {
  TBehy b;
  b.Trips(1);
  QMap<QString, QStringList> aTripy; // the statements of each trip of the first run
  for (const QString& sRiadok : std::as_const(b.aStopa))
    aTripy[sRiadok.section(QLatin1Char(' '), 0, 0)] << sRiadok.section(QLatin1Char(' '), 2);
  const auto katalog = [](const QString& s) {
    return s.contains(QLatin1String("FROM ksz.triedy")) || s.contains(QLatin1String("pg_catalog"));
  };
  int nKatalog = 0;
  for (auto it = aTripy.cbegin(); it != aTripy.cend(); ++it) {
    nKatalog += int(std::count_if(it->cbegin(), it->cend(), katalog));
    EXPECT_FALSE(std::all_of(it->cbegin(), it->cend(), katalog))
        << "trip " << it.key().toStdString() << " reads only the catalogue:\n"
        << b.aStopa.join(QLatin1Char('\n')).toStdString();
  }
  EXPECT_GT(nKatalog, 0) << "the first run read no catalogue:\n" << b.aStopa.join(QLatin1Char('\n')).toStdString();
}

// A document of one journal line costs the same: its line's register number travels
// in the first trip too, so that the line's register row and journal row wait for
// nothing and go with the commit.
TEST(UCT_UctovanieTrips, OneJournalLinePerDocument) {
  TBehy b;
  b.aRiadky = {{Currency(10), b.n518, b.n211}};
  b.Trips(1);
  const qint64 nJeden = b.Trips(1);
  const qint64 nStyri = b.Trips(4);
  EXPECT_EQ((nStyri - nJeden) / 3, 1) << "a run of four documents:\n" << b.aStopa.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ((nStyri - nJeden) % 3, 0) << "every further document costs the same";
}

// The save of a new internal document of one line, through its form: the form's
// proposal, then the folder's lock with the register numbers, and the line, the
// header with its total counted from the line and the line's read-back with the
// commit. Counted after a first document has read what the session keeps.
TEST(UCT_UctovanieTrips, OneLineDocumentSaved) {
  TBehy b;
  b.aRiadky = {{Currency(10), b.n518, b.n211}};
  b.Doklady(1);
  b.c.ResetCounts();
  const QList<int> a = b.Doklady(1);
  EXPECT_NE(a.value(0), 0) << b.t.session.Messages().toStdString();
  EXPECT_EQ(b.c.Counts().nTrips, 5);
}

// Documents of a run that write different numbers of journal lines: each reserves as
// many numbers as the one before it wrote, so a document of more lines waits one trip
// for the rest and one of fewer leaves numbers unused. The journal's codes still go
// on one by one in the documents' order, each line with its register row, and the
// lines keep their documents' order by their numbers.
TEST(UCT_UctovanieTrips, DocumentsOfDifferentLengthsNumberTheJournalInTurn) {
  TBehy b;
  b.Trips(1);
  const QList<TPostingFixture::TLine> aDva = b.aRiadky; // two journal lines
  const QList<TPostingFixture::TLine> aJeden = {{Currency(10), b.n518, b.n211}};
  const QList<TPostingFixture::TLine> aTri = {
      {Currency(10), b.n518, b.n211}, {Currency(20), b.n501, b.n211}, {Currency(5), b.n211, b.n518}};
  // The documents and their journal lines: the first names every account of the run.
  const std::pair<QList<TPostingFixture::TLine>, int> aDokladyRiadky[] = {
      {aTri, 3}, {aJeden, 1}, {aDva, 2}, {aJeden, 1}, {aTri, 3}};
  QList<int> aDoklady, aPocty;
  for (const auto& [aRiadky, nPocet] : aDokladyRiadky) {
    b.aRiadky = aRiadky;
    aDoklady << b.Doklady(1);
    aPocty << nPocet;
  }
  const QString sPrvy = b.t.session.owner
                            .Value(QStringLiteral("SELECT max(refer) FROM ksz.subjekty WHERE zlozka = 23"))
                            .toString();
  b.t.prehlad->aSubjekty = aDoklady;
  b.t.prehlad->nPocetSub = int(aDoklady.size());
  b.c.ResetCounts();
  b.t.prehlad->FUctuj(true);
  // The run's own three, one a document and the last one's commit, and one more for
  // the rest of the numbers of the first (as many reserved as the run before wrote,
  // two), the third and the last.
  EXPECT_EQ(b.c.Counts().nTrips, 3 + 5 * 1 + 1 + 3) << b.t.session.Messages().toStdString();
  const TSYS_Result r = b.t.session.owner.Exec(
      QStringLiteral("SELECT d.prv_doklad, s.refer FROM ksz.dennik d JOIN ksz.subjekty s USING (cislo_subjektu) "
                     "WHERE s.refer > :od ORDER BY d.cislo_subjektu"),
      {{QStringLiteral("od"), sPrvy}});
  QList<int> aPoradie;
  QStringList aKody;
  for (int i = 0; i < r.RowCount(); ++i) {
    aPoradie << int(r.AsInteger(i, 0));
    aKody << r.AsString(i, 1).trimmed();
  }
  QList<int> aOcakavane;
  QStringList aOcakavaneKody;
  qlonglong nKod = sPrvy.trimmed().toLongLong();
  for (int i = 0; i < aDoklady.size(); ++i)
    for (int k = 0; k < aPocty[i]; ++k) {
      aOcakavane << aDoklady[i];
      aOcakavaneKody << QStringLiteral("%1").arg(++nKod, sPrvy.trimmed().size(), 10, QLatin1Char('0'));
    }
  EXPECT_EQ(aPoradie, aOcakavane);
  EXPECT_EQ(aKody, aOcakavaneKody);
  for (int n : aDoklady)
    EXPECT_EQ(b.t.Stav(n), QStringLiteral("R")) << b.t.session.Messages().toStdString();
}
