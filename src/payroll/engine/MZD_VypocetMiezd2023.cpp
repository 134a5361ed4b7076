#include "payroll/engine/MZD_VypocetMiezd2023.h"

#include "system/core/runtime/SYS_Error.h"
#include "system/data/payroll/SYS_ZakonneHodnoty.h"

namespace {
QString S(const char* s) { return QString::fromUtf8(s); }
} // namespace

const QStringList& TMZD_VypocetMiezd2023::ZakonneKody() {
  static const QStringList a{S("vypocet.oop_dohoda"),    S("vypocet.oop_dohoda_sezonna"), S("vypocet.oop_plat_13_14"),
                             S("vypocet.min_odvod_zp"),  S("vypocet.odpocet_zp"),         S("vypocet.hranica_bonusu"),
                             S("vypocet.bonus_do_18"),   S("vypocet.bonus_nad_18"),       S("vypocet.bps_nizsia"),
                             S("vypocet.bps_vyssia")};
  return a;
}

TMZD_VypocetMiezd2023::TMZD_VypocetMiezd2023() {
  bTrener = false;
  // Sickness, injuries, care, maternity and parental allowance: every day of theirs.
  nDNPVsetkyDni = 0b1111110u;
  bInicializaciaPoZamestnancoch = true;
}

const QStringList& TMZD_VypocetMiezd2023::Kody() const { return ZakonneKody(); }

void TMZD_VypocetMiezd2023::NastavZakonneHodnoty() {
  const QMap<QString, Currency> h = TSYS_ZakonneHodnoty::Nacitane().Rok(sRok.toInt());
  nOOPDohoda = h.value(S("vypocet.oop_dohoda"));
  nOOPDohodaSezonna = h.value(S("vypocet.oop_dohoda_sezonna"));
  nOOPTrener = {};
  nOOPPlat_13_14 = h.value(S("vypocet.oop_plat_13_14"));
  nMinOdvodZP = h.value(S("vypocet.min_odvod_zp"));
  nOdpocZP = h.value(S("vypocet.odpocet_zp"));
  nHranicaBonusu = h.value(S("vypocet.hranica_bonusu"));
  nDanBonDo18 = h.value(S("vypocet.bonus_do_18"));
  nDanBonNad18 = h.value(S("vypocet.bonus_nad_18"));
  nDoBPSNizsia15 = h.value(S("vypocet.bps_nizsia"));
  nDoBPSVyssia15 = h.value(S("vypocet.bps_vyssia"));
}

// The steps of these years after the scope are not in the program yet: nothing of
// the contract is saved.
void TMZD_VypocetMiezd2023::ZvysokZmluvy() {}

void TMZD_VypocetMiezd2023::ZvysokZamestnanca(const QList<TMZD_DanZamestnanca::TZrazka>&,
                                              const QList<TMZD_DanovyBonus::TDieta>&) {}

void TMZD_VypocetMiezd2023::PoVypocte(int nPocet) {
  // A computed employee would be left without his result: the run is refused and
  // everything it did rolls back.
  if (nPocet > 0)
    throw EKolmar(S("Výpočet miezd roku %1 nie je k dispozícii !").arg(sRok));
}
