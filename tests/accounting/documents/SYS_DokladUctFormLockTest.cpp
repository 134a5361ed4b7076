#include "accounting/documents/UctDokladClient.h"

#include "support/QStringPrint.h"
#include "support/SMP_UctDokladForm.h"
#include "support/SecondSession.h"
#include "system/data/connection/SYS_ConnectionForm.h"

#include <gtest/gtest.h>

// Another user is saving the same line and has written its VAT or payment record but
// not committed. A save of the line waits for that user, then finds the record and
// takes it over: the line ends with one record, holding what the later save wrote.
// A lookup that found no committed row would insert a second one and meet the
// table's unique index instead.
TEST(SYS_DokladUctForm, ASaveOfALineAnotherUserIsSavingWaitsAndKeepsOneRecord) {
  struct {
    const char* sTabulka;
    int nZlozka;
    const char* sHodnoty; // of the line's record after the save
  } cases[] = {
      {"ksz.suma_dph", 25, "SELECT concat_ws('|', count(*), min(zaklad), min(dph), min(strana)) FROM ksz.suma_dph "
                           "WHERE prv_doklad = :d"},
      {"ksz.uhrady", 32, "SELECT concat_ws('|', count(*), min(suma), min(suma_cm), min(typ)) FROM ksz.uhrady "
                         "WHERE prv_doklad = :d"},
  };
  const QString aOcakavane[] = {QStringLiteral("1|100.0000|23.0000|VYS"), QStringLiteral("1|100.0000|100.0000|I")};
  for (int i = 0; i < 2; ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.sTabulka);
    TUctDokladClient t;
    // The line as first saved has neither record.
    const int nDoklad = t.Doklad(QStringLiteral("EUR"), "1", {0, "100", "100"});
    ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
    const QString sTabulka = QString::fromLatin1(c.sTabulka);
    const QString sPocet = QStringLiteral("SELECT count(*) FROM ") + sTabulka + QStringLiteral(" WHERE prv_doklad = :d");
    ASSERT_EQ(t.Text(sPocet, nDoklad), QStringLiteral("0"));

    const int nPid = t.s.module.SQLConnect.Value(QStringLiteral("SELECT pg_backend_pid()")).toInt();
    int nCudzi = 0;
    // What the other user's save of line 1 holds until it commits: the document's
    // line lock and the line's new record.
    THoldingSession druhy(t.s.db, nPid, [&] {
      TSYS_Connection& spojenie = SYS_ConnectionForm->SQLConnect;
      spojenie.AdvisoryLock(TLockKind::Riadky, nDoklad);
      ASSERT_TRUE(SYS_ConnectionForm->FUpdateSubjekty(QStringLiteral("I"), nCudzi, QString(), QString(), c.nZlozka, false,
                                                      QStringLiteral("2026")));
      spojenie.Exec(QStringLiteral("INSERT INTO ") + sTabulka +
                        QStringLiteral(" (cislo_subjektu, prv_doklad, prv_riadok) VALUES (:c, :d, 1)"),
                    {{QStringLiteral("c"), nCudzi}, {QStringLiteral("d"), nDoklad}});
    });
    ASSERT_TRUE(druhy.Holding());

    auto& f = t.Form();
    f.Polozka.Edit();
    f.Polozka.FieldByName(QStringLiteral("SADZBA")).SetAsInteger(t.nKod);
    f.Polozka.FieldByName(QStringLiteral("PLATBA")).SetAsString(QStringLiteral("A"));
    EXPECT_TRUE(f.FUpdate(true)) << t.s.Messages().toStdString();
    EXPECT_TRUE(druhy.SawWait()) << "the save did not wait for the other user";
    ASSERT_GT(nCudzi, 0);
    EXPECT_EQ(t.Text(QString::fromLatin1(c.sHodnoty), nDoklad), aOcakavane[i]);
    EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*) FROM ksz.subjekty s WHERE s.zlozka = ") + QString::number(c.nZlozka) +
                         QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM ") + sTabulka +
                         QStringLiteral(" r WHERE r.cislo_subjektu = s.cislo_subjektu) AND :d > 0"),
                     nDoklad),
              QStringLiteral("0"))
        << "a register row of a replaced record stayed behind";
  }
}
