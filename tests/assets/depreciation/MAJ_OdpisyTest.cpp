#include "assets/period/MAJ_ObdobieMajetku.h"
#include "assets/depreciation/MAJ_Odpisy.h"
#include "support/QStringPrint.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

Currency C(const char* s) { return Currency(QString::fromLatin1(s)); }

// Group 2 of 2025: six years, accelerated coefficients 6, 7 and 6.
TMAJ_OdpisovaSkupina Skupina2() {
  TMAJ_OdpisovaSkupina s;
  s.aR[0] = s.aR[1] = s.aR[2] = 6;
  s.aZ[0] = 6;
  s.aZ[1] = 7;
  s.aZ[2] = 6;
  return s;
}

TMAJ_DanovaKarta Karta(const char* sSposob, const char* sCena, QDate dZar) {
  TMAJ_DanovaKarta k;
  k.sSposob = QString::fromLatin1(sSposob);
  k.nVstCena = C(sCena);
  k.dZaradenie = dZar;
  return k;
}

// The years of a card as the yearly run and the year closing carry them: each year's
// depreciation is added to the accumulated ones, the unclaimed first-year part stored
// when it comes out above 0, and the ordinal year grows.
struct TRokKarty {
  int nRok;
  Currency nOdpis;
  Currency nNeuplatneny; // what argument 14 gave back
};

std::vector<TRokKarty> Odpisuj(TMAJ_DanovaKarta k, const TMAJ_OdpisovaSkupina& s, int nOd, int nDo) {
  std::vector<TRokKarty> a;
  Currency nUlozeny;
  for (int nRok = nOd; nRok <= nDo; ++nRok, ++k.nRok) {
    TMAJ_DanovyOdpis o;
    o.nNeuplatneny = nUlozeny;
    EXPECT_TRUE(GetRocnyDanovyOdpis(k, s, nRok, o));
    k.nOpravky += o.nOdpis;
    k.nOpravkyStary += o.nOdpisStary;
    if (o.nNeuplatneny > Currency())
      nUlozeny = o.nNeuplatneny;
    a.push_back({nRok, o.nOdpis, o.nNeuplatneny});
  }
  return a;
}

Currency Spolu(const std::vector<TRokKarty>& a) {
  Currency n;
  for (const auto& r : a)
    n += r.nOdpis;
  return n;
}

} // namespace

// A card of 12 000.00 in group 2 included in March 2024, depreciated to its end:
// straight-line claims ten twelfths in the first year and keeps the rest as
// unclaimed; accelerated claims the unclaimed rest in the year after the regular
// depreciation ran out. Both end at the input price.
TEST(MAJ_Odpisy, CardOfGroupTwoIsDepreciatedToItsInputPrice) {
  struct TPripad {
    const char* sSposob;
    std::vector<const char*> aOdpisy; // 2024 onwards
    std::vector<const char*> aNeuplatnene;
  };
  const std::vector<TPripad> aPripady = {
      {"R",
       {"1666.70", "2000", "2000", "2000", "2000", "2000", "333.30"},
       {"333.30", "0", "0", "0", "0", "0", "0"}},
      {"Z",
       {"1666.70", "3333.33", "2666.67", "2000", "1333.33", "666.67", "333.30"},
       {"333.30", "0", "0", "0", "0", "0", "-1"}},
  };
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sSposob);
    const auto a = Odpisuj(Karta(p.sSposob, "12000", QDate(2024, 3, 5)), Skupina2(), 2024, 2030);
    ASSERT_EQ(a.size(), p.aOdpisy.size());
    for (size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].nOdpis, C(p.aOdpisy[i])) << a[i].nRok;
      EXPECT_EQ(a[i].nNeuplatneny, C(p.aNeuplatnene[i])) << a[i].nRok;
    }
    EXPECT_EQ(Spolu(a), C("12000"));
  }
}

// The first year of the same card in working year 2018 rounds up to whole euros,
// the unclaimed part stays exact; the full-year basis is the whole year's sixth.
TEST(MAJ_Odpisy, BeforeTwentyTwentyTheYearRoundsUpToEuros) {
  TMAJ_DanovyOdpis o;
  GetRocnyDanovyOdpis(Karta("R", "12000", QDate(2018, 3, 1)), Skupina2(), 2018, o);
  EXPECT_EQ(o.nOdpis, C("1667"));
  EXPECT_EQ(o.nOdpisStary, C("2000"));
  EXPECT_EQ(o.nNeuplatneny, C("333.30"));
  EXPECT_EQ(o.nSadzba, C("6"));
}

// One year of single cards: a sale counts the months before it, a retirement that is
// no sale and any retirement before 2015 nothing, the other methods their own figure,
// and a zero divisor, coefficient or month count gives 0 instead of failing.
TEST(MAJ_Odpisy, YearOfOneCardByMethodAndRetirement) {
  struct TPripad {
    const char* sNazov;
    TMAJ_DanovaKarta k;
    TMAJ_OdpisovaSkupina s;
    int nRok;
    const char* sOdpis;
    const char* sSadzba;
  };
  auto Rok3 = [](TMAJ_DanovaKarta k, QDate dVyr, const char* sPredaj) {
    k.nRok = 3;
    k.nOpravky = C("3666.70");
    k.nOpravkyStary = C("4000");
    k.dVyradenie = dVyr;
    k.sPredaj = QString::fromLatin1(sPredaj);
    return k;
  };
  auto Zivotnost = [](TMAJ_DanovaKarta k, const char* s) {
    k.nZivotnost = C(s);
    return k;
  };
  const TMAJ_DanovaKarta r2023 = Karta("R", "12000", QDate(2023, 3, 1));
  const TMAJ_OdpisovaSkupina nula;
  const std::vector<TPripad> aPripady = {
      {"sold in April", Rok3(r2023, QDate(2025, 4, 10), "A"), Skupina2(), 2025, "500.01", "6"},
      {"retired, not sold", Rok3(r2023, QDate(2025, 4, 10), "N"), Skupina2(), 2025, "0", "0"},
      {"sold before 2015", Rok3(Karta("R", "12000", QDate(2012, 3, 1)), QDate(2014, 4, 10), "A"), Skupina2(), 2014,
       "0", "0"},
      {"sold in its first year", [&] {
         auto k = Karta("R", "12000", QDate(2025, 3, 1));
         k.dVyradenie = QDate(2025, 9, 1);
         k.sPredaj = QStringLiteral("A");
         return k;
       }(), Skupina2(), 2025, "1000.02", "6"},
      {"per cent", Zivotnost(Karta("P", "5000", QDate(2024, 1, 1)), "20"), nula, 2025, "1000", "20"},
      {"months", Zivotnost(Karta("O", "3600", QDate(2025, 7, 1)), "36"), nula, 2025, "600", "6"},
      {"no months", Zivotnost(Karta("O", "3600", QDate(2025, 7, 1)), "0"), nula, 2025, "0", "6"},
      {"no divisor", Karta("R", "12000", QDate(2024, 3, 1)), nula, 2025, "0", "0"},
      {"no coefficient", Karta("Z", "12000", QDate(2024, 3, 1)), nula, 2025, "0", "0"},
      {"before 2012 whole first year", Karta("R", "12000", QDate(2010, 11, 1)), Skupina2(), 2010, "2000", "6"},
  };
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sNazov);
    TMAJ_DanovyOdpis o;
    EXPECT_TRUE(GetRocnyDanovyOdpis(p.k, p.s, p.nRok, o));
    EXPECT_EQ(o.nOdpis, C(p.sOdpis));
    EXPECT_EQ(o.nSadzba, C(p.sSadzba));
  }
}

// A card that is not depreciated keeps the caller's figure and unclaimed part.
TEST(MAJ_Odpisy, MethodNoneKeepsTheCallersValues) {
  TMAJ_DanovyOdpis o;
  o.nSadzba = 9;
  o.nNeuplatneny = C("12.34");
  GetRocnyDanovyOdpis(Karta("N", "12000", QDate(2024, 3, 1)), Skupina2(), 2025, o);
  EXPECT_EQ(o.nOdpis, Currency());
  EXPECT_EQ(o.nSadzba, Currency(9));
  EXPECT_EQ(o.nNeuplatneny, C("12.34"));
}

TEST(MAJ_Odpisy, CentRoundingLooksAtTheThirdDecimalOnly) {
  EXPECT_EQ(ZaokruhliNaCenty(C("1.2349")), C("1.23"));
  EXPECT_EQ(ZaokruhliNaCenty(C("1.2350")), C("1.24"));
}

TEST(MAJ_Odpisy, MonthlyAccountingDepreciationRoundsUpToTenCentsWithinWhatIsLeft) {
  struct TPripad {
    const char* sSposob;
    const char* sCena;
    const char* sSadzba;
    const char* sOpravky;
    const char* sOdpis;
  };
  const std::vector<TPripad> aPripady = {
      {"S", "10000", "16.7", "0", "139.20"},     {"S", "1000", "10", "0", "8.40"},
      {"S", "10000", "16.7", "9950", "50"},      {"S", "10000", "16.7", "10000", "0"},
      {"S", "10000", "16.7", "10020", "0"},      {"X", "10000", "16.7", "0", "0"},
      {"S", "1200", "10", "0", "10"},
  };
  for (const auto& p : aPripady) {
    SCOPED_TRACE(p.sOdpis);
    EXPECT_EQ(GetMesacnyUctovnyOdpis(QString::fromLatin1(p.sSposob), C(p.sCena), C(p.sSadzba), C(p.sOpravky)),
              C(p.sOdpis));
  }
}

TEST(MAJ_Odpisy, CaptionOfTheAssetPeriod) {
  const char* aPripady[][4] = {
      {"3", "N", "2025", "Aktuálne obdobie: marec 2025"},
      {"13", "N", "2025", "Aktuálne obdobie: rok 2025"},
      {"13", "A", "2025", "Aktuálne obdobie majetku je uzavreté."},
  };
  for (const auto& p : aPripady)
    EXPECT_EQ(TextObdobiaMajetku(QString::fromLatin1(p[0]), QString::fromLatin1(p[1]), QString::fromLatin1(p[2])),
              QString::fromUtf8(p[3]));
}
