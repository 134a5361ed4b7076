#include "payroll/engine/FNC_MzdVypocetForm.h"
#include "payroll/engine/MZD_DanovyBonus.h"
#include "payroll/engine/MZD_VypocetMiezd2022.h"
#include "payroll/engine/MZD_VypocetPrehlad.h"
#include "payroll/engine/MZD_ZakladyPoistenia.h"
#include "support/ClientSession.h"
#include "support/FunkciaZMenu.h"
#include "support/MzdyMzda.h"
#include "support/QStringPrint.h"
#include "system/data/payroll/SYS_ZakonneHodnoty.h"
#include "system/core/runtime/SYS_Global.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

Currency C(const char* s) { return Currency(QString::fromLatin1(s)); }

// An amount without trailing zeros: "87.2", "0".
QString T(const Currency& n) {
  QString s = n.ToNumeric();
  while (s.contains(u'.') && (s.endsWith(u'0') || s.endsWith(u'.')))
    s.chop(1);
  return s;
}

// The engine with its run values of a year and month taken, nothing computed.
class TNastaveny : public TMZD_VypocetMiezd2022 {
public:
  TNastaveny(int nRok, int nMesiac, bool bDoFebruara2022) : TMZD_VypocetMiezd2022(bDoFebruara2022) {
    sRok = QString::number(nRok);
    nAktMes = nMesiac;
    NastavZakonneHodnoty();
  }
  QStringList Kody() const { return TMZD_VypocetMiezd2022::Kody(); }
};

} // namespace

// The run values by year and month: the multiple of the child amount for a child
// from 6 to 15, the students' pair, the children's age rule and the flat bonus of
// July 2022, all from the delivered values.
TEST(MZD_VypocetMiezd2022, RunValuesByYearAndMonth) {
  TClientSession t;
  const struct {
    int nRok, nMesiac;
    bool bDoFebruara;
    const char *sKoef, *sBpsNizsia, *sBpsVyssia;
    int nVek, nVek2x;
    const char* sDo15Rokov;
  } aCases[] = {
      {2022, 2, true, "1.85", "200", "200", 15, 6, "0"},   {2022, 3, false, "1.85", "200", "200", 15, 6, "0"},
      {2022, 7, false, "1.85", "200", "200", 15, 6, "70"}, {2021, 6, true, "0", "200", "200", 6, 6, "0"},
      {2021, 7, true, "1.7", "200", "200", 15, 6, "0"},    {2019, 3, true, "0", "200", "200", 0, 0, "0"},
      {2019, 4, true, "0", "200", "200", 6, 6, "0"},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.nRok).arg(c.nMesiac).toStdString());
    TNastaveny v(c.nRok, c.nMesiac, c.bDoFebruara);
    EXPECT_EQ(v.nDanBonKoef, C(c.sKoef));
    EXPECT_EQ(v.nDoBPSNizsia15, C(c.sBpsNizsia));
    EXPECT_EQ(v.nDoBPSVyssia15, C(c.sBpsVyssia));
    EXPECT_EQ(v.nVekBonus, c.nVek);
    EXPECT_EQ(v.nVekBonus2x, c.nVek2x);
    EXPECT_EQ(v.nDanBonDo15Rokov, C(c.sDo15Rokov));
    EXPECT_EQ(v.bKurzarbeit, !c.bDoFebruara);
    EXPECT_EQ(v.bZaciatokZmluvy, !c.bDoFebruara);
  }
  // 13th salary: the tax split from 2019, the other funds from 2021.
  TNastaveny v2020(2020, 5, true), v2022(2022, 1, true), v2018(2018, 5, true);
  EXPECT_EQ(std::tuple(v2018.bOslob13Dan, v2018.bOslob13Fondy, v2018.bOslob14Fondy), std::tuple(false, false, false));
  EXPECT_EQ(std::tuple(v2020.bOslob13Dan, v2020.bOslob13Fondy, v2020.bOslob14Fondy), std::tuple(true, false, true));
  EXPECT_EQ(std::tuple(v2022.bOslob13Dan, v2022.bOslob13Fondy, v2022.bOslob14Fondy), std::tuple(true, true, true));
}

// The old bonus: 23.22 a child of 16, twice it under 6 and 1.70 times it from 6 to
// 15 in October 2021, nothing below half the minimum wage (whatever the partial tax
// base); in September 2022 the flat
// 70.00 a child, limited to 27 % of the bonus base for two, replaces the old 87.20
// only when it pays more.
TEST(MZD_VypocetMiezd2022, TheChildTaxBonusUpTo2022) {
  using TDieta = TMZD_DanovyBonus::TDieta;
  const auto Dieta = [](int nRiadok, bool bDo6, bool bDo15) {
    TDieta d;
    d.nRiadok = nRiadok;
    d.bBonus = true;
    d.bDo6 = bDo6;
    d.bDo15 = bDo15;
    d.bDo18 = true;
    return d;
  };
  const struct {
    const char* sNazov;
    int nRok, nMesiac;
    const char *sDieta, *sMzda, *sZaklad;
    QList<TDieta> aDeti;
    int nPocet, nPocet1d7x, nPocet2x;
    const char* sVysledok; // bondan: child amounts
  } aCases[] = {
      {"October 2021, 4, 10 and 16", 2021, 10, "23.22", "700.00", "600.00",
       {Dieta(1, true, true), Dieta(2, false, true), Dieta(3, false, false)}, 1, 1, 1, "109.13: 46.44 39.47 23.22"},
      {"the same with a partial tax base of 0: the wage decides", 2021, 10, "23.22", "700.00", "0.00",
       {Dieta(1, true, true), Dieta(2, false, true), Dieta(3, false, false)}, 1, 1, 1, "109.13: 46.44 39.47 23.22"},
      {"the same below half the minimum wage", 2021, 10, "23.22", "311.49", "300.00",
       {Dieta(1, true, true), Dieta(2, false, true), Dieta(3, false, false)}, 1, 1, 1, "0: 0 0 0"},
      {"September 2022, 8 and 12, base 400.00", 2022, 9, "23.57", "500.00", "400.00",
       {Dieta(1, false, true), Dieta(2, false, true)}, 0, 2, 0, "108: 54 54"},
      {"the same with base 300.00", 2022, 9, "23.57", "500.00", "300.00",
       {Dieta(1, false, true), Dieta(2, false, true)}, 0, 2, 0, "87.2: 43.6 43.6"},
      {"July 2022 below half the minimum wage: rows stay 0", 2022, 7, "23.57", "300.00", "300.00",
       {Dieta(1, false, true)}, 0, 1, 0, "60: 0"},
  };
  TClientSession t;
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    TNastaveny v(c.nRok, c.nMesiac, c.nRok < 2022);
    v.nOdpDieta = C(c.sDieta);
    v.mnMzda_p = C(c.sMzda);
    v.mnDeti_bonus = c.nPocet;
    v.mnDeti_bonus_1d7x = c.nPocet1d7x;
    v.mnDeti_bonus_2x = c.nPocet2x;
    const TMZD_DanovyBonus::TVysledok r = TMZD_DanovyBonus::VysledokDo2022(v, c.aDeti, C(c.sZaklad));
    QStringList a;
    for (const Currency& n : r.aPodiely)
      a << T(n);
    EXPECT_EQ(T(r.nSpolu) + S(": ") + a.join(u' '), S(c.sVysledok));
  }
}

// A year without the delivered values of these engines (2017) is refused, 2018 and
// 2022 are not.
TEST(MZD_VypocetMiezd2022, YearsWithTheirDeliveredValues) {
  TClientSession t;
  const QMap<QString, Currency> h2017 = TSYS_ZakonneHodnoty::Nacitane().Rok(2017);
  bool bChyba2017 = false;
  for (const QString& sKod : TMZD_VypocetMiezd2022::ZakonneKody(2017, true))
    bChyba2017 |= !h2017.contains(sKod);
  EXPECT_TRUE(bChyba2017);
  for (const auto& [nRok, bDoFebruara] : {std::pair{2018, true}, {2021, true}, {2022, true}, {2022, false}})
    for (const QString& sKod : TMZD_VypocetMiezd2022::ZakonneKody(nRok, bDoFebruara))
      EXPECT_TRUE(TSYS_ZakonneHodnoty::Nacitane().Rok(nRok).contains(sKod)) << nRok << " " << sKod.toStdString();
}

// May 2018, May 2021 and May 2022 computed whole: a child of 4 and one of 10, 21.56
// a child in 2018 (whatever its age), 23.22 in 2021 (twice it under 6, once from 6),
// 23.57 in 2022 (the 10-year-old at 1.85 times); a rerun gives the same.
TEST(MZD_VypocetMiezd2022, MayOf2021And2022ComputedWhole) {
  for (const auto& [nRok, sBonus, sZaznamy] :
       {std::tuple{2018, "43.12", "1:21.56 2:21.56"}, std::tuple{2021, "69.66", "1:46.44 2:23.22"},
        std::tuple{2022, "90.74", "1:47.14 2:43.6"}}) {
    SCOPED_TRACE(nRok);
    TClientSession t;
    TMzdyMzda f{t, nRok};
    const auto z = f.Zamestnanec(S("B1"));
    f.vstupy.Dieta(z, QDate(nRok - 4, 3, 1));
    f.vstupy.Dieta(z, QDate(nRok - 10, 3, 1));
    f.Mzda(z, C("1000.00"));
    const QStringList aLog = f.Spusti();
    ASSERT_FALSE(aLog.isEmpty());
    EXPECT_EQ(aLog.back(), S("Výpočet miezd bol úspešne vykonaný !")) << aLog.join(S("\n")).toStdString();
    EXPECT_EQ(f.Mzda(z, S("bondan")), S(sBonus));
    EXPECT_EQ(f.Bonusy(z), S(sZaznamy));
    // A rerun gives the same.
    f.Spusti();
    EXPECT_EQ(f.Mzda(z, S("bondan")), S(sBonus));
    EXPECT_EQ(f.Bonusy(z), S(sZaznamy));
  }
}

// How an agreement is insured up to 2022: a student's agreement (vynimka_dp) within
// the students' threshold leaves the pension insurance, of kind 003 by the lower
// threshold up to 216 months of age, of kinds 004 and 005 by the higher one from July
// 2018; above it only the income over it is insured for old age, invalidity and the
// reserve fund, and the type says so by "V". Seasonal work does not exist. The lower
// threshold is set to 150.00 so that the age's choice shows (both are 200.00 from 2015).
TEST(MZD_VypocetMiezd2022, AgreementsByTheStudentsThresholds) {
  const struct {
    const char* sNazov;
    int nRok, nMesiac;
    const char *sDruh, *sVynimka, *sNP, *sSezonna, *sNarodenie, *sUra;
    int nInvalidita;
    const char* sInvalidita;
    bool bDochodca;
    const char* sVysledok; // scope SP, scope ZP, type, old-age base after
  } aCases[] = {
      {"003 at the threshold", 2022, 5, "003", "A", "N", "N", "", "200.00", 0, "", false, "0000110 0 ZECD4 200"},
      {"003 a cent above it", 2022, 5, "003", "A", "N", "N", "", "200.01", 0, "", false, "0110111 0 ZECD3V 0.01"},
      {"003 not exempt", 2022, 5, "003", "N", "N", "N", "", "100.00", 0, "", false, "0110111 0 ZECD3 100"},
      {"003 at 216 months: the lower one", 2022, 6, "003", "A", "N", "N", "2004-06-15", "180.00", 0, "", false,
       "0110111 0 ZECD3V 30"},
      {"003 at 217 months: the higher one", 2022, 7, "003", "A", "N", "N", "2004-06-15", "180.00", 0, "", false,
       "0000110 0 ZECD4 180"},
      {"003 without a birth date: the higher one", 2022, 6, "003", "A", "N", "N", "", "180.00", 0, "", false,
       "0000110 0 ZECD4 180"},
      {"004 within, irregular income", 2022, 5, "004", "A", "A", "N", "", "150.00", 0, "", false,
       "0000110 1 ZECD2NB 150"},
      {"004 within, invalidity 009", 2022, 5, "004", "A", "N", "N", "", "150.00", 1, "009", false,
       "0000110 1 ZECD2B 150"},
      {"005 above, pensioner", 2022, 5, "005", "A", "N", "N", "", "300.00", 0, "", true, "0100111 0 ZECD1V 100"},
      {"004 seasonal as any 004", 2022, 5, "004", "N", "N", "A", "", "300.00", 0, "", false, "1111111 1 ZECD2 300"},
      {"004 exempt before July 2018: insured", 2018, 6, "004", "A", "N", "N", "", "150.00", 0, "", false,
       "1111111 1 ZECD2V 150"},
      {"005 within from July 2018, invalidity 001", 2018, 7, "005", "A", "N", "N", "", "150.00", 1, "001", false,
       "0000110 0 ZECD1B 150"},
  };
  TClientSession t;
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    TNastaveny v(c.nRok, c.nMesiac, c.nRok < 2022);
    v.nDoBPSNizsia15 = C("150.00");
    v.QSelM = t.owner.Exec(S("SELECT 'N'::text AS f_rucne, 'A'::text AS hlavna, CAST(NULLIF(:nar, '') AS date) AS "
                             "datum_nar"),
                           {{S("nar"), S(c.sNarodenie)}});
    v.msDruh_ppv = S(c.sDruh);
    v.msVynimka_DP = S(c.sVynimka);
    v.msNP = S(c.sNP);
    v.msSezonna_praca = S(c.sSezonna);
    v.msDlho_nezam = S("N");
    v.mnInvalidita = c.nInvalidita;
    v.msInvalidita = S(c.sInvalidita);
    v.mbPobera_dochodok = c.bDochodca;
    v.mnZakFond_Ura = v.mnZakFond_Sta = v.mnZakFond_Inv = v.mnZakFond_Rez = v.mnZakFond_Nez = C(c.sUra);
    TMZD_ZakladyPoistenia(v).Rozsah();
    EXPECT_EQ(QStringList({v.msZRozsahSP, v.msZRozsahZP, v.msTyp_zam, T(v.mnZakFond_Sta)}).join(u' '),
              S(c.sVysledok));
    // The three pension funds go together; unemployment is never lowered.
    EXPECT_EQ(v.mnZakFond_Inv, v.mnZakFond_Sta);
    EXPECT_EQ(v.mnZakFond_Rez, v.mnZakFond_Sta);
    EXPECT_EQ(v.mnZakFond_Nez, C(c.sUra));
  }
}

// Whole runs of May: in 2022 a student's agreement of kind 003 at the threshold
// leaves the pension insurance and one a cent above it is insured over it, its
// seasonal-work switch kept out of its result; in 2021, without the short-time-work
// fund, a contract's short-time-work switch and fund stay empty in its result ("-";
// "[]" is a switch written empty).
TEST(MZD_VypocetMiezd2022, AgreementsAndTheShortTimeWorkFundInTheResults) {
  const auto Vysledok = [](TMzdyMzda& f, const TMzdyZamestnanci::TZamestnanec& z) {
    return f.t.owner
        .Value(S("SELECT concat_ws(' ', u.rozsahsp, u.typ_zam, trim_scale(u.zakfond_sta), u.sezonna_praca, "
                 "coalesce('[' || u.kurzarbeit::text || ']', '-'), coalesce('[' || u.typ_zampom::text || ']', '-'), "
                 "coalesce(trim_scale(u.zakfond_pfp)::text, '-')) FROM ksz.mzd_uvazok u JOIN ksz.subjekty s ON s.cislo_subjektu = u.cislo_subjektu "
                 "WHERE u.pracovnik = :p AND u.mesiac = 5 AND s.rok = :rok"),
               {{S("p"), z.nPracovnik}, {S("rok"), f.nRok}})
        .toString();
  };
  {
    TClientSession t;
    TMzdyMzda f{t, 2022};
    const auto a = f.Zamestnanec(S("D1"), true, S("003"));
    const auto b = f.Zamestnanec(S("D2"), true, S("003"));
    for (const auto& z : {a, b})
      f.vstupy.Zmluva(f.Hlavna(z), {{S("vynimka_dp"), S("A")}, {S("sezonna_praca"), S("A")}});
    f.Mzda(a, C("200.00"));
    f.Mzda(b, C("200.01"));
    const QStringList aLog = f.Spusti();
    ASSERT_FALSE(aLog.isEmpty());
    EXPECT_EQ(aLog.back(), S("Výpočet miezd bol úspešne vykonaný !")) << aLog.join(S("\n")).toStdString();
    EXPECT_EQ(Vysledok(f, a), S("0000110 ZECD4 200 N [] [] 0"));
    EXPECT_EQ(Vysledok(f, b), S("0110111 ZECD3V 0.01 N [] [] 0"));
    EXPECT_EQ(f.Mzda(a, S("zakfond_pfp fond_pfp_pod")), S("0 0"));
  }
  {
    TClientSession t;
    TMzdyMzda f{t, 2021};
    const auto z = f.Zamestnanec(S("K1"));
    f.vstupy.Zmluva(f.Hlavna(z), {{S("kurzarbeit"), S("A")}, {S("typ_zampom"), S("A")}});
    f.Mzda(z, C("1000.00"));
    const QStringList aLog = f.Spusti();
    ASSERT_FALSE(aLog.isEmpty());
    EXPECT_EQ(aLog.back(), S("Výpočet miezd bol úspešne vykonaný !")) << aLog.join(S("\n")).toStdString();
    EXPECT_EQ(Vysledok(f, z), S("1111111 ZEC 1000 N - - -"));
    // The payroll row neither; and these years have no high-tax-base warning.
    EXPECT_EQ(f.Mzda(z, S("zakfond_pfp fond_pfp_pod")), S(" "));
    EXPECT_EQ(f.Chyby(z).contains(S("Odpočítateľná")), false) << f.Chyby(z).toStdString();
  }
}

// The engine up to February 2022 has no short-time-work fund in the irregular
// income either: a line's short-time-work columns are neither read nor written (an
// empty one stays empty, a stray base is not taken over), the line's other
// contributions are recomputed, and the employer's unemployment rate is the plain one.
TEST(MZD_VypocetMiezd2022, IrregularIncomeLinesWithoutTheShortTimeWorkFund) {
  TClientSession t;
  TMzdyMzda f{t, 2021};
  const auto z = f.Zamestnanec(S("N1"));
  f.vstupy.Zmluva(f.Hlavna(z), {{S("np"), S("A")}, {S("vpp_rucne"), S("A")}, {S("kurzarbeit"), S("A")}});
  f.Mzda(z, C("1000.00"));
  const int nPrazdny = f.NpRiadok(z, 2021, 3, C("1000.00"), C("1000.00"));
  const int nZaklad = f.NpRiadok(z, 2021, 4, C("500.00"), C("500.00"));
  t.owner.Exec(S("UPDATE ksz.mzd_np_polozka SET zakfond_pfp = 500, fond_pfp_pod = 2.5 WHERE cislo_objektu = :n"),
               {{S("n"), nZaklad}});
  const QStringList aLog = f.Spusti();
  ASSERT_FALSE(aLog.isEmpty());
  EXPECT_EQ(aLog.back(), S("Výpočet miezd bol úspešne vykonaný !")) << aLog.join(S("\n")).toStdString();
  const auto Riadok = [&](int n) {
    return t.owner
        .Value(S("SELECT concat_ws(' ', trim_scale(fond_nem), trim_scale(fond_nez_pod), "
                 "coalesce(trim_scale(zakfond_pfp)::text, '-'), coalesce(trim_scale(fond_pfp)::text, '-'), "
                 "coalesce(trim_scale(fond_pfp_pod)::text, '-')) FROM ksz.mzd_np_polozka WHERE cislo_objektu = :n"),
               {{S("n"), n}})
        .toString();
  };
  // Sickness 1.4 %, the employer's unemployment 0.5 %.
  EXPECT_EQ(Riadok(nPrazdny), S("14 5 - - -"));
  EXPECT_EQ(Riadok(nZaklad), S("7 2.5 500 - 2.5"));
  EXPECT_EQ(t.owner
                .Value(S("SELECT concat_ws(' ', trim_scale(u.zakfond_nez), trim_scale(u.fond_nez_pod), "
                         "coalesce(trim_scale(u.zakfond_pfp)::text, '-'), coalesce(trim_scale(u.fond_pfp_pod)::text, '-')) "
                         "FROM ksz.mzd_uvazok u WHERE u.pracovnik = :p"),
                       {{S("p"), z.nPracovnik}})
                .toString(),
            S("1500 7.5 - -"));
  EXPECT_EQ(f.Mzda(z, S("zakfond_pfp fond_pfp_pod")), S(" "));
}

// The clerk runs function 67 in February and in March 2022 from its dialog by Enter
// on OK: February goes through the engine up to February 2022 (its payroll row
// without the short-time-work columns), March through the one of March to December
// (with them); both pay the 10-year-old's bonus at 1.85 times the child amount of
// 23.57. Month 13 is refused and writes nothing.
TEST(MZD_VypocetMiezd2022Okno, TheClerkComputesFebruaryAndMarch2022) {
  const struct {
    int nMesiac;
    const char *sLog, *sMzda;
  } aCases[] = {
      {2, "Funkcia bola úspešne dokončená !", "43.6 1043.6 |  "},
      {3, "Funkcia bola úspešne dokončená !", "43.6 1043.6 | 0 0"},
      {13,
       "Zahájenie výpočtu miezd ... | Posledný mesiac miezd je uzavretý, výpočet nie je povolený ! | Výpočet miezd "
       "nebol úspešný ! | Funkcia bola ukončená s chybami !",
       "-"},
  };
  for (const auto& c : aCases) {
    SCOPED_TRACE(c.nMesiac);
    TClientSession t;
    TMzdyMzda f{t, 2022, c.nMesiac};
    t.owner.Exec(S("UPDATE ksz.global_param SET param_value = '2022' WHERE param_name = 'uctovny_rok'"));
    const auto z = f.Zamestnanec(S("F1"));
    f.vstupy.Dieta(z, QDate(2012, 1, 10));
    f.Mzda(z, C("1000.00"));
    t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = 'N'"));
    const QString sVystup = SpustiFunkciuZMenu<TFNC_MzdVypocetForm, TMZD_VypocetPrehlad>(
        t, 931, TMZD_VypocetPrehlad::nFunkciaVypocet, S("Výpočet miezd"), [](TFNC_MzdVypocetForm& d) {
          d.btnOK->setFocus();
          QTest::keyClick(d.btnOK, Qt::Key_Return);
        });
    EXPECT_EQ(sVystup, S(c.sLog));
    const QString sMzda = f.Mzda(z, S("bondan spolu"));
    EXPECT_EQ(sMzda == S("-") ? sMzda : sMzda + S(" | ") + f.Mzda(z, S("zakfond_pfp fond_pfp_pod")), S(c.sMzda));
    // The computation's log has nothing to say of him.
    EXPECT_EQ(f.Chyby(z), QString());
  }
}

// A small firm computed by hand in June 2021 and February 2022 (the engine up to
// February 2022) and August 2022 (March to December): a pensioner since 2020, an
// agreement worker without income, an employee paid by bank with children of 4 and
// 10 claiming the non-taxable part of 400.00, one whose deductions his pay does not
// cover, and one in short-time work. Contributions 13.4 % of the employee, tax 19 %.
// The bonus: June 2021 twice 23.22 for the 4-year-old and 23.22 for the 10-year-old;
// February 2022 twice 23.57 and 1.85 times it (43.60); August 2022 the flat 70.00
// each, more than the old 90.74 and below 27 % of 1 299.00. The short-time-work fund
// (0.5 % of the employer) exists only in August 2022. A rerun gives the same.
TEST(MZD_VypocetMiezd2022, ASmallFirmComputedByHand) {
  const struct {
    int nRok, nMesiac;
    const char *sBanka, *sBonusy, *sKurzarbeit;
  } aCases[] = {
      {2021, 6, "1500 1500 60 201 400 69.66 2 1569.66 170.81 0 1197.85", "1:46.44 2:23.22", " | "},
      {2022, 2, "1500 1500 60 201 400 90.74 2 1590.74 170.81 0 1218.93", "1:47.14 2:43.6", " | "},
      {2022, 8, "1500 1500 60 201 400 140 2 1640 170.81 0 1268.19", "1:70 2:70", "1000 | 5"},
  };
  const QString sStlpce = S("mzda_p brutto_d fond_zdr fondy_d odpoc bondan deti_bonus spolu dan plat ucet");
  for (const auto& c : aCases) {
    SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.nRok).arg(c.nMesiac).toStdString());
    TClientSession t;
    TMzdyMzda f{t, c.nRok, c.nMesiac};
    const auto Uplatnit = [&](const TMzdyZamestnanci::TZamestnanec& z) {
      f.vstupy.Zmluva(f.Hlavna(z), {{S("uplatnit"), S("A")}});
    };
    const auto dochodca = f.Zamestnanec(S("F1"));
    Uplatnit(dochodca);
    f.vstupy.MzdoveUdajeHlavicka(dochodca, {{S("pobera_dochodok"), S("A")}, {S("dochodok_datum"), QDate(2020, 7, 1)}});
    f.Mzda(dochodca, C("1200.00"));
    const auto dohoda = f.Zamestnanec(S("F2"), true, S("004"));
    const auto banka = f.Zamestnanec(S("F3"));
    Uplatnit(banka);
    f.SposobVyplaty(banka, S("002"));
    f.vstupy.Dieta(banka, QDate(c.nRok - 4, 1, 1));
    f.vstupy.Dieta(banka, QDate(c.nRok - 10, 1, 1));
    f.Mzda(banka, C("1500.00"));
    const auto dlznik = f.Zamestnanec(S("F4"));
    f.Mzda(dlznik, C("800.00"));
    f.Zrazka(dlznik, S("484"), C("500.00"));
    f.Zrazka(dlznik, S("401"), C("300.00"));
    const auto kurzarbeit = f.Zamestnanec(S("F5"));
    f.vstupy.Zmluva(f.Hlavna(kurzarbeit), {{S("kurzarbeit"), S("A")}});
    f.Mzda(kurzarbeit, C("1000.00"));
    for (int nBeh = 1; nBeh <= 2; ++nBeh) {
      SCOPED_TRACE(nBeh);
      const QStringList aLog = f.Spusti();
      ASSERT_FALSE(aLog.isEmpty());
      EXPECT_EQ(aLog.back(), S("Výpočet miezd bol úspešne vykonaný !")) << aLog.join(S("\n")).toStdString();
      // 1200.00: contributions 160.80, no non-taxable part, tax 19 % of 1 039.20.
      EXPECT_EQ(f.Mzda(dochodca, sStlpce), S("1200 1200 48 160.8 0 0 0 1200 197.45 841.75 0"));
      EXPECT_EQ(f.Mzda(dohoda, sStlpce), S("0 0 0 0 0 0 0 0 0 0 0"));
      EXPECT_EQ(f.Chyby(dohoda), S("Mzdy:nie je nahratá ani DNP ani hrubá mzda:0:0"));
      // 1500.00 less 201.00 and 400.00: tax 19 % of 899.00; all to the bank.
      EXPECT_EQ(f.Mzda(banka, sStlpce), S(c.sBanka));
      EXPECT_EQ(f.Bonusy(banka), S(c.sBonusy));
      // 800.00 less 107.20, tax 131.63: 561.17 pays the execution, not the rent.
      EXPECT_EQ(f.Mzda(dlznik, S("fondy_d dan ex najom plat preplat")), S("107.2 131.63 500 300 0 238.83"));
      EXPECT_EQ(f.Chyby(dlznik), S("Nájomné:preplatok:300:0"));
      // 1000.00 less 134.00, tax 19 % of 866.00.
      EXPECT_EQ(f.Mzda(kurzarbeit, S("fondy_d dan plat")), S("134 164.54 701.46"));
      EXPECT_EQ(f.Mzda(kurzarbeit, S("zakfond_pfp")) + S(" | ") + f.Mzda(kurzarbeit, S("fond_pfp_pod")),
                S(c.sKurzarbeit));
      EXPECT_EQ(t.owner.Value(S("SELECT count(*) FROM ksz.mzd_vypocet")).toInt(), 5);
    }
  }
}
