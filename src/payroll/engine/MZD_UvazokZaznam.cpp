/*
 * Turns a computed contract into a record by way of one list of column names and values. Hodnoty
 * builds that list; Popis takes the names from it to describe the table, and Vypln writes the
 * values into a record by their type. Since description and filling share the list, a column added
 * there reaches both. The list functions are public and hold nothing particular to the contract
 * results, so other result records can use them with their own lists.
 */
#include "payroll/engine/MZD_UvazokZaznam.h"

#include "payroll/engine/MZD_VypocetStav.h"
#include "system/data/records/SYS_Zaznam.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QVariant>
#include <utility>

namespace {

QString S(const char* s) { return QString::fromLatin1(s); }

// The columns of the record and the values the computation in stav gives them (the
// columns alone, of an empty state, without the contract row).
TMZD_UvazokZaznam::THodnoty Hodnoty(const TMZD_VypocetStav& s, bool bHodnoty = true) {
  // Wrapping keeps Currency as the variant's own type, by which Vypln recognises an amount.
  const auto C = [](const Currency& c) { return QVariant::fromValue(c); };
  // For the description there is no contract row to read, so these columns get an invalid value
  // and contribute their name alone.
  const auto Z = [&](const char* sStlpec) { return bHodnoty ? QVariant(s.Zmluva(sStlpec)) : QVariant(); };
  // The list stores the name pointers, not copies, so a column name must outlive the list, as a
  // string literal does.
  TMZD_UvazokZaznam::THodnoty a = {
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
      {"sezonna_praca", s.msSezonna_praca},
      {"neuplatnit_min_odvod_zp", s.msNeuplatnit_min_odvod_ZP},
      {"priem_hod_mzda", C(s.mnPriem_hod_mzda)},
      {"trener", s.msTrener},
      // Days without interruption exist only where the computation counts them:
      // the years before leave the column empty.
      {"d_kal_bez_pr", s.bDniBezPrerusenia ? C(s.mnZD_Kal_bez_pr) : QVariant()},
  };
  // Appended for the description too, so that the fund columns are declared as well as filled.
  TMZD_UvazokZaznam::PridajFondy(a, s);
  return a;
}

} // namespace

TSYS_ZaznamPopis TMZD_UvazokZaznam::PopisTriedy() {
  // A default-constructed state is enough here, since Popis drops the values.
  return Popis(QStringLiteral("ksz.mzd_uvazok"), Hodnoty(TMZD_VypocetStav(), false));
}

void TMZD_UvazokZaznam::Vypln(TSYS_Zaznam& zaznam, const TMZD_VypocetStav& stav) { Vypln(zaznam, Hodnoty(stav)); }

void TMZD_UvazokZaznam::PridajFondy(THodnoty& a, const TMZD_VypocetStav& s) {
  // Fondy() supplies both the column name and the member pointer, so a fund added there appears
  // here without a change.
  for (const auto& [sStlpec, pPole] : TMZD_VypocetStav::Fondy())
    a.append({sStlpec, QVariant::fromValue(s.*pPole)});
}

TSYS_ZaznamPopis TMZD_UvazokZaznam::Popis(const QString& sTabulka, const THodnoty& aHodnoty) {
  QStringList aStlpce;
  for (const auto& [sStlpec, v] : aHodnoty)
    aStlpce << S(sStlpec);
  return TSYS_ZaznamPopis::Hlavicka(sTabulka).Stlpce(aStlpce);
}

void TMZD_UvazokZaznam::Vypln(TSYS_Zaznam& zaznam, const THodnoty& aHodnoty) {
  for (const auto& [sStlpec, v] : aHodnoty) {
    // Only an invalid variant is skipped. A zero amount, the number 0 or an empty text is a valid
    // value and is written.
    if (!v.isValid())
      continue; // no value: the column stays empty
    TSYS_Field& f = zaznam.Pole(sStlpec);
    // Currency is no built-in variant type, so it is compared by its meta type. Types without a
    // branch of their own end as text: a bool or a 64-bit integer put in the list would be written
    // through toString().
    if (v.metaType() == QMetaType::fromType<Currency>())
      f.SetAsCurrency(v.value<Currency>());
    else if (v.typeId() == QMetaType::Int)
      f.SetAsInteger(v.toInt());
    else if (v.typeId() == QMetaType::QDate) {
      // A date not set leaves the column empty.
      if (v.toDate().isValid())
        f.SetAsDateTime(v.toDate().startOfDay());
    } else
      f.SetAsString(v.toString());
  }
}

// The description is registered under the form's class, not under the record's.
KOLMAR_REGISTER_ZAZNAM_POPIS(TMZD_UvazokForm, TMZD_UvazokZaznam::PopisTriedy);

TSYS_ZaznamPopis TMZD_UvazokZaznam::PopisUpozornenia(const QString& sTabulka) {
  // The cast is exactly as wide as the text, 46 characters; a longer text needs a wider cast or
  // its end is cut off. The accents are why it is read as UTF-8, unlike the plain names that go
  // through S.
  return TSYS_ZaznamPopis::Hlavicka(sTabulka)
      .Vyraz(S("upozornenie"),
             QString::fromUtf8("CAST('Priame prezeranie dát triedy nie je povolené !' AS varchar(46))"))
      .Zoznam(S("upozornenie"), S("Upozornenie"), 320);
}

TSYS_ZaznamPopis TMZD_UvazokZaznam::PopisPrehladu() { return PopisUpozornenia(S("ksz.mzd_uvazok")); }

KOLMAR_REGISTER_PREHLAD(TMZD_UvazokPrehlad, TMZD_UvazokZaznam::PopisPrehladu);
