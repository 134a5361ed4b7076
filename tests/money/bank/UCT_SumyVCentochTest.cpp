// A document line's amount of money is kept to the cent, whoever saves it: code with
// its checks, and a save without them (an import).
#include "invoices/issued/UCT_EpohZaznam.h"
#include "money/BankaClient.h"
#include "money/bank/UCT_BankaZaznam.h"
#include "support/QStringPrint.h"

#include <gtest/gtest.h>

namespace {

const QString sSprava = QStringLiteral("Suma môže mať najviac dve desatinné miesta !");

// "statements|their lines|issued invoices|their lines" of the client.
QString Pocty(TBankaClient& t) {
  return t.Text(QStringLiteral(
      "SELECT concat_ws('|', (SELECT count(*) FROM ksz.bankove_vypisy_hlavicka), (SELECT count(*) FROM "
      "ksz.bankove_vypisy_polozka), (SELECT count(*) FROM ksz.pohladavky_hlavicka), (SELECT count(*) FROM "
      "ksz.pohladavky_polozka))"));
}

} // namespace

// A new bank line or invoice line of 10.005 is refused with the checks and without
// them, and nothing of its document is written; 10.01 is saved.
TEST(UCT_SumyVCentoch, AnAmountBeyondTheCentIsRefusedAndNothingWritten) {
  const struct {
    const char* sNazov;
    const char* sSuma;
    bool bKontrola;
    bool bUlozene;
  } aPripady[] = {
      {"checked, a third decimal", "10.005", true, false},
      {"unchecked, a third decimal", "10.005", false, false},
      {"checked, cents", "10.01", true, true},
  };
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sNazov);
    TBankaClient t;
    const QString sPred = Pocty(t);
    const Currency nSuma(QString::fromLatin1(p.sSuma));
    {
      SCOPED_TRACE("bank line");
      TUCT_BankaZaznam z;
      ASSERT_TRUE(t.Vypis(z, t.nZlozkaEUR));
      ASSERT_TRUE(t.Riadok(z, {"+", "1"}));
      z.Polozka.FieldByName(QStringLiteral("SUMA_R")).SetAsCurrency(nSuma);
      z.Polozka.FieldByName(QStringLiteral("SUMA_R_CM")).SetAsCurrency(nSuma);
      t.s.prompter.aMessages.clear();
      EXPECT_EQ(z.FUpdate(p.bKontrola), p.bUlozene);
      EXPECT_EQ(t.s.Messages().contains(sSprava), !p.bUlozene) << t.s.Messages().toStdString();
    }
    {
      SCOPED_TRACE("invoice line");
      TUCT_EpohZaznam z;
      z.Vytvor();
      ASSERT_TRUE(z.FReset(TEpohClient::nZlozka));
      t.Hlavicka(z);
      ASSERT_TRUE(z.FResetPolozka()) << t.s.Messages().toStdString();
      z.Polozka.FieldByName(QStringLiteral("TEXT_R")).SetAsString(QStringLiteral("Služba"));
      z.Polozka.FieldByName(QStringLiteral("SUMA_R_CM")).SetAsCurrency(nSuma);
      z.Polozka.FieldByName(QStringLiteral("SUMA_R")).SetAsCurrency(nSuma);
      t.s.prompter.aMessages.clear();
      EXPECT_EQ(z.FUpdate(p.bKontrola), p.bUlozene);
      EXPECT_EQ(t.s.Messages().contains(sSprava), !p.bUlozene) << t.s.Messages().toStdString();
    }
    if (!p.bUlozene)
      EXPECT_EQ(Pocty(t), sPred);
    else
      EXPECT_NE(Pocty(t), sPred);
  }
}
