#include "payroll/engine/MZD_ZakladyPoistenia.h"

#include "payroll/engine/MZD_Vypocet.h"
#include "system/core/numbers_dates/SYS_DateRoutines.h"
#include "system/core/runtime/SYS_Error.h"

#include <QMap>
#include <QStringList>
#include <algorithm>
#include <limits>

namespace {

QString S(const char* s) { return QString::fromLatin1(s); }

bool Ano(const QString& s) { return s == QLatin1String("A"); }

QChar Znak(const QString& s) { return Ano(s) ? u'1' : u'0'; }

// Character nZnak (1 to 7) of a scope set to c; a scope not set yet stays so.
void Nastav(QString& sRozsah, int nZnak, QChar c) {
  if (sRozsah.size() >= nZnak)
    sRozsah[nZnak - 1] = c;
}

using TPole = Currency TMZD_VypocetZmluvy::*;

} // namespace

// A fund's limits: its base and unlimited copy, the switches and amounts of the
// configuration, the minimum's fund code and the manual switch of the contract.
struct TMZD_ZakladyPoistenia::TFond {
  TPole pZaklad, pKopia;
  bool bMax, bMin;
  const char *sMax, *sMaxVzp, *sMaxDpn, *sKratit, *sMaxSuma, *sUvazok, *sMin, *sMinVzp, *sMinDpn, *sMinNpv, *sKod,
      *sPrepinac;
  bool bDpnLenMimoUPGP = false; // the absences shorten the maximum only outside the accident/guarantee-only scope
};

int TMZD_ZakladyPoistenia::Druh(const QString& sDruh_ppv) {
  bool bOk = false;
  const int n = sDruh_ppv.trimmed().toInt(&bOk);
  if (!bOk)
    throw EKolmar(QString::fromUtf8("Druh pracovnoprávneho vzťahu zmluvy \"%1\" nie je číslo !").arg(sDruh_ppv));
  return n;
}

void TMZD_ZakladyPoistenia::Riadok(const TMZD_MzdoveZlozky::TRiadok& r) {
  if (Druh(v.msDruh_ppv) != 2)
    return;
  const QChar cDo = Znak(r.sFdo);
  const QChar aRozsah[] = {Znak(r.sFne), cDo, cDo, cDo, Znak(r.sFur), Znak(r.sFga), cDo};
  v.msZRozsahSP = QString(aRozsah, 7);
  if (Ano(v.msNP))
    Nastav(v.msZRozsahSP, 4, u'0');
}

void TMZD_ZakladyPoistenia::Rozsah() {
  const int nDruh = Druh(v.msDruh_ppv);
  v.msTyp_zam = v.msDlho_nezam == QLatin1String("N")   ? S("ZEC")
                : v.msDlho_nezam == QLatin1String("A") ? S("ZECDN")
                                                       : S("ZECNRO");
  if (nDruh >= 3)
    Dohoda(nDruh);
  else
    Zmluva(nDruh);
  if (Ano(v.msZam_neplati_GP))
    Nastav(v.msZRozsahSP, 6, u'0');
  if (Ano(v.msNP))
    v.msTyp_zam += u'N';
  if (v.bDohodyDo2022 && Ano(v.msVynimka_DP))
    PriponaVynimky();
  if (Ano(v.Zmluva("f_rucne"))) {
    v.msZRozsahSP.clear();
    for (const char* sPrepinac : {"nem", "sta", "inv", "zam", "ura", "gar", "rez"})
      v.msZRozsahSP += Znak(v.Zmluva(sPrepinac));
  }
  if (v.JeHlavna())
    v.msRozsahSP = v.msZRozsahSP;
  v.mbZPU = v.mnUvazok < v.nTyzUvazok;
}

void TMZD_ZakladyPoistenia::Dohoda(int nDruh) {
  if (v.bDohodyDo2022) {
    DohodaDo2022(nDruh);
    return;
  }
  const bool bSezonna = nDruh == 4 && Ano(v.msSezonna_praca);
  if (nDruh == 3 || (nDruh == 4 && !bSezonna) || nDruh == 5) {
    v.msZRozsahSP = nDruh == 3 ? S("0110111") : S("1111111");
    v.msZRozsahZP = nDruh == 3 ? S("0") : S("1");
    if (Ano(v.msVynimka_DP))
      Odpocitaj(v.nOOPDohoda, {&v.mnZakFond_Sta, &v.mnZakFond_Inv, &v.mnZakFond_Rez});
    OdpocitajTrenera();
    if (nDruh == 3) {
      v.msTyp_zam = S("ZECD3");
      return;
    }
    InvaliditaDohody();
    v.msTyp_zam = nDruh == 4 ? S("ZECD2") : S("ZECD1");
  } else if (bSezonna) {
    v.msZRozsahZP = S("1");
    v.msTyp_zam = S("ZECDVSP");
    Odpocitaj(v.nOOPDohodaSezonna, {&v.mnZakFond_Sta, &v.mnZakFond_Nez});
    v.msZRozsahSP = PravidloP();
    if (v.mnInvalidita >= 1)
      v.msZRozsahZP = v.msInvalidita == QLatin1String("009") ? S("1") : S("0");
    else if (v.mbPobera_dochodok)
      v.msZRozsahZP = S("0");
  }
}

// An agreement of work (kind 004 or 005) of someone with reduced work capacity or a
// pension: the scope and the health insurance his state leaves.
void TMZD_ZakladyPoistenia::InvaliditaDohody() {
  if (v.mnInvalidita >= 1) {
    const bool b009 = v.msInvalidita == QLatin1String("009");
    v.msZRozsahSP = b009 ? S("1111111") : S("0110111");
    v.msZRozsahZP = b009 ? S("1") : S("0");
  } else if (v.mbPobera_dochodok) {
    v.msZRozsahSP = S("0100111");
    v.msZRozsahZP = S("0");
  }
}

// Up to 2022 a student's agreement (vynimka_dp) whose month's income stays within the
// students' threshold leaves the pension insurance: of an agreement of kind 003 the
// lower threshold up to 216 months of age, the higher one after; of kinds 004 and 005
// the higher one whatever the age, from July 2018 (before it they were insured as
// any agreement). Above the threshold only the income over it is insured for old
// age, invalidity and the reserve fund.
void TMZD_ZakladyPoistenia::DohodaDo2022(int nDruh) {
  const bool bVynimka = Ano(v.msVynimka_DP);
  const std::initializer_list<Currency*> aDochodkove = {&v.mnZakFond_Sta, &v.mnZakFond_Inv, &v.mnZakFond_Rez};
  if (nDruh == 3) {
    v.msZRozsahZP = S("0");
    const Currency nHranica = VekVMesiacoch() <= 216 ? v.nDoBPSNizsia15 : v.nDoBPSVyssia15;
    if (bVynimka && v.mnZakFond_Ura <= nHranica) {
      v.msZRozsahSP = S("0000110");
      v.msTyp_zam = S("ZECD4");
      return;
    }
    v.msZRozsahSP = S("0110111");
    v.msTyp_zam = S("ZECD3");
    if (bVynimka)
      Odpocitaj(nHranica, aDochodkove);
    return;
  }
  if (nDruh != 4 && nDruh != 5)
    return;
  v.msZRozsahSP = S("1111111");
  v.msZRozsahZP = S("1");
  const bool bOdJula2018 = v.sRok.toInt() * 100 + v.nAktMes >= 201807;
  if (bOdJula2018 && bVynimka && v.mnZakFond_Ura <= v.nDoBPSVyssia15) {
    v.msZRozsahSP = S("0000110");
    v.msTyp_zam = nDruh == 4 ? S("ZECDC") : S("ZECDV");
    if (v.mnInvalidita >= 1)
      v.msZRozsahZP = v.msInvalidita == QLatin1String("009") ? S("1") : S("0");
    else if (v.mbPobera_dochodok)
      v.msZRozsahZP = S("0");
    return;
  }
  if (bOdJula2018 && bVynimka)
    Odpocitaj(v.nDoBPSVyssia15, aDochodkove);
  InvaliditaDohody();
  v.msTyp_zam = nDruh == 4 ? S("ZECD2") : S("ZECD1");
}

// Months from the birth to the last day of the payroll month, the days ignored;
// without a birth date as many as to count as an adult.
int TMZD_ZakladyPoistenia::VekVMesiacoch() const {
  const QDate dNarodenie = v.ZmluvaDatum("datum_nar");
  const QDate dKoniec = GetKoniecMesiaca(v.nAktMes, v.sRok);
  if (!dNarodenie.isValid() || !dKoniec.isValid())
    return std::numeric_limits<int>::max();
  return GetPocetMesiacov(dNarodenie, dKoniec);
}

// Up to 2022 the type of an exempt student's agreement says so: "V" on an insured
// one, and the type of one that left the pension insurance becomes its "B" form.
void TMZD_ZakladyPoistenia::PriponaVynimky() {
  static const QStringList aSV = {S("ZECD3"), S("ZECD3N"), S("ZECD2"), S("ZECD2N"), S("ZECD1"), S("ZECD1N")};
  static const QMap<QString, QString> aBezDochodkoveho = {
      {S("ZECDC"), S("ZECD2B")}, {S("ZECDCN"), S("ZECD2NB")}, {S("ZECDV"), S("ZECD1B")}, {S("ZECDVN"), S("ZECD1NB")}};
  if (aSV.contains(v.msTyp_zam))
    v.msTyp_zam += u'V';
  v.msTyp_zam = aBezDochodkoveho.value(v.msTyp_zam, v.msTyp_zam);
}

void TMZD_ZakladyPoistenia::Zmluva(int nDruh) {
  if (nDruh != 1) {
    if (v.msInvalidita == QLatin1String("003")) {
      Nastav(v.msZRozsahSP, 4, u'0');
    } else if (v.mbPobera_dochodok) {
      Nastav(v.msZRozsahSP, 3, u'0');
      Nastav(v.msZRozsahSP, 4, u'0');
    } else if (v.mbNarok_dochodok && v.msInvalidita == QLatin1String("001")) {
      Nastav(v.msZRozsahSP, 4, u'0');
    }
  } else {
    v.msZRozsahSP = v.msDlho_nezam == QLatin1String("N") ? PravidloP() : S("0000110");
  }
  OdpocitajTrenera();
}

QString TMZD_ZakladyPoistenia::PravidloP() const {
  if (v.msInvalidita == QLatin1String("003"))
    return S("1110111");
  if (v.mbPobera_dochodok)
    return S("1100111");
  if (v.mbNarok_dochodok && v.msInvalidita == QLatin1String("001"))
    return S("1110111");
  return S("1111111");
}

void TMZD_ZakladyPoistenia::Odpocitaj(const Currency& nSuma, std::initializer_list<Currency*> aZaklady) {
  for (Currency* p : aZaklady)
    *p = std::max(*p - nSuma, Currency());
}

void TMZD_ZakladyPoistenia::OdpocitajTrenera() {
  if (Ano(v.msTrener))
    Odpocitaj(v.nOOPTrener, {&v.mnZakFond_Zdr, &v.mnZakFond_Nem, &v.mnZakFond_Sta, &v.mnZakFond_Inv,
                             &v.mnZakFond_Nez, &v.mnZakFond_Rez, &v.mnZakFond_Pfp});
}

void TMZD_ZakladyPoistenia::Limity() {
  if (v.KonfigAno("zdr_vzp_ddp"))
    v.mnZakFond_Zdr += v.mnFond_Doc_Pod;
  using Z = TMZD_VypocetZmluvy;
  // The funds in the order of their limits; unemployment and the short-time-work
  // fund take their maximum before either takes its minimum.
  static const TFond aFondy[] = {
      {&Z::mnZakFond_Zdr, &Z::mnZakFond_Zdr_U, true, true, "zdrav_max", "zdr_max_vzp", "zdr_max_dpn", "zdr_kratit_vzp",
       "zd_maxzak", "zdrav_uvazok", "zdrav_min", "zdr_min_vzp", "zdr_min_dpn", "zdr_min_npv", "ZDR", "zdr"},
      {&Z::mnZakFond_Nem, &Z::mnZakFond_Nem_U, true, true, "nemoc_max", "nem_max_vzp", "nem_max_dpn", "nem_kratit_vzp",
       "np_maxzak", "nemoc_uvazok", "nemoc_min", "nem_min_vzp", "nem_min_dpn", "nem_min_npv", "NEM", "nem"},
      {&Z::mnZakFond_Gar, &Z::mnZakFond_Gar_U, true, true, "garan_max", "gar_max_vzp", "gar_max_dpn", "gar_kratit_vzp",
       "np_maxzak", "garan_uvazok", "garan_min", "gar_min_vzp", "gar_min_dpn", "gar_min_npv", "NEM", "gar", true},
      {&Z::mnZakFond_Sta, &Z::mnZakFond_Sta_U, true, true, "staro_max", "sta_max_vzp", "sta_max_dpn", "sta_kratit_vzp",
       "sp_maxzak", "staro_uvazok", "staro_min", "sta_min_vzp", "sta_min_dpn", "sta_min_npv", "STA", "sta"},
      {&Z::mnZakFond_Inv, &Z::mnZakFond_Inv_U, true, true, "inval_max", "inv_max_vzp", "inv_max_dpn", "inv_kratit_vzp",
       "sp_maxzak", "inval_uvazok", "inval_min", "inv_min_vzp", "inv_min_dpn", "inv_min_npv", "STA", "inv"},
      {&Z::mnZakFond_Nez, &Z::mnZakFond_Nez_U, true, false, "zames_max", "zam_max_vzp", "zam_max_dpn", "zam_kratit_vzp",
       "sp_maxzak", "zames_uvazok", "zames_min", "zam_min_vzp", "zam_min_dpn", "zam_min_npv", "STA", "zam"},
      {&Z::mnZakFond_Pfp, &Z::mnZakFond_Pfp_U, true, false, "zames_max", "zam_max_vzp", "zam_max_dpn", "zam_kratit_vzp",
       "sp_maxzak", "zames_uvazok", "zames_min", "zam_min_vzp", "zam_min_dpn", "zam_min_npv", "STA", "zam"},
      {&Z::mnZakFond_Nez, &Z::mnZakFond_Nez_U, false, true, "zames_max", "zam_max_vzp", "zam_max_dpn", "zam_kratit_vzp",
       "sp_maxzak", "zames_uvazok", "zames_min", "zam_min_vzp", "zam_min_dpn", "zam_min_npv", "STA", "zam"},
      {&Z::mnZakFond_Pfp, &Z::mnZakFond_Pfp_U, false, true, "zames_max", "zam_max_vzp", "zam_max_dpn", "zam_kratit_vzp",
       "sp_maxzak", "zames_uvazok", "zames_min", "zam_min_vzp", "zam_min_dpn", "zam_min_npv", "STA", "zam"},
      {&Z::mnZakFond_Rez, &Z::mnZakFond_Rez_U, true, true, "rezer_max", "rez_max_vzp", "rez_max_dpn", "rez_kratit_vzp",
       "sp_maxzak", "rezer_uvazok", "rezer_min", "rez_min_vzp", "rez_min_dpn", "rez_min_npv", "STA", "rez"},
      {&Z::mnZakFond_Ura, &Z::mnZakFond_Ura_U, true, true, "urazo_max", "ura_max_vzp", "ura_max_dpn", "ura_kratit_vzp",
       "up_maxzak", "urazo_uvazok", "urazo_min", "ura_min_vzp", "ura_min_dpn", "ura_min_npv", "URA", "ura"},
  };
  // Without the short-time-work fund (up to February 2022) its base is not limited.
  for (const TFond& f : aFondy)
    if (v.bKurzarbeit || f.pZaklad != &Z::mnZakFond_Pfp)
      Limituj(f);
}

Currency TMZD_ZakladyPoistenia::PomerUvazku(bool bUvazok, const Currency& nSuma) const {
  if (!bUvazok)
    return nSuma;
  if (v.nTyzUvazok == Currency())
    throw EKolmar(QString::fromUtf8("Týždenný úväzok v konfigurácii miezd roku %1 je nulový !").arg(v.sRok));
  return Currency::MultiplyDivide(nSuma, v.mnUvazok, v.nTyzUvazok, 4, Currency::TRound::Down);
}

void TMZD_ZakladyPoistenia::Limituj(const TFond& f) {
  Currency& nZaklad = v.*f.pZaklad;
  const bool bKratitPrac = v.KonfigAno(f.sKratit), bUvazok = v.KonfigAno(f.sUvazok);
  if (f.bMax) {
    v.*f.pKopia = nZaklad;
    if (v.KonfigAno(f.sMax) && !(v.mbZPU && v.KonfigAno(f.sMaxVzp))) {
      const bool bDpn = v.KonfigAno(f.sMaxDpn) && !(f.bDpnLenMimoUPGP && v.msZRozsahSP == QLatin1String("0000110"));
      v.nlMaxMzda = PomerUvazku(bUvazok, v.KratitPodlaZmluvy(bDpn, bKratitPrac, v.Konfig(f.sMaxSuma)));
      nZaklad = std::min(nZaklad, v.nlMaxMzda.Round(2, Currency::TRound::Down));
    }
  }
  if (!f.bMin || !v.KonfigAno(f.sMin) || (v.mbZPU && v.KonfigAno(f.sMinVzp)))
    return;
  if (f.pZaklad == &TMZD_VypocetZmluvy::mnZakFond_Zdr && v.mnZdr_poist == 0)
    return;
  v.nlMinMzda = PomerUvazku(
      bUvazok, v.GetMinZaklad(v.KonfigAno(f.sMinDpn), bKratitPrac, S(f.sKod), v.KonfigAno(f.sMinNpv)));
  const Currency nMin = v.nlMinMzda.Round(2, Currency::TRound::Down);
  if (nMin > nZaklad && Druh(v.msDruh_ppv) <= 5)
    nZaklad = nMin;
  if (Ano(v.Zmluva("f_rucne")) && !Ano(v.Zmluva(f.sPrepinac))) {
    nZaklad = {};
    v.*f.pKopia = {};
  }
}
