#include "SocPoistKlient.h"
#include "reports/insurance/REP_MZDSocPoistUdaje.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/datasets/SYS_DataSet.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

using TStlpce = TSocPoistKlient::TStlpce;

// The attachment rows as "name|rc|datum_od|datum_do|trva", in their order.
QStringList Riadky(TSYS_DataSet& d) {
  QStringList a;
  for (d.First(); !d.Eof(); d.Next()) {
    QStringList r;
    for (const char* s : {"nazov", "rc", "datum_od", "datum_do", "trva"})
      r << d.FieldByName(S(s)).AsString();
    a << r.join(u'|');
  }
  return a;
}

} // namespace

// Which contract-months of February 2026 the report takes: a contract ended in
// January only with an employer's premium of February, one ending in February,
// the kinds "001" to "005" and never "006", not one excluded ("np") or without a
// mask; without a payslip a row counts in the totals but has no attachment row.
TEST(REP_MZDSocPoistUdaje, WhichContractMonthsTheMonthTakes) {
  TSocPoistKlient k(2026, 13);
  const auto zamestnanec = [&k](const char* sMeno, const char* sRc, const char* sDruh, const QDate& dKon,
                                const TStlpce& aStlpce, bool bVypocet = true) {
    const auto z = k.Zamestnanec(S(sMeno), S(sRc));
    k.Zmluva(z, 1, S(sDruh), dKon);
    k.Uvazok(z, 2, 1, S(sDruh), TStlpce{{S("fond_sta"), 1}} + aStlpce);
    if (bVypocet)
      k.Vypocet(z, 2, 1);
  };
  zamestnanec("A ukončený s poistným", "0000000001", "001", QDate(2026, 1, 20), {{S("fond_gar_pod"), S("0.01")}});
  zamestnanec("B ukončený bez poistného", "0000000002", "001", QDate(2026, 1, 20), {{S("fond_sta"), 5}});
  zamestnanec("C končí vo februári", "0000000003", "003", QDate(2026, 2, 20), {});
  zamestnanec("D druh 005", "0000000004", "005", {}, {});
  zamestnanec("E druh 006", "0000000005", "006", {}, {});
  zamestnanec("F vylúčený", "0000000006", "001", {}, {{S("np"), S("A")}});
  zamestnanec("G bez masky", "0000000007", "001", {}, {{S("rozsahsp"), S("")}});
  zamestnanec("H bez výplatnej pásky", "0000000008", "002", {}, {}, false);
  // The same contract's month of another year and another month are not this one.
  const auto i = k.Zamestnanec(S("I iný mesiac"), S("0000000009"));
  k.Zmluva(i, 1, S("001"));
  k.Uvazok(i, 3, 1, S("001"), {{S("fond_sta"), 1}});
  const TREP_MZDSocPoistUdaje u(2026, 2, true);
  const auto p = u.OpenPriloha();
  EXPECT_EQ(Riadky(*p), QStringList({S("A ukončený s poistným|0000000001|||"), S("C končí vo februári|0000000003|||"),
                                     S("D druh 005|0000000004|||")}));
  const TREP_SocPoistFondy f = u.LoadFondy();
  EXPECT_EQ(f.nRiadkov, 4);
  EXPECT_EQ(f.Zamestnanec(TSocFond::Sta), Currency(4));
  EXPECT_EQ(f.Zamestnavatel(TSocFond::Gar), Currency::FromRaw(100));
  EXPECT_EQ(f.Strany(2026), 2);
}

// Per fund a row counts when its mask does not leave the fund out and its base is
// not 0 (a negative one too); the short-time work fund by its base alone; the
// premiums add up whatever the mask.
TEST(REP_MZDSocPoistUdaje, CountsByMaskAndBase) {
  TSocPoistKlient k(2026, 13);
  const struct {
    const char* sMaska;
    const char* sNem;
    const char* sPfp;
  } aRiadky[] = {{"1111111", "100", "0"}, {"0111111", "100", "50"}, {"1111111", "-20", "0"}, {"1111111", "0", "-1"}};
  int n = 0;
  for (const auto& r : aRiadky) {
    ++n;
    const auto z = k.Zamestnanec(S("Z%1").arg(n), S("000000000%1").arg(n));
    k.Zmluva(z, 1, S("001"));
    k.Uvazok(z, 5, 1, S("001"),
             {{S("rozsahsp"), S(r.sMaska)}, {S("zakfond_nem"), S(r.sNem)}, {S("zakfond_pfp"), S(r.sPfp)},
              {S("fond_nem"), 2}, {S("fond_nem_pod"), 3}, {S("fond_pfp_pod"), S("0.5")}});
    k.Vypocet(z, 5, 1);
  }
  const TREP_SocPoistFondy f = TREP_MZDSocPoistUdaje(2026, 5, true).LoadFondy();
  EXPECT_EQ(f.Pocet(TSocFond::Nem), 2);
  EXPECT_EQ(f.Pocet(TSocFond::Pfp), 2);
  EXPECT_EQ(f.Pocet(TSocFond::Sta), 0);
  EXPECT_EQ(f.Zamestnanec(TSocFond::Nem), Currency(8));
  EXPECT_EQ(f.Zamestnavatel(TSocFond::Nem), Currency(12));
  EXPECT_EQ(f.Zamestnavatel(TSocFond::Pfp), Currency(2));
  EXPECT_EQ(f.Spolu(true), Currency(22));
  EXPECT_EQ(f.Spolu(false), Currency(20));
}

// A contract ended before the month whose only employer's premium is the short-time
// work fund's: taken by the variant with that fund (from March 2022), not without.
TEST(REP_MZDSocPoistUdaje, ShortTimeWorkPremiumKeepsAnEndedContractOnlyInItsVariant) {
  TSocPoistKlient k(2022, 13);
  const auto z = k.Zamestnanec(S("Kurzarbeit"), S("0000000001"));
  k.Zmluva(z, 1, S("001"), QDate(2022, 1, 31));
  k.Uvazok(z, 2, 1, S("001"), {{S("fond_pfp_pod"), 4}, {S("kurzarbeit"), S("A")}});
  k.Vypocet(z, 2, 1);
  EXPECT_EQ(TREP_MZDSocPoistUdaje(2022, 2, false).LoadFondy().nRiadkov, 0);
  EXPECT_EQ(TREP_MZDSocPoistUdaje(2022, 2, false).OpenPriloha()->RecordCount(), 0);
  EXPECT_EQ(TREP_MZDSocPoistUdaje(2022, 2, true).LoadFondy().nRiadkov, 1);
  EXPECT_EQ(TREP_MZDSocPoistUdaje(2022, 2, true).OpenPriloha()->RecordCount(), 1);
}

// The birth number for social insurance unless it is blank; an excluded period of
// 10 January to 20 March: its start in January, running through February, its end
// in March.
TEST(REP_MZDSocPoistUdaje, BirthNumberAndExcludedPeriod) {
  TSocPoistKlient k(2026, 13);
  const auto z = k.Zamestnanec(S("Vylúčená"), S("8555121234"));
  k.s.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET rc_sp = '   ' WHERE cislo_subjektu = :p"),
                 {{S("p"), z.nPracovnik}});
  k.m.Hlavicka(904, S("ksz.mzd_deti_hlavicka"), {{S("pracovnik"), z.nPracovnik}});
  k.s.owner.Exec(S("UPDATE ksz.mzd_deti_hlavicka SET sp_datum_od = '2026-01-10', sp_datum_do = '2026-03-20' "
                   "WHERE pracovnik = :p"),
                 {{S("p"), z.nPracovnik}});
  k.Zmluva(z, 1, S("001"));
  for (int m = 1; m <= 4; ++m) {
    k.Uvazok(z, m, 1, S("001"));
    k.Vypocet(z, m, 1);
  }
  const QStringList aOcakavane{S("Vylúčená|8555121234|10.01.2026||"), S("Vylúčená|8555121234|||x"),
                               S("Vylúčená|8555121234||20.03.2026|"), S("Vylúčená|8555121234|||")};
  for (int m = 1; m <= 4; ++m) {
    const auto p = TREP_MZDSocPoistUdaje(2026, m, true).OpenPriloha();
    p->FieldByName(S("datum_od")).DisplayFormat = S("dd.mm.yyyy");
    EXPECT_EQ(Riadky(*p), QStringList{aOcakavane[m - 1]}) << m;
  }
}

// The form version code by the month and the attachment sheets: three rows a sheet
// from 2013, six before; eight rows give 3 sheets.
TEST(REP_MZDSocPoistUdaje, VersionCodeAndSheets) {
  const struct {
    int nRok, nMesiac;
    const char* sKod;
  } aKody[] = {{2022, 2, "0121"}, {2022, 3, "0322"}, {2021, 1, "0121"}, {2026, 1, "0322"}, {2014, 5, "0114"},
               {2013, 1, "0113"}, {2012, 12, "0111"}, {2011, 1, "0111"}, {2010, 12, "0808"}};
  for (const auto& k : aKody)
    EXPECT_EQ(TREP_MZDSocPoistUdaje::GetKodVykazu(k.nRok, k.nMesiac), S(k.sKod)) << k.nRok << '/' << k.nMesiac;
  const struct {
    int nRok, nRiadkov, nStran;
  } aStrany[] = {{2026, 8, 3}, {2013, 7, 3}, {2013, 6, 2}, {2012, 7, 2}, {2026, 0, 0}};
  for (const auto& s : aStrany)
    EXPECT_EQ(TREP_SocPoistFondy::Strany(s.nRok, s.nRiadkov), s.nStran) << s.nRok << '/' << s.nRiadkov;
}

// Before 2011 the relationship's exception comes from the invalidity and the part
// time, the first rule that matches; from 2011 it is "0". The agreements are marked.
TEST(REP_MZDSocPoistUdaje, ExceptionBefore2011AndAgreements) {
  TSocPoistKlient k(2010, 13);
  k.Konfiguracia({{S("tyz_uvazok"), 40}});
  const auto invalidita = [&k](const char* s) {
    return k.s.owner.Value(S("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 916 AND refer = :r"),
                           {{S("r"), S(s)}});
  };
  const struct {
    const char* sInvalidita;
    int nUvazok;
    const char* sDruh;
    const char* sVynimka;
    const char* sDohodar;
  } aRiadky[] = {{"001", 20, "001", "AC", ""}, {"003", 20, "001", "BC", ""}, {"", 20, "003", "0", "X"},
                 {"001", 40, "001", "A", ""},  {"003", 0, "002", "B", ""},   {"", 20, "001", "C", ""},
                 {"", 40, "005", "0", "X"}};
  int n = 0;
  QStringList aOcakavane;
  for (const auto& r : aRiadky) {
    ++n;
    const auto z = k.Zamestnanec(S("Z%1").arg(n), S("000000000%1").arg(n));
    k.Zmluva(z, 1, S(r.sDruh));
    k.Uvazok(z, 4, 1, S(r.sDruh), {{S("uvazok"), r.nUvazok}});
    k.Vypocet(z, 4, 1, {{S("invalidita"), *r.sInvalidita ? invalidita(r.sInvalidita) : QVariant()}});
    aOcakavane << S("Z%1 %2 %3").arg(n).arg(S(r.sVynimka), S(r.sDohodar));
  }
  const auto riadky = [](TSYS_DataSet& d) {
    QStringList a;
    for (d.First(); !d.Eof(); d.Next())
      a << S("%1 %2 %3").arg(d.FieldByName(S("nazov")).AsString(), d.FieldByName(S("vynimkavz")).AsString(),
                             d.FieldByName(S("dohodar")).AsString());
    return a;
  };
  EXPECT_EQ(riadky(*TREP_MZDSocPoistUdaje(2010, 4, true).OpenPriloha()), aOcakavane);
  SYS_Global->sRok = S("2011");
  k.nRok = 2011;
  const auto z = k.Zamestnanec(S("Z2011"), S("0000002011"));
  k.Zmluva(z, 1, S("001"));
  k.Uvazok(z, 4, 1, S("001"), {{S("uvazok"), 20}});
  k.Vypocet(z, 4, 1, {{S("invalidita"), invalidita("001")}});
  EXPECT_EQ(riadky(*TREP_MZDSocPoistUdaje(2011, 4, true).OpenPriloha()), QStringList{S("Z2011 0 ")});
}
