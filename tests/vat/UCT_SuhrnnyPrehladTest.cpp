#include "support/QStringPrint.h"
#include "support/SecondSession.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "vat/SuhrnnyClient.h"
#include "vat/UCT_SuhrnnyZaznam.h"

#include <gtest/gtest.h>

namespace {

const QString sUspech = QStringLiteral("Spracovanie prvotného dokladu bolo úspešne dokončené !");
const QString sNeuspech = QStringLiteral("Spracovanie prvotného dokladu nebolo úspešné !");

// The dialog's identification as the rows keep it.
QString R(const char* sDruh, const char* sSuma) {
  return QStringLiteral("%1|%2|2020123456|SK2020123456|2120000001|DE123456789").arg(QLatin1String(sDruh), QLatin1String(sSuma));
}

struct TKrok {
  const char *sZaradit, *sTovar, *sSluzby, *sKod;
};

} // namespace

// Function 52 step by step on one invoice: what each operation leaves, read back by
// SQL. A zero amount writes no row; a credit note's negative amount is written.
TEST(UCT_SuhrnnyPrehlad, IncludeChangeAndRemoveLeaveTheRows) {
  struct TPripad {
    const char* sNazov;
    QList<TKrok> aKroky;
    QStringList aRiadky;
  };
  const QList<TPripad> aPripady{
      {"goods only", {{"1", "100", "0", ""}}, {R("", "100.00")}},
      {"services only", {{"1", "0", "50.5", "1"}}, {R("2", "50.50")}},
      {"both, goods kind as typed", {{"1", "100", "50", "1"}}, {R("1", "100.00"), R("2", "50.00")}},
      {"both zero", {{"1", "0", "0", ""}}, {}},
      {"credit note", {{"1", "-40", "0", ""}}, {R("", "-40.00")}},
      {"services raised from 0", {{"1", "100", "0", "1"}, {"3", "100", "30", "1"}}, {R("1", "100.00"), R("2", "30.00")}},
      {"change to zero moves it out", {{"1", "100", "30", ""}, {"3", "0", "0", ""}}, {}},
      {"remove both rows", {{"1", "100", "30", ""}, {"2", "0", "0", ""}}, {}},
      {"included again after removal", {{"1", "100", "0", ""}, {"2", "0", "0", ""}, {"1", "7", "0", "3"}},
       {R("3", "7.00")}},
  };
  TSuhrnnyClient t;
  for (const TPripad& p : aPripady) {
    const int nDoklad = t.Faktura(QDate(2026, 4, 10));
    for (const TKrok& k : p.aKroky) {
      QString sLog;
      EXPECT_TRUE(t.Funkcia52(nDoklad, k.sZaradit, k.sTovar, k.sSluzby, QString::fromLatin1(k.sKod), &sLog))
          << p.sNazov << ": " << sLog.toStdString();
      EXPECT_TRUE(sLog.contains(sUspech)) << p.sNazov << ": " << sLog.toStdString();
    }
    EXPECT_EQ(t.Riadky(nDoklad), p.aRiadky) << p.sNazov;
  }
  // Each row is a register record of folder 48 in the working year with a code.
  EXPECT_EQ(t.s.owner
                .Value(QStringLiteral("SELECT count(*) FROM ksz.suhrnny_vykaz v JOIN ksz.subjekty s USING (cislo_subjektu) "
                                      "WHERE s.zlozka <> 48 OR s.rok <> 2026 OR coalesce(s.refer, '') = ''"))
                .toInt(),
            0);
}

// Another user changed the document's rows between the dialog and the run: include
// of a listed document and remove or change of an unlisted one are refused with the
// document's code, and the rows stay as they were.
TEST(UCT_SuhrnnyPrehlad, RefusesWhatAnotherUserChanged) {
  TSuhrnnyClient t;
  const int nVZozname = t.Faktura(QDate(2026, 4, 10)), nMimo = t.Faktura(QDate(2026, 4, 11));
  ASSERT_TRUE(t.Funkcia52(nVZozname, "1", "100", "20", "1"));
  const QString sKod = t.s.owner.Value(QStringLiteral("SELECT refer FROM ksz.subjekty WHERE cislo_subjektu = :d"),
                                       {{QStringLiteral("d"), nVZozname}}).toString();
  const QString sKodMimo = t.s.owner.Value(QStringLiteral("SELECT refer FROM ksz.subjekty WHERE cislo_subjektu = :d"),
                                           {{QStringLiteral("d"), nMimo}}).toString();
  struct TPripad {
    int nDoklad;
    const char* sZaradit;
    QString sSprava;
  };
  for (const TPripad& p : {TPripad{nVZozname, "1", QStringLiteral("Doklad %1 už bol zaradený do súhrnného výkazu !").arg(sKod)},
                           TPripad{nMimo, "2", QStringLiteral("Doklad %1 už bol vyradený zo súhrnného výkazu !").arg(sKodMimo)},
                           TPripad{nMimo, "3", QStringLiteral("Doklad %1 už bol vyradený zo súhrnného výkazu !").arg(sKodMimo)}}) {
    QString sLog;
    EXPECT_FALSE(t.Funkcia52(p.nDoklad, p.sZaradit, "5", "5", {}, &sLog)) << p.sZaradit;
    EXPECT_TRUE(sLog.contains(p.sSprava)) << sLog.toStdString();
    EXPECT_TRUE(sLog.contains(sNeuspech)) << sLog.toStdString();
    EXPECT_FALSE(sLog.contains(sUspech)) << sLog.toStdString();
  }
  EXPECT_EQ(t.Riadky(nVZozname), QStringList({R("1", "100.00"), R("2", "20.00")}));
  EXPECT_EQ(t.Riadky(nMimo), QStringList());
}

// A write that fails after the old rows were deleted undoes the deletion too: the
// change's rows are written under a refused save, the document keeps its rows.
TEST(UCT_SuhrnnyPrehlad, AFailedChangeKeepsTheOldRows) {
  TSuhrnnyClient t;
  const int nDoklad = t.Faktura(QDate(2026, 4, 10));
  ASSERT_TRUE(t.Funkcia52(nDoklad, "1", "100", "20", ""));
  // A rule of the test's own refuses services of 13: the second row's save fails.
  t.s.AsOwner(QStringLiteral("ALTER TABLE ksz.suhrnny_vykaz ADD CONSTRAINT test_trinast CHECK (suma <> 13)"));
  QString sLog;
  EXPECT_FALSE(t.Funkcia52(nDoklad, "3", "10", "13", "", &sLog));
  EXPECT_TRUE(sLog.contains(QStringLiteral("Chyba pri uložení záznamu súhrnného výkazu !"))) << sLog.toStdString();
  EXPECT_EQ(t.Riadky(nDoklad), QStringList({R("", "100.00"), R("2", "20.00")}));
}

// The database keeps one goods and one services row per document, whatever writes
// them: a second goods row, also one with an empty kind, is refused.
TEST(UCT_SuhrnnyPrehlad, OneGoodsAndOneServicesRowPerDocument) {
  TSuhrnnyClient t;
  const int nDoklad = t.Faktura(QDate(2026, 4, 10));
  t.Riadok(nDoklad, QStringLiteral("DE123456789"), QString(), "10");
  t.Riadok(nDoklad, QStringLiteral("DE123456789"), QStringLiteral("2"), "10");
  EXPECT_ANY_THROW(t.Riadok(nDoklad, QStringLiteral("DE123456789"), QString(), "20"));
  EXPECT_ANY_THROW(t.Riadok(nDoklad, QStringLiteral("DE123456789"), QStringLiteral("1"), "20"));
  EXPECT_ANY_THROW(t.Riadok(nDoklad, QStringLiteral("DE123456789"), QStringLiteral("2"), "20"));
}

// Two users including one document at once: the second waits for the first, then
// finds its rows and is refused; one set of rows stays.
TEST(UCT_SuhrnnyPrehlad, TwoUsersIncludingOneDocumentLeaveOneSetOfRows) {
  TSuhrnnyClient t;
  const int nDoklad = t.Faktura(QDate(2026, 4, 10));
  const int nPid = t.s.module.SQLConnect.Value(QStringLiteral("SELECT pg_backend_pid()")).toInt();
  THoldingSession druhy(t.s.db, nPid, [&] {
    TUCT_SuhrnnyZaznam::TZaradenie z;
    z.sZaradit = QStringLiteral("1");
    z.sPICDPH = QStringLiteral("DE123456789");
    z.nTovar = Currency(70);
    TUCT_SuhrnnyZaznam::Zarad(nDoklad, z);
  });
  ASSERT_TRUE(druhy.Holding());
  QString sLog;
  EXPECT_FALSE(t.Funkcia52(nDoklad, "1", "100", "20", "", &sLog));
  EXPECT_TRUE(druhy.SawWait());
  EXPECT_TRUE(sLog.contains(QStringLiteral("už bol zaradený do súhrnného výkazu !"))) << sLog.toStdString();
  EXPECT_EQ(t.Riadky(nDoklad), QStringList({QStringLiteral("|70.00||||DE123456789")}));
}
