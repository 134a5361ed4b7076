// Two users pairing a payment with the same invoice: the payment is compared with
// the invoice's unpaid sum read under the invoice's lock, so one invoice is never
// paid twice unseen.
#include "invoices/issued/UCT_EpohZaznam.h"
#include "money/BankaClient.h"
#include "money/bank/UCT_BankaZaznam.h"
#include "support/QStringPrint.h"
#include "support/SecondSession.h"
#include "system/data/records/SYS_RecordRoutines.h"

#include <gtest/gtest.h>
#include <atomic>
#include <barrier>

namespace {

// A new statement of the euro account, its header saved, with a line of sSuma
// paying invoice nFaktura, not saved; false after a refusal. Runs in the session
// of the calling thread.
bool PripravPlatbu(TBankaClient& t, TUCT_BankaZaznam& z, int nFaktura, const char* sSuma) {
  if (!t.Vypis(z, t.nZlozkaEUR) || !z.FUpdate(true) || !t.Riadok(z, {"I", sSuma, "", true}) || !z.VyberParovy(nFaktura))
    return false;
  z.Polozka.FieldByName(QStringLiteral("SUMA_R")).SetAsCurrency(Currency(QString::fromLatin1(sSuma)));
  return true;
}

// "unpaid|payment records" of invoice nFaktura.
QString Stav(TBankaClient& t, int nFaktura) {
  return t.Text(QStringLiteral("SELECT concat_ws('|', neuhr_suma::numeric(19,2), (SELECT count(*) FROM ksz.uhrady u "
                               "WHERE u.parovy = h.cislo_subjektu)) FROM ksz.pohladavky_hlavicka h WHERE "
                               "h.cislo_subjektu = :d"),
                nFaktura);
}

} // namespace

// Two sessions save at the same moment a bank line each paying the whole unpaid
// 206.00 of one invoice: one saves, the other is refused naming the invoice and
// writes nothing; the invoice ends paid, never paid twice. Twenty rounds.
TEST(UCT_ParovanieDvochUzivatelov, OneOfTwoSimultaneousPaymentsOfAnInvoiceIsRefused) {
  TBankaClient t;
  for (int nKolo = 1; nKolo <= 20; ++nKolo) {
    SCOPED_TRACE(nKolo);
    TUCT_EpohZaznam f;
    f.Vytvor();
    ASSERT_TRUE(t.Faktura(f, {{"206", false}})) << t.s.Messages().toStdString();
    const int nFaktura = f.nCislo_subjektu;
    ASSERT_EQ(Stav(t, nFaktura), QStringLiteral("206.00|0"));
    t.s.prompter.aMessages.clear();
    std::barrier bariera(2);
    std::atomic<bool> bDruhyPripraveny{false}, bDruhyUlozil{false};
    bool bPrvyUlozil = false;
    {
      TSecondSession druhy(t.s.db, [&] {
        TUCT_BankaZaznam z;
        bDruhyPripraveny = PripravPlatbu(t, z, nFaktura, "206");
        bariera.arrive_and_wait();
        bDruhyUlozil = bDruhyPripraveny && z.FUpdate(true);
      });
      TUCT_BankaZaznam z;
      const bool bPripraveny = PripravPlatbu(t, z, nFaktura, "206");
      bariera.arrive_and_wait();
      bPrvyUlozil = bPripraveny && z.FUpdate(true);
      druhy.Join();
      ASSERT_TRUE(bPripraveny && bDruhyPripraveny) << t.s.Messages().toStdString();
    }
    EXPECT_NE(bPrvyUlozil, bDruhyUlozil.load()) << t.s.Messages().toStdString();
    EXPECT_TRUE(t.s.Messages().contains(QStringLiteral("Doklad %1 je medzitým uhradený, úhradu nie je možné spárovať !")
                                            .arg(f.Pole("REFER").AsString().trimmed())))
        << t.s.Messages().toStdString();
    EXPECT_EQ(Stav(t, nFaktura), QStringLiteral("0.00|1"));
  }
}

// An overpayment typed on purpose against an open invoice is saved, and so is the
// refund of what was paid over; a payment of the invoice then settled is refused.
TEST(UCT_ParovanieDvochUzivatelov, AnOverpaymentOfAnOpenInvoiceIsKept) {
  TBankaClient t;
  TUCT_EpohZaznam f;
  f.Vytvor();
  ASSERT_TRUE(t.Faktura(f, {{"206", false}})) << t.s.Messages().toStdString();
  TUCT_BankaZaznam z;
  ASSERT_TRUE(PripravPlatbu(t, z, f.nCislo_subjektu, "300")) << t.s.Messages().toStdString();
  ASSERT_TRUE(z.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(Stav(t, f.nCislo_subjektu), QStringLiteral("-94.00|1"));
  TUCT_BankaZaznam vratka;
  ASSERT_TRUE(PripravPlatbu(t, vratka, f.nCislo_subjektu, "-94")) << t.s.Messages().toStdString();
  ASSERT_TRUE(vratka.FUpdate(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(Stav(t, f.nCislo_subjektu), QStringLiteral("0.00|2"));
  TUCT_BankaZaznam dalsi;
  ASSERT_TRUE(PripravPlatbu(t, dalsi, f.nCislo_subjektu, "10")) << t.s.Messages().toStdString();
  t.s.prompter.aMessages.clear();
  EXPECT_FALSE(dalsi.FUpdate(true));
  EXPECT_TRUE(t.s.Messages().contains(QStringLiteral("je medzitým uhradený"))) << t.s.Messages().toStdString();
  EXPECT_EQ(Stav(t, f.nCislo_subjektu), QStringLiteral("0.00|2"));
}
