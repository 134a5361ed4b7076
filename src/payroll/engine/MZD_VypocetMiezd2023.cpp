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

// The year's values as the 2026 engine reads them (a value the year does not
// deliver, as the sports coach's exemption before 2026, reads as 0), then the bonus
// of the years without the step at 15 and the student thresholds.
void TMZD_VypocetMiezd2023::NastavZakonneHodnoty() {
  TMZD_VypocetMiezd2026::NastavZakonneHodnoty();
  const int nRok = sRok.toInt();
  const QMap<QString, Currency> h = TSYS_ZakonneHodnoty::Nacitane().Rok(nRok);
  if (MaBonusDo15(nRok)) {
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
