/*
 * Recomputes the contributions of a contract's apportioned irregular income and puts the lines'
 * totals in place of the contract's own social-insurance figures. Vypocitaj drives it: Riadky
 * reads the month's lines, Odvody computes a line, Uloz writes back the changed ones and Prevezmi
 * sums them into the shared state v. Saving comes before the takeover, so a failed save throws
 * while v still holds the contract's own figures. The column arrays, the SELECT list and the
 * header's enums share one order, because values are matched by position.
 */
#include "payroll/engine/MZD_OdvodyNP.h"

#include "payroll/inputs/MZD_NpZaznam.h"
#include "payroll/employees/MZD_PridruzenyZaznam.h"
#include "payroll/engine/MZD_Vypocet.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/data/connection/SYS_ConnectionForm.h"

#include <string_view>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// Indexed by the enum Nem to Ura, so a base must hold the same position here and there.
const char* const aZakladStlpce[TMZD_OdvodyNP::nZakladov] = {"zakfond_nem", "zakfond_sta", "zakfond_inv",
                                                             "zakfond_nez", "zakfond_pfp", "zakfond_rez",
                                                             "zakfond_gar", "zakfond_ura"};
const char* const aOdvodStlpce[TMZD_OdvodyNP::nOdvodov] = {
    "fond_nem", "fond_nem_pod", "fond_sta", "fond_sta_pod", "fond_inv", "fond_inv_pod", "fond_nez",
    "fond_nez_pod", "fond_pfp", "fond_pfp_pod", "fond_rez_pod", "fond_gar_pod", "fond_ura_pod"};

// nZaklad × nSadzba / 100 rounded toward minus infinity to nDesatinne decimals.
Currency Odvod(const Currency& nZaklad, const Currency& nSadzba, int nDesatinne) {
  const Currency nPresne = Currency::MultiplyDivide(nZaklad, nSadzba, 100, 4, Currency::TRound::Down);
  // A cut toward zero raises a negative amount, which the next line detects and corrects by one
  // unit of the last kept decimal. At two decimals 1.4077 gives 1.40, while -1.4077 is first cut
  // to -1.40 and then lowered to -1.41.
  const Currency nOrez = nPresne.Round(nDesatinne, Currency::TRound::Down);
  return nOrez > nPresne ? nOrez - Currency::FromRaw(nDesatinne == 1 ? 1000 : 100) : nOrez;
}

bool JeFondPfp(const char* sStlpec) { return std::string_view(sStlpec).find("_pfp") != std::string_view::npos; }

} // namespace

void TMZD_OdvodyNP::Vypocitaj() {
  // Lines exist when the contract had them or its irregular income was apportioned.
  if (!v.ZmluvaAno("ma_np") && v.msNP != QLatin1String("A"))
    return;
  // Stays 0 when no line is found; nothing can have changed then, so Uloz returns before it would
  // retrieve record 0.
  int nHlavicka = 0;
  QList<TRiadok> aRiadky = Riadky(nHlavicka);
  QList<TRiadok> aZmenene;
  for (TRiadok& r : aRiadky) {
    // A kept line stays in aRiadky, so its stored contributions still count in the totals of
    // Prevezmi.
    if (r.bNeprepocitat)
      continue;
    const TOdvody a = Odvody(r);
    // Only lines whose amounts differ are collected, so a repeated run with the same rates and
    // bases saves nothing.
    if (a != r.aOdvody) {
      r.aOdvody = a;
      aZmenene << r;
    }
  }
  Uloz(nHlavicka, aZmenene);
  Prevezmi(aRiadky);
}

QList<TMZD_OdvodyNP::TRiadok> TMZD_OdvodyNP::Riadky(int& nHlavicka) const {
  // An engine without the short-time-work fund neither reads nor writes its columns:
  // old lines keep them as they were (empty), and they count as zero here.
  QString sStlpce;
  // The literal 0 holds the column's place in the SELECT, so the positions read below do not shift
  // when the fund is off.
  const auto Stlpec = [&](const char* s) {
    sStlpce += v.bKurzarbeit || !JeFondPfp(s) ? S(", coalesce(p.%1, 0)").arg(S(s)) : S(", 0");
  };
  for (const char* s : aZakladStlpce)
    Stlpec(s);
  for (const char* s : aOdvodStlpce)
    Stlpec(s);
  const TSYS_Result q = SYS_ConnectionForm->SQLConnect.Exec(
      S("SELECT h.cislo_subjektu, p.cislo_objektu, coalesce(p.rok_roz, 0), coalesce(p.mesiac_roz, 0), "
        "coalesce(p.neprepocitat, 'N') = 'A'") +
          sStlpce +
          S(" FROM ksz.mzd_np_hlavicka h JOIN ksz.subjekty s ON s.cislo_subjektu = h.cislo_subjektu "
            "LEFT JOIN ksz.mzd_np_polozka p ON p.cislo_subjektu = h.cislo_subjektu "
            "WHERE s.rok = :rok AND h.mesiac = :mesiac AND h.pracovnik = :pracovnik AND h.zmluva = :zmluva "
            "ORDER BY h.cislo_subjektu, p.riadok, p.cislo_objektu"),
      {{S("rok"), v.sRok.toInt()}, {S("mesiac"), v.nAktMes}, {S("pracovnik"), v.mnPracovnik}, {S("zmluva"), v.mnZmluva}});
  QList<TRiadok> a;
  for (int i = 0; i < q.RowCount(); ++i) {
    // The LEFT JOIN returns a record without lines as one row with a null line number, which must
    // not become a line.
    if (q.IsNull(i, 1))
      continue;
    TRiadok r;
    r.nObjekt = int(q.AsInteger(i, 1));
    r.nRokRoz = int(q.AsInteger(i, 2));
    r.nMesiacRoz = int(q.AsInteger(i, 3));
    r.bNeprepocitat = q.AsBoolean(i, 4);
    // Columns 0 to 4 are the fixed ones; the 8 bases take 5 to 12 and the 13 contributions 13 to
    // 25.
    for (int f = 0; f < nZakladov; ++f)
      r.aZaklady[size_t(f)] = q.AsCurrency(i, 5 + f);
    for (int f = 0; f < nOdvodov; ++f)
      r.aOdvody[size_t(f)] = q.AsCurrency(i, 5 + nZakladov + f);
    a << r;
    // The lines of one record are written back together; a second record of the
    // month (which the apportionment never leaves) would be written on its own save.
    if (nHlavicka == 0)
      nHlavicka = int(q.AsInteger(i, 0));
  }
  return a;
}

const char* const* TMZD_OdvodyNP::OdvodStlpce() { return aOdvodStlpce; }

TMZD_OdvodyNP::TOdvody TMZD_OdvodyNP::Odvody(const TRiadok& r) const {
  // The line's assigned year picks the rounding, though the rates are the working year's. A base
  // of 104.13 at 1.4 % is 1.4578, which gives 1.4 for a line of 2010 and 1.45 for one of 2011.
  const int nDesatinne = r.nRokRoz <= 2010 ? 1 : 2;
  const auto O = [&](int nZaklad, const char* sSadzba) {
    return Odvod(r.aZaklady[size_t(nZaklad)], v.Konfig(sSadzba), nDesatinne);
  };
  const bool bKurzarbeit = v.msKurzarbeit == QLatin1String("A");
  // OdvPfp is not assigned below and so stays zero, as does OdvPfpPod for a line before March
  // 2022.
  TOdvody a{};
  a[OdvNem] = O(Nem, "nemoc_zc1");
  a[OdvNemPod] = O(Nem, "nemoc_zl1");
  a[OdvSta] = O(Sta, "staro_zc1");
  a[OdvStaPod] = O(Sta, "staro_zl1");
  a[OdvInv] = O(Inv, "inval_zc1");
  a[OdvInvPod] = O(Inv, "inval_zl1");
  a[OdvNez] = O(Nez, "zames_zc1");
  // The month the line is assigned to decides, not the payroll month: a line of February 2022
  // keeps the ordinary employer's rate even when the contract is in short-time work.
  if (r.nRokRoz >= 2023 || (r.nRokRoz == 2022 && r.nMesiacRoz >= 3)) {
    a[OdvNezPod] = bKurzarbeit ? Odvod(r.aZaklady[Nez], v.nSadzbaKurzarbeit, nDesatinne) : O(Nez, "zames_zl1");
    a[OdvPfpPod] = bKurzarbeit ? Odvod(r.aZaklady[Pfp], v.nSadzbaKurzarbeit, nDesatinne) : Currency();
  } else {
    a[OdvNezPod] = O(Nez, "zames_zl1");
  }
  a[OdvGarPod] = O(Gar, "garan_zl1");
  a[OdvRezPod] = O(Rez, "rezer_zl1");
  a[OdvUraPod] = O(Ura, "urazo_zl1");
  return a;
}

void TMZD_OdvodyNP::Uloz(int nHlavicka, const QList<TRiadok>& aZmenene) const {
  if (aZmenene.isEmpty())
    return;
  const QString sChyba = S("Chyba pri uložení záznamu do triedy nepravidelných príjmov !");
  const std::unique_ptr<TSYS_Zaznam> pZaznam = TMZD_NpZaznam::Novy();
  // The reference borrows the record that pZaznam owns, and the cast relies on Novy making a
  // TSYS_DokladZaznam.
  auto& d = static_cast<TSYS_DokladZaznam&>(*pZaznam);
  if (!d.FRetrieve(nHlavicka))
    throw EKolmar(sChyba);
  // The changed lines go into the one retrieved record, found by their object number, and the save
  // follows once after the loop. A line not found or not posted throws before that save.
  for (const TRiadok& r : aZmenene) {
    if (!d.Polozka.Locate(S("cislo_objektu"), r.nObjekt))
      throw EKolmar(sChyba);
    d.Polozka.Edit();
    for (int f = 0; f < nOdvodov; ++f)
      if (v.bKurzarbeit || !JeFondPfp(aOdvodStlpce[f]))
        d.PoleRiadku(aOdvodStlpce[f]).SetAsCurrency(r.aOdvody[size_t(f)]);
    if (!d.PostPolozka())
      throw EKolmar(sChyba);
  }
  TMZD_PridruzenyZaznam::UlozZKodu(d, sChyba, v.sRok);
}

void TMZD_OdvodyNP::Prevezmi(const QList<TRiadok>& aRiadky) {
  // Without lines the contract keeps its own figures, unless msNP is "A": the sums then stay zero,
  // and the bases and contributions taken over become zero with the scope "0000000".
  if (aRiadky.isEmpty() && v.msNP != QLatin1String("A"))
    return;
  TZaklady z{};
  TOdvody o{};
  for (const TRiadok& r : aRiadky) {
    for (int f = 0; f < nZakladov; ++f)
      z[size_t(f)] += r.aZaklady[size_t(f)];
    for (int f = 0; f < nOdvodov; ++f)
      o[size_t(f)] += r.aOdvody[size_t(f)];
  }
  v.msNepravidelny = S("A");
  v.mnZakFond_Nem = v.mnZakFond_Nem_U = z[Nem];
  v.mnZakFond_Sta = v.mnZakFond_Sta_U = z[Sta];
  v.mnZakFond_Inv = v.mnZakFond_Inv_U = z[Inv];
  v.mnZakFond_Nez = v.mnZakFond_Nez_U = z[Nez];
  // With the fund off, its base and contributions in v are left as they were.
  if (v.bKurzarbeit)
    v.mnZakFond_Pfp = v.mnZakFond_Pfp_U = z[Pfp];
  v.mnZakFond_Rez = v.mnZakFond_Rez_U = z[Rez];
  v.mnZakFond_Gar = v.mnZakFond_Gar_U = z[Gar];
  v.mnZakFond_Ura = v.mnZakFond_Ura_U = z[Ura];
  v.mnFond_Nem = o[OdvNem], v.mnFond_Nem_Pod = o[OdvNemPod];
  v.mnFond_Sta = o[OdvSta], v.mnFond_Sta_Pod = o[OdvStaPod];
  v.mnFond_Inv = o[OdvInv], v.mnFond_Inv_Pod = o[OdvInvPod];
  v.mnFond_Nez = o[OdvNez], v.mnFond_Nez_Pod = o[OdvNezPod];
  if (v.bKurzarbeit)
    v.mnFond_Pfp = o[OdvPfp], v.mnFond_Pfp_Pod = o[OdvPfpPod];
  v.mnFond_Rez_Pod = o[OdvRezPod];
  v.mnFond_Gar_Pod = o[OdvGarPod];
  v.mnFond_Ura_Pod = o[OdvUraPod];
  // The scope in its order: sickness, old-age, invalidity, unemployment, accident,
  // guarantee, reserve fund; insured where the summed base is not zero.
  QString sRozsah;
  // This order differs from the enum of bases, where Rez and Gar come before Ura, so the funds are
  // listed by hand. Bases only in old-age and accident insurance give "0100100"; a negative sum
  // also counts as insured.
  for (int f : {Nem, Sta, Inv, Nez, Ura, Gar, Rez})
    sRozsah += z[size_t(f)] != Currency() ? QLatin1Char('1') : QLatin1Char('0');
  v.msZRozsahSP = sRozsah;
  if (v.JeHlavna())
    v.msRozsahSP = v.msZRozsahSP;
}
