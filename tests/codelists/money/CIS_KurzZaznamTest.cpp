#include "codelists/money/MoneyClient.h"
#include "system/core/numbers_dates/Currency.h"
#include "support/QStringPrint.h"

#include <gtest/gtest.h>

// A rate written by code goes through the rate's record, without a widget, and meets
// the form's rule: a day, a currency and a rate above zero; a refusal writes nothing.
TEST(CIS_KurzZaznam, WrittenByCodeWithTheFormsRule) {
  TMoneyClient c;
  const QDate d(2026, 3, 2);
  const struct {
    const char* sPopis;
    QVariant vDen, vMena;
    const char* sKurz;
    const char* sSprava; // null: saved
  } aPripady[] = {
      {"a rate", d, c.nUSD, "1.0825", nullptr},
      {"no day", QVariant(), c.nUSD, "1.0825", "Dátum kurzu je povinný údaj !"},
      {"no currency", d, 0, "1.0825", "Mena je povinný údaj !"},
      {"a rate of zero", d, c.nCZK, "0", "Kurz je povinný údaj !"},
  };
  for (const auto& k : aPripady) {
    SCOPED_TRACE(k.sPopis);
    c.t.prompter.aMessages.clear();
    int nWidgety = -1;
    const int n = TClientSession::UlozZaznam(15, 16,
                                             {{QStringLiteral("datum_kurzu"), k.vDen},
                                              {QStringLiteral("mena"), k.vMena},
                                              {QStringLiteral("kurz"), CurrVar(Currency(QString::fromLatin1(k.sKurz)))}},
                                             nWidgety);
    EXPECT_EQ(nWidgety, 0);
    EXPECT_EQ(n > 0, !k.sSprava) << c.t.Messages().toStdString();
    if (k.sSprava) {
      EXPECT_EQ(c.t.Messages(), QString::fromUtf8(k.sSprava));
    }
  }
  EXPECT_EQ(c.Kurzy(), QStringLiteral("USD 2026-03-02 1.0825"));
}
