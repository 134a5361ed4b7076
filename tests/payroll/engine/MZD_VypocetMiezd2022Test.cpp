#include "payroll/engine/MZD_DanovyBonus.h"
#include "payroll/engine/MZD_VypocetMiezd2022.h"
#include "support/ClientSession.h"
#include "support/MzdyMzda.h"
#include "support/QStringPrint.h"
#include "system/data/payroll/SYS_ZakonneHodnoty.h"
#include "system/core/runtime/SYS_Global.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

Currency C(const char* s) { return Currency(QString::fromLatin1(s)); }

// An amount without trailing zeros: "87.2", "0".
QString T(const Currency& n) {
  QString s = n.ToNumeric();
  while (s.contains(u'.') && (s.endsWith(u'0') || s.endsWith(u'.')))
    s.chop(1);
  return s;
}

// The engine with its run values of a year and month taken, nothing computed.
class TNastaveny : public TMZD_VypocetMiezd2022 {
public:
  TNastaveny(int nRok, int nMesiac, bool bDoFebruara2022) : TMZD_VypocetMiezd2022(bDoFebruara2022) {
    sRok = QString::number(nRok);
    nAktMes = nMesiac;
    NastavZakonneHodnoty();
  }
  QStringList Kody() const { return TMZD_VypocetMiezd2022::Kody(); }
};

} // namespace

// The run values by year and month: the multiple of the child amount for a child
// from 6 to 15, the students' pair, the children's age rule and the flat bonus of
// July 2022, all from the delivered values.
TEST(MZD_VypocetMiezd2022, RunValuesByYearAndMonth) {
  TClientSession t;
  const struct {
    int nRok, nMesiac;
    bool bDoFebruara;
    const char *sKoef, *sBpsNizsia, *sBpsVyssia;
    int nVek, nVek2x;
    const char* sDo15Rokov;
  } aCases[] = {
      {2022, 2, true, "1.85", "200", "200", 15, 6, "0"},   {2022, 3, false, "1.85", "200", "200", 15, 6, "0"},
      {2022, 7, false, "1.85", "200", "200", 15, 6, "70"}, {2021, 6, true, "0", "200", "200", 6, 6, "0"},
      {2021, 7, true, "1.7", "200", "200", 15, 6, "0"},    {2019, 3, true, "0", "200", "200", 0, 0, "0"},
      {2019, 4, true, "0", "200", "200", 6, 6, "0"},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.nRok).arg(c.nMesiac).toStdString());
    TNastaveny v(c.nRok, c.nMesiac, c.bDoFebruara);
    EXPECT_EQ(v.nDanBonKoef, C(c.sKoef));
    EXPECT_EQ(v.nDoBPSNizsia15, C(c.sBpsNizsia));
    EXPECT_EQ(v.nDoBPSVyssia15, C(c.sBpsVyssia));
    EXPECT_EQ(v.nVekBonus, c.nVek);
    EXPECT_EQ(v.nVekBonus2x, c.nVek2x);
    EXPECT_EQ(v.nDanBonDo15Rokov, C(c.sDo15Rokov));
    EXPECT_EQ(v.bKurzarbeit, !c.bDoFebruara);
    EXPECT_EQ(v.bZaciatokZmluvy, !c.bDoFebruara);
  }
  // 13th salary: the tax split from 2019, the other funds from 2021.
  TNastaveny v2020(2020, 5, true), v2022(2022, 1, true), v2018(2018, 5, true);
  EXPECT_EQ(std::tuple(v2018.bOslob13Dan, v2018.bOslob13Fondy, v2018.bOslob14Fondy), std::tuple(false, false, false));
  EXPECT_EQ(std::tuple(v2020.bOslob13Dan, v2020.bOslob13Fondy, v2020.bOslob14Fondy), std::tuple(true, false, true));
  EXPECT_EQ(std::tuple(v2022.bOslob13Dan, v2022.bOslob13Fondy, v2022.bOslob14Fondy), std::tuple(true, true, true));
}

// The old bonus: 23.22 a child of 16, twice it under 6 and 1.70 times it from 6 to
// 15 in October 2021, nothing below half the minimum wage; in September 2022 the flat
// 70.00 a child, limited to 27 % of the bonus base for two, replaces the old 87.20
// only when it pays more.
TEST(MZD_VypocetMiezd2022, TheChildTaxBonusUpTo2022) {
  using TDieta = TMZD_DanovyBonus::TDieta;
  const auto Dieta = [](int nRiadok, bool bDo6, bool bDo15) {
    TDieta d;
    d.nRiadok = nRiadok;
    d.bBonus = true;
    d.bDo6 = bDo6;
    d.bDo15 = bDo15;
    d.bDo18 = true;
    return d;
  };
  const struct {
    const char* sNazov;
    int nRok, nMesiac;
    const char *sDieta, *sMzda, *sZaklad;
    QList<TDieta> aDeti;
    int nPocet, nPocet1d7x, nPocet2x;
    const char* sVysledok; // bondan: child amounts
  } aCases[] = {
      {"October 2021, 4, 10 and 16", 2021, 10, "23.22", "700.00", "600.00",
       {Dieta(1, true, true), Dieta(2, false, true), Dieta(3, false, false)}, 1, 1, 1, "109.13: 46.44 39.47 23.22"},
      {"the same below half the minimum wage", 2021, 10, "23.22", "311.49", "300.00",
       {Dieta(1, true, true), Dieta(2, false, true), Dieta(3, false, false)}, 1, 1, 1, "0: 0 0 0"},
      {"September 2022, 8 and 12, base 400.00", 2022, 9, "23.57", "500.00", "400.00",
       {Dieta(1, false, true), Dieta(2, false, true)}, 0, 2, 0, "108: 54 54"},
      {"the same with base 300.00", 2022, 9, "23.57", "500.00", "300.00",
       {Dieta(1, false, true), Dieta(2, false, true)}, 0, 2, 0, "87.2: 43.6 43.6"},
      {"July 2022 below half the minimum wage: rows stay 0", 2022, 7, "23.57", "300.00", "300.00",
       {Dieta(1, false, true)}, 0, 1, 0, "60: 0"},
  };
  TClientSession t;
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    TNastaveny v(c.nRok, c.nMesiac, c.nRok < 2022);
    v.nOdpDieta = C(c.sDieta);
    v.mnMzda_p = C(c.sMzda);
    v.mnDeti_bonus = c.nPocet;
    v.mnDeti_bonus_1d7x = c.nPocet1d7x;
    v.mnDeti_bonus_2x = c.nPocet2x;
    const TMZD_DanovyBonus::TVysledok r = TMZD_DanovyBonus::VysledokDo2022(v, c.aDeti, C(c.sZaklad));
    QStringList a;
    for (const Currency& n : r.aPodiely)
      a << T(n);
    EXPECT_EQ(T(r.nSpolu) + S(": ") + a.join(u' '), S(c.sVysledok));
  }
}

// A year without the delivered values of these engines (2017) is refused, 2018 and
// 2022 are not.
TEST(MZD_VypocetMiezd2022, YearsWithTheirDeliveredValues) {
  TClientSession t;
  const QMap<QString, Currency> h2017 = TSYS_ZakonneHodnoty::Nacitane().Rok(2017);
  bool bChyba2017 = false;
  for (const QString& sKod : TMZD_VypocetMiezd2022::ZakonneKody(2017, true))
    bChyba2017 |= !h2017.contains(sKod);
  EXPECT_TRUE(bChyba2017);
  for (const auto& [nRok, bDoFebruara] : {std::pair{2018, true}, {2021, true}, {2022, true}, {2022, false}})
    for (const QString& sKod : TMZD_VypocetMiezd2022::ZakonneKody(nRok, bDoFebruara))
      EXPECT_TRUE(TSYS_ZakonneHodnoty::Nacitane().Rok(nRok).contains(sKod)) << nRok << " " << sKod.toStdString();
}

// May 2021 and May 2022 computed whole: a child of 4 and one of 10, 23.22 a child in
// 2021 (twice it under 6, once from 6), 23.57 in 2022 (the 10-year-old at 1.85
// times); a rerun gives the same.
TEST(MZD_VypocetMiezd2022, MayOf2021And2022ComputedWhole) {
  for (const auto& [nRok, sBonus, sZaznamy] :
       {std::tuple{2021, "69.66", "1:46.44 2:23.22"}, std::tuple{2022, "90.74", "1:47.14 2:43.6"}}) {
    SCOPED_TRACE(nRok);
    TClientSession t;
    TMzdyMzda f{t, nRok};
    const auto z = f.Zamestnanec(S("B1"));
    f.vstupy.Dieta(z, QDate(nRok - 4, 3, 1));
    f.vstupy.Dieta(z, QDate(nRok - 10, 3, 1));
    f.Mzda(z, C("1000.00"));
    const QStringList aLog = f.Spusti();
    ASSERT_FALSE(aLog.isEmpty());
    EXPECT_EQ(aLog.back(), S("Výpočet miezd bol úspešne vykonaný !")) << aLog.join(S("\n")).toStdString();
    EXPECT_EQ(f.Mzda(z, S("bondan")), S(sBonus));
    EXPECT_EQ(f.Bonusy(z), S(sZaznamy));
    // A rerun gives the same.
    f.Spusti();
    EXPECT_EQ(f.Mzda(z, S("bondan")), S(sBonus));
    EXPECT_EQ(f.Bonusy(z), S(sZaznamy));
  }
}
