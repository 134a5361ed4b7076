/*
 * Reads the current contract's row by column name and lists the fund columns with their fields.
 * The readers look the column up in QSelM through Stlpec and take row nSelM, so both must be set
 * before any of them is called. A missing column raises an exception, while a null amount or
 * number reads as zero.
 */
#include "payroll/engine/MZD_VypocetStav.h"

#include "system/core/runtime/SYS_Error.h"

namespace {

// The column of the contract list; a list without it is a fault of the program.
int Stlpec(const TSYS_Result& r, const char* sStlpec) {
  const int n = r.Column(QString::fromLatin1(sStlpec));
  // Throwing here keeps a negative index from reaching the row readers.
  if (n < 0)
    throw EKolmar(QStringLiteral("Stĺpec %1 v zozname zmlúv neexistuje.").arg(QString::fromLatin1(sStlpec)));
  return n;
}

} // namespace

QString TMZD_VypocetStav::Zmluva(const char* sStlpec) const {
  // Trimming lets callers compare codes exactly: a padded "A " still equals "A" in JeHlavna.
  return QSelM.AsString(nSelM, Stlpec(QSelM, sStlpec)).trimmed();
}

QDate TMZD_VypocetStav::ZmluvaDatum(const char* sStlpec) const {
  return QSelM.AsDate(nSelM, Stlpec(QSelM, sStlpec));
}

Currency TMZD_VypocetStav::ZmluvaSuma(const char* sStlpec) const {
  const int n = Stlpec(QSelM, sStlpec);
  // A caller cannot tell a null from a stored zero.
  return QSelM.IsNull(nSelM, n) ? Currency() : QSelM.AsCurrency(nSelM, n);
}

int TMZD_VypocetStav::ZmluvaCislo(const char* sStlpec) const {
  const int n = Stlpec(QSelM, sStlpec);
  // The value is narrowed to int, so the column must hold numbers within its range.
  return QSelM.IsNull(nSelM, n) ? 0 : int(QSelM.AsInteger(nSelM, n));
}

int TMZD_VypocetStav::Pocet(const TMZD_Dni& a) {
  int n = 0;
  // Starts at 1 because index 0 is no day. Any nonzero mark counts once: days 1, 2 and 31 marked
  // give 3, even if one of them holds 2.
  for (int d = 1; d <= 31; ++d)
    n += a[size_t(d)] ? 1 : 0;
  return n;
}

const std::array<TMZD_VypocetStav::TFond, TMZD_VypocetStav::nFondov>& TMZD_VypocetStav::Fondy() {
  using Z = TMZD_VypocetZmluvy;
  // Built once, on the first call. The entries must number exactly nFondov: one more does not
  // compile, one fewer leaves a null name and null field at the end. aSumyFondov has the same 37
  // places, so a new fund column changes both sizes. The gar, rez and ura funds have three
  // entries, the others four.
  static const std::array<TFond, nFondov> a = {{
      {"zakfond_zdr", &Z::mnZakFond_Zdr},     {"zakfond_zdr_u", &Z::mnZakFond_Zdr_U}, {"fond_zdr", &Z::mnFond_Zdr},
      {"fond_zdr_pod", &Z::mnFond_Zdr_Pod},   {"zakfond_nem", &Z::mnZakFond_Nem},     {"zakfond_nem_u", &Z::mnZakFond_Nem_U},
      {"fond_nem", &Z::mnFond_Nem},           {"fond_nem_pod", &Z::mnFond_Nem_Pod},   {"zakfond_gar", &Z::mnZakFond_Gar},
      {"zakfond_gar_u", &Z::mnZakFond_Gar_U}, {"fond_gar_pod", &Z::mnFond_Gar_Pod},   {"zakfond_sta", &Z::mnZakFond_Sta},
      {"zakfond_sta_u", &Z::mnZakFond_Sta_U}, {"fond_sta", &Z::mnFond_Sta},           {"fond_sta_pod", &Z::mnFond_Sta_Pod},
      {"zakfond_inv", &Z::mnZakFond_Inv},     {"zakfond_inv_u", &Z::mnZakFond_Inv_U}, {"fond_inv", &Z::mnFond_Inv},
      {"fond_inv_pod", &Z::mnFond_Inv_Pod},   {"zakfond_nez", &Z::mnZakFond_Nez},     {"zakfond_nez_u", &Z::mnZakFond_Nez_U},
      {"fond_nez", &Z::mnFond_Nez},           {"fond_nez_pod", &Z::mnFond_Nez_Pod},   {"zakfond_rez", &Z::mnZakFond_Rez},
      {"zakfond_rez_u", &Z::mnZakFond_Rez_U}, {"fond_rez_pod", &Z::mnFond_Rez_Pod},   {"zakfond_ura", &Z::mnZakFond_Ura},
      {"zakfond_ura_u", &Z::mnZakFond_Ura_U}, {"fond_ura_pod", &Z::mnFond_Ura_Pod},   {"zakfond_doc", &Z::mnZakFond_Doc},
      {"zakfond_doc_u", &Z::mnZakFond_Doc_U}, {"fond_doc", &Z::mnFond_Doc},           {"fond_doc_pod", &Z::mnFond_Doc_Pod},
      {"zakfond_pfp", &Z::mnZakFond_Pfp},     {"zakfond_pfp_u", &Z::mnZakFond_Pfp_U}, {"fond_pfp", &Z::mnFond_Pfp},
      {"fond_pfp_pod", &Z::mnFond_Pfp_Pod},
  }};
  return a;
}

// Unlike the amount and number readers, it has no null test of its own; the result for a null is
// whatever AsBoolean gives.
bool TMZD_VypocetStav::ZmluvaAno(const char* sStlpec) const { return QSelM.AsBoolean(nSelM, Stlpec(QSelM, sStlpec)); }
