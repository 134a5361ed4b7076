#include "ZdravKlient.h"
#include "reports/health/REP_MZDZdravPoistUdaje.h"
#include "support/QStringPrint.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/connection/SYS_Result.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

using TStlpce = TZdravKlient::TStlpce;

// The work table's rows, each the columns aStlpce joined by "|", by porcis.
QStringList Tabulka(const char* sStlpce) {
  const TSYS_Result r = SYS_ConnectionForm->SQLConnect.Exec(
      S("SELECT concat_ws('|', %1) FROM zdrav_priloha ORDER BY porcis").arg(QLatin1String(sStlpce)));
  QStringList a;
  for (int i = 0; i < r.RowCount(); ++i)
    a << r.AsString(i, 0);
  return a;
}

// The work table of November of insurer 25 filled; its pages.
int Napln(TZdravKlient& k, int nPoistovna = 0) {
  TREP_MZDZdravPoistUdaje::CreateTemp();
  return TREP_MZDZdravPoistUdaje(k.nRok, 11, nPoistovna ? nPoistovna : k.nVszp).FillTempPriloha();
}

} // namespace

// Whom November's report leaves out: a month of only unpaid leave, only parental
// allowance, only unpaid time off or only absence without income; agreements
// without a deduction day. With an income line, another absence beside it or a
// deduction day the employee is reported. Another insurer's and another month's rows
// are not this report's.
TEST(REP_MZDZdravPoistUdaje, WhomTheMonthLeavesOut) {
  TZdravKlient k(2026, 11);
  const auto zam = [&k](const char* sNazov) {
    const auto z = k.Zamestnanec(S(sNazov), S("8001011234"));
    k.Vypocet(z, 11, TZdravKlient::Platitel());
    return z;
  };
  k.Uvazok(zam("A neplatené voľno"), 11, S("001"),
           {{S("typ_zmluvy"), S("N")}, {S("rozsahsp"), S("0000000")}, {S("zakfond_zdr"), 0}});
  const auto b = zam("B neplatené a pracovná zmluva");
  k.Uvazok(b, 11, S("001"), {{S("typ_zmluvy"), S("N")}, {S("rozsahsp"), S("0000000")}, {S("zakfond_zdr"), 0}});
  k.Uvazok(b, 11, S("001"), {{S("zmluva"), 2}});
  for (const auto& [sNazov, nTyp] : {std::pair{"C rodičovský", 6}, {"D neplatené voľno 7", 7}, {"E absencia", 8}})
    k.Absencia(zam(sNazov), 11, {nTyp});
  const auto f = zam("F voľno s príjmom");
  k.Absencia(f, 11, {7});
  k.Prijem(f, 11, true);
  k.Absencia(zam("G voľno a iná absencia"), 11, {7, 1});
  k.Prijem(zam("H prázdna hlavička príjmu"), 11, false);
  const auto dohoda = [&](const char* sNazov, const TStlpce& aPrijem) {
    const auto z = zam(sNazov);
    k.Uvazok(z, 11, S("004"));
    if (!aPrijem.isEmpty())
      k.Prijem(z, 11, false, aPrijem);
  };
  dohoda("I dohoda bez dňa", {{S("stale"), S("N")}});
  dohoda("J dohoda s dňom", {{S("stale"), S("N")}, {S("dohoda_odp_d17"), S("A")}});
  dohoda("K dohoda s dňom stálej zložky", {{S("stale"), S("A")}, {S("dohoda_odp_d17"), S("A")}});
  const auto l = zam("L dohoda a pracovná zmluva");
  k.Uvazok(l, 11, S("004"));
  k.Uvazok(l, 11, S("001"), {{S("zmluva"), 2}});
  const auto m = k.Zamestnanec(S("M iná poisťovňa"), S("8001011234"));
  k.Vypocet(m, 11, TZdravKlient::Platitel(), k.Poistovna(S("24"), S("00"), S("1")));
  k.Vypocet(k.Zamestnanec(S("N október"), S("8001011234")), 10, TZdravKlient::Platitel());
  Napln(k);
  EXPECT_EQ(Tabulka("nazov").mid(0, 5), QStringList({S("B neplatené a pracovná zmluva"), S("F voľno s príjmom"),
                                                     S("G voľno a iná absencia"), S("H prázdna hlavička príjmu"),
                                                     S("J dohoda s dňom")}));
  EXPECT_EQ(Tabulka("nazov").value(5), S("L dohoda a pracovná zmluva"));
  const TREP_ZdravSumy s = TREP_MZDZdravPoistUdaje(2026, 11, k.nVszp).GetSumyVykazu();
  EXPECT_EQ(s.nPri, 6);
  // Every insurer's reported employees: M of insurer 24 too.
  EXPECT_EQ(s.nVsetci, 7);
}

// The totals of the payer and invalid-payer conditions, and the work table's
// values: rc_zp over the birth number (blanks only fall back), the rates by the
// main contract's long-term unemployment and invalidity, the two incomes by the
// contract's kind, the exempt part of the 13th and 14th salary at most 500.
TEST(REP_MZDZdravPoistUdaje, TotalsAndWorkTableValues) {
  TZdravKlient k(2026, 11);
  const auto a = k.Zamestnanec(S("A Novák"), S("8001011111"), S("12345678901234"));
  k.Vypocet(a, 11, TZdravKlient::Platitel() + TStlpce{{S("plat_13_14"), 740}});
  k.Uvazok(a, 11, S("001"));
  k.Uvazok(a, 11, S("004"), {{S("zmluva"), 2}, {S("hlavna"), S("N")}, {S("zakfond_zdr_u"), 200}});
  const auto b = k.Zamestnanec(S("B invalidný dlhodobo nezamestnaný"), S("8001012222"), S("   "));
  k.Vypocet(b, 11, TZdravKlient::Platitel() + TStlpce{{S("invalidita"), 1}, {S("plat_13_14"), 410}});
  k.Uvazok(b, 11, S("001"), {{S("dlho_nezam"), S("A")}});
  // Of two main contract rows the one of the lower contract number decides.
  k.Uvazok(b, 11, S("001"), {{S("zmluva"), 2}, {S("dlho_nezam"), S("N")}, {S("zakfond_zdr_u"), 0}});
  const auto c = k.Zamestnanec(S("C invalidný s odpočtom"), S("8001013333"));
  k.Vypocet(c, 11, {{S("invalidita"), 2}, {S("odpoc_zp"), 380}, {S("d_kal_zp"), 10}, {S("d_kal_zp_priloha"), 10}});
  k.Uvazok(c, 11, S("001"));
  const auto d = k.Zamestnanec(S("D len dopočet"), S("8001014444"));
  k.Vypocet(d, 11, {{S("fond_zdr"), 20}, {S("d_kal_zp"), 5}, {S("d_kal_zp_priloha"), 5}});
  const TREP_ZdravSumy s = TREP_MZDZdravPoistUdaje(2026, 11, k.nVszp).GetSumyVykazu();
  EXPECT_EQ((std::vector{s.nPri, s.nPriI, s.nPoc, s.nPocI, s.nDni, s.nDniI, s.nVsetci}),
            (std::vector{4, 2, 4, 2, 75, 40, 4}));
  EXPECT_EQ(s.cHru, Currency(2000));
  EXPECT_EQ(s.cZ, Currency(120));
  EXPECT_EQ(s.cP, Currency(200));
  EXPECT_EQ(s.cZakI, Currency(1000));
  EXPECT_EQ(s.cZI, Currency(50));
  EXPECT_EQ(Napln(k), 1);
  EXPECT_EQ(Tabulka("porcis, groupcis, rc, dni, invalidita, prijem_pre_odp, prijem_ostatne, sadzba_pod, sadzba_zam, "
                    "oslobodene")
                .mid(0, 4),
            QStringList({S("1|1|12345678901234|30|0|1000.00|200.00|10.00|5.00|500.00"),
                         S("2|1|8001012222|30|1|0.00|1000.00|0.00|0.00|410.00"),
                         S("3|1|8001013333|10|2|1000.00|0.00|5.00|2.50|0.00"),
                         S("4|1|8001014444|5|0|0.00|0.00|0.00|0.00|0.00")}));
}

// A name of 45 characters and an rc_zp of 14 reach the work table whole; 44
// employees fill two pages without blank rows, 45 take three with 21 blank rows
// numbered 46 to 66; no employee gives no page and no row.
TEST(REP_MZDZdravPoistUdaje, PagesAndBlankRows) {
  TZdravKlient k(2026, 11);
  EXPECT_EQ(Napln(k), 0);
  EXPECT_TRUE(Tabulka("porcis").isEmpty());
  const QString sDlhe = S("Dlhé meno ").leftJustified(44, u'x') + u'Ž';
  for (int i = 1; i <= 44; ++i)
    k.Vypocet(k.Zamestnanec(i == 1 ? sDlhe : S("Zamestnanec %1").arg(i, 2, 10, QLatin1Char('0')), S("8001011234"),
                            S("12345678901234")),
              11, TZdravKlient::Platitel());
  EXPECT_EQ(Napln(k), 2);
  EXPECT_EQ(Tabulka("porcis").size(), 44);
  EXPECT_EQ(Tabulka("nazov").value(0), sDlhe);
  EXPECT_EQ(Tabulka("rc").value(0), S("12345678901234"));
  k.Vypocet(k.Zamestnanec(S("Zamestnanec 45"), S("8001011234")), 11, TZdravKlient::Platitel());
  EXPECT_EQ(Napln(k), 3);
  const QStringList a = Tabulka("porcis, groupcis, coalesce(rc, '-'), coalesce(prijem::text, '-')");
  ASSERT_EQ(a.size(), 66);
  EXPECT_EQ(a[22], S("23|2|12345678901234|1000.00"));
  EXPECT_EQ(a[44], S("45|3|8001011234|1000.00"));
  EXPECT_EQ(a[45], S("46|3|-|-"));
  EXPECT_EQ(a[65], S("66|3|-|-"));
  TREP_MZDZdravPoistUdaje::DropTemp();
}
