/*
 * Adds wage lines into the month's totals held in s, then derives the contract's period and
 * insurance days. Riadok takes one line at a time: the first character of its code picks the
 * group, and groups 1 and 2 go on to the fund bases and the tax split. PoRiadkoch belongs after
 * the contract's lines, because its steps use the day counts and taxable gross they built up. The
 * totals accumulate, so a line passed twice counts twice.
 */
#include "payroll/engine/MZD_MzdoveZlozky.h"

#include "system/data/payroll/SYS_MzdyRoutines.h"

#include <algorithm>
#include <string_view>

namespace {

bool Ano(const QString& s) { return s == QLatin1String("A"); }

Currency NieZaporne(const Currency& n) { return std::max(n, Currency()); }

} // namespace

void TMZD_MzdoveZlozky::Riadok(const TRiadok& r) {
  const QChar cSkupina = r.sKod.isEmpty() ? QChar() : r.sKod.front();
  if (cSkupina == u'1')
    Skupina1(r);
  else if (cSkupina == u'2')
    Skupina2(r);
  else if (cSkupina == u'3')
    s.mnOstDav += r.nSuma;
  if (r.b13Plat || r.b14Plat)
    s.mnPlat_13_14 += r.nSuma;
  // Group 3 and lines with an empty or other code stop here, so they enter neither a fund base nor
  // the tax split.
  if (cSkupina != u'1' && cSkupina != u'2')
    return;
  Fondy(r);
  if (cSkupina == u'1') {
    if (r.sNah == QLatin1String("A"))
      s.mnZak_nah_1 += r.nSuma;
    else if (r.sNah == QLatin1String("J"))
      s.mnZak_nah_2 += r.nSuma;
  }
  Dane(r);
}

void TMZD_MzdoveZlozky::Skupina1(const TRiadok& r) {
  if (Ano(r.sHod)) {
    s.mnH_odp += r.nHodiny;
    s.mnD_odp += r.nDni;
  }
  if (Ano(r.sNad)) {
    s.mnH_nad += r.nHodiny;
    s.mnD_nad += r.nDni;
  }
  if (Ano(r.sNep))
    s.mnNepenaz += r.nSuma;
  else if (Ano(r.sIne))
    s.mnMzda_z += r.nSuma;
  else
    s.mnMzda_o += r.nSuma;
}

void TMZD_MzdoveZlozky::Skupina2(const TRiadok& r) {
  (Ano(r.sNep) ? s.mnNepenaz : s.mnMzda_n) += r.nSuma;
  const QString& k = r.sKod;
  // A code named in this chain never reaches the sHod test at its end, so only the remaining codes
  // can add to mnD_osp. The hours below follow the flag whatever the code.
  if (k == QLatin1String("250")) {
    s.mnD_svt += r.nDni;
  } else if (k == QLatin1String("251")) {
    s.mnD_vol += r.nDni;
    s.mnZD_vol += r.nDni;
  } else if (k == QLatin1String("261") || k == QLatin1String("262")) {
    s.mnD_dov += r.nDni;
  } else if (k == QLatin1String("263") || k == QLatin1String("264")) {
    s.mnP_dov += r.nDni;
  } else if (k == QLatin1String("265") || k == QLatin1String("266")) {
    s.mnK_dov += r.nDni;
  } else if (k == QLatin1String("299")) {
    s.mnD_abs += r.nDni;
  } else if (Ano(r.sHod)) {
    s.mnD_osp += r.nDni;
  }
  if (Ano(r.sHod))
    s.mnH_nah += r.nHodiny;
}

// Gives the part of the line that enters one fund's base: zero without the line's flag, and with
// f_rucne set also zero unless the contract's switch is A. With 500.00 exempt, a 13th salary of
// 700.00 gives 200.00 and one of 300.00 gives zero.
Currency TMZD_MzdoveZlozky::Podiel(const TRiadok& r, const QString& sFlag, const char* sPrepinac) const {
  if (!Ano(sFlag))
    return {};
  if (Ano(s.Zmluva("f_rucne")) && !Ano(s.Zmluva(sPrepinac)))
    return {};
  // The 13th and 14th salary are exempt up to the amount of the law in every line,
  // in the funds besides health from the year the law says.
  const bool bZdr = std::string_view(sPrepinac) == "zdr";
  const bool bOslobodene = (r.b13Plat && (bZdr || s.bOslob13Fondy)) || (r.b14Plat && (bZdr || s.bOslob14Fondy));
  return bOslobodene ? NieZaporne(r.nSuma - s.nOOPPlat_13_14) : r.nSuma;
}

void TMZD_MzdoveZlozky::Fondy(const TRiadok& r) {
  s.mnZak_F_Zdr = s.mnZdr_poist != 0 ? Podiel(r, r.sFzd, "zdr") : Currency();
  s.mnZak_F_Nem = Podiel(r, r.sFne, "nem");
  s.mnZak_F_Gar = Podiel(r, r.sFga, "gar");
  // The flag sFdo opens several bases, which differ by contract switch; Pfp shares the switch zam
  // with Nez but also needs msKurzarbeit.
  s.mnZak_F_Sta = Podiel(r, r.sFdo, "sta");
  s.mnZak_F_Inv = Podiel(r, r.sFdo, "inv");
  s.mnZak_F_Nez = Podiel(r, r.sFdo, "zam");
  s.mnZak_F_Pfp = Ano(s.msKurzarbeit) ? Podiel(r, r.sFdo, "zam") : Currency();
  s.mnZak_F_Rez = Podiel(r, r.sFdo, "rez");
  s.mnZak_F_Ura = Podiel(r, r.sFur, "ura");
  // Taken whole: neither the f_rucne switches nor the 13th and 14th salary exemption applies here.
  s.mnZak_F_Doc = s.mnDochod_poist != 0 && Ano(r.sDdp) && s.JeHlavna() ? r.nSuma : Currency();
  s.mnZakFond_Zdr += s.mnZak_F_Zdr;
  s.mnZakFond_Nem += s.mnZak_F_Nem;
  s.mnZakFond_Gar += s.mnZak_F_Gar;
  s.mnZakFond_Sta += s.mnZak_F_Sta;
  s.mnZakFond_Inv += s.mnZak_F_Inv;
  s.mnZakFond_Nez += s.mnZak_F_Nez;
  s.mnZakFond_Pfp += s.mnZak_F_Pfp;
  s.mnZakFond_Rez += s.mnZak_F_Rez;
  s.mnZakFond_Ura += s.mnZak_F_Ura;
  s.mnZakFond_Doc += s.mnZak_F_Doc;
  s.mnZakFond_Doc_U += s.mnZak_F_Doc;
}

void TMZD_MzdoveZlozky::Dane(const TRiadok& r) {
  if (!r.sDza.startsWith(u'A')) {
    if (r.nDsa != Currency()) {
      s.mnBrutto_ZS += r.nSuma;
      // Rounded line by line: 33.33 at 19 percent is 6.3327 and adds 6.33.
      s.mnZvldan += Currency::MultiplyDivide(r.nSuma, r.nDsa, 100, 2, Currency::TRound::HalfUp);
    } else {
      s.mnBrutto_0 += r.nSuma;
    }
  } else if ((r.b13Plat && s.bOslob13Dan) || (r.b14Plat && s.bOslob14Dan)) {
    // The two parts add up to the line: with 500.00 exempt, 700.00 splits into 200.00 and 500.00.
    s.mnBrutto_d += NieZaporne(r.nSuma - s.nOOPPlat_13_14);
    s.mnBrutto_0 += std::min(r.nSuma, s.nOOPPlat_13_14);
  } else {
    s.mnBrutto_d += r.nSuma;
  }
}

// Obdobie has to precede Dni, which marks the days between its dates, and Dni has to precede
// DniPoistenia, which counts the marks.
void TMZD_MzdoveZlozky::PoRiadkoch(const TOdpracovane& aOdpracovane) {
  Trener();
  Obdobie();
  Dni(aOdpracovane);
  s.mnZ_Dov = s.ZmluvaSuma("zostatok") - s.mnD_dov - s.mnK_dov - s.mnP_dov;
  DniPoistenia();
}

void TMZD_MzdoveZlozky::Trener() {
  if (!Ano(s.msTrener))
    return;
  // The totals are the employee's: the exempt amount comes off his taxable gross so far.
  const Currency x = std::min(s.mnBrutto_d, s.nOOPTrener);
  s.mnBrutto_0 += x;
  s.mnBrutto_d -= x;
}

void TMZD_MzdoveZlozky::Obdobie() {
  s.mdD_zac = std::max(s.dDatumA, s.ZmluvaDatum("zac_ppv"));
  const QDate dKon = s.ZmluvaDatum("ukon_ppv");
  s.mdD_kon = dKon.isValid() ? std::min(s.dDatumZ, dKon) : s.dDatumZ;
}

bool TMZD_MzdoveZlozky::JeDohoda() const { return IsDohoda(s.msDruh_ppv); }

void TMZD_MzdoveZlozky::Dni(const TOdpracovane& aOdpracovane) {
  if (!s.mdD_zac.isValid() || !s.mdD_kon.isValid() || s.mdD_zac > s.mdD_kon)
    return;
  const bool bDohoda = JeDohoda(), bHlavna = s.JeHlavna();
  // Day numbers index the arrays, so both dates must lie in one month; the 10th to the 20th marks
  // 11 days.
  for (int d = s.mdD_zac.day(); d <= s.mdD_kon.day(); ++d) {
    const size_t i = size_t(d);
    s.aDniZmluvy[i] = 1;
    s.aDniZmluv[i] = 1;
    if (!bDohoda) {
      s.aDniZP[i] = 1;
      if (bHlavna)
        s.aDniZPOdp[i] = 1;
    } else if (s.mnZdr_poist < 1) {
      s.aDniZP[i] = 0;
      s.aDniZPOdp[i] = 0;
    } else {
      // A day not worked keeps the mark it already has instead of being cleared.
      if (aOdpracovane[i])
        s.aDniZP[i] = 1;
      s.aDniZPOdp[i] = s.aDniZP[i];
    }
  }
}

void TMZD_MzdoveZlozky::DniPoistenia() {
  const Currency nDni = TMZD_VypocetStav::Pocet(s.aDniZmluvy);
  s.mnZD_Kal = s.mnZD_Kal_bez_pr = nDni;
  const bool bNezamestnany = s.msDlho_nezam != QLatin1String("N");
  if (s.JeHlavna()) {
    if (!bNezamestnany)
      s.mnZD_Kal -= s.mnD_pk + s.mnD_pnk + s.mnD_ok + s.mnD_onk + s.mnD_m_1k + s.mnD_m_2k + s.mnD_vol_nk +
                    s.mnD_abs_nk + s.mnD_str_nk;
    s.mnZD_Kal_bez_pr -= s.mnD_str_nk + s.mnD_abs_nk + s.mnD_vol_nk + s.mnD_m_2k;
  }
  s.mnZD_Kal_ost = bNezamestnany ? s.mnD_onk + s.mnD_m_2k + s.mnD_vol_nk + s.mnD_abs_nk : Currency();
  s.mnZD_Kal -= s.mnZD_Kal_ost;
  // When more days are excluded than the contract has, the full count returns: 10 less 12 gives
  // 10, while exactly 0 stays 0.
  if (s.mnZD_Kal < Currency()) {
    s.mnZD_Kal = nDni;
    s.mnZD_Kal_ost = {};
  }
  if (s.mnZD_Kal_bez_pr < Currency())
    s.mnZD_Kal_bez_pr = nDni;
}
