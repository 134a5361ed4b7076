#include "payroll/engine/MZD_VypocetMiezd2026.h"
#include "payroll/engine/MZD_ZakladyPoistenia.h"
#include "support/ClientSession.h"
#include "support/MzdyVypocet.h"
#include "support/QStringPrint.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

Currency C(const char* s) { return Currency(QString::fromLatin1(s)); }

using TStlpce = TMzdyVypocet::TStlpce;

// The payroll of May 2026 (31 days) with the year's rates and the pensioners'
// exemptions of sickness, invalidity and unemployment insurance; the codes "001",
// "003" and "009" of reduced work capacity those of the delivered list.
class MZD_ZakladyPoistenia : public ::testing::Test {
protected:
  MZD_ZakladyPoistenia() {
    t.owner.Exec(S("UPDATE ksz.mzd_konfig_modul SET zdrav_zc1 = 4, zdrav_zl1 = 11, zdrav_zc2 = 2, zdrav_zl2 = 5.5, "
                   "nemoc_zc1 = 1.4, nemoc_zl1 = 1.4, staro_zc1 = 4, staro_zl1 = 14, inval_zc1 = 3, inval_zl1 = 3, "
                   "zames_zc1 = 1, zames_zl1 = 1, garan_zl1 = 0.25, rezer_zl1 = 4.75, urazo_zl1 = 0.8, "
                   "zdr_dochod_neplat = 'N', nem_dochod_neplat = 'A', sta_dochod_neplat = 'N', inv_dochod_neplat = 'A', "
                   "zam_dochod_neplat = 'A', nem_invalid_zps = 'N', sta_invalid_zps = 'N', inv_invalid_zps = 'N', "
                   "zam_invalid_zps = 'N', zdr_vzp_ddp = 'N' WHERE rok = 2026"));
    const TStlpce aVsetky{{S("fzd"), S("A")}, {S("fne"), S("A")}, {S("fga"), S("A")}, {S("fdo"), S("A")},
                          {S("fur"), S("A")}, {S("dza"), S("A")}};
    TStlpce aBezGar = aVsetky;
    aBezGar.removeAt(2);
    nVsetky = vstupy.DruhMzdy(S("101"), aVsetky);
    nBezGar = vstupy.DruhMzdy(S("102"), aBezGar);
  }
  // The delivered record of reduced work capacity of code sKod, or a new one.
  int Invalidita(const char* sKod) {
    const int n = t.owner
                      .Value(S("SELECT min(cislo_subjektu) FROM ksz.subjekty WHERE zlozka = 916 AND rtrim(refer) = :k"),
                             {{S("k"), S(sKod)}})
                      .toInt();
    return n != 0 ? n : m.Register(916, 2026, S(sKod));
  }

  TClientSession t;
  TMzdyZamestnanci m{t, 5};
  TMzdyVypocet vstupy{t, m};
  int nVsetky = 0, nBezGar = 0;
};

// One employee: his main contract of 40 weekly hours since 2020 (kind and columns of
// the contract line, of the wage-data header and of its wage-data line) and the
// amounts of his May income lines, each of the wage type with every fund flag or
// (marked "-") every one but the guarantee's.
struct TPripad {
  const char* sDruh;
  TStlpce aZmluva, aHlavicka;
  const char* sRiadky;
  const char* sOcakavane;
  TStlpce aMzdove = {};
};

} // namespace

// What each contract's stored result says of its insurance: the social scope, the
// employee type and the contributions that are not 0 (the employee's in small
// letters, the employer's in capitals). Kind 002 takes the scope of its last income
// line; the contributions of an agreement follow its scopes (health: the health
// scope), a long-term unemployed person pays only the employer's accident and
// guarantee insurance. Computed again, the results are the same.
TEST_F(MZD_ZakladyPoistenia, ScopeTypeAndContributionsOfTheStoredResult) {
  const TStlpce aPenzista{{S("pobera_dochodok"), S("A")}};
  const TPripad aPripady[] = {
      {"001", {}, {{S("narok_dochodok"), S("A")}, {S("invalidita"), Invalidita("001")}}, "1000.00",
       "1110111 ZEC zdr ZDR nem NEM sta STA inv INV URA GAR REZ"},
      {"001", {}, {{S("pobera_dochodok"), S("A")}, {S("invalidita"), Invalidita("003")}}, "1000.00",
       "1110111 ZEC zdr ZDR sta STA URA GAR REZ"},
      {"001", {}, {}, "1000.00", "1111111 ZEC zdr ZDR nem NEM sta STA inv INV nez NEZ URA GAR REZ"},
      {"001", {{S("np"), S("A")}}, {}, "1000.00",
       "1111111 ZECN zdr ZDR nem NEM sta STA inv INV nez NEZ URA GAR REZ"},
      {"002", {}, {}, "600.00 400.00-",
       "1111101 ZEC zdr ZDR nem NEM sta STA inv INV nez NEZ URA GAR REZ"},
      {"002", {}, aPenzista, "600.00 400.00-", "1100101 ZEC zdr ZDR sta STA URA GAR REZ"},
      {"004", {}, {{S("invalidita"), Invalidita("009")}}, "1000.00",
       "1111111 ZECD2 zdr ZDR nem NEM sta STA inv INV nez NEZ URA GAR REZ"},
      // Its irregular income apportioned without sickness and unemployment insurance
      // gives the result its social insurance; the health insurance stays its own.
      {"004", {{S("np"), S("A")}}, {{S("invalidita"), Invalidita("009")}}, "1000.00",
       "0110111 ZECD2N zdr ZDR sta STA inv INV URA GAR REZ"},
      {"001", {{S("zam_neplati_gp"), S("A")}}, {}, "1000.00",
       "1111101 ZEC zdr ZDR nem NEM sta STA inv INV nez NEZ URA REZ"},
      {"001", {{S("dlho_nezam"), S("A")}}, {}, "1000.00", "0000110 ZECDN URA GAR"},
      {"001", {{S("dlho_nezam"), S("O")}}, {}, "1000.00", "0000110 ZECNRO URA GAR"},
      {"003", {{S("vynimka_dp"), S("A")}}, {}, "180.00", "0110111 ZECD3 URA GAR"},
      {"005", {}, aPenzista, "1000.00", "0100111 ZECD1 sta STA URA GAR REZ"},
      {"001",
       {},
       {},
       "1000.00",
       "0110101 ZEC zdr ZDR sta STA inv INV URA REZ",
       {{S("f_rucne"), S("A")}, {S("nem"), S("N")}, {S("sta"), S("A")}, {S("inv"), S("A")}, {S("zam"), S("N")},
        {S("ura"), S("A")}, {S("gar"), S("N")}, {S("rez"), S("A")}, {S("zdr"), S("A")}}},
  };
  QStringList aOcakavane;
  int i = 0;
  for (const TPripad& p : aPripady) {
    const auto z = m.Zamestnanec(QStringLiteral("%1").arg(++i, 5, 10, QLatin1Char('0')));
    const int n = m.Zmluva(z, 1, S(p.sDruh), QDate(2020, 1, 1), QDate(), 40);
    vstupy.Zmluva(n, {{S("hlavna"), S("A")}, {S("dlho_nezam"), S("N")}, {S("np"), S("N")}});
    vstupy.Zmluva(n, p.aZmluva);
    m.MzdoveUdaje(z, 1, S("A"), 0);
    vstupy.MzdoveUdaje(z, 1, {{S("f_rucne"), S("N")}});
    vstupy.MzdoveUdaje(z, 1, p.aMzdove);
    vstupy.MzdoveUdajeHlavicka(z, TStlpce{{S("zdr_poist"), 1}} + p.aHlavicka);
    for (QString sSuma : S(p.sRiadky).split(u' ')) {
      const bool bBezGar = sSuma.endsWith(u'-');
      if (bBezGar)
        sSuma.chop(1);
      vstupy.Prijem(z, 1, 5, bBezGar ? nBezGar : nVsetky, Currency(sSuma));
    }
    aOcakavane << QStringLiteral("%1 ").arg(i, 5, 10, QLatin1Char('0')) + S(p.sOcakavane);
  }
  const auto Vysledky = [&] {
    return t.owner
        .Value(S("SELECT string_agg(concat_ws(' ', rtrim(p.refer), u.rozsahsp, u.typ_zam, "
                 "CASE WHEN u.fond_zdr <> 0 THEN 'zdr' END, CASE WHEN u.fond_zdr_pod <> 0 THEN 'ZDR' END, "
                 "CASE WHEN u.fond_nem <> 0 THEN 'nem' END, CASE WHEN u.fond_nem_pod <> 0 THEN 'NEM' END, "
                 "CASE WHEN u.fond_sta <> 0 THEN 'sta' END, CASE WHEN u.fond_sta_pod <> 0 THEN 'STA' END, "
                 "CASE WHEN u.fond_inv <> 0 THEN 'inv' END, CASE WHEN u.fond_inv_pod <> 0 THEN 'INV' END, "
                 "CASE WHEN u.fond_nez <> 0 THEN 'nez' END, CASE WHEN u.fond_nez_pod <> 0 THEN 'NEZ' END, "
                 "CASE WHEN u.fond_ura_pod <> 0 THEN 'URA' END, CASE WHEN u.fond_gar_pod <> 0 THEN 'GAR' END, "
                 "CASE WHEN u.fond_rez_pod <> 0 THEN 'REZ' END), E'\\n' ORDER BY p.refer) "
                 "FROM ksz.mzd_uvazok u JOIN ksz.subjekty p ON p.cislo_subjektu = u.pracovnik WHERE u.mesiac = 5"))
        .toString();
  };
  TMZD_VypocetMiezd2026().Vypocitaj({5, 0, false});
  ASSERT_TRUE(t.Messages().endsWith(S("Výpočet miezd bol úspešne vykonaný !"))) << t.Messages().toStdString();
  EXPECT_EQ(Vysledky(), aOcakavane.join(u'\n'));
  t.prompter.aMessages.clear();
  TMZD_VypocetMiezd2026().Vypocitaj({5, 0, false});
  EXPECT_EQ(Vysledky(), aOcakavane.join(u'\n'));
  EXPECT_EQ(t.owner.Value(S("SELECT count(*) FROM ksz.mzd_uvazok")).toInt(), int(std::size(aPripady)));
}

// The old-age base limited in April 2026 (30 days, 22 working days): the maximum and
// the minimum shortened to the contract's days and its weekly hours as the switches
// say, rounded down to the cent; a minimum never lowers a base, a maximum never raises
// one; the manual switch leaves no base.
TEST(MZD_ZakladyPoisteniaLimity, OldAgeBaseBetweenItsLimits) {
  TClientSession t;
  TMzdyZamestnanci m{t, 4};
  TMzdyVypocet vstupy{t, m}; // the year's calendar
  struct TCase {
    const char* sNazov;
    const char* sKonfig; // columns of the configuration row besides the defaults
    QDate dZac;
    int nUvazok;
    const char *sRucne, *sSta, *sZaklad, *sVysledok, *sKopia;
  } aCases[] = {
      {"shortened to 20 days and 20 of 40 hours",
       "sp_maxzak = 9000, staro_max = 'A', sta_max_dpn = 'A', staro_uvazok = 'A', sta_max_vzp = 'N'",
       QDate(2026, 4, 11), 20, "N", "A", "3500.00", "3000.00", "3500.00"},
      {"a maximum never raises", "sp_maxzak = 9000, staro_max = 'A', sta_max_dpn = 'A', staro_uvazok = 'A'",
       QDate(2026, 4, 11), 20, "N", "A", "2000.00", "2000.00", "2000.00"},
      {"7 000.00 for 30 of 40 hours", "sp_maxzak = 7000, staro_max = 'A', staro_uvazok = 'A', sta_max_vzp = 'N'",
       QDate(2020, 1, 1), 30, "N", "A", "6000.00", "5250.00", "6000.00"},
      {"reduced hours exempt from the maximum",
       "sp_maxzak = 9000, staro_max = 'A', sta_max_dpn = 'A', staro_uvazok = 'A', sta_max_vzp = 'A'",
       QDate(2026, 4, 11), 20, "N", "A", "9500.00", "9500.00", "9500.00"},
      {"maximum rounded down", "sp_maxzak = 9128.999, staro_max = 'A'", QDate(2020, 1, 1), 40, "N", "A", "10000.00",
       "9128.99", "10000.00"},
      {"minimum rounded down", "sp_minzak = 123.456, staro_min = 'A'", QDate(2020, 1, 1), 40, "N", "A", "50.00",
       "123.45", "50.00"},
      {"a minimum never lowers", "sp_minzak = 1500, staro_min = 'A'", QDate(2020, 1, 1), 40, "N", "A", "2000.00",
       "2000.00", "2000.00"},
      {"minimum halved for 20 hours", "sp_minzak = 1000, staro_min = 'A', staro_uvazok = 'A', sta_min_vzp = 'N'",
       QDate(2020, 1, 1), 20, "N", "A", "100.00", "500.00", "100.00"},
      {"reduced hours exempt from the minimum", "sp_minzak = 1000, staro_min = 'A', sta_min_vzp = 'A'",
       QDate(2020, 1, 1), 20, "N", "A", "100.00", "100.00", "100.00"},
      {"manual switch off leaves no base", "sp_minzak = 1000, staro_min = 'A'", QDate(2020, 1, 1), 40, "A", "N",
       "0.00", "0.00", "0.00"},
  };
  for (const TCase& c : aCases) {
    t.owner.Exec(S("UPDATE ksz.mzd_konfig_modul SET staro_max = 'N', staro_min = 'N', sta_max_dpn = 'N', "
                   "sta_min_dpn = 'N', sta_kratit_vzp = 'N', staro_uvazok = 'N', sta_max_vzp = 'N', sta_min_vzp = 'N', "
                   "sta_min_npv = 'N', zdrav_max = 'N', zdrav_min = 'N', nemoc_max = 'N', nemoc_min = 'N', "
                   "garan_max = 'N', garan_min = 'N', inval_max = 'N', inval_min = 'N', zames_max = 'N', "
                   "zames_min = 'N', rezer_max = 'N', rezer_min = 'N', urazo_max = 'N', urazo_min = 'N', "
                   "zdr_vzp_ddp = 'N', tyz_uvazok = 40 WHERE rok = 2026"));
    t.owner.Exec(S("UPDATE ksz.mzd_konfig_modul SET ") + S(c.sKonfig) + S(" WHERE rok = 2026"));
    TMZD_VypocetMiezd2026 v;
    v.sRok = S("2026");
    v.nAktMes = 4;
    v.NastavMesiac();
    v.QSelM = t.module.SQLConnect.Exec(
        S("SELECT CAST(:zac AS date) AS zac_ppv, CAST(NULL AS date) AS ukon_ppv, CAST(:rucne AS char(1)) AS f_rucne, "
          "CAST(:sta AS char(1)) AS sta, 'A' AS zdr, 'A' AS nem, 'A' AS gar, 'A' AS inv, 'A' AS zam, 'A' AS ura, "
          "'A' AS rez, 'A' AS hlavna"),
        {{S("zac"), c.dZac}, {S("rucne"), S(c.sRucne)}, {S("sta"), S(c.sSta)}});
    v.nSelM = 0;
    v.msDruh_ppv = S("001");
    v.mnUvazok = c.nUvazok;
    v.mbZPU = v.mnUvazok < v.nTyzUvazok;
    v.mnZakFond_Sta = C(c.sZaklad);
    TMZD_ZakladyPoistenia(v).Limity();
    EXPECT_EQ(v.mnZakFond_Sta, C(c.sVysledok)) << c.sNazov;
    EXPECT_EQ(v.mnZakFond_Sta_U, C(c.sKopia)) << c.sNazov;
  }
}

// A clerk picks an agreement by the name the delivered list gives it: each is
// insured as the law says for that agreement. The students' agreement pays no
// sickness, unemployment and health insurance; the agreements on work activity and
// on the performance of work pay every insurance, each reported as its own kind.
TEST_F(MZD_ZakladyPoistenia, EachDeliveredAgreementIsInsuredAsItsNameSays) {
  const struct {
    const char* sNazov;
    const char* sOcakavane;
  } aPripady[] = {
      {"Dohoda o brigádnickej práci študentov", "0110111 ZECD3 sta STA inv INV URA GAR REZ"},
      {"Dohoda o pracovnej činnosti", "1111111 ZECD2 zdr ZDR nem NEM sta STA inv INV nez NEZ URA GAR REZ"},
      {"Dohoda o vykonaní práce", "1111111 ZECD1 zdr ZDR nem NEM sta STA inv INV nez NEZ URA GAR REZ"},
  };
  QStringList aOcakavane;
  int i = 0;
  for (const auto& p : aPripady) {
    const QString sKod = t.owner
                             .Value(S("SELECT rtrim(refer) FROM ksz.subjekty WHERE zlozka = 913 AND nazov = :n"),
                                    {{S("n"), S(p.sNazov)}})
                             .toString();
    ASSERT_FALSE(sKod.isEmpty()) << p.sNazov;
    const auto z = m.Zamestnanec(QStringLiteral("%1").arg(++i, 5, 10, QLatin1Char('0')));
    const int n = m.Zmluva(z, 1, sKod, QDate(2020, 1, 1), QDate(), 0);
    vstupy.Zmluva(n, {{S("hlavna"), S("A")}, {S("dlho_nezam"), S("N")}, {S("np"), S("N")}});
    m.MzdoveUdaje(z, 1, S("A"), 0);
    vstupy.MzdoveUdaje(z, 1, {{S("f_rucne"), S("N")}});
    vstupy.MzdoveUdajeHlavicka(z, TStlpce{{S("zdr_poist"), 1}});
    vstupy.Prijem(z, 1, 5, nVsetky, C("400.00"));
    aOcakavane << QStringLiteral("%1 ").arg(i, 5, 10, QLatin1Char('0')) + S(p.sOcakavane);
  }
  TMZD_VypocetMiezd2026().Vypocitaj({5, 0, false});
  ASSERT_TRUE(t.Messages().endsWith(S("Výpočet miezd bol úspešne vykonaný !"))) << t.Messages().toStdString();
  EXPECT_EQ(t.owner
                .Value(S("SELECT string_agg(concat_ws(' ', rtrim(p.refer), u.rozsahsp, u.typ_zam, "
                         "CASE WHEN u.fond_zdr <> 0 THEN 'zdr' END, CASE WHEN u.fond_zdr_pod <> 0 THEN 'ZDR' END, "
                         "CASE WHEN u.fond_nem <> 0 THEN 'nem' END, CASE WHEN u.fond_nem_pod <> 0 THEN 'NEM' END, "
                         "CASE WHEN u.fond_sta <> 0 THEN 'sta' END, CASE WHEN u.fond_sta_pod <> 0 THEN 'STA' END, "
                         "CASE WHEN u.fond_inv <> 0 THEN 'inv' END, CASE WHEN u.fond_inv_pod <> 0 THEN 'INV' END, "
                         "CASE WHEN u.fond_nez <> 0 THEN 'nez' END, CASE WHEN u.fond_nez_pod <> 0 THEN 'NEZ' END, "
                         "CASE WHEN u.fond_ura_pod <> 0 THEN 'URA' END, CASE WHEN u.fond_gar_pod <> 0 THEN 'GAR' END, "
                         "CASE WHEN u.fond_rez_pod <> 0 THEN 'REZ' END), E'\\n' ORDER BY p.refer) "
                         "FROM ksz.mzd_uvazok u JOIN ksz.subjekty p ON p.cislo_subjektu = u.pracovnik WHERE u.mesiac = 5"))
                .toString(),
            aOcakavane.join(u'\n'));
}
