#include "support/ClientSession.h"
#include "support/MzdyZamestnanci.h"
#include "support/QStringPrint.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
Currency C(const char* s) { return Currency(QString::fromLatin1(s)); }

class SYS_MzdyVyhladanie : public ::testing::Test {
protected:
  void ExpectNoMessage() {
    EXPECT_EQ(t.Messages(), QString());
    t.prompter.aMessages.clear();
  }
  TClientSession t;
  TMzdyZamestnanci m{t, 3};
};

} // namespace

// Each lookup reads the asked contract of the asked employee, and only his: another
// employee's contract of the same number, a number he does not have and a NULL give
// the neutral value without a message.
TEST_F(SYS_MzdyVyhladanie, LookUpTheEmployeesOwnContract) {
  const auto a = m.Zamestnanec(S("A")), b = m.Zamestnanec(S("B"));
  m.Zmluva(a, 1, S("001"), QDate(2019, 9, 1), QDate(), C("37.5"), S("ICPV-A1"));
  m.Zmluva(a, 2, S("004"), QDate(2026, 2, 10), QDate(2026, 3, 31), C("10.25"));
  m.Zmluva(b, 3, S("002"), QDate(2024, 1, 1), QDate(), C("20"));
  const int nUtvar = m.Register(3, 0, S("U1"));
  t.owner.Exec(S("UPDATE ksz.mzd_zmluvy_polozka SET utvar = :u, mprfohod = 176.5 WHERE zmluva = 1"), {{S("u"), nUtvar}});
  m.MzdoveUdaje(a, 1, S("A"), C("1250.50"), C("7.1875"));
  m.MzdoveUdaje(a, 2, S("N"), Currency(), C("9"));
  m.MzdoveUdaje(b, 3, S("A"), C("900"), C("5"));
  t.owner.Exec(S("UPDATE ksz.mzd_mzdove_udaje_polozka SET priem_hod_mzda = 8.1234 WHERE zmluva = 1"));
  const auto s = [](const Currency& c) { return c.ToNumeric(); };
  const auto d = [](const QDate& dd) { return dd.toString(Qt::ISODate); };
  const auto b2 = [](bool x) { return x ? S("A") : S("N"); };
  const int p = a.nPracovnik;
  const struct {
    const char* sVolanie;
    QString sVysledok, sOcakavany;
  } cases[] = {
      {"IsPracovnyPomer 1", b2(IsPracovnyPomer(p, 1)), S("A")},
      {"IsPracovnyPomer 2", b2(IsPracovnyPomer(p, 2)), S("N")},
      {"IsPracovnyPomer of B's 3", b2(IsPracovnyPomer(p, 3)), S("N")},
      {"IsPracovnyPomer B 3", b2(IsPracovnyPomer(b.nPracovnik, 3)), S("A")},
      {"GetZacPPV 1", d(GetZacPPV(p, 1)), S("2019-09-01")},
      {"GetZacPPV 9", d(GetZacPPV(p, 9)), QString()},
      {"GetZacPPVIcpv", d(GetZacPPVIcpv(p, S("icpv-a1 "))), S("2019-09-01")},
      {"GetZacPPVIcpv of none", d(GetZacPPVIcpv(b.nPracovnik, S("ICPV-A1"))), QString()},
      {"GetUvazok 2", s(GetUvazok(p, 2)), S("10.2500")},
      {"GetUvazok 3", s(GetUvazok(p, 3)), S("0.0000")},
      {"GetUtvarZmluvy 1", QString::number(GetUtvarZmluvy(p, 1)), QString::number(nUtvar)},
      {"GetUtvarZmluvy 2 (NULL)", QString::number(GetUtvarZmluvy(p, 2)), S("0")},
      {"GetZmluvaVarN MPRFOHOD", s(GetZmluvaVarN(p, 1, S("MPRFOHOD"))), S("176.5000")},
      {"GetZmluvaVarN MPRFODNI (NULL)", s(GetZmluvaVarN(p, 1, S("MPRFODNI"))), S("0.0000")},
      {"GetMesacnaMzda 1", s(GetMesacnaMzda(p, 1)), S("1250.5000")},
      {"GetMesacnaMzda 3", s(GetMesacnaMzda(p, 3)), S("0.0000")},
      {"GetHodinovaMzda 1", s(GetHodinovaMzda(p, 1)), S("7.1875")},
      {"IsPocitatMzdu 1", b2(IsPocitatMzdu(p, 1)), S("A")},
      {"IsPocitatMzdu 2", b2(IsPocitatMzdu(p, 2)), S("N")},
      {"IsPocitatMzdu 7", b2(IsPocitatMzdu(p, 7)), S("N")},
      {"GetPriemHodMzda 1", s(GetPriemHodMzda(p, 1)), S("8.1234")},
      {"GetPriemHodMzda B 3 (NULL)", s(GetPriemHodMzda(b.nPracovnik, 3)), S("0.0000")},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.sVysledok, c.sOcakavany) << c.sVolanie;
  ExpectNoMessage();
}

// A column the contract line does not have is refused by its name before any
// statement; a statement that fails reports the lookup's own message and gives 0.
TEST_F(SYS_MzdyVyhladanie, AFailureIsReportedAndGivesTheNeutralValue) {
  const auto a = m.Zamestnanec(S("A"));
  m.Zmluva(a, 1, S("001"), QDate(2019, 9, 1));
  m.MzdoveUdaje(a, 1, S("A"), C("1000"), C("6"));
  EXPECT_EQ(GetZmluvaVarN(a.nPracovnik, 1, S("MPRFOHOD; DROP TABLE x")), Currency());
  EXPECT_EQ(t.Messages(), S("Chyba pri načítaní položky MPRFOHOD; DROP TABLE x !\r\rChybové hlásenie:\rStĺpec MPRFOHOD; "
                            "DROP TABLE x v tabuľke mzd_zmluvy_polozka neexistuje."));
  t.prompter.aMessages.clear();
  t.AsOwner(S("ALTER TABLE ksz.mzd_mzdove_udaje_polozka RENAME COLUMN hodinova_mzda TO hodinova"));
  EXPECT_EQ(GetHodinovaMzda(a.nPracovnik, 1), Currency());
  EXPECT_TRUE(t.Messages().startsWith(S("Chyba pri načítaní hodinovej mzdy !\r\rChybové hlásenie:\r"))) << t.Messages().toStdString();
  t.prompter.aMessages.clear();
  EXPECT_EQ(GetMesacnaMzda(a.nPracovnik, 1), C("1000"));
  ExpectNoMessage();
}

// The average monthly earnings: the quarter before the month's and the twelve
// months ending with it, from the employee's own results of kind "001" alone.
TEST_F(SYS_MzdyVyhladanie, AverageEarningsOfTheQuarterAndTheYear) {
  const auto e = m.Zamestnanec(S("E")), f = m.Zamestnanec(S("F")), g = m.Zamestnanec(S("G"));
  // E: 960.00 over 160 hours in each month from April 2025 to March 2026 (6.00 an hour
  // in the quarter), 48.00 of the yearly base in each (0.30 an hour over the year).
  for (int i = 0; i < 12; ++i)
    m.Vysledok(e, i < 9 ? 2025 : 2026, i < 9 ? i + 4 : i - 8, 1, S("001"), C("38"), C("960"), C("48"), C("160"));
  // Not counted: an agreement, another employee, the month before the twelve, the
  // month after the quarter.
  m.Vysledok(e, 2026, 2, 2, S("003"), C("10"), C("5000"), C("5000"), C("10"));
  m.Vysledok(g, 2026, 1, 1, S("001"), C("40"), C("9000"), C("9000"), C("10"));
  m.Vysledok(e, 2025, 3, 1, S("001"), C("38"), C("9000"), C("9000"), C("1"));
  m.Vysledok(e, 2026, 4, 1, S("001"), C("38"), C("9000"), C("9000"), C("1"));
  // F: 3 000.00 over 480 hours in January to March, 240.00 over 1 920 hours in the year.
  for (int i = 0; i < 12; ++i)
    m.Vysledok(f, i < 9 ? 2025 : 2026, i < 9 ? i + 4 : i - 8, 1, S("001"), C("40"), C("1000"), C("20"), C("160"));
  const struct {
    const char* sPripad;
    int nPracovnik, nMesiac, nRok;
    const char* sOcakavany;
  } cases[] = {
      // 4.348214 × 38 × 6.30 = 1 040.962…, cut to 1 040.962, up to 1 040.97
      {"E in April", e.nPracovnik, 4, 2026, "1040.9700"},
      {"E in June", e.nPracovnik, 6, 2026, "1040.9700"},
      // 4.348214 × 40 × 6.375 = 1 108.794…, up to 1 108.80
      {"F in May", f.nPracovnik, 5, 2026, "1108.8000"},
      {"an employee without results", m.Zamestnanec(S("H")).nPracovnik, 4, 2026, "0.0000"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GetPriemernyZarobok(c.nPracovnik, c.nMesiac, c.nRok).ToNumeric(), QLatin1String(c.sOcakavany)) << c.sPripad;
  ExpectNoMessage();
}

// The length of employment in whole calendar months, to the end of the contract or
// to the month asked while it lasts; contract 0 is the employment relationship of a
// result of that month.
TEST_F(SYS_MzdyVyhladanie, LengthOfEmploymentInMonths) {
  const auto a = m.Zamestnanec(S("A"));
  m.Zmluva(a, 1, S("001"), QDate(2019, 9, 1));
  m.Zmluva(a, 2, S("001"), QDate(2020, 3, 15), QDate(2025, 6, 30));
  m.Zmluva(a, 3, S("003"), QDate(2026, 1, 1));
  m.Vysledok(a, 2026, 3, 3, S("003"), C("0"), C("0"), C("0"), C("0"));
  m.Vysledok(a, 2026, 3, 1, S("001"), C("38"), C("0"), C("0"), C("0"));
  const struct {
    int nMesiac, nRok, nZmluva, nOcakavany;
  } cases[] = {
      {3, 2026, 1, 78}, {3, 2026, 0, 78}, {6, 2025, 2, 63}, {3, 2030, 2, 63}, {4, 2026, 0, 0}, {3, 2026, 9, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GetDobaZamestnania(a.nPracovnik, c.nMesiac, c.nRok, c.nZmluva), c.nOcakavany)
        << c.nMesiac << "/" << c.nRok << " " << c.nZmluva;
  ExpectNoMessage();
}

// The gross-wage form's totals: the contract's vacation balance, the sick-leave
// working days of the month over every contract, the doctor's visits of the
// contract over the year.
TEST_F(SYS_MzdyVyhladanie, TotalsOfTheGrossWageForm) {
  const auto a = m.Zamestnanec(S("A"));
  m.MzdoveUdaje(a, 1, S("A"));
  t.owner.Exec(S("UPDATE ksz.mzd_mzdove_udaje_polozka SET zostatok = 12.5"));
  const auto dnp = [&](int nRok, int nMesiac, const char* sDni) {
    const int h = m.Register(909, nRok, S("A"));
    t.owner.Exec(S("INSERT INTO ksz.mzd_dnp_hlavicka (cislo_subjektu, pracovnik, mesiac) VALUES (:h, :p, :m)"),
                 {{S("h"), h}, {S("p"), a.nPracovnik}, {S("m"), nMesiac}});
    t.owner.Exec(S("INSERT INTO ksz.mzd_dnp_polozka (cislo_subjektu, riadok, dni_prac_n, dni_prac_v, dni_prac_ost) "
                   "VALUES (:h, 1, 3, :v, NULL)"),
                 {{S("h"), h}, {S("v"), QString::fromLatin1(sDni).toDouble()}});
  };
  dnp(2026, 3, "2.5");
  dnp(2026, 3, "1");
  dnp(2026, 4, "7");
  dnp(2025, 3, "7");
  const int n253 = t.owner.Value(S("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 906 AND refer = '253'")).toInt();
  const int n201 = t.owner.Value(S("SELECT min(cislo_subjektu) FROM ksz.subjekty WHERE zlozka = 906 AND refer <> '253'")).toInt();
  const auto prijem = [&](int nRok, int nMesiac, int nZmluva, int nDm, const char* sDni, const char* sHodiny) {
    const int h = m.Register(925, nRok, S("A"));
    t.owner.Exec(S("INSERT INTO ksz.mzd_prijem_hlavicka (cislo_subjektu, pracovnik, zmluva, mesiac, stale) "
                   "VALUES (:h, :p, :z, :m, 'N')"),
                 {{S("h"), h}, {S("p"), a.nPracovnik}, {S("z"), nZmluva}, {S("m"), nMesiac}});
    t.owner.Exec(S("INSERT INTO ksz.mzd_prijem_polozka (cislo_subjektu, riadok, dm, dni, hodiny) VALUES (:h, 1, :dm, :d, :o)"),
                 {{S("h"), h}, {S("dm"), nDm}, {S("d"), CurrVar(C(sDni))}, {S("o"), CurrVar(C(sHodiny))}});
  };
  prijem(2026, 1, 1, n253, "1", "4.5");
  prijem(2026, 3, 1, n253, "0.5", "3");
  prijem(2026, 3, 2, n253, "9", "9");
  prijem(2026, 3, 1, n201, "9", "9");
  prijem(2025, 3, 1, n253, "9", "9");
  Currency nZostatok, nDni, nLekar, nHodiny;
  GetSumarneHodnoty(a.nPracovnik, 1, S("2026"), 3, nZostatok, nDni, nLekar, nHodiny);
  ExpectNoMessage();
  EXPECT_EQ(QStringList({nZostatok.ToNumeric(), nDni.ToNumeric(), nLekar.ToNumeric(), nHodiny.ToNumeric()}).join(u' '),
            S("12.5000 9.5000 1.5000 7.5000"));
}

// The birth number's check, the agreements' employee types and kinds: exact texts.
TEST(SYS_MzdyKody, BirthNumberAgreementTypesAndKinds) {
  const struct {
    const char* s;
    bool bRodne, bZecd, bDohoda;
  } cases[] = {
      {"8861071021", true, false, false}, {"8861071022", false, false, false}, {"886107/102", false, false, false},
      {"", false, false, false},          {"88610710a1", false, false, false}, {"886107102", false, false, false},
      {"ZECD1", false, true, false},      {"ZECD3N", false, true, false},      {"zecd1", false, false, false},
      {"ZECD", false, false, false},      {"ZECDVSP", false, false, false},    {"003", false, false, true},
      {"005", false, false, true},        {"001", false, false, false},        {"03", false, false, false},
  };
  for (const auto& c : cases) {
    const QString s = QString::fromLatin1(c.s);
    EXPECT_EQ(IsPlatneRodneCislo(s), c.bRodne) << c.s;
    EXPECT_EQ(IsKodZECD(s), c.bZecd) << c.s;
    EXPECT_EQ(IsDohoda(s), c.bDohoda) << c.s;
  }
}

// The employees not computed: the flag "N", a main contract begun in or before the
// working year and computed in the wage data. Not silent, a count is a failure; in a
// transaction they stay locked until it ends.
TEST_F(SYS_MzdyVyhladanie, CountsTheEmployeesNotComputed) {
  const auto zamestnanec = [&](const char* sRefer, const char* sVyp, const char* sHlavna, const char* sPocitat, int nRok) {
    const auto z = m.Zamestnanec(S(sRefer));
    m.Zmluva(z, 1, S("001"), QDate(nRok, 1, 1));
    m.MzdoveUdaje(z, 1, S(sPocitat));
    t.owner.Exec(S("UPDATE ksz.mzd_zmluvy_polozka SET hlavna = :h WHERE cislo_subjektu = :z"),
                 {{S("h"), S(sHlavna)}, {S("z"), z.nZmluvy}});
    t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = :v WHERE cislo_subjektu = :p"),
                 {{S("v"), S(sVyp)}, {S("p"), z.nPracovnik}});
  };
  zamestnanec("A", "N", "A", "A", 2020);
  zamestnanec("B", "N", "A", "A", 2026);
  zamestnanec("C", "N", "A", "A", 2025);
  zamestnanec("D", "A", "A", "A", 2020); // computed
  zamestnanec("E", "N", "N", "A", 2020); // no main contract
  zamestnanec("F", "N", "A", "N", 2020); // not to be computed
  zamestnanec("G", "N", "A", "A", 2027); // begins after the working year
  EXPECT_EQ(GetPocetNevypocitanych(true), 3);
  ExpectNoMessage();
  ASSERT_TRUE(SYS_ConnectionForm->FBeginTransaction());
  EXPECT_EQ(GetPocetNevypocitanych(false), 3);
  EXPECT_EQ(t.Messages(), S("3 zamestnanci nemajú vypočítanú výplatu !"));
  t.owner.ExecScript(S("SET lock_timeout = '50ms'"));
  const auto zamknuty = [&](const char* sRefer) {
    try {
      t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = 'N' WHERE priezvisko = :r"), {{S("r"), S(sRefer)}});
      return false;
    } catch (const EDatabase& e) {
      return e.sSqlState == QLatin1String("55P03");
    }
  };
  EXPECT_TRUE(zamknuty("A"));
  EXPECT_FALSE(zamknuty("D"));
  SYS_ConnectionForm->FEndTransaction();
  EXPECT_FALSE(zamknuty("A"));
}
