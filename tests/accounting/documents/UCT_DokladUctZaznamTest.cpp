#include "accounting/documents/UCT_DokladUctZaznam.h"

#include "accounting/documents/UctDokladClient.h"
#include "support/CreatedWidgets.h"
#include "support/QStringPrint.h"
#include "support/SMP_UctDokladZaznam.h"

#include <gtest/gtest.h>
#include <functional>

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

// A document class whose hooks call no base, as every module's do; they note what
// they saw.
class THookyBezZakladu : public TSMP_UctDokladZaznam {
public:
  THookyBezZakladu() { nCislo_triedy = SampleModule::nTriedaUctDoklad; }
  QString sStavPriResete;  // the state the class's FAfterReset found
  int nRiadkoveHooky = 0;  // the class's hooks of adding and deleting a line that ran

protected:
  bool FAfterReset() override {
    sStavPriResete = Pole("STAV").AsString();
    return true;
  }
  bool FBeforeResetPolozka() override { return ++nRiadkoveHooky > 0; }
  bool FBeforeDeletePolozka() override { return ++nRiadkoveHooky > 0; }
};

} // namespace

// What every accounting document does at its hooks runs ahead of its class's hooks,
// which call no base: a new document is entered ("Z") before the class's defaults,
// and a posted document refuses a new line and a line's deletion before the class
// is asked.
TEST(UCT_DokladUctZaznam, FrameworkStepsRunAheadOfHooksThatCallNoBase) {
  TUctDokladClient t;
  THookyBezZakladu z;
  z.Vytvor();
  ASSERT_TRUE(z.FReset(SampleModule::nZlozkaUctDoklad)) << t.s.Messages().toStdString();
  EXPECT_EQ(z.sStavPriResete, QStringLiteral("Z"));
  z.NastavHlavnuMenu();
  z.Pole("DATUM").SetAsDate(QDate(2026, 3, 16));
  z.Pole("DATUM_KURZU").SetAsDate(QDate(2026, 3, 16));
  z.Pole("PARTNER").SetAsInteger(t.nPartner);
  ASSERT_TRUE(z.FResetPolozka()) << t.s.Messages().toStdString();
  z.Polozka.FieldByName(QStringLiteral("SUMA_R")).SetAsCurrency(Currency(10));
  z.Polozka.FieldByName(QStringLiteral("SUMA_R_CM")).SetAsCurrency(Currency(10));
  ASSERT_TRUE(z.FUpdate(true)) << t.s.Messages().toStdString();
  t.s.owner.Exec(QStringLiteral("UPDATE ksz.smp_uct_doklad SET stav = 'R' WHERE cislo_subjektu = :d"),
                 {{QStringLiteral("d"), z.nCislo_subjektu}});
  ASSERT_TRUE(z.FRetrieve(z.nCislo_subjektu)) << t.s.Messages().toStdString();

  const struct {
    const char* sKrok;
    std::function<bool()> fKrok;
    QString sSprava;
  } aCases[] = {
      {"new line", [&] { return z.FResetPolozka(); },
       QStringLiteral("Doklad je v stave \"Rozúčtovaný\", nahrávanie riadkov nie je povolené !")},
      {"line deleted", [&] { return z.FDeletePolozka(true); },
       QStringLiteral("Doklad je v stave \"Rozúčtovaný\", vymazanie nie je povolené !")},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sKrok);
    z.nRiadkoveHooky = 0;
    EXPECT_FALSE(c.fKrok());
    EXPECT_EQ(t.s.MessageTexts().last(), c.sSprava);
    EXPECT_EQ(z.nRiadkoveHooky, 0);
  }
  EXPECT_EQ(t.Text(QStringLiteral("SELECT count(*)::text FROM ksz.smp_uct_doklad_polozka WHERE cislo_subjektu = :d"),
                   z.nCislo_subjektu),
            QStringLiteral("1"));
}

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
