#include "payroll/inputs/MZD_NpZaznam.h"
#include "payroll/engine/MZD_RozpocetNP.h"
#include "payroll/engine/MZD_VypocetMiezd2026.h"
#include "support/ClientSession.h"
#include "support/MzdyVypocet.h"
#include "support/QStringPrint.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

Currency C(const char* s) { return Currency(QString::fromLatin1(s)); }

using TStlpce = TMzdyVypocet::TStlpce;

// March 2026 (31 days) of a firm whose contracts have irregular income, each with
// results of January (31 days) and February (28 days); maximum bases of 10 000.00.
class MZD_RozpocetNP : public ::testing::Test {
protected:
  MZD_RozpocetNP() {
    t.owner.Exec(S("UPDATE ksz.mzd_konfig_modul SET np_maxzak = 10000, sp_maxzak = 10000 WHERE rok = 2026"));
    nZakladna = vstupy.DruhMzdy(S("101"), {{S("hod"), S("A")}, {S("fzd"), S("A")}, {S("fne"), S("A")},
                                           {S("fga"), S("A")}, {S("fdo"), S("A")}, {S("fur"), S("A")},
                                           {S("dza"), S("A")}});
    nStravne = vstupy.DruhMzdy(S("301"), {{S("typ_spec"), S("4")}});
  }
  // An employee with a main contract of kind sDruh since 2020 and its columns, its
  // results of January and February, and its March income lines.
  TMzdyZamestnanci::TZamestnanec Zamestnanec(const char* sRefer, const char* sDruh, const TStlpce& aZmluva,
                                             const TStlpce& aHlavicka = {}) {
    const auto z = m.Zamestnanec(S(sRefer));
    const int n = m.Zmluva(z, 1, S(sDruh), QDate(2020, 1, 1), QDate(), 40);
    vstupy.Zmluva(n, {{S("hlavna"), S("A")}, {S("dlho_nezam"), S("N")}});
    vstupy.Zmluva(n, aZmluva);
    m.MzdoveUdaje(z, 1, S("A"), 0);
    vstupy.MzdoveUdajeHlavicka(z, TStlpce{{S("zdr_poist"), 1}});
    vstupy.MzdoveUdajeHlavicka(z, aHlavicka);
    for (int nMesiac : {1, 2})
      m.Vysledok(z, 2026, nMesiac, 1, S(sDruh), 40, {}, {}, {});
    t.owner.Exec(S("UPDATE ksz.mzd_uvazok u SET d_kal = CASE mesiac WHEN 2 THEN 28 ELSE 31 END, vynimka_dp = "
                   "zp.vynimka_dp, trener = zp.trener FROM ksz.mzd_zmluvy_polozka zp WHERE zp.cislo_objektu = :n "
                   "AND u.pracovnik = :p"),
                 {{S("n"), n}, {S("p"), z.nPracovnik}});
    return z;
  }
  // A record of irregular incomes of month nMesiac written as a clerk would, with a
  // line for month nMesiacRoz of an old-age base nSta; its number.
  int Zaznam(const TMzdyZamestnanci::TZamestnanec& z, int nMesiac, int nMesiacRoz, const char* sSta) {
    const int n = m.Register(936, 2026, QString::number(z.nPracovnik));
    t.owner.Exec(S("INSERT INTO ksz.mzd_np_hlavicka (cislo_subjektu, pracovnik, zmluva, mesiac) VALUES (:n, :p, 1, :m)"),
                 {{S("n"), n}, {S("p"), z.nPracovnik}, {S("m"), nMesiac}});
    t.owner.Exec(S("INSERT INTO ksz.mzd_np_polozka (cislo_subjektu, riadok, rok_roz, mesiac_roz, zakfond_sta, typ_zam, "
                   "pocet_hodin) VALUES (:n, 1, 2026, :mr, CAST(:sta AS numeric), 'ZECN', 0)"),
                 {{S("n"), n}, {S("mr"), nMesiacRoz}, {S("sta"), S(sSta)}});
    return n;
  }
  // The lines of the employee's March records: "year/month days type, the bases of
  // sickness, old-age, invalidity, unemployment, accident, guarantee, reserve and
  // the short-time-work fund, hours".
  QString Riadky(const TMzdyZamestnanci::TZamestnanec& z) {
    return t.owner
        .Value(S("SELECT string_agg(concat_ws(' ', p.rok_roz || '/' || p.mesiac_roz, p.dni, p.typ_zam, "
                 "trim_scale(p.zakfond_nem), trim_scale(p.zakfond_sta), trim_scale(p.zakfond_inv), "
                 "trim_scale(p.zakfond_nez), trim_scale(p.zakfond_ura), trim_scale(p.zakfond_gar), "
                 "trim_scale(p.zakfond_rez), trim_scale(p.zakfond_pfp), trim_scale(p.pocet_hodin)), ' | ' "
                 "ORDER BY h.cislo_subjektu, p.riadok) FROM ksz.mzd_np_hlavicka h "
                 "JOIN ksz.mzd_np_polozka p ON p.cislo_subjektu = h.cislo_subjektu "
                 "WHERE h.pracovnik = :p AND h.mesiac = 3"),
               {{S("p"), z.nPracovnik}})
        .toString();
  }
  int Zaznamy(const TMzdyZamestnanci::TZamestnanec& z, int nMesiac) {
    return t.owner
        .Value(S("SELECT count(*) FROM ksz.mzd_np_hlavicka WHERE pracovnik = :p AND mesiac = :m"),
               {{S("p"), z.nPracovnik}, {S("m"), nMesiac}})
        .toInt();
  }
  void Vypocitaj() {
    t.prompter.aMessages.clear();
    TMZD_VypocetMiezd2026().Vypocitaj({3, 0, false});
    ASSERT_TRUE(t.Messages().endsWith(S("Výpočet miezd bol úspešne vykonaný !"))) << t.Messages().toStdString();
  }

  TClientSession t;
  TMzdyZamestnanci m{t, 3};
  TMzdyVypocet vstupy{t, m};
  int nZakladna = 0, nStravne = 0;
};

} // namespace

// A share is cut at thousandths and rounded down to the cent, hours half away from zero.
TEST(MZD_RozpocetNPPodiel, ShareOfAnAmountAndOfHours) {
  EXPECT_EQ(TMZD_RozpocetNP::Podiel(C("700.00"), 3), C("233.33"));
  EXPECT_EQ(TMZD_RozpocetNP::Podiel(C("100.00"), 3), C("33.33"));
  EXPECT_EQ(TMZD_RozpocetNP::Podiel(C("0.02"), 3), C("0.00"));
  EXPECT_EQ(TMZD_RozpocetNP::PodielHodin(C("5.00"), 3), C("1.67"));
  EXPECT_EQ(TMZD_RozpocetNP::PodielHodin(C("10.00"), 3), C("3.33"));
  EXPECT_EQ(TMZD_RozpocetNP::PodielHodin(C("2.00"), 3), C("0.67"));
}

// The computation spreads each contract's March income over January to March: an
// employment contract with its type and scope, the month whose old-age limit an
// earlier record used up at 0 in that fund; an agreement of a pensioner with the
// levy exemption lowers its old-age and reserve bases and insures no invalidity in
// the month it is a pensioner; a meal allowance alone leaves no record, a contract
// without irregular income keeps the month's records. Computed again, the same.
TEST_F(MZD_RozpocetNP, SpreadsTheIncomeOverTheComputedMonths) {
  const auto a = Zamestnanec("00001", "001", {{S("np"), S("A")}});
  vstupy.Prijem(a, 1, 3, nZakladna, C("700.00"), 0, 5);
  Zaznam(a, 1, 1, "10000.00");
  const auto b = Zamestnanec("00002", "001", {{S("np"), S("A")}});
  vstupy.Prijem(b, 1, 3, nStravne, C("120.00"));
  Zaznam(b, 3, 3, "50.00");
  const auto c = Zamestnanec("00003", "004", {{S("np"), S("A")}, {S("vynimka_dp"), S("A")}},
                             {{S("pobera_dochodok"), S("A")}});
  vstupy.Prijem(c, 1, 3, nZakladna, C("700.00"), 0, 5);
  const auto d = Zamestnanec("00004", "001", {{S("np"), S("N")}});
  vstupy.Prijem(d, 1, 3, nZakladna, C("700.00"));
  Zaznam(d, 3, 3, "50.00");

  const QString sA = S("2026/1 31 ZECN 233.33 0 233.33 233.33 233.33 233.33 233.33 0 1.67 | "
                       "2026/2 28 ZECN 233.33 233.33 233.33 233.33 233.33 233.33 233.33 0 1.67 | "
                       "2026/3 31 ZECN 233.33 233.33 233.33 233.33 233.33 233.33 233.33 0 1.67");
  const QString sC = S("2026/1 31 ZECD2N 0 33.33 33.33 0 233.33 233.33 33.33 0 1.67 | "
                       "2026/2 28 ZECD2N 0 33.33 33.33 0 233.33 233.33 33.33 0 1.67 | "
                       "2026/3 31 ZECD2N 0 33.33 0 0 233.33 233.33 33.33 0 1.67");
  for (int nBeh = 0; nBeh < 2; ++nBeh) {
    Vypocitaj();
    EXPECT_EQ(Riadky(a), sA) << nBeh;
    EXPECT_EQ(Zaznamy(a, 1), 1);
    EXPECT_EQ(Zaznamy(b, 3), 0);
    EXPECT_EQ(Riadky(c), sC) << nBeh;
    EXPECT_EQ(Riadky(d), S("2026/3 ZECN 50 0"));
  }
}

// A month's record that another table refers to cannot be deleted: computing the
// month again fails with the deletion's reason alone (no attempt at a second record
// of the month beside it, whose refusal would hide why) and leaves the record as it was.
TEST_F(MZD_RozpocetNP, ARecordThatMustStayFailsTheComputation) {
  const auto a = Zamestnanec("00001", "001", {{S("np"), S("A")}});
  vstupy.Prijem(a, 1, 3, nZakladna, C("700.00"), 0, 5);
  Vypocitaj();
  const QString sPred = Riadky(a);
  ASSERT_EQ(Zaznamy(a, 3), 1);
  const int nZaznam = t.owner
                          .Value(S("SELECT cislo_subjektu FROM ksz.mzd_np_hlavicka WHERE pracovnik = :p AND mesiac = 3"),
                                 {{S("p"), a.nPracovnik}})
                          .toInt();
  t.AsOwner(S("CREATE TABLE ksz.test_odkaz (cislo_subjektu integer, np integer);"
              "INSERT INTO ksz.triedy (cislo_triedy, nazov, typ_triedy, tabulka_hlavicka) "
              "VALUES (9901, 'Odkazy', 'S', 'ksz.test_odkaz');"
              "INSERT INTO ksz.vztahy (cislo_vztahu, trieda, atribut, nazov_right, typ) "
              "VALUES (99001, 9901, 'ksz.test_odkaz.np', 'Odkazy', 'S');"
              "INSERT INTO ksz.vztahy_zlozky VALUES (99001, %1);"
              "INSERT INTO ksz.test_odkaz VALUES (1, %2)")
                .arg(TMZD_NpZaznam::nZlozka)
                .arg(nZaznam));

  t.prompter.aMessages.clear();
  TMZD_VypocetMiezd2026().Vypocitaj({3, 0, false});
  const QString sSpravy = t.Messages();
  EXPECT_TRUE(sSpravy.contains(S("Tabuľka \"Odkazy\" už obsahuje referenciu na tento záznam !"))) << sSpravy.toStdString();
  EXPECT_TRUE(sSpravy.endsWith(S("Výpočet miezd nebol úspešný !"))) << sSpravy.toStdString();
  EXPECT_FALSE(sSpravy.contains(S("Chyba pri vytvorení záznamu pre NP !"))) << sSpravy.toStdString();
  EXPECT_EQ(Zaznamy(a, 3), 1);
  EXPECT_EQ(Riadky(a), sPred);
}

// The record refuses what a clerk may not save, with the message and nothing
// written: a header without employee or contract, a line without year, month or
// employee type, a line for a contract whose pay is not computed.
TEST_F(MZD_RozpocetNP, RecordRefusesIncompleteInput) {
  const auto a = Zamestnanec("00001", "001", {{S("np"), S("A")}});
  const auto b = Zamestnanec("00002", "001", {{S("np"), S("A")}});
  vstupy.MzdoveUdaje(b, 1, {{S("pocitat_mzdu"), S("N")}});
  struct TCase {
    int nPracovnik, nZmluva;
    const char* sRiadok; // "rok mesiac typ" of the line, "" for no line
    const char* sSprava;
  } aCases[] = {
      {0, 1, "", "Pracovník je povinný údaj !"},
      {a.nPracovnik, 0, "", "Zmluva zamestnanca je povinný údaj !"},
      {a.nPracovnik, 1, "0 3 ZECN", "Rok rozpočítania VZ je povinný údaj !"},
      {a.nPracovnik, 1, "2026 0 ZECN", "Mesiac rozpočítania VZ je povinný údaj !"},
      {a.nPracovnik, 1, "2026 3 -", "Typ zamestnanca je povinný údaj !"},
      {b.nPracovnik, 1, "2026 3 ZECN",
       "Zmluva je uzavretá, nahrávanie nepravidelných príjmov nie je povolené (počítať mzdu = nie) !"},
  };
  const int nPred = t.owner.Value(S("SELECT count(*) FROM ksz.mzd_np_hlavicka")).toInt();
  for (const TCase& c : aCases) {
    t.prompter.aMessages.clear();
    const std::unique_ptr<TSYS_Zaznam> p = TMZD_NpZaznam::Novy();
    auto& z = static_cast<TMZD_NpZaznam&>(*p);
    ASSERT_TRUE(z.FReset(TMZD_NpZaznam::nZlozka, S("2026")));
    EXPECT_EQ(z.Pole("mesiac").AsInteger(), 3);
    z.Pole("pracovnik").SetAsInteger(c.nPracovnik);
    z.Pole("zmluva").SetAsInteger(c.nZmluva);
    bool bOk = true;
    if (*c.sRiadok) {
      const QStringList a = S(c.sRiadok).split(u' ');
      bOk = z.FResetPolozka();
      if (bOk) {
        z.PoleRiadku("rok_roz").SetAsInteger(a[0].toInt());
        z.PoleRiadku("mesiac_roz").SetAsInteger(a[1].toInt());
        z.PoleRiadku("typ_zam").SetAsString(a[2] == S("-") ? QString() : a[2]);
        bOk = z.PostPolozka();
      }
    }
    if (bOk)
      bOk = z.FUpdate(true, S("2026"));
    EXPECT_FALSE(bOk) << c.sSprava;
    EXPECT_TRUE(t.Messages().contains(S(c.sSprava))) << t.Messages().toStdString();
    z.FCancel();
  }
  EXPECT_EQ(t.owner.Value(S("SELECT count(*) FROM ksz.mzd_np_hlavicka")).toInt(), nPred);
}

// An agreement ending in March 2023, computed under the rules of 2023 to 2025: its
// income of 2022 goes over its results of November and December 2022 alone, by the
// rules up to 2022. A student under 18 with the exemption and a share below his
// limit keeps only the accident and guarantee bases; an agreement worker with the
// exemption below the higher limit the same with "B"; above it the old-age,
// invalidity and reserve bases are lowered by the limit ("V"). An agreement that
// does not end in the month, or has no irregular income, is left alone.
TEST_F(MZD_RozpocetNP, AnAgreementEndingIn2023UnderTheRulesUpTo2022) {
  // The year 2023 computed with 2026's rates, the maximum bases of 2022 of the law.
  t.owner.ExecScript(S("CREATE TEMPORARY TABLE k AS SELECT * FROM ksz.mzd_konfig_modul WHERE rok = 2026;"
                       "UPDATE k SET rok = 2023; INSERT INTO ksz.mzd_konfig_modul SELECT * FROM k;"
                       "UPDATE k SET rok = 2022, np_maxzak = 7931, sp_maxzak = 7931;"
                       "INSERT INTO ksz.mzd_konfig_modul SELECT * FROM k"));
  ASSERT_TRUE(VyplnKalend(S("2023"))) << t.Messages().toStdString();
  struct TCase {
    const char *sDruh, *sNarodeny, *sKoniec, *sNp, *sSuma, *sOcakavane;
  } const aCases[] = {
      {"003", "2005-06-01", "2023-03-31", "A", "300.00",
       "2022/11 30 ZECD4N 0 0 0 0 150 150 0 0 | 2022/12 31 ZECD4N 0 0 0 0 150 150 0 0"},
      {"004", "1990-01-01", "2023-03-15", "A", "300.00",
       "2022/11 30 ZECD2NB 0 0 0 0 150 150 0 0 | 2022/12 31 ZECD2NB 0 0 0 0 150 150 0 0"},
      {"004", "1990-01-01", "2023-03-15", "A", "700.00",
       "2022/11 30 ZECD2NV 0 150 150 0 350 350 150 0 | 2022/12 31 ZECD2NV 0 150 150 0 350 350 150 0"},
      {"004", "1990-01-01", "2023-04-30", "A", "300.00", ""},
      {"004", "1990-01-01", "2023-03-15", "N", "300.00", ""},
  };
  int i = 0;
  for (const TCase& c : aCases) {
    SCOPED_TRACE((S(c.sDruh) + S(" ") + S(c.sKoniec) + S(" ") + S(c.sSuma)).toStdString());
    const auto z = m.Zamestnanec(QStringLiteral("1%1").arg(++i, 4, 10, QLatin1Char('0')));
    m.MzdoveUdaje(z, 1, S("A"), 0);
    for (int nMesiac : {11, 12})
      m.Vysledok(z, 2022, nMesiac, 1, S(c.sDruh), 0, {}, {}, {});
    t.owner.Exec(S("UPDATE ksz.mzd_uvazok SET d_kal = CASE mesiac WHEN 11 THEN 30 ELSE 31 END, vynimka_dp = 'A' "
                   "WHERE pracovnik = :p"),
                 {{S("p"), z.nPracovnik}});
    // The income of 2022: a third in November, the rest in December.
    for (int nMesiac : {11, 12}) {
      const int h = m.Register(925, 2022, QString::number(z.nPracovnik));
      t.owner.Exec(S("INSERT INTO ksz.mzd_prijem_hlavicka (cislo_subjektu, pracovnik, zmluva, mesiac, stale) "
                     "VALUES (:h, :p, 1, :m, 'N')"),
                   {{S("h"), h}, {S("p"), z.nPracovnik}, {S("m"), nMesiac}});
      t.owner.Exec(S("INSERT INTO ksz.mzd_prijem_polozka (cislo_subjektu, riadok, dm, suma) VALUES (:h, 1, :dm, "
                     "CAST(:s AS numeric) * CASE CAST(:m AS integer) WHEN 11 THEN 1 ELSE 2 END / 3)"),
                   {{S("h"), h}, {S("dm"), nZakladna}, {S("s"), S(c.sSuma)}, {S("m"), nMesiac}});
    }
    TMZD_VypocetMiezd2026 v;
    v.sRok = S("2023");
    v.nAktMes = 3;
    v.NastavMesiac();
    v.mnPracovnik = z.nPracovnik;
    v.mnZmluva = 1;
    v.QSelM = t.module.SQLConnect.Exec(
        S("SELECT 'N' AS vpp_rucne, CAST(:np AS text) AS np, CAST(:druh AS text) AS druh_ppv_refer, "
          "CAST(:kon AS date) AS ukon_ppv, CAST(:nar AS date) AS datum_nar, 'A' AS vynimka_dp, 'N' AS trener, "
          "0 AS invalidita, 'N' AS pobera_dochodok"),
        {{S("np"), S(c.sNp)}, {S("druh"), S(c.sDruh)}, {S("kon"), S(c.sKoniec)}, {S("nar"), S(c.sNarodeny)}});
    v.nSelM = 0;
    try {
      TMZD_RozpocetNP(v).RozpocitajNP2022(31);
    } catch (...) {
      ADD_FAILURE() << t.Messages().toStdString();
    }
    EXPECT_EQ(t.Messages(), QString());
    EXPECT_EQ(Riadky(z), S(c.sOcakavane));
  }
}
