/*
 * Turns the state of the payroll computation into the monthly record of a contract. Hodnoty is the
 * single list of column names paired with values: PopisTriedy takes the names to describe the
 * table, and Vypln takes names and values to fill the fields. A column added to Hodnoty is
 * therefore described and written together, and the type of its variant decides how it is stored.
 */
#include "payroll/MZD_UvazokZaznam.h"

#include "payroll/MZD_VypocetStav.h"
#include "system/data/SYS_Zaznam.h"

#include <QVariant>
#include <utility>

namespace {

QString S(const char* s) { return QString::fromLatin1(s); }

// The columns of the record and the values the computation in stav gives them, in
// the table's order (the columns alone, of an empty state, without the contract row).
QList<std::pair<const char*, QVariant>> Hodnoty(const TMZD_VypocetStav& s, bool bHodnoty = true) {
  // Wraps the amount as a Currency variant, the type Vypln tests for; an amount wrapped as another
  // type would go to another setter.
  const auto C = [](const Currency& c) { return QVariant::fromValue(c); };
  // Keeps a default-built state away from its contract list, where nothing has been loaded: Zmluva
  // throws when it cannot find the column.
  const auto Z = [&](const char* sStlpec) { return bHodnoty ? QVariant(s.Zmluva(sStlpec)) : QVariant(); };
  // Names can differ between the two sides: the record's f_zdr takes the contract list's zdr,
  // while f_rucne is called the same in both. The value of typ_zmluvy is derived: msNP "A" gives
  // "N", and anything else, an empty text included, gives "P".
  return {
      {"mesiac", s.nAktMes},
      {"pracovnik", s.mnPracovnik},
      {"zmluva", s.mnZmluva},
      {"profesia", s.mnProfesia},
      {"druh_ppv", s.mnDruh_ppv},
      {"uvazok", C(s.mnUvazok)},
      {"prfohod", C(s.mnPrFoHod)},
      {"mesacna_mzda", C(s.mnMesacna_mzda)},
      {"hodinova_mzda", C(s.mnHodinova_mzda)},
      {"zak_nah_1", C(s.mnZak_nah_1)},
      {"zak_nah_2", C(s.mnZak_nah_2)},
      {"d_odp", C(s.mnD_odp)},
      {"h_odp", C(s.mnH_odp)},
      {"h_nad", C(s.mnH_nad)},
      {"d_nad", C(s.mnD_nad)},
      {"d_dov", C(s.mnD_dov)},
      {"k_dov", C(s.mnK_dov)},
      {"p_dov", C(s.mnP_dov)},
      {"z_dov", C(s.mnZ_Dov)},
      {"f_rucne", Z("f_rucne")},
      {"f_zdr", Z("zdr")},
      {"f_nem", Z("nem")},
      {"f_sta", Z("sta")},
      {"f_inv", Z("inv")},
      {"f_zam", Z("zam")},
      {"f_ura", Z("ura")},
      {"f_gar", Z("gar")},
      {"f_rez", Z("rez")},
      {"hlavna", Z("hlavna")},
      {"utvar", s.mnUtvar},
      {"bez_uvazku", Z("bez_uvazku")},
      {"d_kal", C(s.mnZD_Kal)},
      {"rozsahsp", s.msZRozsahSP},
      {"zakfond_zdr", C(s.mnZakFond_Zdr)},
      {"zakfond_zdr_u", C(s.mnZakFond_Zdr_U)},
      {"fond_zdr", C(s.mnFond_Zdr)},
      {"fond_zdr_pod", C(s.mnFond_Zdr_Pod)},
      {"zakfond_nem", C(s.mnZakFond_Nem)},
      {"zakfond_nem_u", C(s.mnZakFond_Nem_U)},
      {"fond_nem", C(s.mnFond_Nem)},
      {"fond_nem_pod", C(s.mnFond_Nem_Pod)},
      {"zakfond_gar", C(s.mnZakFond_Gar)},
      {"zakfond_gar_u", C(s.mnZakFond_Gar_U)},
      {"fond_gar_pod", C(s.mnFond_Gar_Pod)},
      {"zakfond_sta", C(s.mnZakFond_Sta)},
      {"zakfond_sta_u", C(s.mnZakFond_Sta_U)},
      {"fond_sta", C(s.mnFond_Sta)},
      {"fond_sta_pod", C(s.mnFond_Sta_Pod)},
      {"zakfond_inv", C(s.mnZakFond_Inv)},
      {"zakfond_inv_u", C(s.mnZakFond_Inv_U)},
      {"fond_inv", C(s.mnFond_Inv)},
      {"fond_inv_pod", C(s.mnFond_Inv_Pod)},
      {"zakfond_nez", C(s.mnZakFond_Nez)},
      {"zakfond_nez_u", C(s.mnZakFond_Nez_U)},
      {"fond_nez", C(s.mnFond_Nez)},
      {"fond_nez_pod", C(s.mnFond_Nez_Pod)},
      {"zakfond_rez", C(s.mnZakFond_Rez)},
      {"zakfond_rez_u", C(s.mnZakFond_Rez_U)},
      {"fond_rez_pod", C(s.mnFond_Rez_Pod)},
      {"zakfond_ura", C(s.mnZakFond_Ura)},
      {"zakfond_ura_u", C(s.mnZakFond_Ura_U)},
      {"fond_ura_pod", C(s.mnFond_Ura_Pod)},
      {"zakfond_doc", C(s.mnZakFond_Doc)},
      {"zakfond_doc_u", C(s.mnZakFond_Doc_U)},
      {"fond_doc", C(s.mnFond_Doc)},
      {"fond_doc_pod", C(s.mnFond_Doc_Pod)},
      {"np", s.msNepravidelny},
      {"typ_zmluvy", s.msNP == QLatin1String("A") ? S("N") : S("P")},
      {"typ_zam", s.msTyp_zam},
      {"vynimka_dp", s.msVynimka_DP},
      {"dlho_nezam", s.msDlho_nezam},
      {"d_kal_ost", C(s.mnZD_Kal_ost)},
      {"zam_neplati_gp", s.msZam_neplati_GP},
      {"uplatnit_zp", s.msUplatnit_ZP},
      {"icpv", s.msICPV},
      {"typ_zampom", s.msTyp_zampom},
      {"kurzarbeit", s.msKurzarbeit},
      {"zakfond_pfp", C(s.mnZakFond_Pfp)},
      {"zakfond_pfp_u", C(s.mnZakFond_Pfp_U)},
      {"fond_pfp", C(s.mnFond_Pfp)},
      {"fond_pfp_pod", C(s.mnFond_Pfp_Pod)},
      {"sezonna_praca", s.msSezonna_praca},
      {"neuplatnit_min_odvod_zp", s.msNeuplatnit_min_odvod_ZP},
      {"priem_hod_mzda", C(s.mnPriem_hod_mzda)},
      {"trener", s.msTrener},
      {"d_kal_bez_pr", C(s.mnZD_Kal_bez_pr)},
  };
}

} // namespace

TSYS_ZaznamPopis TMZD_UvazokZaznam::PopisTriedy() {
  QStringList aStlpce;
  // Only the names are used here, which is why a default-built state is enough.
  for (const auto& [sStlpec, v] : Hodnoty(TMZD_VypocetStav(), false))
    aStlpce << S(sStlpec);
  return TSYS_ZaznamPopis::Hlavicka(QStringLiteral("ksz.mzd_uvazok")).Stlpce(aStlpce);
}

// The record should be one described by PopisTriedy, since each column of Hodnoty is looked up in
// it by name.
void TMZD_UvazokZaznam::Vypln(TSYS_Zaznam& zaznam, const TMZD_VypocetStav& stav) {
  for (const auto& [sStlpec, v] : Hodnoty(stav)) {
    TSYS_Field& f = zaznam.Pole(sStlpec);
    // Amounts are told by their exact metatype, then plain int is tested; the rest is stored as
    // text, such as the switches from the contract list. A value of a further type, say a 64-bit
    // integer, would also be stored through toString, so a new kind of column may need its own
    // branch.
    if (v.metaType() == QMetaType::fromType<Currency>())
      f.SetAsCurrency(v.value<Currency>());
    else if (v.typeId() == QMetaType::Int)
      f.SetAsInteger(v.toInt());
    else
      f.SetAsString(v.toString());
  }
}

// The constructor of TMZD_UvazokForm asks the registry for its record by this form name, so the
// two must change together.
KOLMAR_REGISTER_ZAZNAM_POPIS(TMZD_UvazokForm, TMZD_UvazokZaznam::PopisTriedy);
