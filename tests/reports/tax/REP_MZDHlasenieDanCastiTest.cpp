#include "reports/tax/HlasenieKlient.h"
#include "reports/tax/REP_MZDHlasenieDanCasti.h"

#include "support/QStringPrint.h"

#include <gtest/gtest.h>

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }

const TREP_MZDHlasenieDanCast4* Riadok(const QList<TREP_MZDHlasenieDanCast4>& a, int nPracovnik) {
  for (const auto& r : a)
    if (r.PRACOVNIK == nPracovnik)
      return &r;
  return nullptr;
}
} // namespace

// The columns of part IV from the year's pay: the contributions capped by those
// the pay counted (with the correction deductions "494" to "497"), the social
// part first; the income under contracts of a kind coded 3 or more; the
// deductions of a type marked "D"; a month of negative income flagged; the birth
// date left out for the state "001"; nobody without income and tax.
TEST(TREP_MZDHlasenieDanCasti, ColumnsOfPartIV) {
  THlasenieKlient h;
  const int a = h.Zamestnanec("Adamová", "Jana", "8555141234");
  h.Mzda(a, 1, "1000", "50", "0", "100", "40", "80");
  h.Zmluva(a, 1, "3", "200");
  h.Zmluva(a, 2, "2", "300");
  h.Zmluva(a, 3, "X", "400");
  h.Zmluva(a, 4, "10", "5");
  h.Zrazka(a, 2, h.Druh("610", 'D'), "25");
  h.Zrazka(a, 2, h.Druh("611", 'Z'), "70");
  const int b = h.Zamestnanec("Bednár", "Ján", "7703031111", "", "001");
  h.Mzda(b, 1, "1000", "50", "0", "100", "10", "120");
  h.Mzda(b, 3, "-40", "0");
  const int c = h.Zamestnanec("Cibula", "Karol", "6601012222");
  h.Mzda(c, 2, "900", "0", "0", "100", "40", "120");
  h.Zrazka(c, 4, h.Druh("494"), "50");
  const int d = h.Zamestnanec("Dudová", "Eva", "8001015555");
  h.Mzda(d, 2, "0", "0");
  h.Mzda(d, 3, "-10", "-5");

  const QList<TREP_MZDHlasenieDanCast4> aCast = TREP_MZDHlasenieDanCasti::Cast4(2024);
  ASSERT_EQ(aCast.size(), 3);
  EXPECT_EQ(Riadok(aCast, d), nullptr);
  const auto* ra = Riadok(aCast, a);
  const auto* rb = Riadok(aCast, b);
  const auto* rc = Riadok(aCast, c);
  ASSERT_TRUE(ra && rb && rc);
  EXPECT_EQ(ra->R5A.ToNumeric() + u' ' + ra->R5B.ToNumeric(), S("80.0000 20.0000"));
  EXPECT_EQ(rb->R5A.ToNumeric() + u' ' + rb->R5B.ToNumeric(), S("100.0000 0.0000"));
  EXPECT_EQ(rc->R5A.ToNumeric() + u' ' + rc->R5B.ToNumeric(), S("120.0000 30.0000"));
  EXPECT_EQ(ra->R3B, Currency(205));
  EXPECT_EQ(rb->R3B, Currency());
  EXPECT_EQ(ra->R9, Currency(25));
  EXPECT_EQ(rb->MESIACE, S("1,3"));
  EXPECT_EQ(rb->MES[2], 1);
  EXPECT_EQ(rb->MES[1], 0);
  EXPECT_EQ(rb->R3A, Currency(960));
  EXPECT_EQ(ra->DATUM_NARODENIA, QDate(1980, 5, 14));
  EXPECT_FALSE(rb->DATUM_NARODENIA.isValid());
  EXPECT_EQ(rb->KOD_STATU, S("001"));
  EXPECT_EQ(aCast[0].PRIEZVISKO + u' ' + aCast[1].PRIEZVISKO + u' ' + aCast[2].PRIEZVISKO,
            S("Adamová Bednár Cibula"));
}

// Part V takes the settlements registered in the year after with their day of
// execution; "uhrn_90" other than "A" gives "0".
TEST(TREP_MZDHlasenieDanCasti, SettlementsOfPartV) {
  THlasenieKlient h;
  const int a = h.Zamestnanec("Adamová", "Jana", "8555141234");
  h.Zuctovanie(a, 2025, true, "12000", "600", "10", "5");
  const int b = h.Zamestnanec("Bednár", "Ján", "7703031111");
  h.Zuctovanie(b, 2025, true, "9000", "300");
  h.k.t.owner.Exec(S("UPDATE ksz.mzd_rocne_zuctovanie SET uhrn_90 = 'N', nedop = 7 WHERE pracovnik = :p"),
                   {{S("p"), b}});
  h.Zuctovanie(h.Zamestnanec("Cibula", "Karol", "6601012222"), 2025, false, "5000", "100");
  h.Zuctovanie(h.Zamestnanec("Dudová", "Eva", "8001015555"), 2024, true, "5000", "100");
  const QList<TREP_MZDHlasenieDanCast5> aCast = TREP_MZDHlasenieDanCasti::Cast5(2024);
  ASSERT_EQ(aCast.size(), 2);
  EXPECT_EQ(aCast[0].PRACOVNIK, a);
  EXPECT_EQ(aCast[0].UHRN_90, S("1"));
  EXPECT_EQ(aCast[0].R10, Currency(10));
  EXPECT_EQ(aCast[0].R12_BONUS_UROKY, Currency(5));
  EXPECT_EQ(aCast[0].R3A, Currency(12000));
  EXPECT_EQ(aCast[1].UHRN_90, S("0"));
  EXPECT_EQ(aCast[1].R10, Currency(7));
  EXPECT_EQ(aCast[1].R6, Currency(300));
}
