#pragma once
#include "system/core/numbers_dates/Currency.h"
#include "system/data/connection/SYS_Result.h"

#include <QDate>
#include <QString>
#include <array>
#include <utility>

// The working state of one payroll computation: the values of the run, what is
// accumulated for the employee being computed over his contracts, and what belongs
// to the contract being computed, with that contract's values from the employee's
// contract list. Amounts, day and hour counts are exact money values.
// The days 1 to 31 of the payroll month (index = day; 0 unused), 1 = marked.
using TMZD_Dni = std::array<int, 32>;

// The values of the run, set once after its locks.
struct TMZD_VypocetBeh {
  QString sRok;
  int nAktMes = 0;
  QDate dDatumA, dDatumZ;
  Currency nPocKalDni, nPocPracDni;
  // The statutory amounts of the year (delivered with the program).
  Currency nOOPDohoda, nOOPDohodaSezonna, nOOPTrener, nOOPPlat_13_14, nMinOdvodZP, nOdpocZP, nHranicaBonusu;
  // The tax bonus of a child up to 18 and of an older one (the years up to 2024; a
  // year without the older child's bonus neither counts nor pays such a child), and a
  // student's monthly agreement income free of pension insurance, under 18 and older
  // (the years up to 2025).
  Currency nDanBonDo18, nDanBonNad18, nDoBPSNizsia15, nDoBPSVyssia15;
  // Up to 2025 the contributions of the old-age, invalidity, unemployment, guarantee,
  // reserve and accident funds round the exact amount down to the cent, not its
  // thousandths first (which differs for a negative base only).
  bool bOdvodyPriamoNaCenty = false;
  // Up to February 2022 the sickness contributions are rounded so too.
  bool bNemPriamoNaCenty = false;
  // The days of the contract that a new pensioner's base and the apportionment of
  // irregular income go by: from 2026 its days without the excluded absences, up to
  // 2025 its insured days.
  bool bDniBezPrerusenia = true;
  // Up to 2025 an agreement ending in the month still apportions its irregular income
  // of 2022 and before by the rules of those years.
  bool bRozpocetNP2022 = false;
  // From 2023 the irregular income of those years is apportioned by days and hours;
  // up to 2022 by days alone.
  bool bRozpocetNP2023 = true;
  // The law of the year knows the coach's levy-exempt amount (from 2026): without it a
  // contract's coach switch means nothing.
  bool bTrener = true;
  // The absence kinds (bit = kind 1 to 9) whose paid days, besides their other days,
  // leave the contract's part of the month shorter for its limits: from 2026 the
  // parental allowance only, up to 2025 every benefit of kinds 1 to 6.
  unsigned nDNPVsetkyDni = 1u << 6;
  // The law up to 2022. The multiple of the year's child amount (nOdpDieta) a child
  // from 6 to 15 gets and the month's minimum wage, half of which the month's wage
  // must reach for any bonus; from July 2022 the bonus of a child under 15 and of an
  // older one (0 before: the old rule alone).
  Currency nDanBonKoef, nOdpDieta, nMinMzda, nDanBonDo15Rokov, nDanBonOd15Rokov;
  // The bonus by the old rule (up to 2022): a child counts once, twice under
  // nVekBonus2x years, and at nDanBonKoef times between nVekBonus2x and nVekBonus
  // years; 0 and 0 count every child once.
  bool bBonusDo2022 = false;
  // The engine up to February 2022 writes the children's bonus records at the very
  // end of the employee, after his payroll row (written or not).
  bool bBonusPoMzde = false;
  int nVekBonus = 18, nVekBonus2x = 18;
  // From 2022 an employee is computed, and a contract's income lines cleared, only
  // for a contract begun in the working year or before; the engine up to February
  // 2022 takes any contract.
  bool bZaciatokZmluvy = true;
  // The short-time-work fund (from March 2022).
  bool bKurzarbeit = true;
  // Up to 2022 the income lines of the special types 3 and 4 are read as any other.
  bool bTypy34 = false;
  // The minimum health contribution (from 2023).
  bool bMinOdvodZP = true;
  // Up to 2022 an agreement is freed of pension insurance by the students' monthly
  // thresholds (the lower one up to 18 years of age counted in months, then the
  // higher one) instead of the agreement's levy-exempt amount, seasonal work does not
  // exist, and an exempt agreement's employee type takes the suffix "V" (or becomes
  // a "B" type when it leaves the pension insurance); the result row keeps neither
  // the seasonal work nor the minimum health contribution switch.
  bool bDohodyDo2022 = false;
  // Whether a 13th / 14th salary line's exempt part leaves the funds other than
  // health, and the tax base, in the working year (health: always).
  bool bOslob13Fondy = true, bOslob14Fondy = true, bOslob13Dan = true, bOslob14Dan = true;
  // The wage-type codes of the deduction buckets.
  QString sDM_Poi = QStringLiteral("481"), sDM_Poz = QStringLiteral("482"), sDM_Spo = QStringLiteral("483"),
          sDM_Exe = QStringLiteral("484"), sDM_Vyz = QStringLiteral("485"), sDM_Noh = QStringLiteral("486"),
          sDM_Zal = QStringLiteral("490"), sDM_Dan = QStringLiteral("491"), sDM_Danzvl = QStringLiteral("492"),
          sDM_1f = QStringLiteral("493"), sDM_2f = QStringLiteral("494"), sDM_3f = QStringLiteral("495"),
          sDM_4f = QStringLiteral("496"), sDM_zf = QStringLiteral("497"), sDM_pf = QStringLiteral("498");
  // The yearly weekly hours of the configuration (a contract without its own).
  Currency nTyzUvazok;
  // The employer's short-time-work rate in % (delivered with the program).
  Currency nSadzbaKurzarbeit;
  // The tax bonus of the year (delivered with the program): the monthly amounts of a
  // child under 15 and of one from 15 to 18, the share of the partial tax base's
  // excess over the threshold that reduces them, the limits in % of the partial tax
  // base by the number of children (1 to 6 or more), and the multiple of the
  // subsistence minimum above which the high tax base is warned about.
  Currency nBonusDo15, nBonusOd15Do18, nBonusZnizenie, nNasobokZivMinima;
  std::array<Currency, 6> aBonusLimity{};
};

// What is accumulated for the employee being computed, over all his contracts.
struct TMZD_VypocetZamestnanca {
  Currency mnS_o, mnD_o, mnD_on, mnD_ok, mnD_onk;
  Currency mnS_p, mnD_p, mnD_pn, mnD_pk, mnD_pnk;
  Currency mnS_m_1, mnD_m_1, mnD_m_1k, mnS_m_2, mnD_m_2, mnD_m_2k;
  Currency mnD_vol_n, mnD_vol_nk, mnD_abs_n, mnD_abs_nk, mnD_str_n, mnD_str_nk;
  Currency niPocKalDni, niPocPracDni;
  Currency mnOstDav, mnNepenaz, mnMzda_n, mnD_svt, mnD_vol, mnD_abs, mnD_osp, mnH_nah, mnMzda_z, mnMzda_o, mnMzda_p,
      mnPlat_13_14;
  Currency mnBrutto_0, mnBrutto_ZS, mnBrutto_d, mnZvldan, mnD_kal, mnD_kal_ZP, mnD_kal_ZP_pre_odp, mnD_kal_bez_pr;
  Currency mnBondan, mnSpolu, mnOdpoc, mnOdpocZP;
  Currency mnPoist, mnPozic, mnSporen, mnEx, mnVyz, mnZaloha_p, mnNoh, mnNajom, mnStrava, mnOstzr, mnPreplat, mnUcet;
  Currency mnDan, mnPlat;
  QString msRozsahSP;
  TMZD_Dni aDniZmluv{}, aDniZP{}, aDniZPOdp{}, aDniDNP{};
  bool bMaDNP = false;    // a sick-leave or absence line of the month was read
  bool bMaPrijmy = false; // an income line of the month was read
  // The main contract's result of the month: its record, its health base before the
  // limits and its scope as saved.
  int nHlavnyZaznam = 0;
  Currency nHlavnyZdr_U;
  QString sHlavnyRozsahSP;
  // The fund fields summed over the contract results saved (TMZD_VypocetStav::Fondy).
  std::array<Currency, 37> aSumyFondov{};
  Currency mnFond_Zdr_bez_dopoctu, mnZrazkaDoZakladuDane, mnRZZP, mnFondy_d, mnZaloha;
  Currency nDanBonDo15, nDanBonOd15Do18;
  bool bPridaj = false; // the computed pay record is written
};

// What belongs to the contract being computed, and its values from its row of the
// employee's contract list (NacitajZmluvu).
struct TMZD_VypocetZmluvy {
  Currency nlMinMzda, nlMaxMzda;
  Currency mnZD_vol;
  QDate mdD_zac, mdD_kon;
  Currency mnZak_F_Zdr, mnZak_F_Nem, mnZak_F_Gar, mnZak_F_Inv, mnZak_F_Nez, mnZak_F_Ura, mnZak_F_Rez, mnZak_F_Doc,
      mnZak_F_Sta, mnZak_F_Pfp;
  Currency mnZakFond_Zdr, mnZakFond_Nem, mnZakFond_Gar, mnZakFond_Inv, mnZakFond_Nez, mnZakFond_Ura, mnZakFond_Rez,
      mnZakFond_Doc, mnZakFond_Sta, mnZakFond_Pfp, mnZakFond_Zdr_Pod;
  Currency mnZakFond_Zdr_U, mnZakFond_Nem_U, mnZakFond_Gar_U, mnZakFond_Inv_U, mnZakFond_Nez_U, mnZakFond_Ura_U,
      mnZakFond_Rez_U, mnZakFond_Doc_U, mnZakFond_Sta_U, mnZakFond_Pfp_U;
  Currency mnFond_Zdr, mnFond_Zdr_Pod, mnFond_Nem, mnFond_Nem_Pod, mnFond_Sta, mnFond_Sta_Pod, mnFond_Inv,
      mnFond_Inv_Pod, mnFond_Nez, mnFond_Nez_Pod, mnFond_Ura_Pod, mnFond_Gar_Pod, mnFond_Rez_Pod, mnFond_Doc,
      mnFond_Doc_Pod, mnFond_Pfp, mnFond_Pfp_Pod;
  Currency mnZak_nah_1, mnZak_nah_2, mnD_odp, mnH_odp, mnH_nad, mnD_nad, mnP_dov, mnD_dov, mnK_dov, mnZ_Dov;
  Currency mnZD_Kal, mnZD_Kal_bez_pr, mnZD_Kal_ost;
  QString msZRozsahSP, msZRozsahZP;
  bool mbZPU = false; // the contract's weekly hours are below the year's
  TMZD_Dni aDniZmluvy{};
  QString msNepravidelny = QStringLiteral("N"); // "A" once the contract's insurance comes from irregular income

  int mnZmluva = 0, mnPracovnik = 0, mnMes = 0;
  QString msRok;
  int mnVypl_miesto = 0, mnUtvar = 0, mnProfesia = 0, mnDruh_ppv = 0;
  QString msDruh_ppv, msICPV, msTyp_zampom, msKurzarbeit;
  Currency mnUvazok;
  bool mbBezUvazku = false, mbPobera_dochodok = false, mbNarok_dochodok = false;
  QDate mdDochodok_datum;
  int mnInvalidita = 0;
  QString msInvalidita; // the code of the reduced-work-capacity record
  Currency mnPrFoHod, mnMesacna_mzda, mnHodinova_mzda, mnPriem_hod_mzda;
  int mnSposob_vypl = 0, mnZdr_poist = 0;
  int mnDeti_bonus = 0, mnDeti_bonus_1d7x = 0, mnDeti_bonus_2x = 0, mnDeti_starob = 0;
  QString msTyp_zam;
  QString msNP, msVynimka_DP, msNeuplatnit_min_odvod_ZP, msSezonna_praca, msTrener, msDlho_nezam, msZam_neplati_GP,
      msUplatnit_ZP;
  int mnDochod_poist = 0;
  Currency mnPre_prac_suma, mnPre_podnik_suma;
  bool mbPre_prac_perc = false, mbPre_podnik_perc = false;
  int nRiadokChyby = 1;
};

struct TMZD_VypocetStav : TMZD_VypocetBeh, TMZD_VypocetZamestnanca, TMZD_VypocetZmluvy {
  // The current row of the employee's contract list (the run's contract query).
  TSYS_Result QSelM;
  int nSelM = 0;
  QString Zmluva(const char* sStlpec) const;
  QDate ZmluvaDatum(const char* sStlpec) const;
  Currency ZmluvaSuma(const char* sStlpec) const;
  int ZmluvaCislo(const char* sStlpec) const;
  bool JeHlavna() const { return Zmluva("hlavna") == QLatin1String("A"); }
  // The contract's days for a new pensioner's base and the apportionment of its
  // irregular income (bDniBezPrerusenia).
  const Currency& DniZmluvy() const { return bDniBezPrerusenia ? mnZD_Kal_bez_pr : mnZD_Kal; }

  // Every field of the employee, of the contract, to its start.
  void ResetZamestnanca() { static_cast<TMZD_VypocetZamestnanca&>(*this) = {}; }
  void ResetZmluvy() { static_cast<TMZD_VypocetZmluvy&>(*this) = {}; }
  // The number of marked days.
  static int Pocet(const TMZD_Dni& a);

  // Every fund's bases and contributions as the results' columns hold them, in the
  // contract results' order: the column and the field.
  using TFond = std::pair<const char*, Currency TMZD_VypocetZmluvy::*>;
  static constexpr int nFondov = 37;
  static const std::array<TFond, nFondov>& Fondy();
  // A yes-or-no column of the contract list.
  bool ZmluvaAno(const char* sStlpec) const;
};
