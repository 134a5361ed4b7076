/*
 * Tests VAT calculation in three steps: which deduction codes are accepted, how an amount is split
 * into base, VAT and deductible VAT, and how the rate and coefficient are found in the client's
 * database. The first two tests pass in all their inputs and open no client session. The fixture
 * opens one for each of the last two tests, looks up the VAT code and stores the coefficient
 * before the test body runs. Amounts are mostly compared as text with four decimals, so a wrong
 * rounding shows in the digits.
 */
#include "accounting/rules/UCT_VypocetDPH.h"

#include "support/ClientSession.h"
#include "system/core/runtime/SYS_Global.h"
#include <gtest/gtest.h>

namespace {

// Built from decimal text, so a tie such as 0.325 is not first turned into a binary double.
Currency C(const char* s) { return Currency(QString::fromLatin1(s)); }

} // namespace

TEST(UCT_VypocetDPH, DeductionCodes) {
  for (const char* s : {"1", "2", "3"})
    EXPECT_TRUE(JePlatnyKod20(QString::fromLatin1(s))) << s;
  // The whole text must match: a blank on either side is not trimmed, and "12" fails although it
  // begins with a valid code.
  for (const char* s : {"", "0", "4", " 1", "1 ", "12", "A"})
    EXPECT_FALSE(JePlatnyKod20(QString::fromLatin1(s))) << '"' << s << '"';
}

// From the base and from a gross amount, at the ties where the order of rounding
// decides the cent.
TEST(UCT_VypocetDPH, FromBaseAndFromGross) {
  // The flags say how the entered amount is read. With 100 at 20 %, bSDPH and bZoSumyCelkom both
  // give base 83.33 and VAT 16.67, but the document amount is 100 with the first and 83.33 with
  // the second. k is the deductible share, from 0 to 1.
  struct {
    const char* sPripad;
    const char *sSuma, *sSadzba, *k;
    bool bSDPH, bZoSumyCelkom;
    int nDec;
    const char *sZaklad, *sDPH, *sOdpocet, *sDokladu;
  } cases[] = {
      {"base 100 at 20 %", "100", "20", "1", false, false, 2, "100.0000", "20.0000", "20.0000", "100.0000"},
      {"gross 100 at 20 %", "100", "20", "1", true, false, 2, "83.3300", "16.6700", "16.6700", "100.0000"},
      {"gross total, base mode", "100", "20", "1", false, true, 2, "83.3300", "16.6700", "16.6700", "83.3300"},
      {"code 2: nothing deductible", "100", "20", "0", true, false, 2, "83.3300", "16.6700", "0.0000", "100.0000"},
      // 16.67 × 0.25 = 4.1675: the half away from zero.
      {"coefficient from the rounded VAT", "100", "20", "0.25", true, false, 2, "83.3300", "16.6700", "4.1700",
       "100.0000"},
      // 12.01 / 120 = 0.1001 (to four decimals), base 10.01, VAT 2.002 -> 2.00.
      {"gross 12.01", "12.01", "20", "1", true, false, 2, "10.0100", "2.0000", "2.0000", "12.0100"},
      // -0.625 × 20 % = -0.125: the half away from zero.
      {"negative base", "-0.625", "20", "1", false, false, 2, "-0.6250", "-0.1300", "-0.1300", "-0.6250"},
      // 0.325 × 20 % = 0.065 -> 0.07; the deductible half of 0.065 is 0.0325 -> 0.03 (of 0.07 it would be 0.04).
      {"base: deductible from the unrounded VAT", "0.325", "20", "0.5", false, false, 2, "0.3250", "0.0700",
       "0.0300", "0.3250"},
      {"no valid rate", "50", "0", "1", true, false, 2, "50.0000", "0.0000", "0.0000", "50.0000"},
      {"three decimals", "10", "23", "1", true, false, 3, "8.1300", "1.8700", "1.8700", "10.0000"},
  };
  for (const auto& t : cases) {
    const TSumyDPH r = RozpocitajDPH(C(t.sSuma), C(t.sSadzba), C(t.k), t.bSDPH, t.bZoSumyCelkom, t.nDec);
    // ToNumeric writes four decimals whatever nDec is, so a base rounded to cents reads "83.3300".
    EXPECT_EQ(r.nSuma.ToNumeric(), QLatin1String(t.sZaklad)) << t.sPripad;
    EXPECT_EQ(r.nDPH.ToNumeric(), QLatin1String(t.sDPH)) << t.sPripad;
    EXPECT_EQ(r.nDPHOdpocet.ToNumeric(), QLatin1String(t.sOdpocet)) << t.sPripad;
    EXPECT_EQ(r.nSumaDokladu.ToNumeric(), QLatin1String(t.sDokladu)) << t.sPripad;
  }
}

// The delivered output-VAT code of the basic rate: 20 % until 2024, 23 % from 2025.
class UCT_VypocetDPHKod : public testing::Test {
protected:
  // The session is a member and is therefore open before these statements use it.
  UCT_VypocetDPHKod() {
    nKod = s.owner.Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 26 AND refer = '101'"))
               .toInt();
    // The upsert works whether or not 2026 already has a row. Its 0.85 gives the 19.55 expected
    // below for code 3.
    s.owner.Exec(QStringLiteral("INSERT INTO ksz.lokal_param (rok, koeficient) VALUES (2026, 0.85) "
                                "ON CONFLICT (rok) DO UPDATE SET koeficient = 0.85"));
  }
  TClientSession s;
  int nKod = 0;
};

TEST_F(UCT_VypocetDPHKod, TakesTheRateValidOnTheDateAndTheYearsCoefficient) {
  // An empty code deducts the whole VAT like "1", while the unknown "9" deducts nothing like "2",
  // although JePlatnyKod20 refuses both. The first two dates stand on either side of the change of
  // rate.
  struct {
    QDate dDatum;
    const char* sOds;
    const char *sDPH, *sOdpocet;
  } cases[] = {
      {QDate(2024, 12, 31), "1", "20.0000", "20.0000"},
      {QDate(2025, 1, 1), "", "23.0000", "23.0000"},
      {QDate(2025, 1, 1), "2", "23.0000", "0.0000"},
      {QDate(2025, 1, 1), "3", "23.0000", "19.5500"}, // 23 × 0.85
      {QDate(2025, 1, 1), "9", "23.0000", "0.0000"},
      {QDate(2003, 6, 1), "1", "0.0000", "0.0000"},   // before the first line: no rate
  };
  for (const auto& t : cases) {
    Currency nSuma(100), nDPH, nOdpocet, nDokladu;
    // A date without a rate is no failure: the case of 2003 must also return true, with zero VAT.
    ASSERT_TRUE(VypocetDPH(nKod, false, QString::fromLatin1(t.sOds), nSuma, nDPH, nOdpocet, nDokladu, t.dDatum, 2, false));
    EXPECT_EQ(nSuma, Currency(100));
    EXPECT_EQ(nDPH.ToNumeric(), QLatin1String(t.sDPH)) << t.dDatum.toString().toStdString() << " " << t.sOds;
    EXPECT_EQ(nOdpocet.ToNumeric(), QLatin1String(t.sOdpocet)) << t.dDatum.toString().toStdString() << " " << t.sOds;
  }
  // Checked once after the loop, so a message from whichever case fails the test.
  EXPECT_TRUE(s.Messages().isEmpty()) << s.Messages().toStdString();
}

TEST_F(UCT_VypocetDPHKod, AFailureIsReportedInTheFailureForm) {
  s.owner.Exec(QStringLiteral("UPDATE ksz.lokal_param SET koeficient = NULL WHERE rok = 2026"));
  // Without the read right the lookup itself fails. Unlike a date without a rate, this must return
  // false and set the error state.
  s.AsOwner(QStringLiteral("REVOKE SELECT ON ksz.kody_dph_polozka FROM app"));
  Currency nSuma(100), nDPH, nOdpocet, nDokladu;
  EXPECT_FALSE(VypocetDPH(nKod, true, QStringLiteral("1"), nSuma, nDPH, nOdpocet, nDokladu, QDate(2025, 3, 1), 2, false));
  EXPECT_TRUE(SYS_Error->Failed());
  // Just the fixed heading is compared; the error text after it is left open.
  EXPECT_TRUE(s.Messages().startsWith(QStringLiteral("Chyba pri výpočte sumy DPH !\r\rChybové hlásenie:\r")))
      << s.Messages().toStdString();
}
