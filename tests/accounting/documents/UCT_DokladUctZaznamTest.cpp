#include "accounting/documents/UCT_DokladUctZaznam.h"

#include "accounting/documents/UctDokladClient.h"
#include "support/CreatedWidgets.h"
#include "support/QStringPrint.h"

#include <gtest/gtest.h>

namespace {

constexpr int nTriedaVystupu = 40, nZlozkaVystupu = 41;

// An output VAT document of one line of 100 with the client's VAT code, dated 16
// March 2026, saved through the class's record; its number, 0 when refused.
int DanovyDoklad(TUctDokladClient& t) {
  const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(nTriedaVystupu);
  auto& z = dynamic_cast<TSYS_DokladZaznam&>(*p);
  if (!z.FReset(nZlozkaVystupu))
    return 0;
  z.Pole("nazov").SetAsString(QStringLiteral("Dodanie"));
  z.Pole("datum").SetAsDate(QDate(2026, 3, 16));
  z.Pole("partner").SetAsInteger(t.nPartner);
  if (!z.FResetPolozka())
    return 0;
  z.Polozka.FieldByName(QStringLiteral("sadzba")).SetAsInteger(t.nKod);
  z.Polozka.FieldByName(QStringLiteral("suma_r")).SetAsCurrency(Currency(100));
  return z.FUpdate(true) ? z.nCislo_subjektu : 0;
}

} // namespace

// The line of a VAT document read through its class's record pays an invoice of
// 100 in the main currency: the invoice is read through its class's record too, no
// widget is built, and the payment record holds the amount in the invoice's
// currency at the day's rate and the exchange difference against the invoice's rate.
TEST(UCT_DokladUctZaznam, PaymentOfAVatDocumentsLineWithoutAWindow) {
  const struct {
    const char *sPripad, *sMena, *sKurz, *sNeuhr, *sNeuhrCM;
    const char* sZaznam; // suma|suma_cm|kurz_roz|currency
  } aCases[] = {
      {"main-currency invoice", "EUR", "1", "500", "500", "100.0000|100.0000|0.0000|EUR"},
      // 100 EUR at the day's 1.6 is 160 USD, booked at the invoice's 1.25 as 128 EUR.
      {"USD invoice at 1.25, paid at 1.6", "USD", "1.25", "800", "1000", "100.0000|160.0000|-28.0000|USD"},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sPripad);
    TUctDokladClient t;
    t.Kurz(QStringLiteral("USD"), QDate(2026, 3, 16), "1.6");
    const int nFaktura = t.Doklad(QString::fromLatin1(c.sMena), c.sKurz, {0, "0", "0"});
    ASSERT_GT(nFaktura, 0) << t.s.Messages().toStdString();
    t.Neuhradene(nFaktura, c.sNeuhr, c.sNeuhrCM);
    t.pForm.reset();
    const int nDoklad = DanovyDoklad(t);
    ASSERT_GT(nDoklad, 0) << t.s.Messages().toStdString();
    ASSERT_GT(TCreatedWidgets::RecordForm(SampleModule::nTriedaUctDoklad), 0) << "the count sees the invoice's form";

    const TCreatedWidgets created;
    const std::unique_ptr<TSYS_Zaznam> p = CreateTriedaZaznam(nTriedaVystupu);
    auto& z = dynamic_cast<TUCT_DokladUctZaznam&>(*p);
    ASSERT_TRUE(z.FRetrieve(nDoklad)) << t.s.Messages().toStdString();
    Currency nSuma(100), nSumaCM(100);
    ASSERT_TRUE(z.SaveUhrada(QStringLiteral("I"), nDoklad, 1, t.nPartner, QStringLiteral("2026001"), nSuma, nSumaCM,
                             z.Pole("mena").AsInteger(), QDate(2026, 3, 16), nFaktura, QDate(2026, 3, 16)))
        << t.s.Messages().toStdString();
    EXPECT_EQ(created.Count(), 0);
    EXPECT_EQ(t.Text(QStringLiteral("SELECT concat_ws('|', u.suma, u.suma_cm, u.kurz_roz, m.refer) FROM ksz.uhrady u "
                                    "JOIN ksz.subjekty m ON m.cislo_subjektu = u.mena WHERE u.prv_doklad = :d AND "
                                    "u.prv_riadok = 1"),
                     nDoklad),
              QString::fromLatin1(c.sZaznam));
    EXPECT_EQ(nSuma.ToNumeric(), QStringLiteral("100.0000"));
  }
}
