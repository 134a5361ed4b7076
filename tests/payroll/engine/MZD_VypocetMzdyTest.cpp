#include "payroll/engine/MZD_VypocetForm.h"
#include "support/ClientSession.h"
#include "support/MzdyMzda.h"
#include "support/QStringPrint.h"
#include "system/data/connection/SYS_ConnectionForm.h"

#include <QAction>
#include <QLabel>
#include <functional>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

Currency C(const char* s) { return Currency(QString::fromLatin1(s)); }

using TZam = TMzdyZamestnanci::TZamestnanec;

const QString sUspech = S("Výpočet miezd bol úspešne vykonaný !");

class MZD_VypocetMzdy : public ::testing::Test {
protected:
  // The run succeeded: its last message is the success.
  void Spusti() {
    const QStringList a = f.Spusti();
    ASSERT_FALSE(a.isEmpty());
    ASSERT_EQ(a.back(), sUspech) << a.join(S("\n")).toStdString();
  }
  void Uplatnit(const TZam& z, const char* sStlpec) { f.vstupy.Zmluva(f.Hlavna(z), {{S(sStlpec), S("A")}}); }

  TClientSession t;
  TMzdyMzda f{t};
};

} // namespace

// The tax bonus of the children claimed: the amounts of a child under 15 and of one
// from 15 to 18 reduced by a tenth of the partial base above 2 286.00, limited to the
// percentage of the base for the children counted and shared equally, the rounding
// rest to the child of the highest line; a child of 18 or more is neither counted nor
// shares; a base of 0 or below gives none, the children still counted. Each child's
// record holds his share of May.
TEST_F(MZD_VypocetMzdy, TheTaxBonusIsSharedAmongTheChildrenUnder18) {
  struct TCase {
    const char* sNazov;
    QList<QDate> aDeti;
    const char* sMzda;
    const char* sZrazkaDoZakladu; // a deduction lowering the tax base
    const char* sBonus;           // bondan, deti_bonus, spolu
    const char* sZaznamy;         // child line:amount of May
  } const aCases[] = {
      {"9 and 16 above the threshold: 78.60 and 28.60", {QDate(2017, 3, 1), QDate(2010, 3, 1)}, "2500.00", nullptr,
       "107.2 2 2607.2", "1:53.6 2:53.6"},
      {"three under 15, limited to 43 %", {QDate(2015, 1, 1), QDate(2018, 1, 1), QDate(2020, 1, 1)}, "640.00",
       nullptr, "275.2 3 915.2", "1:91.73 2:91.73 3:91.74"},
      {"a negative base", {QDate(2017, 3, 1)}, "100.00", "220.00", "0 1 100", "1:0"},
      {"9 and 19: the limit of one child", {QDate(2017, 3, 1), QDate(2007, 1, 1)}, "200.00", nullptr, "58 1 258",
       "1:58 2:0"},
      {"a 15th birthday in May", {QDate(2011, 5, 20)}, "1000.00", nullptr, "100 1 1100", "1:100"},
      {"base 2 386.00: 90.00 and 40.00", {QDate(2017, 3, 1), QDate(2010, 3, 1)}, "2386.00", nullptr, "130 2 2516",
       "1:65 2:65"},
      {"base 3 500.00: nothing left", {QDate(2017, 3, 1), QDate(2010, 3, 1)}, "3500.00", nullptr, "0 2 3500",
       "1:0 2:0"},
  };
  t.owner.Exec(S("UPDATE ksz.mzd_druh_mzdy SET zraz_dan = 'A' WHERE cislo_subjektu = (SELECT cislo_subjektu FROM "
                 "ksz.subjekty WHERE zlozka = 908 AND refer = '401')"));
  QList<std::pair<TZam, const TCase*>> aZam;
  int i = 0;
  for (const TCase& c : aCases) {
    const TZam z = f.Zamestnanec(QStringLiteral("B%1").arg(++i), false);
    for (const QDate& d : c.aDeti)
      f.vstupy.Dieta(z, d);
    f.Mzda(z, C(c.sMzda));
    if (c.sZrazkaDoZakladu)
      f.Zrazka(z, S("401"), C(c.sZrazkaDoZakladu));
    aZam << std::pair{z, &c};
  }
  // Computed twice: the second run finds the records of the first.
  for (int nBeh = 0; nBeh < 2; ++nBeh) {
    Spusti();
    for (const auto& [z, c] : aZam) {
      SCOPED_TRACE(c->sNazov);
      EXPECT_EQ(f.Mzda(z, S("bondan deti_bonus spolu")), S(c->sBonus));
      EXPECT_EQ(f.Bonusy(z), S(c->sZaznamy));
    }
  }
}

// Health insurance on the employee's base: the deductible amount claimed falls by
// twice the base's excess over 380.00 and lowers the employee's base only; a
// pensioner exempted pays no employee's part; a part-timer's contributions below the
// minimum of 45.45 are topped up by the employee, the amount before kept; an
// employee sick all month has no day of the minimum.
TEST_F(MZD_VypocetMzdy, HealthInsuranceOnTheEmployeesBase) {
  const char* sStlpce = "zakfond_zdr zakfond_zdr_pod zakfond_zdr_u odpoc_zp fond_zdr fond_zdr_pod fond_zdr_bez_dopoctu "
                        "d_kal_zp";
  const TZam odp = f.Zamestnanec(S("Z1"));
  Uplatnit(odp, "uplatnit_zp");
  f.Mzda(odp, C("450.00"));
  const TZam vysoky = f.Zamestnanec(S("Z2"));
  Uplatnit(vysoky, "uplatnit_zp");
  f.Mzda(vysoky, C("600.00"));
  const TZam dochodca = f.Zamestnanec(S("Z3"));
  f.vstupy.MzdoveUdajeHlavicka(dochodca, {{S("pobera_dochodok"), S("A")}, {S("dochodok_datum"), QDate(2020, 1, 1)}});
  f.Mzda(dochodca, C("1000.00"));
  const TZam skrateny = f.Zamestnanec(S("Z4"));
  f.vstupy.Zmluva(f.Hlavna(skrateny), {{S("neuplatnit_min_odvod_zp"), S("N")}});
  f.Mzda(skrateny, C("272.90"));
  const TZam chory = f.Zamestnanec(S("Z5"));
  f.vstupy.Zmluva(f.Hlavna(chory), {{S("neuplatnit_min_odvod_zp"), S("N")}});
  f.Mzda(chory, C("100.00"));
  f.vstupy.DNP(chory, 5, 1, QDate(2026, 5, 1), QDate(2026, 5, 31), 31, 0, 21);
  f.Konfig(S("zdr_dochod_neplat"), S("A"));
  Spusti();
  EXPECT_EQ(f.Mzda(odp, S(sStlpce)), S("210 450 450 240 8.4 45 8.4 31"));
  EXPECT_EQ(f.Mzda(vysoky, S(sStlpce)), S("600 600 600 0 24 60 24 31"));
  EXPECT_EQ(f.Mzda(dochodca, S(sStlpce)), S("1000 1000 1000 0 0 100 0 31"));
  // 10.91 + 27.29 = 38.20: the employee pays 7.25 more.
  EXPECT_EQ(f.Mzda(skrateny, S(sStlpce)), S("272.9 272.9 272.9 0 18.16 27.29 10.91 31"));
  // Sick all month: no day of health insurance, no minimum.
  EXPECT_EQ(f.Mzda(chory, S("d_kal_zp fond_zdr fond_zdr_bez_dopoctu")), S("0 4 4"));
}

// The tax advance: the gross income less the non-taxable part and the employee's
// contributions (13.4 % here) taxed at 19 %; a pension since an earlier year takes the
// non-taxable part away, one of this year does not; the employer's sickness
// compensation is taxed; the health insurance's settlement amount lowers the base
// as a contribution, a negative one raises it.
TEST_F(MZD_VypocetMzdy, TheTaxAdvanceOfTheMonthlyTaxBase) {
  const char* sStlpce = "brutto_d fondy_d odpoc rzzp dan spolu plat";
  const TZam zakl = f.Zamestnanec(S("D1"));
  Uplatnit(zakl, "uplatnit");
  f.Mzda(zakl, C("2000.00"));
  const TZam skor = f.Zamestnanec(S("D2"));
  Uplatnit(skor, "uplatnit");
  f.vstupy.MzdoveUdajeHlavicka(skor, {{S("pobera_dochodok"), S("A")}, {S("dochodok_datum"), QDate(2025, 12, 1)}});
  f.Mzda(skor, C("2000.00"), false);
  const TZam tento = f.Zamestnanec(S("D3"));
  Uplatnit(tento, "uplatnit");
  f.vstupy.MzdoveUdajeHlavicka(tento, {{S("pobera_dochodok"), S("A")}, {S("dochodok_datum"), QDate(2026, 2, 1)}});
  f.Mzda(tento, C("2000.00"), false);
  const TZam nemoc = f.Zamestnanec(S("D4"), false);
  f.Mzda(nemoc, C("1000.00"));
  f.vstupy.DNP(nemoc, 5, 1, QDate(2026, 5, 4), QDate(2026, 5, 6), 3, 0, 3);
  t.owner.Exec(S("UPDATE ksz.mzd_dnp_polozka p SET suma_n = 100 FROM ksz.mzd_dnp_hlavicka h WHERE "
                 "h.cislo_subjektu = p.cislo_subjektu AND h.pracovnik = :p"),
               {{S("p"), nemoc.nPracovnik}});
  const TZam rz = f.Zamestnanec(S("D5"), false);
  f.Mzda(rz, C("1000.00"));
  f.Zrazka(rz, S("471"), C("30.00"));
  const TZam rzMinus = f.Zamestnanec(S("D6"), false);
  f.Mzda(rzMinus, C("1000.00"));
  f.Zrazka(rzMinus, S("471"), C("-30.00"));
  Spusti();
  EXPECT_EQ(f.Mzda(zakl, S(sStlpce)), S("2000 268 400 0 253.08 2000 1478.92"));
  // 2000 untaxed wage: no taxable income, the contributions of 268.00 no tax.
  EXPECT_EQ(f.Mzda(skor, S("odpoc")), S("0"));
  EXPECT_EQ(f.Mzda(tento, S("odpoc")), S("400"));
  EXPECT_EQ(f.Mzda(nemoc, S("s_p ") + S(sStlpce)), S("100 1100 0 0 0 209 1100 891"));
  EXPECT_EQ(f.Mzda(rz, S(sStlpce)), S("1000 30 0 30 184.3 1000 785.7"));
  EXPECT_EQ(f.Mzda(rzMinus, S(sStlpce)), S("1030 0 0 -30 195.7 1000 834.3"));
}

// A partial tax base above 92.8 times the subsistence minimum a month (300.00 here:
// 2 320.00) is warned about; one of 2 320.00 is not.
TEST_F(MZD_VypocetMzdy, AHighTaxBaseIsWarnedAbout) {
  const TZam rovny = f.Zamestnanec(S("V1"), false);
  f.Mzda(rovny, C("2320.00"));
  const TZam vyssi = f.Zamestnanec(S("V2"), false);
  f.Mzda(vyssi, C("2320.01"));
  Spusti();
  EXPECT_EQ(f.Chyby(rovny), QString());
  EXPECT_EQ(f.Chyby(vyssi),
            S("Odpočítateľná položka:vysoký základ dane - skontrolujte možnosť uplatnenia odpočítateľnej položky:0:0"));
}

// Deductions in their order into their buckets, made in full: the one the pay no
// longer covers is warned about and the rest is overpaid; a standing deduction made
// its last time, one left out of the payment order, and one no longer to be made
// (only reported, not deducted); an insurance deduction marks its fund in the scope
// of the employee and of the main contract's result; a bank payment, a fixed term
// ending in May and an employee without any input of the month.
TEST_F(MZD_VypocetMzdy, DeductionsAndNetPay) {
  const char* sStlpce = "spolu najom strava ostzr plat ucet preplat";
  const TZam krytie = f.Zamestnanec(S("N1"), false);
  f.Mzda(krytie, C("500.00"), false);
  f.Zrazka(krytie, S("401"), C("200.00"));
  f.Zrazka(krytie, S("401"), C("350.00"));
  const TZam stale = f.Zamestnanec(S("N2"), false);
  f.Mzda(stale, C("500.00"), false);
  f.Zrazka(stale, S("401"), C("80.00"), true, 0);
  f.Zrazka(stale, S("402"), C("20.00"), true, 1, true);
  const TZam poistne = f.Zamestnanec(S("N3"));
  f.Mzda(poistne, C("1000.00"));
  f.Zrazka(poistne, S("496"), C("15.00"));
  f.SposobVyplaty(poistne, S("002"));
  f.vstupy.Zmluva(f.Hlavna(poistne), {{S("doba_do"), QDate(2026, 5, 30)}});
  const TZam bezVstupov = f.Zamestnanec(S("N4"), false);
  f.vstupy.Zmluva(f.Hlavna(bezVstupov), {{S("doba_do"), QDate(2026, 5, 31)}});
  Spusti();

  EXPECT_EQ(f.Mzda(krytie, S(sStlpce)), S("500 550 0 0 0 0 50"));
  EXPECT_EQ(f.Chyby(krytie), S("Nájomné:preplatok:350:0"));
  const QString sStrava = t.owner.Value(S("SELECT nazov FROM ksz.subjekty WHERE zlozka = 908 AND refer = '402'")).toString();
  EXPECT_EQ(f.Mzda(stale, S(sStlpce)), S("500 0 20 0 480 0 0"));
  EXPECT_EQ(f.Chyby(stale), S("Nájomné:zrážka sa už nevykoná, treba vymazať z pravidelných zrážok:0:80 | ") + sStrava +
                                S(":zrážka nebude zahrnutá do prevodného príkazu miezd (vynechať = ANO):20:0 | ") +
                                sStrava + S(":posledná zrážka, zrážku treba vymazať z pravidelných zrážok:20:0"));
  // 1000.00 less 134.00 of contributions, the tax of 866.00 and 15.00 more of
  // invalidity insurance.
  EXPECT_EQ(f.Mzda(poistne, S("fond_inv rozsahsp dan plat ucet preplat")), S("45 1121111 164.54 0 686.46 0"));
  EXPECT_EQ(t.owner.Value(S("SELECT rozsahsp FROM ksz.mzd_uvazok WHERE pracovnik = :p"), {{S("p"), poistne.nPracovnik}})
                .toString(),
            S("1121111"));
  EXPECT_EQ(f.Chyby(poistne), S("Zmluva 1:doba určitá do 30.05.2026:0:0"));
  EXPECT_EQ(f.Mzda(bezVstupov, S(sStlpce)), S("0 0 0 0 0 0 0"));
  EXPECT_EQ(f.Chyby(bezVstupov), S("Mzdy:nie je nahratá ani DNP ani hrubá mzda:0:0"));
  EXPECT_EQ(t.owner.Value(S("SELECT string_agg(DISTINCT mz_vyp, '') FROM ksz.mzd_zakladne_udaje")).toString(), S("A"));
}

// The contract's irregular income of May: the contributions of its lines at this
// year's rates, a line of 2010 rounded down to tenths of a euro, a line marked to
// keep its contributions kept; the contract's result takes the lines' sums, its
// scope insured where a sum is not 0, and the health insurance of its own. A
// short-time-work contract's line of February 2022 pays the employer's
// unemployment rate, one of March 2022 the short-time-work rate. An agreement's
// income apportioned into May by the computation gets its line with them.
TEST_F(MZD_VypocetMzdy, IrregularIncomeLinesGiveTheContractsInsurance) {
  const TZam z = f.Zamestnanec(S("P1"));
  f.vstupy.Zmluva(f.Hlavna(z), {{S("np"), S("A")}, {S("vpp_rucne"), S("A")}, {S("kurzarbeit"), S("A")}});
  f.Mzda(z, C("1000.00"));
  f.Konfig(S("zames_zl1"), 1);
  const int n2010 = f.NpRiadok(z, 2010, 6, C("1234.56"), {});
  const int n2011 = f.NpRiadok(z, 2011, 6, C("1234.56"), {});
  const int nPonechany = f.NpRiadok(z, 2026, 4, C("500.00"), {}, true, C("99.99"));
  const int nFeb = f.NpRiadok(z, 2022, 2, {}, C("1000.00"));
  const int nMar = f.NpRiadok(z, 2022, 3, {}, C("1000.00"));
  const TZam dohoda = f.Zamestnanec(S("P2"), true, S("004"));
  f.vstupy.Zmluva(f.Hlavna(dohoda), {{S("np"), S("A")}});
  f.Mzda(dohoda, C("300.00"));
  f.Konfig(S("np_maxzak"), 16764);
  f.Konfig(S("sp_maxzak"), 16764);
  Spusti();
  const auto Riadok = [&](int n) {
    return t.owner
        .Value(S("SELECT concat_ws(' ', trim_scale(coalesce(fond_nem, 0)), trim_scale(coalesce(fond_nem_pod, 0)), "
                 "trim_scale(coalesce(fond_nez, 0)), trim_scale(coalesce(fond_nez_pod, 0)), "
                 "trim_scale(coalesce(fond_pfp_pod, 0))) FROM ksz.mzd_np_polozka WHERE cislo_objektu = :n"),
               {{S("n"), n}})
        .toString();
  };
  EXPECT_EQ(Riadok(n2010), S("17.2 17.2 0 0 0"));
  EXPECT_EQ(Riadok(n2011), S("17.28 17.28 0 0 0"));
  EXPECT_EQ(Riadok(nPonechany), S("99.99 0 0 0 0"));
  EXPECT_EQ(Riadok(nFeb), S("0 0 10 10 0"));
  EXPECT_EQ(Riadok(nMar), S("0 0 10 5 0"));
  EXPECT_EQ(t.owner
                .Value(S("SELECT concat_ws(' ', np, typ_zmluvy, rozsahsp, trim_scale(zakfond_nem), trim_scale(fond_nem), "
                         "trim_scale(zakfond_nez), trim_scale(fond_nez_pod), trim_scale(zakfond_sta), "
                         "trim_scale(zakfond_zdr)) FROM ksz.mzd_uvazok WHERE pracovnik = :p"),
                       {{S("p"), z.nPracovnik}})
                .toString(),
            S("A N 1001000 2969.12 134.47 2000 15 0 1000"));
  // The employee's sums are the contract's: the pay record has the same.
  EXPECT_EQ(f.Mzda(z, S("rozsahsp zakfond_nem fond_nem fond_nez")), S("1001000 2969.12 134.47 20"));
  // An agreement's irregular income apportioned into May: its line has this year's
  // contributions as it is written, and the agreement's result their sums.
  EXPECT_EQ(t.owner
                .Value(S("SELECT string_agg(concat_ws(' ', p.rok_roz, p.mesiac_roz, trim_scale(p.zakfond_sta), "
                         "trim_scale(p.fond_sta), trim_scale(p.fond_sta_pod), trim_scale(p.fond_inv), "
                         "trim_scale(p.fond_rez_pod), trim_scale(p.fond_nem)), ' | ') FROM ksz.mzd_np_polozka p "
                         "JOIN ksz.mzd_np_hlavicka h ON h.cislo_subjektu = p.cislo_subjektu WHERE h.pracovnik = :p"),
                       {{S("p"), dohoda.nPracovnik}})
                .toString(),
            S("2026 5 300 12 42 9 14.25 0"));
  EXPECT_EQ(f.Mzda(dohoda, S("rozsahsp fond_sta fond_inv fond_nem")), S("0110111 12 9 0"));
}

// A small firm computed by hand: a pensioner since 2020 claiming the non-taxable
// part, an agreement worker without income, an employee paid by bank with a child,
// and one whose deductions his pay does not cover. Each gets his pay record, the
// warnings are in the log and every pay is computed.
TEST_F(MZD_VypocetMzdy, ASmallFirmComputedByHand) {
  const TZam dochodca = f.Zamestnanec(S("F1"));
  Uplatnit(dochodca, "uplatnit");
  f.vstupy.MzdoveUdajeHlavicka(dochodca, {{S("pobera_dochodok"), S("A")}, {S("dochodok_datum"), QDate(2020, 7, 1)}});
  f.Mzda(dochodca, C("1200.00"));
  const TZam dohoda = f.Zamestnanec(S("F2"), true, S("004"));
  const TZam banka = f.Zamestnanec(S("F3"));
  Uplatnit(banka, "uplatnit");
  f.SposobVyplaty(banka, S("002"));
  f.vstupy.Dieta(banka, QDate(2019, 9, 1));
  f.Mzda(banka, C("1500.00"));
  const TZam dlznik = f.Zamestnanec(S("F4"));
  f.Mzda(dlznik, C("800.00"));
  f.Zrazka(dlznik, S("484"), C("500.00"));
  f.Zrazka(dlznik, S("401"), C("300.00"));
  Spusti();
  const char* sStlpce = "zmluva pobera_dochodok mzda_p brutto_d fond_zdr fond_nem fond_sta fond_inv fond_nez fondy_d "
                        "odpoc bondan deti_bonus spolu dan ex najom plat ucet preplat";
  // 1200.00: contributions 48.00 + 16.80 + 48.00 + 36.00 + 12.00 = 160.80; no
  // non-taxable part; tax 19 % of 1 039.20, 197.448 rounded half up.
  EXPECT_EQ(f.Mzda(dochodca, S(sStlpce)), S("1 A 1200 1200 48 16.8 48 36 12 160.8 0 0 0 1200 197.45 0 0 841.75 0 0"));
  EXPECT_EQ(f.Mzda(dohoda, S(sStlpce)), S("1 N 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"));
  // 1500.00 less 201.00 of contributions less 400.00: tax 19 % of 899.00; a bonus
  // of 100.00 for the child of 6; all of it to the bank.
  EXPECT_EQ(f.Mzda(banka, S(sStlpce)), S("1 N 1500 1500 60 21 60 45 15 201 400 100 1 1600 170.81 0 0 0 1228.19 0"));
  // 800.00 less 107.20 of contributions, tax 131.63: 561.17 pays the execution and
  // not the rent.
  EXPECT_EQ(f.Mzda(dlznik, S(sStlpce)), S("1 N 800 800 32 11.2 32 24 8 107.2 0 0 0 800 131.63 500 300 0 0 238.83"));
  EXPECT_EQ(f.Chyby(dlznik), S("Nájomné:preplatok:300:0"));
  EXPECT_EQ(f.Chyby(dohoda), S("Mzdy:nie je nahratá ani DNP ani hrubá mzda:0:0"));
  EXPECT_EQ(t.owner.Value(S("SELECT string_agg(DISTINCT mz_vyp, '') FROM ksz.mzd_zakladne_udaje")).toString(), S("A"));
  EXPECT_EQ(t.owner.Value(S("SELECT count(*) FROM ksz.mzd_vypocet")).toInt(), 4);
}

// Bad input stops the run with its reason and writes nothing of it, in 2026, in
// 2024 (the engine of 2023 to 2025), in 2022 (March to December) and in 2021 (the
// engine up to February 2022, which saves the tax-bonus records after the pay): an employee without a main contract, a payment
// method whose code is not a number, a tax-bonus record the database refuses, a year
// without the tax bonus's statutory values.
TEST(MZD_VypocetMzdyVstupy, BadInputWritesNothing) {
  struct TCase {
    const char* sNazov;
    std::function<void(TMzdyMzda&, const TZam&)> fPred;
    const char* sChyba; // %1 the year
  } const aCases[] = {
      {"no main contract",
       [](TMzdyMzda& f, const TZam& z) { f.vstupy.Zmluva(f.Hlavna(z), {{S("hlavna"), S("N")}}); },
       "Pracovník \"E2\" nemá označenú hlavnú zmluvu !"},
      {"payment method not a number",
       [](TMzdyMzda& f, const TZam& z) {
         const int n = f.m.Register(917, f.nRok, S("X1"));
         f.t.owner.Exec(S("INSERT INTO ksz.mzd_sposob_vypl (cislo_subjektu) VALUES (:n)"), {{S("n"), n}});
         f.SposobVyplaty(z, S("X1"));
       },
       "\"X1\" nie je platné celé číslo"},
      {"a tax-bonus record refused",
       [](TMzdyMzda& f, const TZam&) {
         f.t.AsOwner(S("CREATE FUNCTION ksz.test_odmietni() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
                       "RAISE EXCEPTION 'test: odmietnuté'; END $$;"
                       "CREATE TRIGGER test_odmietni BEFORE INSERT ON ksz.mzd_danovy_bonus FOR EACH ROW EXECUTE "
                       "FUNCTION ksz.test_odmietni()"));
       },
       "Chyba pri uložení záznamu do triedy daňového bonusu !"},
      {"no statutory values",
       [](TMzdyMzda& f, const TZam&) {
         // A code each engine needs: up to 2022 the multiple of the child amount.
         f.t.owner.Exec(S("DELETE FROM ksz.mzd_zakonne_hodnoty WHERE rok = :rok AND kod = :kod"),
                        {{S("rok"), f.nRok},
                         {S("kod"), f.nRok >= 2023 ? S("vypocet.bonus_limit_3") : S("vypocet.bonus_koef")}});
       },
       "Zákonné hodnoty miezd pre rok %1 nie sú k dispozícii, výpočet nie je povolený !"},
  };
  for (const int nRok : {2026, 2024, 2022, 2021}) {
    for (const TCase& c : aCases) {
      SCOPED_TRACE(QStringLiteral("%1 %2").arg(nRok).arg(S(c.sNazov)).toStdString());
      TClientSession t;
      TMzdyMzda f(t, nRok);
      const TZam prvy = f.Zamestnanec(S("E1"));
      f.Mzda(prvy, C("1000.00"));
      f.vstupy.Dieta(prvy, QDate(2018, 1, 1));
      const TZam druhy = f.Zamestnanec(S("E2"));
      // His tax-bonus records are the run's last writes up to February 2022.
      f.vstupy.Dieta(druhy, QDate(2018, 1, 1));
      f.Mzda(druhy, C("1000.00"));
      c.fPred(f, druhy);
      const QString sChyba = S(c.sChyba).contains(QLatin1String("%1")) ? S(c.sChyba).arg(nRok) : S(c.sChyba);
      const QStringList a = f.Spusti();
      EXPECT_EQ(a.mid(std::max<qsizetype>(a.size() - 2, 0)), QStringList({sChyba, S("Výpočet miezd nebol úspešný !")}))
          << a.join(S("\n")).toStdString();
      EXPECT_EQ(t.owner
                    .Value(S("SELECT (SELECT count(*) FROM ksz.mzd_vypocet) || ' ' || (SELECT count(*) FROM "
                             "ksz.mzd_uvazok) || ' ' || (SELECT count(*) FROM ksz.mzd_danovy_bonus) || ' ' || (SELECT "
                             "count(*) FROM ksz.mzd_chyba) || ' ' || (SELECT string_agg(DISTINCT mz_vyp, '') FROM "
                             "ksz.mzd_zakladne_udaje)"))
                    .toString(),
                S("0 0 0 0 N"));
      EXPECT_EQ(SYS_ConnectionForm->TranCount(), 0);
    }
  }
}

// A computed pay opens in its record form only to say that it is not to be viewed
// directly; the form offers neither a new record nor a copy.
TEST_F(MZD_VypocetMzdy, AComputedPaysFormShowsOnlyTheWarning) {
  const TZam z = f.Zamestnanec(S("W1"));
  f.Mzda(z, C("1000.00"));
  Spusti();
  const int nCislo = t.owner.Value(S("SELECT cislo_subjektu FROM ksz.mzd_vypocet")).toInt();
  TMZD_VypocetForm form;
  EXPECT_EQ(form.windowTitle(), S("Vypočítaná mzda"));
  EXPECT_FALSE(form.mniNovy->isEnabled());
  EXPECT_FALSE(form.mniKopia->isEnabled());
  ASSERT_TRUE(form.FRetrieve(nCislo)) << t.Messages().toStdString();
  EXPECT_EQ(form.Hlavicka.FieldByName(S("pracovnik")).AsInteger(), z.nPracovnik);
  EXPECT_EQ(form.Hlavicka.FieldByName(S("spolu")).AsCurrency(), C("1000.00"));
  EXPECT_TRUE(form.Hlavicka.FieldByName(S("dochodok_datum")).IsNull());
  QStringList aTexty;
  for (const QLabel* p : form.findChildren<QLabel*>())
    if (p->font().bold())
      aTexty << p->text();
  EXPECT_EQ(aTexty, QStringList({S("Priame prezeranie dát triedy nie je povolené !")}));
}

// A child who turned 18 before May shares no bonus of May: his record of the year,
// made in an earlier month, gets May's 0.00 written, not left empty, whether the
// month was empty or held an amount; a month that already holds the share is kept.
TEST_F(MZD_VypocetMzdy, AChildOf18GetsTheMonthsShareOf0Written) {
  const struct {
    const char* sNazov;
    QDate dNarodenie;
    const char* sMaj; // May of the record before the run, null: empty
    const char* sZaznam;
  } aCases[] = {
      {"18 in April, May empty", QDate(2008, 4, 10), nullptr, "1:0"},
      {"18 in April, May held an amount", QDate(2008, 4, 10), "50.00", "1:0"},
      {"9, May empty", QDate(2017, 3, 1), nullptr, "1:58"},
      {"9, May already held the share", QDate(2017, 3, 1), "58.00", "1:58"},
  };
  QList<std::pair<TZam, const char*>> aZam;
  int i = 0;
  for (const auto& c : aCases) {
    const TZam z = f.Zamestnanec(QStringLiteral("C%1").arg(++i), false);
    f.vstupy.Dieta(z, c.dNarodenie);
    f.Mzda(z, C("200.00"));
    const int n = f.m.Register(903, 2026, QStringLiteral("B%1").arg(i));
    t.owner.Exec(S("INSERT INTO ksz.mzd_danovy_bonus (cislo_subjektu, pracovnik, riadok_deti, m3, m5) "
                   "VALUES (:n, :p, 1, 50, :m5)"),
                 {{S("n"), n}, {S("p"), z.nPracovnik}, {S("m5"), c.sMaj ? QVariant(S(c.sMaj)) : QVariant()}});
    aZam << std::pair{z, c.sZaznam};
  }
  Spusti();
  i = 0;
  for (const auto& [z, sZaznam] : aZam) {
    SCOPED_TRACE(aCases[i++].sNazov);
    EXPECT_EQ(f.Bonusy(z), S(sZaznam));
  }
}
