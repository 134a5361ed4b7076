#include "payroll/pension_records/MZD_ELDPZaznam.h"
#include "payroll/pension_records/MZD_VytvorenieELDP.h"
#include "payroll/pension_records/MZD_ZmluvaText.h"
#include "support/ClientSession.h"
#include "support/MzdyZamestnanci.h"
#include "system/core/runtime/SYS_Error.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
QDate D(int d, int m, int r) { return QDate(r, m, d); }

// An employee with one main contract and what the creation reads of his payroll:
// contract months (their old-age base, scope and calendar days), computed pay with
// the crown base and absence lines, each of its own year.
struct TEldp {
  TClientSession s;
  TMzdyZamestnanci m{s, 6};
  TMzdyZamestnanci::TZamestnanec z;

  explicit TEldp(const QDate& dZac, const QDate& dKon = QDate(), const QDate& dNar = D(1, 1, 1970)) {
    z = m.Zamestnanec(S("Novák"), S("7001011234"));
    const int n = m.Zmluva(z, 1, S("001"), dZac, dKon, Currency(40));
    s.owner.Exec(S("UPDATE ksz.mzd_zmluvy_polozka SET hlavna = 'A' WHERE cislo_objektu = :n"), {{S("n"), n}});
    s.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET datum_nar = :d, meno = 'Ján', cislo = '12/3A' WHERE cislo_subjektu = :p"),
                 {{S("d"), dNar}, {S("p"), z.nPracovnik}});
  }
  // A month of the contract's computed pay and the employee's pay slip of it.
  void Mesiac(int nRok, int nMesiac, const char* sZaklad, const char* sRozsah = "11", int nKal = 0,
              const char* sKoruny = nullptr, const char* sDruh = "001", bool bVynimka = false) {
    const QDate d(nRok, nMesiac, 1);
    s.owner.Exec(S("INSERT INTO ksz.mzd_uvazok (cislo_subjektu, mesiac, pracovnik, zmluva, druh_ppv, rozsahsp, "
                   "zakfond_sta, d_kal, vynimka_dp, fond_sta) VALUES (:u, :m, :p, 1, :druh, :roz, :zak, :kal, :vyn, 0)"),
                 {{S("u"), m.Register(930, nRok, S("u"))}, {S("m"), nMesiac}, {S("p"), z.nPracovnik},
                  {S("druh"), m.Druh(S(sDruh))}, {S("roz"), S(sRozsah)}, {S("zak"), S(sZaklad)},
                  {S("kal"), nKal ? nKal : d.daysInMonth()}, {S("vyn"), bVynimka ? S("A") : S("N")}});
    s.owner.Exec(S("INSERT INTO ksz.mzd_vypocet (cislo_subjektu, mesiac, pracovnik, zmluva, skk_zakfond_sta) "
                 "VALUES (:v, :m, :p, 1, :skk)"),
                 {{S("v"), m.Register(931, nRok, S("v"))}, {S("m"), nMesiac}, {S("p"), z.nPracovnik},
                  {S("skk"), sKoruny ? QVariant(S(sKoruny)) : QVariant()}});
  }
  void Absencia(int nTyp, const QDate& dOd, const QDate& dDo, int nDniN = 0, int nDniV = 0, int nOst = 0) {
    const int n = m.Register(909, dOd.year(), S("d"));
    s.owner.Exec(S("INSERT INTO ksz.mzd_dnp_hlavicka (cislo_subjektu, pracovnik, mesiac) VALUES (:n, :p, :m)"),
                 {{S("n"), n}, {S("p"), z.nPracovnik}, {S("m"), dOd.month()}});
    s.owner.Exec(S("INSERT INTO ksz.mzd_dnp_polozka (cislo_subjektu, riadok, typ, datum_od, datum_do, dni_n, dni_v, "
                   "dni_ost) VALUES (:n, 1, :typ, :od, :do, :dn, :dv, :ost)"),
                 {{S("n"), n}, {S("typ"), nTyp}, {S("od"), dOd}, {S("do"), dDo}, {S("dn"), nDniN}, {S("dv"), nDniV},
                  {S("ost"), nOst}});
  }
  void DochodkovyVek(const QDate& d) {
    s.owner.Exec(S("UPDATE ksz.mzd_mzdove_udaje_hlavicka SET dochodok_datum = :d WHERE pracovnik = :p"),
                 {{S("d"), d}, {S("p"), z.nPracovnik}});
  }
  int Vytvor(const QDate& dOdoslanie = D(15, 1, 2026)) {
    const QStringList aZmluvy = MZD_ZmluvaText::Texty(z.nPracovnik);
    EXPECT_EQ(aZmluvy.size(), 1);
    return TMZD_VytvorenieELDP::Vytvor(z.nPracovnik, aZmluvy.value(0), dOdoslanie);
  }
  // The sheet's lines: number, year, sign, period, base, excluded days.
  QStringList Riadky(int n) {
    const TSYS_Result r = s.owner.Exec(
        S("SELECT concat_ws(' ', riadok, rok, coalesce(nullif(znak, ''), '-'), coalesce(to_char(obdobie_od, 'DD.MM.'), '-'), "
          "coalesce(to_char(obdobie_do, 'DD.MM.'), '-'), to_char(vz, 'FM999990.00'), dni_vyluc) "
          "FROM ksz.mzd_eldp_polozka WHERE cislo_subjektu = :n ORDER BY riadok"),
        {{S("n"), n}});
    QStringList a;
    for (int i = 0; i < r.RowCount(); ++i)
      a << r.AsString(i, 0);
    return a;
  }
  int Pocet() { return s.owner.Value(S("SELECT count(*) FROM ksz.mzd_eldp_hlavicka")).toInt(); }
};

} // namespace

// The insured periods of a contract, a year a line from 2009 numbered from 50 by
// 20, the crown years before as lines 10 to 14 with their crown bases; the window
// ends with the contract or, while it lasts, with the last computed month.
TEST(MZD_VytvorenieELDP, YearLinesOfAContract) {
  {
    SCOPED_TRACE("open contract, computed up to June of the next year");
    TEldp t(D(15, 3, 2015));
    t.Mesiac(2015, 12, "800");
    t.Mesiac(2016, 6, "900");
    const int n = t.Vytvor();
    ASSERT_GT(n, 0) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Riadky(n), (QStringList{S("50 2015 A 15.03. 31.12. 800.00 0"), S("70 2016 A 01.01. 30.06. 900.00 0")}));
    // The header: the contract's dates, the person's birth number and house number split.
    const TSYS_Result h = t.s.owner.Exec(
        S("SELECT zmluva, zec_zac_ppv, zec_ukon_ppv IS NULL, zec_rc, zec_sup_cislo, zec_or_cislo, opravny, "
          "datum_odoslania FROM ksz.mzd_eldp_hlavicka WHERE cislo_subjektu = :n"),
        {{S("n"), n}});
    EXPECT_EQ(h.AsInteger(0, 0), 1);
    EXPECT_EQ(h.AsDate(0, 1), D(15, 3, 2015));
    EXPECT_TRUE(h.AsBoolean(0, 2));
    EXPECT_EQ(h.AsString(0, 3), S("7001011234"));
    EXPECT_EQ(h.AsString(0, 4), S("12"));
    EXPECT_EQ(h.AsString(0, 5), S("3A"));
    EXPECT_EQ(h.AsString(0, 6), S("N"));
    EXPECT_EQ(h.AsDate(0, 7), D(15, 1, 2026));
  }
  {
    SCOPED_TRACE("a contract of 2006 to 2010 with crown years");
    TEldp t(D(1, 5, 2006), D(31, 12, 2010));
    t.Mesiac(2006, 5, "0", "11", 0, "20000");
    t.Mesiac(2007, 1, "0", "11", 0, "152340");
    t.Mesiac(2008, 3, "0", "11", 0, "30000");
    t.Mesiac(2009, 4, "1000.50");
    t.Mesiac(2010, 4, "1234.5", "12");
    // Another scope than old-age insurance counts nothing.
    t.Mesiac(2010, 5, "999", "10");
    const int n = t.Vytvor();
    ASSERT_GT(n, 0) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Riadky(n), (QStringList{S("12 2006 A 01.05. 31.12. 20000.00 0"), S("13 2007 A 01.01. 31.12. 152340.00 0"),
                                        S("14 2008 A 01.01. 31.12. 30000.00 0"), S("50 2009 A 01.01. 31.12. 1000.50 0"),
                                        S("70 2010 A 01.01. 31.12. 1234.50 0")}));
  }
}

// An interruption cuts the year's line in two and the month base is shared by the
// days (whole thousandths, then cents; the later line the rest). Interruptions
// touching each other act as one; an interruption outside the window cuts nothing;
// a year interrupted wholly is a line of its year alone.
TEST(MZD_VytvorenieELDP, InterruptionsSplitTheYear) {
  struct TPripad {
    const char* sNazov;
    QList<std::pair<QDate, QDate>> aPrerusenia;
    QStringList aRiadky;
  };
  const QList<TPripad> aPripady = {
      {"one interruption in March",
       {{D(10, 3, 2017), D(20, 3, 2017)}},
       {S("50 2017 A 01.01. 09.03. 290.32 0"), S("70 2017 A 21.03. 31.12. 709.68 0")}},
      {"two touching intervals",
       {{D(1, 3, 2017), D(15, 3, 2017)}, {D(16, 3, 2017), D(31, 3, 2017)}},
       {S("50 2017 A 01.01. 28.02. 0.00 0"), S("70 2017 A 01.04. 31.12. 0.00 0")}},
      {"two overlapping intervals",
       {{D(1, 3, 2017), D(20, 3, 2017)}, {D(10, 3, 2017), D(31, 3, 2017)}},
       {S("50 2017 A 01.01. 28.02. 0.00 0"), S("70 2017 A 01.04. 31.12. 0.00 0")}},
      {"an interval within another",
       {{D(1, 3, 2017), D(20, 3, 2017)}, {D(5, 3, 2017), D(10, 3, 2017)}},
       {S("50 2017 A 01.01. 28.02. 0.00 0"), S("70 2017 A 21.03. 31.12. 1000.00 0")}},
      {"the whole year", {{D(1, 1, 2017), D(31, 12, 2017)}}, {S("50 2017 - - - 0.00 0")}},
  };
  for (const TPripad& k : aPripady) {
    SCOPED_TRACE(k.sNazov);
    TEldp t(D(1, 1, 2017), D(31, 12, 2017));
    t.Mesiac(2017, 3, "1000");
    for (const auto& [dOd, dDo] : k.aPrerusenia)
      t.Absencia(7, dOd, dDo);
    const int n = t.Vytvor();
    ASSERT_GT(n, 0) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Riadky(n), k.aRiadky);
  }
  // Parental allowance before the contract's start in its first year cuts nothing;
  // its days count as excluded, the first line counting from 1 January.
  TEldp t(D(1, 6, 2017), D(31, 12, 2017));
  t.Absencia(6, D(1, 1, 2017), D(31, 3, 2017));
  const int n = t.Vytvor();
  ASSERT_GT(n, 0) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Riadky(n), QStringList{S("50 2017 A 01.06. 31.12. 0.00 90")});
}

// The retirement date ends the line the day before and starts line 60 on it; the
// month base is shared by the days. Excluded days count the sickness days beyond the
// paid ones, only for a person born on or before 31.12.1984; a year wholly
// interrupted of a person born later is left out.
TEST(MZD_VytvorenieELDP, RetirementAndExcludedDays) {
  {
    TEldp t(D(1, 1, 2020), D(31, 12, 2020));
    t.DochodkovyVek(D(15, 8, 2020));
    t.Mesiac(2020, 8, "3100");
    t.Absencia(1, D(1, 2, 2020), D(20, 2, 2020), 3, 7);
    t.Absencia(1, D(1, 10, 2020), D(10, 10, 2020), 3, 7);
    const int n = t.Vytvor();
    ASSERT_GT(n, 0) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Riadky(n), (QStringList{S("50 2020 A 01.01. 14.08. 1400.00 10"), S("60 2020 A 15.08. 31.12. 1700.00 0")}));
  }
  {
    TEldp t(D(1, 1, 2020), D(31, 12, 2021), D(1, 1, 1985));
    t.Absencia(1, D(1, 2, 2020), D(20, 2, 2020), 3, 7);
    t.Absencia(7, D(1, 1, 2021), D(31, 12, 2021));
    const int n = t.Vytvor();
    ASSERT_GT(n, 0) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Riadky(n), QStringList{S("50 2020 A 01.01. 31.12. 0.00 0")});
  }
}

// A failing save leaves no sheet: the record's refusal, the save's and the
// creation's failure are told in order. A contract starting after the last
// computed month gives a header without lines.
TEST(MZD_VytvorenieELDP, AFailureLeavesNothing) {
  {
  TEldp t(D(1, 1, 2020), D(31, 12, 2020));
  EXPECT_EQ(t.Vytvor(QDate()), 0);
  EXPECT_EQ(t.s.MessageTexts(), (QStringList{S("Dátum odoslania je povinný údaj !"), S("Uloženie ELDP nebolo úspešné !"),
                                             S("Vytvorenie ELDP nebolo úspešné !")}));
  EXPECT_EQ(t.Pocet(), 0);
  EXPECT_EQ(TMZD_VytvorenieELDP::Vytvor(t.z.nPracovnik, S("bez čísla"), D(1, 1, 2026)), 0);
  EXPECT_EQ(t.s.MessageTexts().mid(3), (QStringList{S("Zmluva zamestnanca je povinný údaj !"),
                                                    S("Vytvorenie ELDP nebolo úspešné !")}));
  EXPECT_EQ(t.Pocet(), 0);
  }

  TEldp o(D(1, 7, 2026));
  o.Mesiac(2025, 12, "100");
  const int n = o.Vytvor();
  ASSERT_GT(n, 0) << o.s.Messages().toStdString();
  EXPECT_TRUE(o.Riadky(n).isEmpty());
}
