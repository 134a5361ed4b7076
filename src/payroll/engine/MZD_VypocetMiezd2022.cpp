#include "payroll/engine/MZD_VypocetMiezd2022.h"

#include "system/data/payroll/SYS_ZakonneHodnoty.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

} // namespace

QStringList TMZD_VypocetMiezd2022::ZakonneKody(int, bool bDoFebruara2022) {
  QStringList a{S("vypocet.oop_plat_13_14"), S("vypocet.odpocet_zp"), S("vypocet.bps_nizsia"),
                S("vypocet.bps_vyssia"),     S("vypocet.bonus_koef"), S("konfig.odp_dieta"),
                S("konfig.min_mzda")};
  if (!bDoFebruara2022) {
    a << S("vypocet.sadzba_kurzarbeit") << S("vypocet.bonus_do_15_od_7") << S("vypocet.bonus_od_15_od_7");
    for (int i = 1; i <= 6; ++i)
      a << S("vypocet.bonus_limit_%1").arg(i);
  }
  return a;
}

TMZD_VypocetMiezd2022::TMZD_VypocetMiezd2022(bool bDoFebruara2022) : bDoFebruara2022(bDoFebruara2022) {
  bBonusDo2022 = true;
  bMinOdvodZP = false;
  bTypy34 = true;
  bRozpocetNP2023 = false;
  bKurzarbeit = !bDoFebruara2022;
  bZaciatokZmluvy = !bDoFebruara2022;
  bDohodyDo2022 = true;
  bNemPriamoNaCenty = bDoFebruara2022;
  bBonusPoMzde = bDoFebruara2022;
}

QStringList TMZD_VypocetMiezd2022::Kody() const { return ZakonneKody(sRok.toInt(), bDoFebruara2022); }

void TMZD_VypocetMiezd2022::NastavZakonneHodnoty() {
  const int nRok = sRok.toInt();
  const QMap<QString, Currency> h = TSYS_ZakonneHodnoty::Nacitane().Rok(nRok);
  const auto Hodnota = [&](const char* sKod) { return h.value(S(sKod)); };
  nOOPDohoda = nOOPDohodaSezonna = nOOPTrener = nMinOdvodZP = nHranicaBonusu = nNasobokZivMinima = {};
  nDanBonDo18 = nDanBonNad18 = nBonusDo15 = nBonusOd15Do18 = nBonusZnizenie = {};
  nOOPPlat_13_14 = Hodnota("vypocet.oop_plat_13_14");
  nOdpocZP = Hodnota("vypocet.odpocet_zp");
  nDoBPSNizsia15 = Hodnota("vypocet.bps_nizsia");
  nDoBPSVyssia15 = Hodnota("vypocet.bps_vyssia");
  nOdpDieta = Hodnota("konfig.odp_dieta");
  nMinMzda = Hodnota("konfig.min_mzda");
  // A multiple in force from July of the year replaces the year's from then on.
  const QString sKoefOd7 = S("vypocet.bonus_koef_od_7");
  nDanBonKoef = nAktMes >= 7 && h.contains(sKoefOd7) ? h.value(sKoefOd7) : Hodnota("vypocet.bonus_koef");
  nSadzbaKurzarbeit = bKurzarbeit ? Hodnota("vypocet.sadzba_kurzarbeit") : Currency();
  // The new bonus from July 2022 (the engine up to February 2022 never has it).
  const bool bNovyBonus = !bDoFebruara2022 && nAktMes >= 7;
  nDanBonDo15Rokov = bNovyBonus ? Hodnota("vypocet.bonus_do_15_od_7") : Currency();
  nDanBonOd15Rokov = bNovyBonus ? Hodnota("vypocet.bonus_od_15_od_7") : Currency();
  for (int i = 0; i < int(aBonusLimity.size()); ++i)
    aBonusLimity[size_t(i)] = bNovyBonus ? h.value(S("vypocet.bonus_limit_%1").arg(i + 1)) : Currency();
  // The children by age: 6 and 15 from July 2021, 6 from April 2019, none before.
  const int nObdobie = nRok * 100 + nAktMes;
  nVekBonus = nObdobie >= 202107 ? 15 : nObdobie >= 201904 ? 6 : 0;
  nVekBonus2x = nObdobie >= 201904 ? 6 : 0;
  // A 13th salary is exempt in the tax base from 2019 and in the funds besides
  // health from 2021, a 14th in the tax base always and in those funds from 2019.
  bOslob13Dan = nRok >= 2019;
  bOslob13Fondy = nRok >= 2021;
  bOslob14Dan = true;
  bOslob14Fondy = nRok >= 2019;
}
