/*
 * Turns the state of one employee's pay computation into the field values of one record. Hodnoty()
 * pairs column names with values, and both the description of the record and the filling of a
 * record go through that one list, so a column added there reaches both. TMZD_UvazokZaznam adds
 * the fund columns and does the common work on the list. The description is registered at the end
 * under the name of a form.
 */
#include "payroll/engine/MZD_VypocetZaznam.h"

#include "payroll/engine/MZD_UvazokZaznam.h"
#include "payroll/engine/MZD_VypocetStav.h"
#include "system/data/records/SYS_Zaznam.h"

#include <QVariant>
#include <utility>

namespace {

QString S(const char* s) { return QString::fromLatin1(s); }

// Flags are stored as letters: true gives "A", false gives "N".
QString AN(bool b) { return b ? S("A") : S("N"); }

// The columns of the record and the values the computation in s gives them.
TMZD_UvazokZaznam::THodnoty Hodnoty(const TMZD_VypocetStav& s) {
  // Wraps an amount as a Currency inside the QVariant, so it is not turned into a floating-point
  // number on the way.
  const auto C = [](const Currency& c) { return QVariant::fromValue(c); };
  // Three counts go into the one column deti_bonus: 1, 2 and 0 in the state give 3. The last
  // column, d_kal_bez_pr, gets an empty QVariant when bDniBezPrerusenia is not set, which keeps a
  // missing value apart from a zero amount; its name stays in the list either way.
  TMZD_UvazokZaznam::THodnoty a = {
      {"mesiac", s.nAktMes},
      {"pracovnik", s.mnPracovnik},
      {"zmluva", s.mnZmluva},
      {"pobera_dochodok", AN(s.mbPobera_dochodok)},
      {"dochodok_datum", s.mdDochodok_datum},
      {"narok_dochodok", AN(s.mbNarok_dochodok)},
      {"invalidita", s.mnInvalidita},
      {"sposob_vypl", s.mnSposob_vypl},
      {"zdr_poist", s.mnZdr_poist},
      {"deti_bonus", s.mnDeti_bonus + s.mnDeti_bonus_1d7x + s.mnDeti_bonus_2x},
      {"dochod_poist", s.mnDochod_poist},
      {"pre_prac_suma", C(s.mnPre_prac_suma)},
      {"pre_prac_perc", AN(s.mbPre_prac_perc)},
      {"pre_podnik_suma", C(s.mnPre_podnik_suma)},
      {"pre_podnik_perc", AN(s.mbPre_podnik_perc)},
      {"s_o", C(s.mnS_o)},
      {"d_o", C(s.mnD_o)},
      {"d_on", C(s.mnD_on)},
      {"d_ok", C(s.mnD_ok)},
      {"d_onk", C(s.mnD_onk)},
      {"s_p", C(s.mnS_p)},
      {"d_p", C(s.mnD_p)},
      {"d_pn", C(s.mnD_pn)},
      {"d_pk", C(s.mnD_pk)},
      {"d_pnk", C(s.mnD_pnk)},
      {"s_m_1", C(s.mnS_m_1)},
      {"d_m_1", C(s.mnD_m_1)},
      {"d_m_1k", C(s.mnD_m_1k)},
      {"s_m_2", C(s.mnS_m_2)},
      {"d_m_2", C(s.mnD_m_2)},
      {"d_m_2k", C(s.mnD_m_2k)},
      {"ostdav", C(s.mnOstDav)},
      {"nepenaz", C(s.mnNepenaz)},
      {"mzda_n", C(s.mnMzda_n)},
      {"d_svt", C(s.mnD_svt)},
      {"d_vol", C(s.mnD_vol)},
      {"d_abs", C(s.mnD_abs)},
      {"d_osp", C(s.mnD_osp)},
      {"h_nah", C(s.mnH_nah)},
      {"mzda_z", C(s.mnMzda_z)},
      {"mzda_o", C(s.mnMzda_o)},
      {"zakfond_zdr_pod", C(s.mnZakFond_Zdr_Pod)},
      {"brutto_0", C(s.mnBrutto_0)},
      {"brutto_zs", C(s.mnBrutto_ZS)},
      {"zvldan", C(s.mnZvldan)},
      {"brutto_d", C(s.mnBrutto_d)},
      {"d_kal", C(s.mnD_kal)},
      {"mzda_p", C(s.mnMzda_p)},
      {"bondan", C(s.mnBondan)},
      {"spolu", C(s.mnSpolu)},
      {"odpoc", C(s.mnOdpoc)},
      {"fondy_d", C(s.mnFondy_d)},
      {"dan", C(s.mnDan)},
      {"preplat", C(s.mnPreplat)},
      {"ucet", C(s.mnUcet)},
      {"zaloha", C(s.mnZaloha)},
      {"poist", C(s.mnPoist)},
      {"pozic", C(s.mnPozic)},
      {"sporen", C(s.mnSporen)},
      {"ex", C(s.mnEx)},
      {"vyz", C(s.mnVyz)},
      {"zaloha_p", C(s.mnZaloha_p)},
      {"noh", C(s.mnNoh)},
      {"najom", C(s.mnNajom)},
      {"strava", C(s.mnStrava)},
      {"ostzr", C(s.mnOstzr)},
      {"plat", C(s.mnPlat)},
      {"rzzp", C(s.mnRZZP)},
      {"rozsahsp", s.msRozsahSP},
      {"vypl_miesto", s.mnVypl_miesto},
      {"d_abs_n", C(s.mnD_abs_n)},
      {"d_abs_nk", C(s.mnD_abs_nk)},
      {"d_vol_n", C(s.mnD_vol_n)},
      {"d_vol_nk", C(s.mnD_vol_nk)},
      {"d_str_n", C(s.mnD_str_n)},
      {"d_str_nk", C(s.mnD_str_nk)},
      {"d_kal_zp", C(s.mnD_kal_ZP)},
      {"odpoc_zp", C(s.mnOdpocZP)},
      {"d_kal_zp_priloha", C(s.mnD_kal_ZP_pre_odp)},
      {"plat_13_14", C(s.mnPlat_13_14)},
      {"fond_zdr_bez_dopoctu", C(s.mnFond_Zdr_bez_dopoctu)},
      {"d_kal_bez_pr", s.bDniBezPrerusenia ? C(s.mnD_kal_bez_pr) : QVariant()},
  };
  // Done before the list is returned, so that PopisTriedy() and Vypln() both get the fund columns.
  TMZD_UvazokZaznam::PridajFondy(a, s);
  return a;
}

} // namespace

TSYS_ZaznamPopis TMZD_VypocetZaznam::PopisTriedy() {
  // A default state is enough, because no employee is at hand when the class is described. The
  // names in the list must therefore not depend on the state.
  return TMZD_UvazokZaznam::Popis(QStringLiteral("ksz.mzd_vypocet"), Hodnoty(TMZD_VypocetStav()));
}

void TMZD_VypocetZaznam::Vypln(TSYS_Zaznam& zaznam, const TMZD_VypocetStav& stav) {
  TMZD_UvazokZaznam::Vypln(zaznam, Hodnoty(stav));
}

// The form's name is the key: TMZD_VysledokForm asks the registry for its record by such a name.
KOLMAR_REGISTER_ZAZNAM_POPIS(TMZD_VypocetForm, TMZD_VypocetZaznam::PopisTriedy);
