#include "accounting/posting/PostingFixture.h"

#include "support/QStringPrint.h"
#include "support/SecondSession.h"
#include "system/data/connection/SYS_ConnectionForm.h"

#include <gtest/gtest.h>

namespace {

int Pid(TPostingFixture& t) { return t.session.module.SQLConnect.Value(QStringLiteral("SELECT pg_backend_pid()")).toInt(); }

} // namespace

// A second user posting the same document holds its register row: the run waits for
// it, then reads the state the other user left and refuses the document.
TEST(UCT_DvaUzivatelia, SameDocumentWaitsThenMeetsTheStateRefusal) {
  TPostingFixture t;
  const int n518 = t.Ucet(QStringLiteral("518001")), n211 = t.Ucet(QStringLiteral("211001"));
  const int nDoklad = t.Doklad(QStringLiteral("ID000001"), QDate(2026, 3, 10), {{Currency(10), n518, n211}});
  ASSERT_GT(nDoklad, 0);
  THoldingSession druhy(t.session.db, Pid(t), [&] {
    TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
    c.Exec(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE cislo_subjektu = :d FOR UPDATE"),
           {{QStringLiteral("d"), nDoklad}});
    c.Exec(QStringLiteral("UPDATE ksz.interne_doklady_hlavicka SET stav = 'R' WHERE cislo_subjektu = :d"),
           {{QStringLiteral("d"), nDoklad}});
  });
  ASSERT_TRUE(druhy.Holding());
  EXPECT_EQ(t.Spusti(TPostingFixture::nHromadne, {QStringLiteral("ID000001")}),
            QStringLiteral("Funkcia bola ukončená s chybami !"));
  EXPECT_TRUE(druhy.SawWait());
  EXPECT_TRUE(t.Log().contains(
      QStringLiteral("Chyba|Doklad \"ID000001\" je už v stave \"Rozúčtovaný\", zaúčtovanie nebolo úspešné !")))
      << t.Log().join('\n').toStdString();
  EXPECT_EQ(t.Dennik(nDoklad), QStringList());
}

// Journal codes are given under the journal folder's lock: a line saved by another
// user first keeps its code, the run waits and takes the next one.
TEST(UCT_DvaUzivatelia, DifferentDocumentsGetDistinctJournalCodes) {
  TPostingFixture t;
  const int n518 = t.Ucet(QStringLiteral("518001")), n211 = t.Ucet(QStringLiteral("211001"));
  ASSERT_GT(t.Doklad(QStringLiteral("ID000001"), QDate(2026, 3, 10), {{Currency(10), n518, n211}}), 0);
  // The first line posted gets the first code of the year.
  EXPECT_EQ(t.Spusti(TPostingFixture::nHromadne, {QStringLiteral("ID000001")}),
            QStringLiteral("Funkcia bola úspešne dokončená !"));
  const int nDoklad = t.Doklad(QStringLiteral("ID000002"), QDate(2026, 3, 10), {{Currency(20), n518, n211}});
  ASSERT_GT(nDoklad, 0);
  QString sKodDruheho;
  THoldingSession druhy(t.session.db, Pid(t), [&] {
    int nID = 0;
    ASSERT_TRUE(SYS_ConnectionForm->FUpdateSubjekty(QStringLiteral("I"), nID, QString(), QStringLiteral("Riadok"), 23,
                                                   false, QStringLiteral("2026"), &sKodDruheho));
  });
  ASSERT_TRUE(druhy.Holding());
  EXPECT_EQ(t.Spusti(TPostingFixture::nHromadne, {QStringLiteral("ID000002")}),
            QStringLiteral("Funkcia bola úspešne dokončená !"));
  EXPECT_TRUE(druhy.SawWait());
  EXPECT_EQ(sKodDruheho, QStringLiteral("0000000002"));
  EXPECT_EQ(t.session.owner
                .Value(QStringLiteral("SELECT s.refer FROM ksz.dennik d JOIN ksz.subjekty s USING (cislo_subjektu) "
                                      "WHERE d.prv_doklad = :d"),
                       {{QStringLiteral("d"), nDoklad}})
                .toString(),
            QStringLiteral("0000000003"));
}
