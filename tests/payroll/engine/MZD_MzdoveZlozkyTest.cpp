#include "payroll/engine/MZD_MzdoveZlozky.h"
#include "support/ClientSession.h"
#include "support/QStringPrint.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

Currency C(const char* s) { return Currency(QString::fromLatin1(s)); }

QString T(const Currency& c) {
  QString s = c.ToNumeric();
  while (s.contains(u'.') && (s.endsWith(u'0') || s.endsWith(u'.')))
    s.chop(1);
  return s;
}

// The contract being computed: its row of the contract list with the manual fund
// switches (all "A" unless given), in May 2026.
struct TZmluva {
  QString sRucne = S("N"), sSta = S("A");
  QString sHlavna = S("A");
  QDate dZac = QDate(2020, 1, 1), dKon;
};

class MZD_MzdoveZlozky : public ::testing::Test {
protected:
  void Zmluva(const TZmluva& z) {
    s.QSelM = t.module.SQLConnect.Exec(
        S("SELECT CAST(:rucne AS char(1)) AS f_rucne, 'A' AS zdr, 'A' AS nem, 'A' AS gar, CAST(:sta AS char(1)) AS sta, "
          "'A' AS inv, 'A' AS zam, 'A' AS ura, 'A' AS rez, CAST(:hlavna AS char(1)) AS hlavna, CAST(:zac AS date) AS "
          "zac_ppv, CAST(:kon AS date) AS ukon_ppv, 10 AS zostatok"),
        {{S("rucne"), z.sRucne}, {S("sta"), z.sSta}, {S("hlavna"), z.sHlavna}, {S("zac"), z.dZac}, {S("kon"), z.dKon}});
    s.nSelM = 0;
    s.dDatumA = QDate(2026, 5, 1);
    s.dDatumZ = QDate(2026, 5, 31);
    s.nOOPPlat_13_14 = 500;
    s.nOOPTrener = 300;
    s.mnZdr_poist = 1;
  }
  // A line of wage type sKod with every fund flag and "dza" set.
  static TMZD_MzdoveZlozky::TRiadok Riadok(const char* sKod, const char* sSuma) {
    TMZD_MzdoveZlozky::TRiadok r;
    r.sKod = S(sKod);
    r.nSuma = C(sSuma);
    r.sFzd = r.sFne = r.sFga = r.sFdo = r.sFur = r.sDza = S("A");
    r.sHod = r.sDdp = r.sNep = r.sIne = r.sNad = r.sNah = S("N");
    return r;
  }
  // The fund bases (health, sickness, guarantee, old-age, invalidity, unemployment,
  // short-time work, reserve, accident, supplementary pension) and the gross income
  // by tax class (taxable, exempt, withheld and its tax), then the 13th/14th total.
  QString Vysledok() const {
    QStringList a;
    for (const Currency* p : {&s.mnZakFond_Zdr, &s.mnZakFond_Nem, &s.mnZakFond_Gar, &s.mnZakFond_Sta, &s.mnZakFond_Inv,
                              &s.mnZakFond_Nez, &s.mnZakFond_Pfp, &s.mnZakFond_Rez, &s.mnZakFond_Ura, &s.mnZakFond_Doc})
      a << T(*p);
    return a.join(u' ') + S(" | ") + T(s.mnBrutto_d) + u' ' + T(s.mnBrutto_0) + u' ' + T(s.mnBrutto_ZS) + u' ' +
           T(s.mnZvldan) + S(" | ") + T(s.mnPlat_13_14);
  }

  TClientSession t;
  TMZD_VypocetStav s;
  TMZD_MzdoveZlozky zlozky{s};
};

} // namespace

// Each line's share in the fund bases and its tax class: a 13th or 14th salary less
// the exempt amount in each line, the withholding tax per line half away from zero,
// the manual switches and the contract's circumstances.
TEST_F(MZD_MzdoveZlozky, FundSharesAndTaxClassesOfALine) {
  struct TCase {
    const char* sNazov;
    std::function<void(TMZD_MzdoveZlozky::TRiadok&, TZmluva&, TMZD_VypocetStav&)> fUprav;
    QList<TMZD_MzdoveZlozky::TRiadok> aRiadky;
    const char* sVysledok;
  };
  auto R13 = Riadok("105", "820.00");
  R13.b13Plat = true;
  auto R14 = Riadok("106", "1234.56");
  R14.b14Plat = true;
  auto R14a = Riadok("106", "600.00");
  R14a.b14Plat = true;
  auto R13m = Riadok("105", "450.00");
  R13m.b13Plat = true;
  auto RZs = Riadok("140", "250.35");
  RZs.sDza = S("N");
  RZs.nDsa = 19;
  auto RZs2 = Riadok("140", "100.05");
  RZs2.sDza = S("N");
  RZs2.nDsa = 19;
  auto RZs3 = Riadok("140", "100.03");
  RZs3.sDza = S("N");
  RZs3.nDsa = 19;
  auto ROslob = Riadok("140", "80.00");
  ROslob.sDza = S("N");
  auto RBez = Riadok("350", "40.00");
  const auto Nic = [](TMZD_MzdoveZlozky::TRiadok&, TZmluva&, TMZD_VypocetStav&) {};
  const TCase aCases[] = {
      {"13th salary", Nic, {R13}, "320 320 320 320 320 320 0 320 320 0 | 320 500 0 0 | 820"},
      {"14th salary", Nic, {R14}, "734.56 734.56 734.56 734.56 734.56 734.56 0 734.56 734.56 0 | 734.56 500 0 0 | 1234.56"},
      {"two 14th salaries", Nic, {R14a, R14a}, "200 200 200 200 200 200 0 200 200 0 | 200 1000 0 0 | 1200"},
      {"13th salary below the exempt amount", Nic, {R13m}, "0 0 0 0 0 0 0 0 0 0 | 0 450 0 0 | 450"},
      {"withholding tax", Nic, {RZs}, "250.35 250.35 250.35 250.35 250.35 250.35 0 250.35 250.35 0 | 0 0 250.35 47.57 | 0"},
      {"withholding tax of a half cent", Nic, {RZs2}, "100.05 100.05 100.05 100.05 100.05 100.05 0 100.05 100.05 0 | 0 0 100.05 19.01 | 0"},
      {"withholding tax rounded per line", Nic, {RZs3, RZs3},
       "200.06 200.06 200.06 200.06 200.06 200.06 0 200.06 200.06 0 | 0 0 200.06 38.02 | 0"},
      {"exempt", Nic, {ROslob}, "80 80 80 80 80 80 0 80 80 0 | 0 80 0 0 | 0"},
      {"other benefit", Nic, {RBez}, "0 0 0 0 0 0 0 0 0 0 | 0 0 0 0 | 0"},
      {"manual old-age off",
       [](auto&, TZmluva& z, auto&) {
         z.sRucne = S("A");
         z.sSta = S("N");
       },
       {Riadok("101", "1000.00")}, "1000 1000 1000 0 1000 1000 0 1000 1000 0 | 1000 0 0 0 | 0"},
      {"old-age off but not by hand", [](auto&, TZmluva& z, auto&) { z.sSta = S("N"); }, {Riadok("101", "1000.00")},
       "1000 1000 1000 1000 1000 1000 0 1000 1000 0 | 1000 0 0 0 | 0"},
      {"no health insurer", [](auto&, auto&, TMZD_VypocetStav& s) { s.mnZdr_poist = 0; }, {Riadok("101", "1000.00")},
       "0 1000 1000 1000 1000 1000 0 1000 1000 0 | 1000 0 0 0 | 0"},
      {"short-time work", [](auto&, auto&, TMZD_VypocetStav& s) { s.msKurzarbeit = S("A"); }, {R13},
       "320 320 320 320 320 320 320 320 320 0 | 320 500 0 0 | 820"},
      {"supplementary pension of the main contract",
       [](TMZD_MzdoveZlozky::TRiadok& r, auto&, TMZD_VypocetStav& s) {
         r.sDdp = S("A");
         s.mnDochod_poist = 7;
       },
       {R13}, "320 320 320 320 320 320 0 320 320 820 | 320 500 0 0 | 820"},
      {"supplementary pension of another contract",
       [](TMZD_MzdoveZlozky::TRiadok& r, TZmluva& z, TMZD_VypocetStav& s) {
         r.sDdp = S("A");
         s.mnDochod_poist = 7;
         z.sHlavna = S("N");
       },
       {R13}, "320 320 320 320 320 320 0 320 320 0 | 320 500 0 0 | 820"},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    s = TMZD_VypocetStav();
    TZmluva z;
    TMZD_MzdoveZlozky::TRiadok r0;
    c.fUprav(r0, z, s);
    Zmluva(z);
    c.fUprav(r0, z, s);
    for (TMZD_MzdoveZlozky::TRiadok r : c.aRiadky) {
      if (!r0.sDdp.isEmpty())
        r.sDdp = r0.sDdp;
      zlozky.Riadok(r);
    }
    EXPECT_EQ(Vysledok(), S(c.sVysledok));
  }
}

// The money, day and hour totals by group and code, and the bases of average
// earnings of direct wages.
TEST_F(MZD_MzdoveZlozky, TotalsByGroupAndCode) {
  Zmluva({});
  auto Z = Riadok("101", "1000.00");
  Z.sHod = Z.sIne = Z.sNah = S("A");
  Z.nDni = 20, Z.nHodiny = 160;
  auto N = Riadok("110", "100.00");
  N.sNep = N.sIne = S("A");
  auto O = Riadok("120", "50.00");
  O.sNad = O.sNah = S("A");
  O.sNah = S("J");
  O.nDni = 1, O.nHodiny = 4;
  auto V = Riadok("251", "80.00");
  V.nDni = 2, V.nHodiny = 16;
  auto A = Riadok("299", "0.00");
  A.sHod = S("A");
  A.nDni = 1, A.nHodiny = 8;
  auto D = Riadok("262", "90.00");
  D.sHod = S("A");
  D.nDni = 1, D.nHodiny = 8;
  auto L = Riadok("253", "30.00");
  L.sHod = S("A");
  L.nDni = 1, L.nHodiny = 3;
  auto B = Riadok("310", "25.00");
  for (const auto& r : {Z, N, O, V, A, D, L, B})
    zlozky.Riadok(r);
  EXPECT_EQ(QStringList({T(s.mnMzda_z), T(s.mnNepenaz), T(s.mnMzda_o), T(s.mnMzda_n), T(s.mnOstDav)}),
            QStringList({S("1000"), S("100"), S("50"), S("200"), S("25")}));
  EXPECT_EQ(QStringList({T(s.mnD_odp), T(s.mnH_odp), T(s.mnD_nad), T(s.mnH_nad)}),
            QStringList({S("20"), S("160"), S("1"), S("4")}));
  EXPECT_EQ(QStringList({T(s.mnD_vol), T(s.mnZD_vol), T(s.mnD_abs), T(s.mnD_dov), T(s.mnD_osp), T(s.mnH_nah)}),
            QStringList({S("2"), S("2"), S("1"), S("1"), S("1"), S("19")}));
  EXPECT_EQ(QStringList({T(s.mnZak_nah_1), T(s.mnZak_nah_2)}), QStringList({S("1000"), S("50")}));
}

// A coach's exempt amount moves from the employee's taxable gross so far, up to the
// law's amount.
TEST_F(MZD_MzdoveZlozky, TheCoachsExemptAmount) {
  for (const auto& [sSuma, sZdanitelne, sOslobodene] :
       {std::tuple{"180.00", "0", "180"}, std::tuple{"250.00", "0", "250"}, std::tuple{"1000.00", "700", "300"}}) {
    s = TMZD_VypocetStav();
    Zmluva({});
    s.msTrener = S("A");
    zlozky.Riadok(Riadok("101", sSuma));
    zlozky.PoRiadkoch({});
    EXPECT_EQ(T(s.mnBrutto_d), S(sZdanitelne)) << sSuma;
    EXPECT_EQ(T(s.mnBrutto_0), S(sOslobodene)) << sSuma;
  }
}

// The days of the month a contract covers, for the employee and for health
// insurance: an employment relationship all its days (the main contract also for
// the deductible amount), an agreement its worked days when the employee has a
// health insurer and none without; the vacation left after the month.
TEST_F(MZD_MzdoveZlozky, DaysOfTheContract) {
  const auto Dni = [](const TMZD_Dni& a) {
    QStringList aDni;
    for (int d = 1; d <= 31; ++d)
      if (a[size_t(d)])
        aDni << QString::number(d);
    return aDni.join(u',');
  };
  TZmluva z;
  z.dKon = QDate(2026, 5, 12);
  Zmluva(z);
  s.msDruh_ppv = S("001");
  zlozky.PoRiadkoch({});
  EXPECT_EQ(Dni(s.aDniZmluvy), S("1,2,3,4,5,6,7,8,9,10,11,12"));
  EXPECT_EQ(Dni(s.aDniZPOdp), Dni(s.aDniZmluvy));
  EXPECT_EQ(s.mnZD_Kal, Currency(12));

  s.ResetZmluvy();
  z = TZmluva();
  z.sHlavna = S("N");
  z.dZac = QDate(2026, 5, 20);
  Zmluva(z);
  s.msDruh_ppv = S("004");
  TMZD_MzdoveZlozky::TOdpracovane aOdpracovane{};
  for (int d : {5, 6, 20})
    aOdpracovane[size_t(d)] = true;
  zlozky.PoRiadkoch(aOdpracovane);
  EXPECT_EQ(Dni(s.aDniZmluvy), S("20,21,22,23,24,25,26,27,28,29,30,31"));
  EXPECT_EQ(Dni(s.aDniZmluv), S("1,2,3,4,5,6,7,8,9,10,11,12,20,21,22,23,24,25,26,27,28,29,30,31"));
  // Days 5 and 6 came from the employment relationship already.
  EXPECT_EQ(Dni(s.aDniZP), S("1,2,3,4,5,6,7,8,9,10,11,12,20"));
  EXPECT_EQ(Dni(s.aDniZPOdp), S("1,2,3,4,5,6,7,8,9,10,11,12,20"));

  s = TMZD_VypocetStav();
  z = TZmluva();
  Zmluva(z);
  s.msDruh_ppv = S("004");
  zlozky.PoRiadkoch(aOdpracovane);
  EXPECT_EQ(Dni(s.aDniZP), S("5,6,20"));
  EXPECT_EQ(TMZD_VypocetStav::Pocet(s.aDniZP), 3);
  s = TMZD_VypocetStav();
  Zmluva(z);
  s.mnZdr_poist = 0;
  s.msDruh_ppv = S("004");
  zlozky.PoRiadkoch(aOdpracovane);
  EXPECT_EQ(Dni(s.aDniZP), QString());
  EXPECT_EQ(Dni(s.aDniZmluvy), Dni(s.aDniZmluv));

  s = TMZD_VypocetStav();
  Zmluva({});
  auto D = Riadok("261", "0");
  D.nDni = 3;
  auto K = Riadok("265", "0");
  K.nDni = 1;
  auto P = Riadok("263", "0");
  P.nDni = 8;
  for (const auto& r : {D, K, P})
    zlozky.Riadok(r);
  zlozky.PoRiadkoch({});
  EXPECT_EQ(s.mnZ_Dov, Currency(-2));
}

// The contract's insurance days: the main contract less the absences of the month
// (unless the employee is long-term unemployed, whose other absences every contract
// subtracts), and without the excluded absences; never below zero.
TEST_F(MZD_MzdoveZlozky, InsuranceDaysOfTheContract) {
  struct TCase {
    const char *sHlavna, *sDlhoNezam;
    int nPk, nVolNk, nStrNk;
    int nKal, nOst, nBezPr;
  } const aCases[] = {
      {"A", "N", 4, 2, 0, 25, 0, 29}, {"A", "A", 0, 5, 0, 26, 5, 26}, {"A", "N", 0, 5, 0, 26, 0, 26},
      {"N", "N", 0, 5, 0, 31, 0, 31}, {"N", "A", 0, 5, 0, 26, 5, 31}, {"A", "N", 20, 10, 5, 31, 0, 16},
      {"A", "N", 20, 10, 25, 31, 0, 31},
  };
  for (const TCase& c : aCases) {
    s = TMZD_VypocetStav();
    TZmluva z;
    z.sHlavna = S(c.sHlavna);
    Zmluva(z);
    s.msDlho_nezam = S(c.sDlhoNezam);
    s.mnD_pk = c.nPk;
    s.mnD_vol_nk = c.nVolNk;
    s.mnD_str_nk = c.nStrNk;
    zlozky.PoRiadkoch({});
    EXPECT_EQ(QStringList({T(s.mnZD_Kal), T(s.mnZD_Kal_ost), T(s.mnZD_Kal_bez_pr)}),
              QStringList({QString::number(c.nKal), QString::number(c.nOst), QString::number(c.nBezPr)}))
        << c.sHlavna << c.sDlhoNezam << " " << c.nPk << "/" << c.nVolNk << "/" << c.nStrNk;
  }
}
