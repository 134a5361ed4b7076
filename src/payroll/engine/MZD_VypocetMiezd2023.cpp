#include "payroll/engine/MZD_VypocetMiezd2023.h"

#include "system/data/payroll/SYS_ZakonneHodnoty.h"

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

const QString sBonusDo15 = S("vypocet.bonus_do_15");

bool MaBonusDo15(int nRok) { return TSYS_ZakonneHodnoty::Nacitane().Rok(nRok).contains(sBonusDo15); }

} // namespace

QStringList TMZD_VypocetMiezd2023::ZakonneKody(int nRok) {
  QStringList a{S("vypocet.oop_dohoda"),     S("vypocet.oop_dohoda_sezonna"), S("vypocet.oop_plat_13_14"),
                S("vypocet.min_odvod_zp"),   S("vypocet.odpocet_zp"),         S("vypocet.hranica_bonusu"),
                S("vypocet.bps_nizsia"),     S("vypocet.bps_vyssia"),         S("vypocet.sadzba_kurzarbeit"),
                S("vypocet.nasobok_ziv_minima")};
  for (int i = 1; i <= 6; ++i)
    a << S("vypocet.bonus_limit_%1").arg(i);
  if (MaBonusDo15(nRok))
    a << sBonusDo15 << S("vypocet.bonus_od_15_do_18") << S("vypocet.bonus_znizenie");
  else
    a << S("vypocet.bonus_do_18") << S("vypocet.bonus_nad_18");
  return a;
}

TMZD_VypocetMiezd2023::TMZD_VypocetMiezd2023() {
  bTrener = false;
  // Sickness, injuries, care, maternity and parental allowance: every day of theirs.
  nDNPVsetkyDni = 0b1111110u;
  bInicializaciaPoZamestnancoch = true;
  bOdvodyPriamoNaCenty = true;
  bDniBezPrerusenia = false;
  bRozpocetNP2022 = true;
}

QStringList TMZD_VypocetMiezd2023::Kody() const { return ZakonneKody(sRok.toInt()); }

void TMZD_VypocetMiezd2023::NastavZakonneHodnoty() {
  const int nRok = sRok.toInt();
  const QMap<QString, Currency> h = TSYS_ZakonneHodnoty::Nacitane().Rok(nRok);
  nOOPDohoda = h.value(S("vypocet.oop_dohoda"));
  nOOPDohodaSezonna = h.value(S("vypocet.oop_dohoda_sezonna"));
  nOOPTrener = {};
  nOOPPlat_13_14 = h.value(S("vypocet.oop_plat_13_14"));
  nMinOdvodZP = h.value(S("vypocet.min_odvod_zp"));
  nOdpocZP = h.value(S("vypocet.odpocet_zp"));
  nHranicaBonusu = h.value(S("vypocet.hranica_bonusu"));
  nSadzbaKurzarbeit = h.value(S("vypocet.sadzba_kurzarbeit"));
  nNasobokZivMinima = h.value(S("vypocet.nasobok_ziv_minima"));
  for (int i = 0; i < int(aBonusLimity.size()); ++i)
    aBonusLimity[size_t(i)] = h.value(S("vypocet.bonus_limit_%1").arg(i + 1));
  if (MaBonusDo15(nRok)) {
    nBonusDo15 = h.value(sBonusDo15);
    nBonusOd15Do18 = h.value(S("vypocet.bonus_od_15_do_18"));
    nBonusZnizenie = h.value(S("vypocet.bonus_znizenie"));
    nDanBonDo18 = nDanBonNad18 = {};
  } else {
    // One amount up to 18, none reduced, and one for an older child.
    nDanBonDo18 = h.value(S("vypocet.bonus_do_18"));
    nDanBonNad18 = h.value(S("vypocet.bonus_nad_18"));
    nBonusDo15 = nBonusOd15Do18 = nDanBonDo18;
    nBonusZnizenie = {};
  }
  nDoBPSNizsia15 = h.value(S("vypocet.bps_nizsia"));
  nDoBPSVyssia15 = h.value(S("vypocet.bps_vyssia"));
}
