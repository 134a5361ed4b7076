#include "support/ClientSession.h"
#include "system/data/session/SYS_BankRoutines.h"

#include <gtest/gtest.h>

// The bank code inside a Slovak IBAN against the code of the bank record chosen
// beside it; only a 4-character code and an IBAN beginning with SK are compared.
TEST(SYS_BankRoutines, BankCodeOfSlovakIban) {
  TClientSession t;
  t.AsOwner(QStringLiteral("INSERT INTO ksz.zlozky (cislo_zlozky, nazov) VALUES (90001, 'Banky');"
                           "INSERT INTO ksz.subjekty (cislo_subjektu, zlozka, rok, refer, nazov) VALUES "
                           "(900061, 90001, 2026, '1200', 'Banka 1200'), (900062, 90001, 2026, '120', 'Krátky kód'), "
                           "(900063, 90001, 2026, '', 'Bez kódu')"));
  const QString sIBAN = QStringLiteral("SK3112000000198742637541");
  const QString sOther = QStringLiteral("SK3109000000198742637541");
  struct {
    QString sIBAN;
    int nBanka;
    bool bOK;
  } cases[] = {
      {sIBAN, 900061, true},
      {QStringLiteral(" SK31 1200 0000 1987 4263 7541"), 900061, true}, // does not begin with SK
      {QStringLiteral("SK31 1200 0000 1987 4263 7541"), 900061, true},
      {QStringLiteral("SK31 0900 0000 1987 4263 7541"), 900061, false},
      {sOther, 900061, false},
      {sOther, 0, true},
      {sOther, 900062, true},
      {sOther, 900063, true},
      {sOther, 900069, true}, // no such record: no code
      {QStringLiteral("CZ6508000000192000145399"), 900061, true},
      {QStringLiteral("sk3109000000198742637541"), 900061, true},
  };
  for (const auto& c : cases) {
    t.prompter.aMessages.clear();
    EXPECT_EQ(KontrolaKoduBankyIBAN(c.sIBAN, c.nBanka), c.bOK) << c.sIBAN.toStdString() << " " << c.nBanka;
    if (c.bOK) {
      EXPECT_TRUE(t.prompter.aMessages.isEmpty()) << t.Messages().toStdString();
    } else {
      ASSERT_EQ(t.prompter.aMessages.size(), 1);
      EXPECT_EQ(t.prompter.aMessages[0].kind, TMsgKind::Warning);
      EXPECT_EQ(t.prompter.aMessages[0].sText,
                QStringLiteral("Pre IBAN \"%1\" je kód banky \"1200\" pravdepodobne nesprávny ! Kontrolujte prosím "
                               "údaje !")
                    .arg(c.sIBAN));
    }
  }
}
