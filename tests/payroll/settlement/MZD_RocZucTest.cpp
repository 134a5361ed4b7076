#include "payroll/settlement/MZD_RocZucZaznam.h"
#include "support/ClientSession.h"
#include "support/MzdyZamestnanci.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_RecordRoutines.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
Currency C(const char* s) { return *Currency::Parse(QLatin1StringView(s)); }

// An employee "100" with his settlement record of 2026 (settling 2025), whose main
// contract claims the taxpayer's allowance; the configuration of 2025 gives the
// full allowance 5 753.79.
struct TRocZuc {
  TClientSession t;
  TMzdyZamestnanci m{t, 3};
  TMzdyZamestnanci::TZamestnanec z = m.Zamestnanec(S("100"));
  int nRocZuc = m.Register(927, 2026, S("RZ"));
  TRocZuc() {
    const int nZmluva = m.Zmluva(z, 1, S("001"), QDate(2020, 1, 1));
    t.owner.Exec(S("UPDATE ksz.mzd_zmluvy_polozka SET hlavna = 'A', uplatnit = 'A' WHERE cislo_objektu = :z"),
                 {{S("z"), nZmluva}});
    t.owner.Exec(S("INSERT INTO ksz.mzd_konfig_modul (rok, odp_zakl_rocne) VALUES (2025, 5753.79) "
                   "ON CONFLICT (rok) DO UPDATE SET odp_zakl_rocne = excluded.odp_zakl_rocne"));
    t.owner.Exec(S("INSERT INTO ksz.mzd_rocne_zuctovanie (cislo_subjektu, pracovnik, uhrn_90) VALUES (:c, :p, 'A')"),
                 {{S("c"), nRocZuc}, {S("p"), z.nPracovnik}});
  }
  // A computed month of 2025 with these columns.
  void Mzda(int nMesiac, const QList<std::pair<const char*, const char*>>& aStlpce) {
    QStringList aNazvy{S("cislo_subjektu"), S("pracovnik"), S("mesiac")}, aHodnoty{S(":c"), S(":p"), S(":m")};
    TSYS_Params p{{S("c"), m.Register(931, 2025, S("v"))}, {S("p"), z.nPracovnik}, {S("m"), nMesiac}};
    for (const auto& [sStlpec, sHodnota] : aStlpce) {
      aNazvy << S(sStlpec);
      aHodnoty << S(":") + S(sStlpec);
      p.Set(S(sStlpec), S(sHodnota));
    }
    t.owner.Exec(S("INSERT INTO ksz.mzd_vypocet (%1) VALUES (%2)").arg(aNazvy.join(S(", ")), aHodnoty.join(S(", "))), p);
  }
  std::unique_ptr<TSYS_Zaznam> pZaznam = CreateTriedaZaznam(927);
  TMZD_RocZucZaznam& Zaznam() {
    auto& r = dynamic_cast<TMZD_RocZucZaznam&>(*pZaznam);
    if (r.nCislo_subjektu != nRocZuc) {
      EXPECT_TRUE(r.FRetrieve(nRocZuc)) << t.Messages().toStdString();
    }
    return r;
  }
  Currency N(const char* s) { return Zaznam().Pole(s).AsCurrency(); }
  // The amounts of columns aStlpce as "column=amount" with two decimals.
  QString Sumy(std::initializer_list<const char*> aStlpce) {
    QStringList a;
    for (const char* s : aStlpce)
      a << S(s) + S("=") + N(s).RoundHalfUp(2).ToNumeric().chopped(2);
    return a.join(QLatin1Char(' '));
  }
  // Initialise as the form does: with the employer's figures read first.
  bool Inicializuj() {
    TMZD_RocZucZaznam& r = Zaznam();
    return r.Inicializuj(r.Zamestnavatel());
  }
};

} // namespace

// The settlement of 2025 over a base of 33 000.00: the reduced allowance 12 110.36
// less a quarter of the base, 3 860.36, the tax 19 % of 29 139.64, 5 536.53, and
// with advances of 5 400.00 an underpayment of 136.53 the employer collects;
// saved, the record keeps them.
TEST(MZD_RocZuc, TheSettlementOf2025LeavesTheUnderpaymentOfTheIssue) {
  TRocZuc f;
  f.Mzda(1, {{"brutto_d", "39000"}, {"fondy_d", "6000"}, {"fond_zdr", "2000"}, {"fond_nem", "1000"}, {"fond_sta", "2000"},
             {"fond_inv", "500"}, {"fond_nez", "500"}, {"dan", "5400"}});
  ASSERT_TRUE(f.Inicializuj()) << f.t.Messages().toStdString();
  EXPECT_EQ(f.Sumy({"brutto", "fondy", "fondy_sp", "fondy_zp", "zakl3", "odpoc", "zdan", "dan", "suhrn", "bnedop", "nedop",
                    "prepl", "vyberie"}),
            S("brutto=39000.00 fondy=6000.00 fondy_sp=4000.00 fondy_zp=2000.00 zakl3=33000.00 odpoc=3860.36 "
              "zdan=29139.64 dan=5536.53 suhrn=5400.00 bnedop=136.53 nedop=136.53 prepl=0.00 vyberie=136.53"));
  EXPECT_EQ(f.Zaznam().Pole("datum_vykonania").AsDate(), QDate::currentDate());
  ASSERT_TRUE(f.Zaznam().FUpdate(true)) << f.t.Messages().toStdString();
  EXPECT_EQ(f.t.owner.Value(S("SELECT concat_ws('|', zakl3::numeric(19,2), odpoc::numeric(19,2), dan::numeric(19,2), "
                              "nedop::numeric(19,2), vyberie::numeric(19,2)) FROM ksz.mzd_rocne_zuctovanie "
                              "WHERE cislo_subjektu = :c"),
                            {{S("c"), f.nRocZuc}})
                .toString(),
            S("33000.00|3860.36|5536.53|136.53|136.53"));
}

// The taxpayer's allowance by the base: full up to 25 426.27 (the configuration of
// 2025), the reduced one above it with the quarter cut to three decimals before it
// is rounded to the cent, none from 48 441.43 on, none without the contract's claim.
TEST(MZD_RocZuc, TheAllowanceFollowsTheBaseAndTheClaim) {
  struct TPripad {
    const char* sZaklad;
    const char* sUplatnit;
    const char* sOdpoc;
  };
  const TPripad aPripady[] = {
      {"25426.27", "A", "5753.79"}, {"25426.28", "A", "5753.79"}, {"30000.01", "A", "4610.36"},
      {"30000.03", "A", "4610.35"}, {"48441.38", "A", "0.01"},    {"48441.43", "A", "0"},
      {"60000", "A", "0"},          {"20000", "N", "0"},          {"33000", "N", "0"},
  };
  for (const TPripad& p : aPripady) {
    TRocZuc f;
    f.t.owner.Exec(S("UPDATE ksz.mzd_zmluvy_polozka SET uplatnit = :u"), {{S("u"), S(p.sUplatnit)}});
    f.Mzda(1, {{"brutto_d", p.sZaklad}});
    ASSERT_TRUE(f.Inicializuj()) << f.t.Messages().toStdString();
    EXPECT_EQ(f.N("odpoc"), C(p.sOdpoc)) << p.sZaklad << " " << p.sUplatnit;
    EXPECT_EQ(f.N("zdan"), C(p.sZaklad) - C(p.sOdpoc)) << p.sZaklad;
  }
}

// The employer's figures: the months taxed by withholding are left out, the
// deductible contributions are the smaller of the employer's contributions and what
// the employee paid with his corrections, the agreement income is that of the
// contracts of agreements; initialise copies them, counts the children and the
// bonus entitlement and caps the supplementary pension savings at 180.00.
TEST(MZD_RocZuc, InitialiseCopiesTheEmployersFiguresOfTheSettledYear) {
  TRocZuc f;
  f.Mzda(1, {{"brutto_d", "1000"}, {"fond_doc_pod", "50"}, {"fondy_d", "130"}, {"fond_zdr", "40"}, {"fond_nem", "14"},
             {"fond_sta", "40"}, {"fond_inv", "30"}, {"fond_nez", "10"}, {"fond_doc", "150"}, {"dan", "80"},
             {"bondan", "30"}, {"deti_bonus", "2"}});
  f.Mzda(2, {{"brutto_d", "2000"}, {"fond_doc", "100"}, {"dan", "20"}, {"deti_bonus", "1"}});
  // Taxed by withholding: not part of the settlement's totals.
  f.Mzda(3, {{"brutto_d", "999"}, {"brutto_zs", "999"}, {"dan", "99"}});
  // The employee's correction of his social contributions (wage type 494) in 2025.
  const int nZrazky = f.m.Register(933, 2025, S("z"));
  f.t.owner.Exec(S("INSERT INTO ksz.mzd_zrazky_hlavicka (cislo_subjektu, pracovnik, mesiac, stale) VALUES (:h, :p, 1, 'N')"),
                 {{S("h"), nZrazky}, {S("p"), f.z.nPracovnik}});
  f.t.owner.Exec(S("INSERT INTO ksz.mzd_zrazky_polozka (cislo_subjektu, riadok, dm, suma) VALUES (:h, 1, "
                   "(SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 908 AND refer = '494'), 5)"),
                 {{S("h"), nZrazky}});
  // An agreement (contract 2, kind "004") paid 300.00 in 2025.
  f.m.Zmluva(f.z, 2, S("004"), QDate(2025, 1, 1));
  const int nPrijem = f.m.Register(925, 2025, S("p"));
  f.t.owner.Exec(S("INSERT INTO ksz.mzd_prijem_hlavicka (cislo_subjektu, pracovnik, zmluva, mesiac, stale) "
                   "VALUES (:h, :p, 2, 1, 'N')"),
                 {{S("h"), nPrijem}, {S("p"), f.z.nPracovnik}});
  f.t.owner.Exec(S("INSERT INTO ksz.mzd_prijem_polozka (cislo_subjektu, riadok, suma) VALUES (:h, 1, 300)"),
                 {{S("h"), nPrijem}});
  const int nBonus = f.m.Register(903, 2025, S("b"));
  f.t.owner.Exec(S("INSERT INTO ksz.mzd_danovy_bonus (cislo_subjektu, pracovnik, riadok_deti, m1, m2) "
                   "VALUES (:b, :p, 1, 100, 40)"),
                 {{S("b"), nBonus}, {S("p"), f.z.nPracovnik}});

  // Two months of the employment relationship "001" and one of the agreement.
  for (int nMesiac : {1, 2})
    f.m.Vysledok(f.z, 2025, nMesiac, 1, S("001"), Currency(40), Currency(), Currency(), Currency());
  f.m.Vysledok(f.z, 2025, 1, 2, S("004"), Currency(), Currency(), Currency(), Currency());
  const TMZD_RocZucZaznam::TZamestnavatel z = f.Zaznam().Zamestnavatel();
  EXPECT_EQ(z.nPrac, 2);
  EXPECT_EQ(z.nBr, C("3050"));
  EXPECT_EQ(z.nBrDoh, C("300"));
  EXPECT_EQ(z.nFo, C("134"));
  EXPECT_EQ(z.nSP, C("94"));
  EXPECT_EQ(z.nZP, C("40"));
  EXPECT_EQ(z.nDp, C("250"));
  EXPECT_EQ(z.nPr, C("100"));
  EXPECT_EQ(z.nBn, C("30"));
  ASSERT_TRUE(f.Zaznam().Inicializuj(z)) << f.t.Messages().toStdString();
  EXPECT_EQ(f.Sumy({"brutto", "brutto_dohody", "fondy", "fondy_sp", "fondy_zp", "suhrn", "vbon", "nbon", "dopln_spor"}),
            S("brutto=3050.00 brutto_dohody=300.00 fondy=134.00 fondy_sp=94.00 fondy_zp=40.00 suhrn=100.00 vbon=30.00 "
              "nbon=140.00 dopln_spor=180.00"));
  // The most bonus children of a month and the child-months of the year.
  EXPECT_EQ(f.Zaznam().Pole("pocet_deti").AsInteger(), 2);
  EXPECT_EQ(f.Zaznam().Pole("pocet_mesiacov").AsInteger(), 3);
}

// Update keeps every row the clerk types and recomputes the others: the tax of the
// base, the bonus rows and what the employer pays out or collects; the overpayment
// stays negative in prepl.
TEST(MZD_RocZuc, UpdateRecomputesTheClosingRowsFromTheTypedOnes) {
  struct TPripad {
    const char *sSuhrn, *sNbon, *sVbon, *sUroky;
    // bprepl, bnedop, prepl, nedop, vyplati, vyberie, zbon, sbon, dan_znizena, dan_znizena_uroky, bonus_uroky_znizeny
    const char* sVysledok;
  };
  const TPripad aPripady[] = {
      {"2100", "0", "0", "0", "200|0|-200|0|200|0|0|0|1900|1900|0"},
      {"1850", "0", "0", "0", "0|50|0|50|0|50|0|0|1900|1900|0"},
      {"1900", "600", "500", "0", "0|0|-100|0|100|0|100|0|1300|1300|0"},
      {"1900", "500", "500", "0", "0|0|0|0|0|0|0|0|1400|1400|0"},
      {"1900", "0", "30", "0", "0|0|0|30|0|30|0|30|1900|1900|0"},
      {"1900", "1800", "1800", "150", "0|0|-100|0|150|0|0|0|100|0|50"},
  };
  for (const TPripad& p : aPripady) {
    TRocZuc f;
    TMZD_RocZucZaznam& r = f.Zaznam();
    r.Hlavicka.Edit();
    const std::pair<const char*, const char*> aTypovane[] = {{"brutto", "10500"}, {"fondy", "500"}, {"odpoc", "0"},
                                                             {"manz", "0"},       {"suhrn", p.sSuhrn}, {"nbon", p.sNbon},
                                                             {"vbon", p.sVbon},   {"bonus_uroky", p.sUroky}};
    for (const auto& [sPole, sHodnota] : aTypovane)
      r.Pole(sPole).SetAsCurrency(C(sHodnota));
    ASSERT_TRUE(r.Aktualizuj()) << f.t.Messages().toStdString();
    EXPECT_EQ(f.N("dan"), C("1900"));
    QStringList a;
    for (const char* s : {"bprepl", "bnedop", "prepl", "nedop", "vyplati", "vyberie", "zbon", "sbon", "dan_znizena",
                          "dan_znizena_uroky", "bonus_uroky_znizeny"})
      a << f.N(s).RoundHalfUp(0).ToNumeric().section(QLatin1Char('.'), 0, 0);
    EXPECT_EQ(a.join(QLatin1Char('|')), S(p.sVysledok)) << p.sSuhrn << " " << p.sNbon << " " << p.sVbon;
    for (const auto& [sPole, sHodnota] : aTypovane)
      if (QLatin1String(sPole) != QLatin1String("odpoc") && QLatin1String(sPole) != QLatin1String("manz")) {
        EXPECT_EQ(f.N(sPole), C(sHodnota)) << sPole;
      }
  }
}

// A typed spouse's allowance counts in the base, a typed premium replaces the tax;
// zero clears the amounts and the date but keeps the interest bonus, the children
// and the 90 % flag.
TEST(MZD_RocZuc, UpdateTakesTypedAllowancesAndZeroKeepsWhatItMust) {
  TRocZuc f;
  f.Mzda(1, {{"brutto_d", "20000"}, {"dan", "2000"}, {"deti_bonus", "2"}});
  ASSERT_TRUE(f.Inicializuj()) << f.t.Messages().toStdString();
  TMZD_RocZucZaznam& r = f.Zaznam();
  r.Pole("manz").SetAsCurrency(C("1000"));
  ASSERT_TRUE(r.Aktualizuj());
  EXPECT_EQ(f.N("nezds"), C("6753.79"));
  EXPECT_EQ(f.N("zdan"), C("13246.21"));
  r.Pole("zampr").SetAsCurrency(C("50"));
  ASSERT_TRUE(r.Aktualizuj());
  EXPECT_EQ(f.N("nezds"), Currency());
  EXPECT_EQ(f.N("dan"), Currency());
  EXPECT_EQ(f.N("zdan"), C("20000"));
  r.Pole("bonus_uroky").SetAsCurrency(C("25"));
  r.Nuluj();
  for (const char* s : {"brutto", "fondy", "zakl3", "odpoc", "manz", "nezds", "zdan", "dan", "zampr", "suhrn", "bnedop",
                        "bprepl", "nedop", "prepl", "vyberie", "vyplati"})
    EXPECT_EQ(f.N(s), Currency()) << s;
  EXPECT_TRUE(r.Pole("datum_vykonania").IsNull());
  EXPECT_EQ(f.N("bonus_uroky"), C("25"));
  EXPECT_EQ(r.Pole("pocet_deti").AsInteger(), 2);
  EXPECT_EQ(r.Pole("uhrn_90").AsString(), S("A"));
}

// A settled year without delivered statutory values is neither initialised nor
// updated: the message names it and the record stays as it was.
TEST(MZD_RocZuc, AYearWithoutStatutoryValuesIsNotSettled) {
  TRocZuc f;
  SYS_Global->sRok = S("2025");
  TMZD_RocZucZaznam& r = f.Zaznam();
  f.t.prompter.aMessages.clear();
  EXPECT_FALSE(r.Inicializuj({}));
  EXPECT_FALSE(r.Aktualizuj());
  EXPECT_TRUE(f.t.Messages().contains(
      S("Zákonné hodnoty miezd pre rok 2024 nie sú k dispozícii, ročné zúčtovanie nie je povolené !")))
      << f.t.Messages().toStdString();
  EXPECT_EQ(r.Hlavicka.State(), TDataSetState::Browse);
  SYS_Global->sRok = S("2026");
}
