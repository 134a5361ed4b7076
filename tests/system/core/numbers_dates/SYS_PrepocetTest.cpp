#include "system/core/numbers_dates/SYS_Prepocet.h"
#include "system/core/runtime/SYS_Error.h"

#include <gtest/gtest.h>

namespace {

Currency C(const char* s) { return Currency(QString::fromLatin1(s)); }

} // namespace

// A foreign amount divided by the rate at full precision: never through a rounded
// reciprocal (1 / 25.5 = 0.0392 would give 39.20; 1 / 390.5 = 0.0026 gives 260.00).
TEST(SYS_Prepocet, ConvertsAtFullPrecisionBothWays) {
  struct {
    const char *sSuma, *sKurz, *sPocet;
    const char *sNaHlavnu, *sSpat; // the amount in euro, and that euro amount back
  } cases[] = {
      {"1000", "25.5", "1", "39.2200", "1000.1100"},
      {"100000", "390.5", "1", "256.0800", "99999.2400"},
      {"100000", "3.905", "100", "256.0800", "99999.2400"}, // a rate quoted per 100 units
      {"-1000", "25.5", "1", "-39.2200", "-1000.1100"},
      {"100", "1.6", "1", "62.5000", "100.0000"},
      {"1", "25000", "1", "0.0000", "0.0000"},              // far above 20 000 still exact
      {"100000", "25000", "1", "4.0000", "100000.0000"},
      {"0.0125", "1", "1", "0.0100", "0.0100"},             // half a cent away from zero
  };
  for (const auto& t : cases) {
    const Currency nEur = PrepocetNaHlavnuMenu(C(t.sSuma), C(t.sKurz), C(t.sPocet));
    EXPECT_EQ(nEur.ToNumeric(), QLatin1String(t.sNaHlavnu)) << t.sSuma << " at " << t.sKurz;
    EXPECT_EQ(PrepocetZHlavnejMeny(nEur, C(t.sKurz), C(t.sPocet)).ToNumeric(), QLatin1String(t.sSpat))
        << t.sSuma << " at " << t.sKurz;
  }
  // Four decimals kept where a caller goes on converting.
  EXPECT_EQ(PrepocetNaHlavnuMenu(C("1000"), C("25.5"), C("1"), 4).ToNumeric(), QLatin1String("39.2157"));
}

TEST(SYS_Prepocet, RefusesARateOrAUnitCountOfZero) {
  struct {
    const char *sKurz, *sPocet, *sSprava;
  } cases[] = {
      {"0", "1", "Kurz nemože byť nulový !"},
      {"25.5", "0", "Počet meny nemôže byť nulový !"},
  };
  for (const auto& t : cases)
    for (auto fPrepocet : {&PrepocetNaHlavnuMenu, &PrepocetZHlavnejMeny}) {
      try {
        fPrepocet(C("1000"), C(t.sKurz), C(t.sPocet), 2);
        ADD_FAILURE() << "no refusal for " << t.sKurz << " / " << t.sPocet;
      } catch (const EKolmar& e) {
        EXPECT_EQ(e.Text(), QString::fromUtf8(t.sSprava));
      }
    }
}

TEST(SYS_Prepocet, RateOfTwoAmountsRoundsHalfAwayFromZero) {
  EXPECT_EQ(KurzZoSum(C("2500"), C("1"), C("100")).ToNumeric(), QLatin1String("25.0000"));
  // 100.005 / 100 = 1.00005 exactly: the fifth decimal 5 goes away from zero.
  EXPECT_EQ(KurzZoSum(C("100.005"), C("1"), C("100")).ToNumeric(), QLatin1String("1.0001"));
  EXPECT_EQ(KurzZoSum(C("39050"), C("100"), C("100")).ToNumeric(), QLatin1String("39050.0000"));
  EXPECT_THROW(KurzZoSum(C("1"), C("1"), Currency()), EKolmar);
}
