/*
 * Drives the social, health and supplementary insurance contributions of a single contract and
 * checks them as text. Odvody writes rates and exemptions into the 2026 configuration row, fills a
 * fresh TMZD_VypocetMiezd2026 by hand, runs TMZD_OdvodyPoistenia on it and renders the resulting
 * fund fields as one string to compare. Because the calculator works on the state object it is
 * given, each case only has to set the bases and circumstances it cares about. The rounding rule
 * is tested separately, without a database.
 */
#include "payroll/engine/MZD_OdvodyPoistenia.h"
#include "payroll/engine/MZD_VypocetMiezd2026.h"
#include "support/ClientSession.h"
#include "support/MzdyVypocet.h"
#include "support/QStringPrint.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// Amounts are given as decimal text, so a value such as 1000.05 never passes through a binary
// double before the rounding checks.
Currency C(const char* s) { return Currency(QString::fromLatin1(s)); }

// An amount of whole cents with its two decimals.
QString T(const Currency& c) { return c.ToNumeric().chopped(2); }

// The contributions of one contract in May 2026 (31 days) at the rates of the
// configuration row below, its exemptions off unless a case sets them.
class MZD_OdvodyPoistenia : public ::testing::Test {
protected:
  // Columns with "zc" feed the lower-case results and those with "zl" the upper-case ones: on a
  // base of 1000.00, zdrav_zc1 = 4 gives zdr=40.00 and zdrav_zl1 = 11 gives ZDR=110.00. The
  // expected strings below depend on these numbers.
  MZD_OdvodyPoistenia() {
    t.owner.Exec(S("UPDATE ksz.mzd_konfig_modul SET zdrav_zc1 = 4, zdrav_zl1 = 11, zdrav_zc2 = 2, zdrav_zl2 = 5, "
                   "nemoc_zc1 = 1.4, nemoc_zl1 = 1.4, staro_zc1 = 4, staro_zl1 = 14, inval_zc1 = 3, inval_zl1 = 3, "
                   "zames_zc1 = 1, zames_zl1 = 1, garan_zl1 = 0.25, rezer_zl1 = 4.75, urazo_zl1 = 0.8, "
                   "zdr_dochod_neplat = 'N', nem_dochod_neplat = 'N', sta_dochod_neplat = 'N', inv_dochod_neplat = 'N', "
                   "zam_dochod_neplat = 'N', nem_invalid_zps = 'N', sta_invalid_zps = 'N', inv_invalid_zps = 'N', "
                   "zam_invalid_zps = 'N' WHERE rok = 2026"));
  }
  // The contract (main or not) of kind "001" covering the whole month, its bases set
  // by fZaklady and its circumstances by fStav after the configuration's columns sKonfig.
  QString Odvody(const char* sKonfig, const std::function<void(TMZD_VypocetStav&)>& fStav, bool bHlavna = true) {
    // sKonfig is a bare list of SQL assignments. Odvody does not put the columns back afterwards,
    // so a later case in the same test runs with what earlier ones set; keep that in mind when
    // adding or reordering cases.
    if (*sKonfig)
      t.owner.Exec(S("UPDATE ksz.mzd_konfig_modul SET ") + S(sKonfig) + S(" WHERE rok = 2026"));
    TMZD_VypocetMiezd2026 v;
    // NastavMesiac takes no arguments, so the year and month must be in the state before it is
    // called.
    v.sRok = S("2026");
    v.nAktMes = 5;
    v.NastavMesiac();
    v.nSadzbaKurzarbeit = C("0.5");
    // The main-contract flag comes from a one-row result standing in for the contract list, with
    // nSelM pointing at its only row.
    v.QSelM = t.module.SQLConnect.Exec(S("SELECT CAST(:h AS char(1)) AS hlavna"), {{S("h"), bHlavna ? S("A") : S("N")}});
    v.nSelM = 0;
    v.msDruh_ppv = S("001");
    v.msDlho_nezam = S("N");
    v.msZRozsahSP = S("1111111");
    v.mdD_zac = QDate(2026, 5, 1);
    v.mdD_kon = QDate(2026, 5, 31);
    v.mnZD_Kal_bez_pr = 31;
    // Runs after the defaults above so that a case can override them, as the agreement test does
    // with the contract kind and the scope.
    fStav(v);
    TMZD_OdvodyPoistenia odvody(v);
    odvody.DoplnkoveSporenie();
    odvody.Vypocitaj();
    QStringList a;
    const std::pair<const char*, const Currency*> aPolia[] = {
        {"zdr", &v.mnFond_Zdr},     {"ZDR", &v.mnFond_Zdr_Pod}, {"nem", &v.mnFond_Nem}, {"NEM", &v.mnFond_Nem_Pod},
        {"sta", &v.mnFond_Sta},     {"STA", &v.mnFond_Sta_Pod}, {"inv", &v.mnFond_Inv}, {"INV", &v.mnFond_Inv_Pod},
        {"nez", &v.mnFond_Nez},     {"NEZ", &v.mnFond_Nez_Pod}, {"pfp", &v.mnFond_Pfp}, {"PFP", &v.mnFond_Pfp_Pod},
        {"GAR", &v.mnFond_Gar_Pod}, {"REZ", &v.mnFond_Rez_Pod}, {"URA", &v.mnFond_Ura_Pod}, {"doc", &v.mnFond_Doc},
        {"DOC", &v.mnFond_Doc_Pod}};
    // Zero results are left out, so a fund missing from an expected string is a check that it came
    // to nothing.
    for (const auto& [sNazov, p] : aPolia)
      if (*p != Currency())
        a << S(sNazov) + u'=' + T(*p);
    // The invalidity base, the contract's scope and the employee's (the main
    // contract's, set here only by a new pensioner's part-month insurance).
    a << S("vz_inv=") + T(v.mnZakFond_Inv) << v.msZRozsahSP << v.msRozsahSP;
    // An empty msRozsahSP still takes its place in the join, which is why most expected strings
    // end with a space.
    return a.join(u' ');
  }

  // Declaration order matters: m is built from t, and vstupy from both.
  TClientSession t;
  TMzdyZamestnanci m{t, 5};
  TMzdyVypocet vstupy{t, m};
};

} // namespace

// A contribution is the base times the rate cut at thousandths and rounded down to
// the cent, toward minus infinity for a negative base.
TEST(MZD_OdvodyPoisteniaOdvod, RoundedDownToTheCent) {
  // The negative pair shows the two steps. -43.2075 at 4 is -1.7283, cut to -1.728 and rounded
  // down to -1.73; -43.0025 gives -1.7201, cut to -1.720, which stays -1.72.
  struct TCase {
    const char *sZaklad, *sSadzba, *sOdvod;
  } aCases[] = {
      {"2345.67", "4", "93.82"},    {"2345.67", "14", "328.39"}, {"1234.56", "4", "49.38"},
      {"1234.56", "11", "135.80"},  {"-43.2075", "4", "-1.73"},  {"-43.0025", "4", "-1.72"},
      {"1000.05", "3", "30.00"},    {"0.00", "14", "0.00"},      {"2000.00", "0.5", "10.00"},
  };
  for (const TCase& c : aCases)
    EXPECT_EQ(TMZD_OdvodyPoistenia::Odvod(C(c.sZaklad), C(c.sSadzba)), C(c.sOdvod)) << c.sZaklad << " " << c.sSadzba;
}

// Every fund of one contract with the pensioner, reduced-work-capacity, new-pensioner,
// short-time-work and long-term-unemployed rules, and the supplementary pension savings.
TEST_F(MZD_OdvodyPoistenia, ContributionsOfEveryFund) {
  // Leaves the short-time-work and supplementary pension bases alone; a case that needs them sets
  // them itself.
  const auto Zaklady = [](TMZD_VypocetStav& s, const char* sZaklad) {
    for (Currency* p : {&s.mnZakFond_Zdr, &s.mnZakFond_Nem, &s.mnZakFond_Sta, &s.mnZakFond_Inv, &s.mnZakFond_Nez,
                        &s.mnZakFond_Gar, &s.mnZakFond_Rez, &s.mnZakFond_Ura})
      *p = C(sZaklad);
  };
  struct TCase {
    const char* sNazov;
    const char* sKonfig;
    std::function<void(TMZD_VypocetStav&)> fStav;
    const char* sOcakavane;
    bool bHlavna = true;
  };
  const TCase aCases[] = {
      {"every fund", "", [&](TMZD_VypocetStav& s) { Zaklady(s, "1000.00"); },
       "zdr=40.00 ZDR=110.00 nem=14.00 NEM=14.00 sta=40.00 STA=140.00 inv=30.00 INV=30.00 nez=10.00 NEZ=10.00 "
       "GAR=2.50 REZ=47.50 URA=8.00 vz_inv=1000.00 1111111 "},
      {"pensioner's health employee share only", "zdr_dochod_neplat = 'A', sta_dochod_neplat = 'A'",
       [&](TMZD_VypocetStav& s) {
         // Health loses only the employee's part, while old-age loses both.
         Zaklady(s, "1000.00");
         s.mbPobera_dochodok = true;
       },
       "ZDR=110.00 nem=14.00 NEM=14.00 inv=30.00 INV=30.00 nez=10.00 NEZ=10.00 GAR=2.50 REZ=47.50 URA=8.00 "
       "vz_inv=1000.00 1111111 "},
      {"invalidity code 003 exempt from sickness, second health rates", "nem_invalid_zps = 'A'",
       [&](TMZD_VypocetStav& s) {
         // The second health rates, 2 and 5, give 20.00 and 50.00.
         Zaklady(s, "1000.00");
         s.mnInvalidita = 7;
         s.msInvalidita = S("003");
       },
       "zdr=20.00 ZDR=50.00 sta=40.00 STA=140.00 inv=30.00 INV=30.00 nez=10.00 NEZ=10.00 GAR=2.50 REZ=47.50 "
       "URA=8.00 vz_inv=1000.00 1111111 "},
      {"right to a pension and code 001: no unemployment", "",
       [&](TMZD_VypocetStav& s) {
         s.mnZakFond_Nez = C("1000.00");
         s.mbNarok_dochodok = true;
         s.mnInvalidita = 7;
         s.msInvalidita = S("001");
       },
       "vz_inv=0.00 1111111 "},
      {"pension from the 11th: the days before it", "inv_dochod_neplat = 'A'",
       [&](TMZD_VypocetStav& s) {
         // Ten of the 31 days precede the pension, so the base becomes 3100.00 * 10 / 31 =
         // 1000.00. The third place of the scope, invalidity, turns to "2", and the result is
         // copied to the employee's scope.
         s.mnZakFond_Inv = C("3100.00");
         s.mbPobera_dochodok = true;
         s.mdDochodok_datum = QDate(2026, 5, 11);
       },
       "inv=30.00 INV=30.00 vz_inv=1000.00 1121111 1121111"},
      {"pension from the 1st: the ordinary exemption", "inv_dochod_neplat = 'A'",
       [&](TMZD_VypocetStav& s) {
         // With no days before the pension the base stays 3100.00 and the scope unchanged, but
         // nothing is paid.
         s.mnZakFond_Inv = C("3100.00");
         s.mbPobera_dochodok = true;
         s.mdDochodok_datum = QDate(2026, 5, 1);
       },
       "vz_inv=3100.00 1111111 "},
      {"short-time work at the delivered rate", "zames_zl1 = 3",
       [&](TMZD_VypocetStav& s) {
         // NEZ is 2000.00 at 0.5 percent, not at the configured 3, which would give 60.00.
         s.mnZakFond_Nez = s.mnZakFond_Pfp = C("2000.00");
         s.msKurzarbeit = S("A");
       },
       "nez=20.00 NEZ=10.00 PFP=10.00 vz_inv=0.00 1111111 "},
      {"long-term unemployed: guarantee, accident, supplementary pension", "",
       [&](TMZD_VypocetStav& s) {
         Zaklady(s, "1000.00");
         s.mnZakFond_Pfp = C("1000.00");
         s.msKurzarbeit = S("A");
         s.msDlho_nezam = S("A");
         s.mnZakFond_Doc = C("1000.05");
         // The employee's 3 is a percentage here (1000.05 gives 30.0015, so 30.00), whereas the
         // employer's 20 is a fixed amount.
         s.mnPre_prac_suma = 3;
         s.mbPre_prac_perc = true;
         s.mnPre_podnik_suma = 20;
       },
       "GAR=2.50 URA=8.00 doc=30.00 DOC=20.00 vz_inv=1000.00 1111111 "},
      {"a negative sickness base through thousandths", "",
       [&](TMZD_VypocetStav& s) {
         // 1000.05 at 1.4 percent is 14.0007: through thousandths the negative amount ends at
         // -14.00, while the exact one in the next case falls to -14.01.
         s.bOdvodyPriamoNaCenty = true;
         s.mnZakFond_Nem = C("-1000.05");
       },
       "nem=-14.00 NEM=-14.00 vz_inv=0.00 1111111 "},
      {"a negative sickness base up to February 2022: the exact amount rounded down", "",
       [&](TMZD_VypocetStav& s) {
         s.bOdvodyPriamoNaCenty = s.bNemPriamoNaCenty = true;
         s.mnZakFond_Nem = C("-1000.05");
       },
       "nem=-14.01 NEM=-14.01 vz_inv=0.00 1111111 "},
      {"guarantee opt-out", "",
       [&](TMZD_VypocetStav& s) {
         s.mnZakFond_Gar = C("1000.00");
         s.msZam_neplati_GP = S("A");
       },
       "vz_inv=0.00 1111111 "},
      {"a fixed employer amount needs the employee's", "",
       [&](TMZD_VypocetStav& s) {
         s.mnZakFond_Doc = C("1000.00");
         s.mnPre_podnik_suma = 20;
       },
       "vz_inv=0.00 1111111 "},
      {"no supplementary pension on another contract", "",
       [&](TMZD_VypocetStav& s) {
         // Both amounts are set, so only the false at the end of this case, not the main contract,
         // can explain the missing doc and DOC.
         s.mnZakFond_Doc = C("1000.00");
         s.mnPre_prac_suma = 15;
         s.mnPre_podnik_suma = 20;
       },
       "vz_inv=0.00 1111111 ", false},
  };
  for (const TCase& c : aCases)
    EXPECT_EQ(Odvody(c.sKonfig, c.fStav, c.bHlavna), S(c.sOcakavane)) << c.sNazov;
}

// An agreement keeps only the contributions of its scopes; a part-month invalidity
// contribution of a new pensioner ("2") is not "1", so it goes too.
TEST_F(MZD_OdvodyPoistenia, AgreementKeepsItsScope) {
  EXPECT_EQ(Odvody("inv_dochod_neplat = 'A'",
                   [](TMZD_VypocetStav& s) {
                     for (Currency* p : {&s.mnZakFond_Zdr, &s.mnZakFond_Nem, &s.mnZakFond_Sta, &s.mnZakFond_Inv,
                                         &s.mnZakFond_Nez, &s.mnZakFond_Gar, &s.mnZakFond_Rez, &s.mnZakFond_Ura,
                                         &s.mnZakFond_Pfp})
                       *p = C("1000.00");
                     s.msDruh_ppv = S("005");
                     s.msKurzarbeit = S("A");
                     // The zeros in the first and fourth places drop sickness and unemployment,
                     // and the health scope "0" drops health. Invalidity has 15 days before the
                     // 16th, so its base is 1000.00 * 15 / 31 = 483.87, yet no inv or INV remains.
                     s.msZRozsahSP = S("0110111");
                     s.msZRozsahZP = S("0");
                     s.mbPobera_dochodok = true;
                     s.mdDochodok_datum = QDate(2026, 5, 16);
                   }),
            S("sta=40.00 STA=140.00 GAR=2.50 REZ=47.50 URA=8.00 vz_inv=483.87 0120111 0120111"));
}
