/*
 * Turns the assessment bases held in the shared state v into contributions and writes them back to
 * v. Vypocitaj first computes the funds with their exemptions, then only clears amounts: by an
 * agreement's scope, for the long-term unemployed and for the guarantee exemption, so those steps
 * must stay behind the computation. Invalidne and Nezamestnanost also shorten their base in place
 * and may change the scope, so a second run needs freshly set bases. DoplnkoveSporenie is a
 * separate entry that works on its own base.
 */
#include "payroll/engine/MZD_OdvodyPoistenia.h"

#include "payroll/engine/MZD_Vypocet.h"
#include "payroll/engine/MZD_ZakladyPoistenia.h"

namespace {

bool Ano(const QString& s) { return s == QLatin1String("A"); }

// Character nZnak (1 to 7) of the scope is "1".
bool Poisteny(const QString& sRozsah, int nZnak) {
  // A scope shorter than the asked position counts as not insured.
  return sRozsah.size() >= nZnak && sRozsah[nZnak - 1] == u'1';
}

} // namespace

Currency TMZD_OdvodyPoistenia::Odvod(const Currency& nZaklad, const Currency& nSadzba) {
  // For example 1000.55 at 1.4 % is 14.0077, cut to 14.007 and then to 14.00.
  return TMZD_Vypocet::DoleNaCenty(Currency::MultiplyDivide(nZaklad, nSadzba, 100, 3, Currency::TRound::Down));
}

Currency TMZD_OdvodyPoistenia::OdvodSP(const Currency& nZaklad, const Currency& nSadzba) const {
  if (!v.bOdvodyPriamoNaCenty)
    return Odvod(nZaklad, nSadzba);
  // Rounded toward minus infinity at the last decimal, then to the cent: the exact
  // amount rounded down.
  const bool bZaporny = (nZaklad < Currency()) != (nSadzba < Currency()) && nZaklad != Currency() &&
                        nSadzba != Currency();
  // Four decimals keep a fraction that thousandths would lose: -1000.05 at 1.4 % is -14.0007,
  // which a cut at thousandths would turn into -14.000 before the cent is rounded.
  return TMZD_Vypocet::DoleNaCenty(
      Currency::MultiplyDivide(nZaklad, nSadzba, 100, 4, bZaporny ? Currency::TRound::Up : Currency::TRound::Down));
}

void TMZD_OdvodyPoistenia::DoplnkoveSporenie() {
  if (!v.JeHlavna())
    return;
  // mnPre_prac_suma is a percentage or a fixed amount, depending on mbPre_prac_perc.
  v.mnFond_Doc = v.mbPre_prac_perc ? Odvod(v.mnZakFond_Doc, v.mnPre_prac_suma) : TMZD_Vypocet::DoleNaCenty(v.mnPre_prac_suma);
  // The employer's fixed amount is due only when the employee's contribution is above zero, so
  // mnFond_Doc must be set first; an employer's percentage has no such condition.
  v.mnFond_Doc_Pod = v.mbPre_podnik_perc      ? Odvod(v.mnZakFond_Doc, v.mnPre_podnik_suma)
                     : v.mnFond_Doc > Currency() ? TMZD_Vypocet::DoleNaCenty(v.mnPre_podnik_suma)
                                                : Currency();
}

bool TMZD_OdvodyPoistenia::Dochodca(const char* sPrepinac) const {
  // The switch is a setting of the year, so being a pensioner exempts only in the funds whose
  // switch is on.
  return v.mbPobera_dochodok && v.KonfigAno(sPrepinac);
}

bool TMZD_OdvodyPoistenia::Invalid(const char* sPrepinac) const {
  return v.msInvalidita == QLatin1String("003") && v.KonfigAno(sPrepinac);
}

void TMZD_OdvodyPoistenia::Vypocitaj() {
  Zdravotne();
  const bool bBezNem = Dochodca("nem_dochod_neplat") || Invalid("nem_invalid_zps");
  const auto OdvodNem = [&](const char* sSadzba) {
    // Sickness insurance has a switch of its own, and OdvodSP tests the general one as well, so
    // the direct rounding to the cent applies here only when both are on.
    return v.bNemPriamoNaCenty ? OdvodSP(v.mnZakFond_Nem, v.Konfig(sSadzba)) : Odvod(v.mnZakFond_Nem, v.Konfig(sSadzba));
  };
  v.mnFond_Nem = bBezNem ? Currency() : OdvodNem("nemoc_zc1");
  v.mnFond_Nem_Pod = bBezNem ? Currency() : OdvodNem("nemoc_zl1");
  const bool bBezSta = Dochodca("sta_dochod_neplat") || Invalid("sta_invalid_zps");
  v.mnFond_Sta = bBezSta ? Currency() : OdvodSP(v.mnZakFond_Sta, v.Konfig("staro_zc1"));
  v.mnFond_Sta_Pod = bBezSta ? Currency() : OdvodSP(v.mnZakFond_Sta, v.Konfig("staro_zl1"));
  Invalidne();
  Nezamestnanost();
  // Outside short-time work the rate is zero, which makes the employer's contribution below zero
  // whatever the base.
  const Currency nKurzarbeit = Ano(v.msKurzarbeit) ? v.nSadzbaKurzarbeit : Currency();
  v.mnFond_Pfp = {};
  v.mnFond_Pfp_Pod = Odvod(v.mnZakFond_Pfp, nKurzarbeit);
  v.mnFond_Gar_Pod = OdvodSP(v.mnZakFond_Gar, v.Konfig("garan_zl1"));
  v.mnFond_Rez_Pod = OdvodSP(v.mnZakFond_Rez, v.Konfig("rezer_zl1"));
  v.mnFond_Ura_Pod = OdvodSP(v.mnZakFond_Ura, v.Konfig("urazo_zl1"));
  const int nDruh = TMZD_ZakladyPoistenia::Druh(v.msDruh_ppv);
  if (nDruh >= 3 && nDruh <= 5)
    Dohody();
  // Whatever differs from "N" clears these amounts; the list leaves out guarantee and accident
  // insurance, which stay due.
  if (v.msDlho_nezam != QLatin1String("N"))
    for (Currency* p : {&v.mnFond_Zdr, &v.mnFond_Zdr_Pod, &v.mnFond_Nem, &v.mnFond_Nem_Pod, &v.mnFond_Sta,
                        &v.mnFond_Sta_Pod, &v.mnFond_Inv, &v.mnFond_Inv_Pod, &v.mnFond_Nez, &v.mnFond_Nez_Pod,
                        &v.mnFond_Pfp, &v.mnFond_Pfp_Pod, &v.mnFond_Rez_Pod})
      *p = {};
  if (Ano(v.msZam_neplati_GP))
    v.mnFond_Gar_Pod = {};
}

void TMZD_OdvodyPoistenia::Zdravotne() {
  // Any reduced-work-capacity record takes the second pair of rates.
  const bool bZps = v.mnInvalidita != 0;
  // The pensioner's exemption drops only the employee's part; the employer's is computed
  // regardless.
  v.mnFond_Zdr = Dochodca("zdr_dochod_neplat") ? Currency()
                                               : Odvod(v.mnZakFond_Zdr, v.Konfig(bZps ? "zdrav_zc2" : "zdrav_zc1"));
  v.mnFond_Zdr_Pod = Odvod(v.mnZakFond_Zdr, v.Konfig(bZps ? "zdrav_zl2" : "zdrav_zl1"));
}

bool TMZD_OdvodyPoistenia::NovyDochodca(const char* sPrepinac) const {
  // The pension must start between the second day of the contract's part and its last day. A start
  // on the first day leaves no days before it, so the ordinary exemption applies instead. The test
  // for days above zero also protects the division in PredDochodkom.
  return Dochodca(sPrepinac) && v.mdDochodok_datum.isValid() && v.mdD_zac.isValid() && v.mdD_kon.isValid() &&
         v.mdDochodok_datum >= v.mdD_zac.addDays(1) && v.mdD_kon >= v.mdDochodok_datum &&
         v.DniZmluvy() > Currency();
}

Currency TMZD_OdvodyPoistenia::PredDochodkom(const Currency& nZaklad) const {
  // The day the pension starts is not counted. With a part from 1 to 30 April, 30 contract days
  // and a pension from 11 April, a base of 3000 becomes 3000 × 10 / 30 = 1000.
  return Currency::MultiplyDivide(nZaklad, Currency(v.mdD_zac.daysTo(v.mdDochodok_datum)), v.DniZmluvy(), 2,
                                  Currency::TRound::Down);
}

void TMZD_OdvodyPoistenia::NovyDochodcaRozsah(int nZnak) {
  // Position 3 turns "1111111" into "1121111"; a scope too short for the position stays unchanged.
  if (v.msZRozsahSP.size() >= nZnak)
    v.msZRozsahSP[nZnak - 1] = u'2';
  if (v.JeHlavna())
    v.msRozsahSP = v.msZRozsahSP;
}

void TMZD_OdvodyPoistenia::Invalidne() {
  const bool bNovy = NovyDochodca("inv_dochod_neplat");
  if (bNovy)
    v.mnZakFond_Inv = PredDochodkom(v.mnZakFond_Inv);
  // A new pensioner is not exempt as a pensioner, because the base was already cut to the days
  // before the pension; the invalidity exemption still wins.
  const bool bBez = Invalid("inv_invalid_zps") || (!bNovy && Dochodca("inv_dochod_neplat"));
  v.mnFond_Inv = bBez ? Currency() : OdvodSP(v.mnZakFond_Inv, v.Konfig("inval_zc1"));
  v.mnFond_Inv_Pod = bBez ? Currency() : OdvodSP(v.mnZakFond_Inv, v.Konfig("inval_zl1"));
  if (bNovy && v.mnFond_Inv > Currency())
    NovyDochodcaRozsah(3);
}

void TMZD_OdvodyPoistenia::Nezamestnanost() {
  const Currency nSadzbaPod = Ano(v.msKurzarbeit) ? v.nSadzbaKurzarbeit : v.Konfig("zames_zl1");
  const bool bNovy = NovyDochodca("zam_dochod_neplat");
  if (bNovy)
    v.mnZakFond_Nez = PredDochodkom(v.mnZakFond_Nez);
  // Unlike the other exemptions, the one for mbNarok_dochodok with invalidity "001" depends on no
  // setting of the year.
  const bool bBez = Invalid("zam_invalid_zps") || (v.mbNarok_dochodok && v.msInvalidita == QLatin1String("001")) ||
                    (!bNovy && Dochodca("zam_dochod_neplat"));
  v.mnFond_Nez = bBez ? Currency() : OdvodSP(v.mnZakFond_Nez, v.Konfig("zames_zc1"));
  v.mnFond_Nez_Pod = bBez ? Currency() : OdvodSP(v.mnZakFond_Nez, nSadzbaPod);
  if (bNovy && v.mnFond_Nez > Currency())
    NovyDochodcaRozsah(4);
}

void TMZD_OdvodyPoistenia::Dohody() {
  const QString& sSP = v.msZRozsahSP;
  // Only clears and never computes, so an insured fund keeps the amount Vypocitaj gave it. The
  // scope "0110111" clears sickness and unemployment, positions 1 and 4.
  const auto Nech = [](bool bPoisteny, std::initializer_list<Currency*> a) {
    if (!bPoisteny)
      for (Currency* p : a)
        *p = {};
  };
  Nech(v.msZRozsahZP == QLatin1String("1"), {&v.mnFond_Zdr, &v.mnFond_Zdr_Pod});
  Nech(Poisteny(sSP, 1), {&v.mnFond_Nem, &v.mnFond_Nem_Pod});
  Nech(Poisteny(sSP, 2), {&v.mnFond_Sta, &v.mnFond_Sta_Pod});
  Nech(Poisteny(sSP, 3), {&v.mnFond_Inv, &v.mnFond_Inv_Pod});
  Nech(Poisteny(sSP, 4), {&v.mnFond_Nez, &v.mnFond_Nez_Pod});
  Nech(Poisteny(sSP, 5), {&v.mnFond_Ura_Pod});
  Nech(Poisteny(sSP, 6), {&v.mnFond_Gar_Pod});
  Nech(Poisteny(sSP, 7), {&v.mnFond_Rez_Pod});
  // The scope has no position for the short-time-work fund, so an agreement's amounts are cleared
  // unconditionally.
  v.mnFond_Pfp = {};
  v.mnFond_Pfp_Pod = {};
}
