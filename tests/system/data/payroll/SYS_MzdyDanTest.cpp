#include "support/ClientSession.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/numbers_dates/SYS_MzdyConst.h"
#include "system/data/payroll/SYS_MzdyDan.h"

#include <gtest/gtest.h>

namespace {

Currency Suma(const char* s) { return Currency(QString::fromLatin1(s)); }

} // namespace

// The income tax of each year over the delivered bands: the monthly advance of the
// working year, the annual tax and its top rate, band parts rounded down to cents
// up to 2019 and cut at thousandths, then rounded half up from 2020; a band holds
// its limit. Once the bands are read, a call sends no statement.
TEST(SYS_MzdyDan, IncomeTaxByYear) {
  TClientSession t;
  enum TDruh { Preddavok, Dan, Dan15 };
  struct TCase {
    TDruh druh;
    int nRok;
    const char* sZaklad;
    const char* sDan;
    const char* sSadzba; // of the annual base; "" for the monthly advance
  } const aCases[] = {
      {Preddavok, 2026, "6000.00", "1328.63", ""},
      {Preddavok, 2026, "6250.86", "1403.89", ""}, // at the third limit: no 35 % part
      {Preddavok, 2026, "7000.00", "1666.09", ""}, // 35 % of 749.14 is 262.20
      {Preddavok, 2026, "5500.00", "1178.63", ""}, // the 25 % band gives 340.955, rounded up
      {Preddavok, 2026, "4000.00", "780.08", ""},
      {Preddavok, 2025, "4500.00", "882.79", ""},
      {Preddavok, 2025, "5000.00", "1007.79", ""},
      {Preddavok, 2025, "4036.79", "766.99", ""},
      {Preddavok, 2020, "1234.56", "234.57", ""},
      {Preddavok, 2019, "1234.56", "234.56", ""},
      {Preddavok, 2012, "1234.56", "234.56", ""},
      {Preddavok, 2026, "0", "0", ""},
      {Preddavok, 2026, "-100.00", "0", ""},
      {Dan, 2026, "65000.00", "13843.54", "30"},
      {Dan, 2026, "80000.00", "18593.02", "35"},
      {Dan, 2026, "40000.00", "7600.00", "19"},
      {Dan, 2026, "43983.32", "8356.83", "19"},
      {Dan, 2026, "43983.33", "8356.83", "25"},
      {Dan, 2026, "-5.00", "0", "19"},
      {Dan15, 2026, "65000.00", "9750.00", "15"},
      {Dan, 2025, "50000.00", "9593.51", "25"},
      {Dan15, 2025, "50000.00", "7500.00", "15"},
      {Dan15, 2020, "10000.00", "1500.00", "15"},
      {Dan, 2019, "50000.00", "10324.61", "25"},
      {Dan15, 2019, "50000.00", "10324.61", "25"}, // no 15 % rate before 2020
      {Dan15, 2019, "30000.00", "5700.00", "19"},
      {Dan15, 2012, "50000.00", "9500.00", "19"},
  };
  for (const TCase& k : aCases) {
    SCOPED_TRACE(::testing::Message() << k.nRok << " " << k.sZaklad);
    SYS_Global->sRok = QString::number(k.nRok);
    if (k.druh == Preddavok) {
      EXPECT_EQ(GetPreddavokDane(Suma(k.sZaklad)), Suma(k.sDan));
      continue;
    }
    EXPECT_EQ(GetDanZPrijmov(Suma(k.sZaklad), k.nRok, k.druh == Dan15), Suma(k.sDan));
    EXPECT_EQ(GetSadzbaDane(Suma(k.sZaklad), k.nRok, k.druh == Dan15), Suma(k.sSadzba));
  }
  EXPECT_EQ(t.Messages(), QString());

  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  c.ResetCounts();
  EXPECT_EQ(GetDanZPrijmov(Suma("65000.00"), 2026, false), Suma("13843.54"));
  EXPECT_EQ(GetSadzbaDane(Suma("65000.00"), 2026, false), Suma("30"));
  EXPECT_EQ(c.Counts().nTrips, 0);
}

// A year without delivered bands is told to the callers, which refuse it with their
// own text; a tax routine called for it anyway is a program fault and stops the
// program rather than tax with another year's bands or give 0.
TEST(SYS_MzdyDan, YearWithoutBandsIsAProgramFault) {
  TClientSession t;
  EXPECT_TRUE(MaDanovePasma(2004));
  EXPECT_TRUE(MaDanovePasma(2026));
  EXPECT_FALSE(MaDanovePasma(2003));
  EXPECT_FALSE(MaDanovePasma(2027));
  EXPECT_DEATH(GetDanZPrijmov(Suma("1000.00"), 2027, false), "2027");
  EXPECT_DEATH(GetSadzbaDane(Suma("1000.00"), 2003, false), "2003");
}

// The settlement limits are those of the settled year, as delivered: 2025 with a
// quarter of the base, 2026 (91.8, 51.6 and 154.8 times its subsistence minimum, a
// third of the base) lacks the saving ceiling, so it is not filled; nor is a year
// not delivered.
TEST(SYS_MzdyDan, SettlementLimitsOfTheYear) {
  TClientSession t;
  ASSERT_TRUE(InitMzdyConst(2025));
  const TSYS_MzdyConst& k = *SYS_MzdyConst;
  EXPECT_EQ(k.nZivMinKrat92d8, 2542627);
  EXPECT_EQ(k.nZivMinKrat176d8, 4844143);
  EXPECT_EQ(k.nZivMinKrat44d2, Suma("12110.36"));
  EXPECT_EQ(k.nMinMzdaKrat6, 489600);
  EXPECT_EQ(k.nMinMzdaKrat12, 979200);
  EXPECT_EQ(k.nOdpocPlna, 575379);
  EXPECT_EQ(k.nZaklDaneMinMzdaKrat12, 847992);
  EXPECT_EQ(k.nMaxZamPrem, Currency(0));
  EXPECT_EQ(k.nMaxDDP, Currency(180));
  EXPECT_EQ(k.nDelitelZakladu, 4);
  for (int nRok : {2026, 2024, 2027}) {
    EXPECT_FALSE(InitMzdyConst(nRok)) << nRok;
    EXPECT_EQ(k.nZivMinKrat92d8, 0) << nRok;
    EXPECT_EQ(k.nMaxDDP, Currency(0)) << nRok;
    EXPECT_EQ(k.nDelitelZakladu, 0) << nRok;
  }
  EXPECT_EQ(t.Messages(), QString());
}
