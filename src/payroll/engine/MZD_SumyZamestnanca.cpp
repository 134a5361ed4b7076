/*
 * Builds one employee-level result from the results of his contracts, working throughout on the
 * fields of the shared computation v. Pripocitaj adds a contract's fund fields to an array the
 * caller keeps, and Sumy later writes that array over the same fields of v. Hlavna has to run
 * before Dni and Zdravotne, because both read contract data that it loads. Zdravotne also needs
 * the day counts from Dni and the summed base from Sumy, and it replaces or raises contributions
 * already standing in v.
 */
#include "payroll/engine/MZD_SumyZamestnanca.h"

#include "payroll/engine/MZD_OdvodyPoistenia.h"
#include "payroll/engine/MZD_Vypocet.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "system/data/records/SYS_RecordRoutines.h"

#include <algorithm>

namespace {

bool Ano(const QString& s) { return s == QLatin1String("A"); }

bool JeDohoda(const QString& sDruh) {
  return sDruh == QLatin1String("003") || sDruh == QLatin1String("004") || sDruh == QLatin1String("005");
}

Currency NieZaporne(const Currency& n) { return std::max(n, Currency()); }

} // namespace

// The sums are matched to the fund fields by position alone: element i belongs to entry i of
// Fondy(). Sumy relies on the same order when it writes them back.
void TMZD_SumyZamestnanca::Pripocitaj(const TMZD_VypocetZmluvy& z, TSumy& aSumy) {
  for (size_t i = 0; i < aSumy.size(); ++i)
    aSumy[i] += z.*TMZD_VypocetStav::Fondy()[i].second;
}

void TMZD_SumyZamestnanca::Hlavna() {
  // The loop counts in the computation's own row index, so on return nSelM still stands on the
  // main contract's row.
  for (v.nSelM = 0; v.nSelM < v.QSelM.RowCount(); ++v.nSelM)
    if (v.JeHlavna()) {
      v.NacitajZmluvu();
      return;
    }
  SetMzVyp(v.mnPracovnik, false);
  throw EKolmar(QStringLiteral("Pracovník \"%1\" nemá označenú hlavnú zmluvu !").arg(GetNazovSubjektu(v.mnPracovnik)));
}

void TMZD_SumyZamestnanca::Dni() {
  const Currency nZmluv = TMZD_VypocetStav::Pocet(v.aDniZmluv);
  const Currency nVynechane = v.mnD_pk + v.mnD_pnk + v.mnD_ok + v.mnD_onk + v.mnD_m_1k + v.mnD_m_2k + v.mnD_vol_nk +
                              v.mnD_abs_nk + v.mnD_str_nk;
  // The left-out days are deducted only when msDlho_nezam is "N"; with another value the contract
  // days count in full.
  v.mnD_kal = nZmluv - (v.msDlho_nezam == QLatin1String("N") ? nVynechane : Currency());
  // A negative count goes back to the uncut contract days, not to 0: 10 days less 12 left out give
  // 10, while 10 less 10 stay 0.
  if (v.mnD_kal < Currency())
    v.mnD_kal = nZmluv;
  v.mnD_kal_bez_pr = nZmluv - (v.mnD_str_nk + v.mnD_abs_nk + v.mnD_vol_nk + v.mnD_m_2k);
  if (v.mnD_kal_bez_pr < Currency())
    v.mnD_kal_bez_pr = nZmluv;
  int nZP = 0;
  // The day of the month is the index itself, so element 0 is not read. A day marked in both
  // arrays does not count.
  for (int d = 1; d <= 31; ++d)
    nZP += v.aDniZP[size_t(d)] && !v.aDniDNP[size_t(d)] ? 1 : 0;
  v.mnD_kal_ZP = nZP;
  if (JeDohoda(v.msDruh_ppv) && v.mnZdr_poist >= 1 && !Ano(v.msUplatnit_ZP) && Ano(v.msNP))
    v.mnD_kal_ZP_pre_odp = v.mnD_kal_ZP;
  else
    v.mnD_kal_ZP_pre_odp =
        Currency(TMZD_VypocetStav::Pocet(v.aDniZPOdp)) - (v.mnD_onk + v.mnD_m_2k + v.mnD_vol_nk + v.mnD_abs_nk);
  v.mnMzda_p = v.mnMzda_z + v.mnMzda_o + v.mnMzda_n;
}

void TMZD_SumyZamestnanca::Sumy(const TSumy& aSumy) {
  for (size_t i = 0; i < aSumy.size(); ++i)
    v.*TMZD_VypocetStav::Fondy()[i].second = aSumy[i];
}

bool TMZD_SumyZamestnanca::Oslobodeny() const { return v.mbPobera_dochodok && v.KonfigAno("zdr_dochod_neplat"); }

void TMZD_SumyZamestnanca::ZdravotneOdvody(const Currency& nZakladPod) {
  const bool bZps = v.mnInvalidita != 0;
  // The exemption clears the employee's part alone; the employer's is computed from nZakladPod
  // regardless. A nonzero mnInvalidita selects the second rate for both.
  v.mnFond_Zdr =
      Oslobodeny() ? Currency() : TMZD_OdvodyPoistenia::Odvod(v.mnZakFond_Zdr, v.Konfig(bZps ? "zdrav_zc2" : "zdrav_zc1"));
  v.mnFond_Zdr_Pod = TMZD_OdvodyPoistenia::Odvod(nZakladPod, v.Konfig(bZps ? "zdrav_zl2" : "zdrav_zl1"));
}

void TMZD_SumyZamestnanca::Zdravotne() {
  if (v.KonfigAno("zdrav_max"))
    v.mnZakFond_Zdr = std::min(v.mnZakFond_Zdr, v.Konfig("zd_maxzak"));
  if (v.msDlho_nezam == QLatin1String("N"))
    ZdravotneOdvody(v.mnZakFond_Zdr);
  // The employer's base is kept here, before the deductible amount lowers the employee's.
  v.mnZakFond_Zdr_Pod = v.mnZakFond_Zdr;
  if (Ano(v.msUplatnit_ZP)) {
    // The deductible amount falls by twice what the base exceeds it by, never below
    // 0 nor above the main contract's own base, and is shortened to its days.
    const Currency nOdpocet = v.nOdpocZP;
    // With a deductible of 380 and a base of 450, the excess of 70 takes off 140 and leaves 240;
    // from a base of 570 on nothing is left.
    v.mnOdpocZP = NieZaporne(nOdpocet - NieZaporne(v.mnZakFond_Zdr_U - nOdpocet) * 2);
    v.mnOdpocZP = std::min(v.mnOdpocZP, v.nHlavnyZdr_U);
    v.mnOdpocZP = TMZD_Vypocet::KratitSumuHore(v.nAktMes, v.sRok.toInt(), v.mnD_kal_ZP_pre_odp, v.mnOdpocZP);
    v.mnZakFond_Zdr -= v.mnOdpocZP;
    // Computes both parts anew, over any result of the call above: the employee's from the lowered
    // base, the employer's from the full one.
    ZdravotneOdvody(v.mnZakFond_Zdr_Pod);
  }
  // Must be stored before the top-up, which changes mnFond_Zdr.
  v.mnFond_Zdr_bez_dopoctu = v.mnFond_Zdr;
  if (v.bMinOdvodZP && v.msNeuplatnit_min_odvod_ZP == QLatin1String("N") && v.mnZdr_poist >= 1 && v.mnD_kal_ZP > Currency()) {
    const Currency nMin = TMZD_Vypocet::KratitSumuDole(v.nAktMes, v.sRok.toInt(), v.mnD_kal_ZP, v.nMinOdvodZP);
    const Currency nSpolu = v.mnFond_Zdr + v.mnFond_Zdr_Pod;
    // The employee bears the whole difference: for a minimum of 60 and parts of 15 and 40, his
    // part rises by 5 to 20.
    if (nSpolu < nMin)
      v.mnFond_Zdr += nMin - nSpolu;
  }
}
