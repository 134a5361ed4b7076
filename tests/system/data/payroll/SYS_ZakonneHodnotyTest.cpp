#include "support/ClientSession.h"
#include "support/KatalogKlienta.h"
#include "support/TestClientDatabase.h"
#include "system/data/client_database/SYS_ClientDatabase.h"
#include "system/data/client_database/SYS_SqlLibrary.h"

#include <QMap>
#include <gtest/gtest.h>

namespace {

// Every delivered row as "kod=hodnota" by year, the value without trailing zeros.
QMap<int, QMap<QString, QString>> Dodane(TSYS_Connection& c) {
  const TSYS_Result r = c.Exec(QStringLiteral("SELECT rok, kod, trim_scale(hodnota)::text FROM ksz.mzd_zakonne_hodnoty"));
  QMap<int, QMap<QString, QString>> a;
  for (int i = 0; i < r.RowCount(); ++i)
    a[int(r.AsInteger(i, 0))].insert(r.AsString(i, 1), r.AsString(i, 2));
  return a;
}

void Pridaj(QMap<int, QMap<QString, QString>>& a, int nRok, const QString& sKod, const char* sHodnota) {
  a[nRok].insert(sKod, QString::fromLatin1(sHodnota));
}

} // namespace

// The delivered values are the law's of each year: the statutory values of the
// configuration 2018-2026, the income-tax bands from 2004, the first year's
// contribution rates and switches of 2025 and 2026, the settlement limits of 2025
// and 2026 with the multiples, divisor and 15 % limits of the personal return 2020-2026, the days of an absence the employer pays 2018-2026 and the limits of the
// students' agreements 2013-2022, nothing besides;
// each value names its provision.
TEST(SYS_ZakonneHodnoty, DeliveredValuesAreTheLaws) {
  TClientSession t;
  QMap<int, QMap<QString, QString>> a;
  struct TRok {
    int nRok;
    const char *sMinMzda, *sMinHod, *sZivMin, *sVymZaklad, *sZdMax, *sMax, *sOdpZakl, *sOdpRocne, *sOdpDieta;
  } const aKonfig[] = {
      {2018, "480", "2.759", "199.48", "10944", "4560", "6384", "319.17", "3830.02", "21.56"},
      {2019, "520", "2.989", "205.07", "11448", "4770", "6678", "328.11", "3937.35", "22.17"},
      {2020, "580", "3.333", "210.2", "12156", "5065", "7091", "367.85", "4414.2", "22.72"},
      {2021, "623", "3.58", "214.83", "13104", "5460", "7644", "375.95", "4511.43", "23.22"},
      {2022, "646", "3.713", "218.06", "13596", "5665", "7931", "381.61", "4579.26", "23.57"},
      {2023, "700", "4.023", "234.42", "14532", "6055", "8477", "410.24", "4922.82", "140"},
      {2024, "750", "4.31", "268.88", "15648", "6520", "9128", "470.54", "5646.48", "140"},
      {2025, "816", "4.69", "273.99", "17160", "7150", "15730", "479.48", "5753.79", "100"},
      {2026, "915", "5.259", "284.13", "18288", "7620", "16764", "497.23", "5966.73", "100"},
  };
  for (const TRok& k : aKonfig) {
    const auto K = [&](const char* sStlpec, const char* sHodnota) {
      Pridaj(a, k.nRok, QStringLiteral("konfig.") + QLatin1StringView(sStlpec), sHodnota);
    };
    K("min_mzda", k.sMinMzda), K("min_hod_mzda", k.sMinHod), K("ziv_minimum", k.sZivMin);
    K("vym_zaklad", k.sVymZaklad), K("zd_maxzak", k.sZdMax), K("np_maxzak", k.sMax), K("sp_maxzak", k.sMax);
    K("up_maxzak", k.sMax), K("odp_zakl", k.sOdpZakl), K("odp_zakl_rocne", k.sOdpRocne), K("odp_dieta", k.sOdpDieta);
    if (k.nRok >= 2024)
      K("zdrav_zl1", "11"), K("zdrav_zl2", "5.5");
  }
  Pridaj(a, 2026, QStringLiteral("konfig.zdrav_zc1"), "5");
  Pridaj(a, 2026, QStringLiteral("konfig.zdrav_zc2"), "2.5");

  // The contribution rates of the social insurance act and the health insurance
  // act in force in 2025 and 2026, the 40-hour week of the labour code; the maximum
  // base applies to every social fund but accident insurance, no fund has a minimum
  // base for employees, none is scaled by the working time.
  for (int nRok : {2025, 2026}) {
    const auto Z = [&](const char* sStlpec, const char* sHodnota) {
      Pridaj(a, nRok, QStringLiteral("zalozenie.") + QLatin1StringView(sStlpec), sHodnota);
    };
    Z("tyz_uvazok", "40");
    Z("nemoc_zl1", "1.4"), Z("nemoc_zc1", "1.4"), Z("garan_zl1", "0.25"), Z("staro_zl1", "14"), Z("staro_zc1", "4");
    Z("inval_zl1", "3"), Z("inval_zc1", "3"), Z("zames_zl1", "0.5"), Z("zames_zc1", "1"), Z("rezer_zl1", "4.75");
    Z("urazo_zl1", "0.8");
    for (const char* f : {"zdrav", "nemoc", "garan", "staro", "inval", "zames", "rezer", "urazo"}) {
      Pridaj(a, nRok, QStringLiteral("zalozenie.%1_min").arg(QLatin1StringView(f)), "0");
      Pridaj(a, nRok, QStringLiteral("zalozenie.%1_uvazok").arg(QLatin1StringView(f)), "0");
      const bool bMax = QByteArrayView(f) != "zdrav" && QByteArrayView(f) != "urazo";
      Pridaj(a, nRok, QStringLiteral("zalozenie.%1_max").arg(QLatin1StringView(f)), bMax ? "1" : "0");
    }
  }
  Pridaj(a, 2025, QStringLiteral("zalozenie.zdrav_zc1"), "4");
  Pridaj(a, 2025, QStringLiteral("zalozenie.zdrav_zc2"), "2");

  // The bands: a flat 19 % up to 2012, one limit 2013-2025, three in 2026; the
  // 15 % rate from 2020.
  for (int nRok = 2004; nRok <= 2012; ++nRok)
    Pridaj(a, nRok, QStringLiteral("dan.sadzba_1"), "19");
  struct TPasmo {
    int nOd, nDo;
    const char *sMesacne, *sRocne;
  } const aPasma[] = {
      {2013, 2013, "2866.81", "34401.74"}, {2014, 2017, "2918.53", "35022.31"}, {2018, 2018, "2939.01", "35268.06"},
      {2019, 2019, "3021.36", "36256.38"}, {2020, 2020, "3096.95", "37163.36"}, {2021, 2021, "3165.16", "37981.94"},
      {2022, 2022, "3212.75", "38553.01"}, {2023, 2023, "3453.79", "41445.46"}, {2024, 2024, "3961.5", "47537.98"},
      {2025, 2025, "4036.79", "48441.43"},
  };
  for (const TPasmo& p : aPasma)
    for (int nRok = p.nOd; nRok <= p.nDo; ++nRok) {
      Pridaj(a, nRok, QStringLiteral("dan.mesacne_hranica_1"), p.sMesacne);
      Pridaj(a, nRok, QStringLiteral("dan.rocne_hranica_1"), p.sRocne);
      Pridaj(a, nRok, QStringLiteral("dan.sadzba_1"), "19");
      Pridaj(a, nRok, QStringLiteral("dan.sadzba_2"), "25");
      if (nRok >= 2020)
        Pridaj(a, nRok, QStringLiteral("dan.sadzba_15"), "15");
    }
  const char* const aMesacne2026[] = {"3665.28", "5029.1", "6250.86"};
  const char* const aRocne2026[] = {"43983.32", "60349.21", "75010.32"};
  const char* const aSadzby2026[] = {"19", "25", "30", "35"};
  for (int i = 0; i < 4; ++i) {
    if (i < 3) {
      Pridaj(a, 2026, QStringLiteral("dan.mesacne_hranica_%1").arg(i + 1), aMesacne2026[i]);
      Pridaj(a, 2026, QStringLiteral("dan.rocne_hranica_%1").arg(i + 1), aRocne2026[i]);
    }
    Pridaj(a, 2026, QStringLiteral("dan.sadzba_%1").arg(i + 1), aSadzby2026[i]);
  }
  Pridaj(a, 2026, QStringLiteral("dan.sadzba_15"), "15");

  // The settlement: 2025 92.8, 44.2 and 176.8 times the subsistence minimum 273.99
  // and a quarter of the base; 2026 91.8, 51.6 and 154.8 times 284.13 and a third;
  // 6 and 12 times the minimum wage; 12 times the minimum wage less the employee's
  // contributions of the year (13.4 %, 14.4 % from 2026), cut to cents by fund.
  struct TZuct {
    int nRok;
    const char *sPlna, *sNulova, *sSuma, *sDelitel, *s6, *s12, *sZakl12, *sNczd;
  } const aZuct[] = {
      {2025, "25426.27", "48441.43", "12110.36", "4", "4896", "9792", "8479.92", "5753.79"},
      {2026, "26083.13", "43983.32", "14661.11", "3", "5490", "10980", "9398.88", "5966.73"},
  };
  for (const TZuct& z : aZuct) {
    const auto U = [&](const char* sKod, const char* sHodnota) {
      Pridaj(a, z.nRok, QStringLiteral("zuct.") + QLatin1StringView(sKod), sHodnota);
    };
    U("hranica_plnej_nczd", z.sPlna), U("hranica_nulovej_nczd", z.sNulova), U("suma_nczd", z.sSuma);
    U("delitel_zakladu", z.sDelitel), U("min_mzda_krat6", z.s6), U("min_mzda_krat12", z.s12);
    U("zakl_dane_min_mzda_krat12", z.sZakl12), U("nczd_plna", z.sNczd), U("max_zam_premia", "0");
  }
  Pridaj(a, 2025, QStringLiteral("zuct.max_ddp"), "180");
  // Before 2020 the full non-taxable part was 19.2 times the subsistence minimum, which
  // stood at 198.09 euro on 1 January of 2014 to 2017.
  for (int nRok = 2014; nRok <= 2019; ++nRok) {
    Pridaj(a, nRok, QStringLiteral("zuct.nasobok_nczd"), "44.2");
    Pridaj(a, nRok, QStringLiteral("zuct.nasobok_plnej_nczd"), "19.2");
    Pridaj(a, nRok, QStringLiteral("zuct.delitel_zakladu"), "4");
    if (nRok <= 2017)
      Pridaj(a, nRok, QStringLiteral("konfig.ziv_minimum"), "198.09");
  }
  // The personal return's non-taxable part: 44.2 times the subsistence minimum less a
  // quarter of the base, at most 21 times it (2026: 51.6 times less a third); its 15 %
  // rate for §6 income up to 100 000 (2020), 49 790 (2021 to 2023), 60 000 (2024) and
  // 100 000 again (2025, 2026).
  for (int nRok = 2020; nRok <= 2026; ++nRok) {
    Pridaj(a, nRok, QStringLiteral("zuct.nasobok_nczd"), nRok == 2026 ? "51.6" : "44.2");
    Pridaj(a, nRok, QStringLiteral("zuct.nasobok_plnej_nczd"), "21");
    if (nRok <= 2024)
      Pridaj(a, nRok, QStringLiteral("zuct.delitel_zakladu"), "4");
    Pridaj(a, nRok, QStringLiteral("dan.hranica_prijmov_15"),
           nRok == 2024 ? "60000" : nRok >= 2021 && nRok <= 2023 ? "49790" : "100000");
  }
  // The amounts the monthly computation of 2026 applies: the levy-exempt amounts of
  // agreements, seasonal work and coaches, the exempt part of a 13th or 14th salary,
  // the minimum health contribution, the health deductible amount, the income
  // threshold of the tax bonus and the employer's short-time-work rate; the tax
  // bonus of a child under 15 and from 15 to 18, a tenth of the excess over the
  // threshold taken off, its limits of 29 % to 64 % of the partial tax base by the
  // number of children, and 92.8 times the subsistence minimum for the high base.
  const std::pair<const char*, const char*> aVypocet[] = {
      {"oop_dohoda", "200"},      {"oop_dohoda_sezonna", "762"}, {"oop_trener", "300"},      {"oop_plat_13_14", "500"},
      {"min_odvod_zp", "45.45"}, {"odpocet_zp", "380"},          {"hranica_bonusu", "2286"}, {"sadzba_kurzarbeit", "0.5"},
      {"bonus_do_15", "100"},    {"bonus_od_15_do_18", "50"},    {"bonus_znizenie", "0.1"},  {"bonus_limit_1", "29"},
      {"bonus_limit_2", "36"},   {"bonus_limit_3", "43"},        {"bonus_limit_4", "50"},    {"bonus_limit_5", "57"},
      {"bonus_limit_6", "64"},   {"nasobok_ziv_minima", "92.8"}};
  for (const auto& [sKod, sHodnota] : aVypocet)
    Pridaj(a, 2026, QStringLiteral("vypocet.") + QLatin1StringView(sKod), sHodnota);

  // A student's agreement pays no pension insurance up to 66 euro a month for a
  // student under 18 and 155 euro for an older one in 2013, 68 and 159 in 2014, and
  // 200 for both from 2015.
  for (int nRok = 2013; nRok <= 2022; ++nRok) {
    Pridaj(a, nRok, QStringLiteral("vypocet.bps_nizsia"), nRok == 2013 ? "66" : nRok == 2014 ? "68" : "200");
    Pridaj(a, nRok, QStringLiteral("vypocet.bps_vyssia"), nRok == 2013 ? "155" : nRok == 2014 ? "159" : "200");
  }

  // Up to 2022: 500 euro exempt of each 13th or 14th salary and the health
  // deductible of 380 euro; a child from 6 to 15 gets 1.70 times the child amount
  // from July 2021 and 1.85 times it in 2022, none more before; from July 2022 70
  // euro a child under 15 and 40 an older one, limited to 20 % of the partial base
  // for one child and 7 % more for each further one; the short-time-work rate of
  // 0.5 % from March 2022.
  for (int nRok = 2018; nRok <= 2022; ++nRok) {
    Pridaj(a, nRok, QStringLiteral("vypocet.oop_plat_13_14"), "500");
    Pridaj(a, nRok, QStringLiteral("vypocet.odpocet_zp"), "380");
    Pridaj(a, nRok, QStringLiteral("vypocet.bonus_koef"), nRok == 2022 ? "1.85" : "0");
  }
  Pridaj(a, 2021, QStringLiteral("vypocet.bonus_koef_od_7"), "1.7");
  Pridaj(a, 2022, QStringLiteral("vypocet.bonus_do_15_od_7"), "70");
  Pridaj(a, 2022, QStringLiteral("vypocet.bonus_od_15_od_7"), "40");
  Pridaj(a, 2022, QStringLiteral("vypocet.sadzba_kurzarbeit"), "0.5");
  for (int i = 0; i < 6; ++i)
    Pridaj(a, 2022, QStringLiteral("vypocet.bonus_limit_%1").arg(i + 1), QByteArray::number(20 + 7 * i).constData());

  // The computation of 2023 to 2025: 200 euro exempt on agreements and for a
  // student's agreement, 605.50, 652 and 715 on seasonal work, 500 of each 13th or
  // 14th salary, a minimum health contribution of 32.81, 40.32 and 41.08, the
  // deductible 380, the bonus threshold 2145, the short-time-work rate 0.5 %, the
  // high tax base above 92.8 times the subsistence minimum; the bonus up to 2024 140
  // for a child up to 18 and 50 for an older one, limited to 20 % of the partial
  // base for one child and 7 % more for each further one up to six, in 2025 100
  // under 15 and 50 from 15 to 18, less a tenth of the excess over the threshold,
  // limited to 29 % and 7 % more for each further child.
  const char* aSezonna[] = {"605.5", "652", "715"};
  const char* aMinZP[] = {"32.81", "40.32", "41.08"};
  for (int nRok = 2023; nRok <= 2025; ++nRok) {
    const std::pair<const char*, const char*> aRok[] = {
        {"oop_dohoda", "200"},   {"oop_dohoda_sezonna", aSezonna[nRok - 2023]}, {"oop_plat_13_14", "500"},
        {"min_odvod_zp", aMinZP[nRok - 2023]}, {"odpocet_zp", "380"}, {"hranica_bonusu", "2145"},
        {"bps_nizsia", "200"}, {"bps_vyssia", "200"}, {"sadzba_kurzarbeit", "0.5"}, {"nasobok_ziv_minima", "92.8"}};
    for (const auto& [sKod, sHodnota] : aRok)
      Pridaj(a, nRok, QStringLiteral("vypocet.") + QLatin1StringView(sKod), sHodnota);
    const int nLimit1 = nRok <= 2024 ? 20 : 29;
    for (int i = 0; i < 6; ++i)
      Pridaj(a, nRok, QStringLiteral("vypocet.bonus_limit_%1").arg(i + 1), QByteArray::number(nLimit1 + 7 * i).constData());
    if (nRok <= 2024) {
      Pridaj(a, nRok, QStringLiteral("vypocet.bonus_do_18"), "140");
      Pridaj(a, nRok, QStringLiteral("vypocet.bonus_nad_18"), "50");
    } else {
      Pridaj(a, nRok, QStringLiteral("vypocet.bonus_do_15"), "100");
      Pridaj(a, nRok, QStringLiteral("vypocet.bonus_od_15_do_18"), "50");
      Pridaj(a, nRok, QStringLiteral("vypocet.bonus_znizenie"), "0.1");
    }
  }

  // The employer pays sick leave and injuries for the first 10 days of the
  // incapacity, in 2026 for 14; the care of a family member is paid for 10 days,
  // for 14 from April 2021.
  for (int nRok = 2018; nRok <= 2026; ++nRok) {
    Pridaj(a, nRok, QStringLiteral("dpn.platene_dni"), nRok == 2026 ? "14" : "10");
    Pridaj(a, nRok, QStringLiteral("dpn.osetrovanie_dni"), nRok >= 2022 ? "14" : "10");
  }
  Pridaj(a, 2021, QStringLiteral("dpn.osetrovanie_dni_od_4"), "14");

  const QMap<int, QMap<QString, QString>> aDodane = Dodane(t.owner);
  EXPECT_EQ(aDodane.keys(), a.keys());
  for (auto it = a.constBegin(); it != a.constEnd(); ++it)
    EXPECT_EQ(aDodane.value(it.key()), *it) << it.key();

  // What the law derives, from the values themselves: the maximum bases a twelfth
  // of the general base times 7 up to 2024 and 11 from 2025 (health 5), the hourly
  // minimum wage the monthly over 174 hours, the monthly band limits a twelfth of
  // the annual ones; every row names a provision of an act.
  EXPECT_EQ(t.owner.Value(QStringLiteral(
                "SELECT count(*) FROM ksz.mzd_zakonne_hodnoty v JOIN ksz.mzd_zakonne_hodnoty m ON m.rok = v.rok AND "
                "m.kod LIKE 'konfig._p_maxzak' JOIN ksz.mzd_zakonne_hodnoty z ON z.rok = v.rok AND z.kod = "
                "'konfig.zd_maxzak' JOIN ksz.mzd_zakonne_hodnoty h ON h.rok = v.rok AND h.kod = 'konfig.min_hod_mzda' "
                "JOIN ksz.mzd_zakonne_hodnoty n ON n.rok = v.rok AND n.kod = 'konfig.min_mzda' WHERE v.kod = "
                "'konfig.vym_zaklad' AND m.hodnota = round(v.hodnota / 12 * CASE WHEN v.rok <= 2024 THEN 7 ELSE 11 "
                "END, 2) AND z.hodnota = round(v.hodnota / 12 * 5, 2) AND h.hodnota = round(n.hodnota / 174, 3)"))
                .toInt(),
            27);
  EXPECT_EQ(t.owner.Value(QStringLiteral(
                "SELECT count(*) FROM ksz.mzd_zakonne_hodnoty m JOIN ksz.mzd_zakonne_hodnoty r ON r.rok = m.rok AND "
                "r.kod = replace(m.kod, 'mesacne', 'rocne') WHERE m.kod LIKE 'dan.mesacne_hranica_%' AND "
                "abs(m.hodnota - r.hodnota / 12) >= 0.01"))
                .toInt(),
            0);
  EXPECT_EQ(t.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.mzd_zakonne_hodnoty WHERE zdroj !~ "
                                         "'^§ [0-9]+.* (zákona|Zákonník) .*č\\. [0-9]+/[0-9]{4} Z\\. z\\.'"))
                .toInt(),
            0);
  // The settlement's full and reduced non-taxable amounts are the return's multiples
  // times the year's subsistence minimum, cut to thousandths and rounded to cents.
  EXPECT_EQ(t.owner.Value(QStringLiteral(
                "SELECT count(*) FROM ksz.mzd_zakonne_hodnoty z JOIN ksz.mzd_zakonne_hodnoty m ON m.rok = z.rok AND "
                "m.kod = 'konfig.ziv_minimum' JOIN ksz.mzd_zakonne_hodnoty n ON n.rok = z.rok AND n.kod = "
                "'zuct.nasobok_nczd' JOIN ksz.mzd_zakonne_hodnoty p ON p.rok = z.rok AND p.kod = 'zuct.nasobok_plnej_nczd' "
                "JOIN ksz.mzd_zakonne_hodnoty f ON f.rok = z.rok AND f.kod = 'zuct.nczd_plna' WHERE z.kod = "
                "'zuct.suma_nczd' AND z.hodnota = round(trunc(n.hodnota * m.hodnota, 3), 2) "
                "AND f.hodnota = round(trunc(p.hodnota * m.hodnota, 3), 2)"))
                .toInt(),
            2);
  // The application reads them and may not write them.
  EXPECT_EQ(t.owner.Value(QStringLiteral("SELECT has_table_privilege('app', 'ksz.mzd_zakonne_hodnoty', 'SELECT') AND NOT "
                                         "has_table_privilege('app', 'ksz.mzd_zakonne_hodnoty', 'INSERT, UPDATE, DELETE')"))
                .toBool(),
            true);
}

namespace {

QString KonfigRoka(TSYS_Connection& c, int nRok) {
  return c
      .Value(QStringLiteral("SELECT concat_ws('|', trim_scale(min_mzda), trim_scale(vym_zaklad), trim_scale(sp_maxzak), "
                            "trim_scale(tyz_uvazok), trim_scale(zdrav_zl1), trim_scale(zdrav_zc1), trim_scale(zdrav_zc2), "
                            "trim_scale(staro_zl1), trim_scale(zames_zl1), trim_scale(urazo_zl1), zdrav_max, nemoc_max, "
                            "urazo_max, staro_min, staro_uvazok) FROM ksz.mzd_konfig_modul WHERE rok = :r"),
             {{QStringLiteral("r"), nRok}})
      .toString();
}

} // namespace

// A new client's first year starts with the payroll configuration of the law of
// that year; a first year whose rates are not delivered (2024, 2027) has none.
TEST(SYS_ZakonneHodnoty, NewClientsFirstYearTakesTheYearsValues) {
  struct TCase {
    int nRok;
    const char* sKonfig;
  } const aCases[] = {
      {2026, "915|18288|16764|40|11|5|2.5|14|0.5|0.8|N|A|N|N|N"},
      {2025, "816|17160|15730|40|11|4|2|14|0.5|0.8|N|A|N|N|N"},
      {2027, ""},
      {2024, ""},
  };
  for (const TCase& k : aCases) {
    SCOPED_TRACE(k.nRok);
    TTestClientDatabase db(k.nRok);
    TSYS_Connection c(QStringLiteral("owner"));
    db.Connect(c, QStringLiteral("ksz"));
    EXPECT_EQ(KonfigRoka(c, k.nRok), QString::fromLatin1(k.sKonfig));
    EXPECT_EQ(c.Value(QStringLiteral("SELECT count(*) FROM ksz.mzd_konfig_modul")).toInt(), k.sKonfig[0] ? 1 : 0);
  }
}

// A faulty row of the delivered file stops the creation of the client database
// before anything of it is written, naming the row, its year and code; so does a
// year whose bands are incomplete or do not rise.
TEST(SYS_ZakonneHodnoty, FaultyFileStopsTheCreation) {
  struct TCase {
    const char* sFrom;
    const char* sTo;
    const char* sMessage;
  } const aCases[] = {
      {"(2018, 'konfig.min_mzda', '480.00'", "(1899, 'konfig.min_mzda', '480.00'",
       "Dodané zákonné hodnoty miezd, riadok 1 (1899 konfig.min_mzda): rok nemá predpísaný tvar !"},
      {"(2018, 'konfig.min_hod_mzda'", "(2018, 'konfig.Min_hod_mzda'",
       "riadok 2 (2018 konfig.Min_hod_mzda): kód nemá predpísaný tvar !"},
      {"(2018, 'konfig.ziv_minimum'", "(2018, 'konfig.ziv_min'",
       "riadok 3 (2018 konfig.ziv_min): stĺpec nie je v konfigurácii miezd !"},
      {"(2018, 'konfig.vym_zaklad', '10944.00'", "(2018, 'konfig.vym_zaklad', '10 944,00'",
       "riadok 4 (2018 konfig.vym_zaklad): hodnota nie je nezáporné číslo so štyrmi desatinnými miestami !"},
      {"(2018, 'konfig.zd_maxzak', '4560.00'", "(2018, 'konfig.zd_maxzak', '-4560.00'",
       "riadok 5 (2018 konfig.zd_maxzak): hodnota nie je nezáporné číslo"},
      {"(2026, 'zalozenie.staro_max', '1'", "(2026, 'zalozenie.staro_max', '2'",
       "(2026 zalozenie.staro_max): prepínač má hodnotu 1 alebo 0 !"},
      {"(2026, 'dan.sadzba_4', '35.00'", "(2026, 'dan.sadzba_4', '135.00'",
       "(2026 dan.sadzba_4): sadzba alebo deliteľ nie je od 1 do 100 !"},
      {"(2025, 'zuct.max_ddp'", "(2025, 'zuct.max_dds'", "(2025 zuct.max_dds): kód ročného zúčtovania nie je známy !"},
      {"(2026, 'dan.sadzba_15'", "(2026, 'dan.sadzba_16'", "(2026 dan.sadzba_16): kód dane nie je známy !"},
      {"(2026, 'vypocet.oop_trener'", "(2026, 'vypocet.oop_sportovec'",
       "(2026 vypocet.oop_sportovec): kód výpočtu miezd nie je známy !"},
      {"(2021, 'dpn.osetrovanie_dni_od_4'", "(2021, 'dpn.osetrovanie_dni_od_13'",
       "(2021 dpn.osetrovanie_dni_od_13): kód náhrad pri DPN nie je známy !"},
      {"(2026, 'dpn.platene_dni', '14'", "(2026, 'dpn.platene_dni', '14.5'",
       "(2026 dpn.platene_dni): počet dní nie je celé číslo od 0 do 31 !"},
      {"(2018, 'konfig.odp_dieta', '21.56', '§ 33 zákona č. 595/2003 Z. z. o dani z príjmov')",
       "(2018, 'konfig.odp_dieta', '21.56', ' ')",
       "riadok 11 (2018 konfig.odp_dieta): chýba ustanovenie zákona !"},
      {"(2018, 'konfig.odp_zakl_rocne'", "(2018, 'konfig.odp_zakl'",
       "riadok 10 (2018 konfig.odp_zakl): kód je v roku uvedený druhýkrát !"},
      {"(2025, 'zalozenie.zdrav_zc1'", "(2026, 'zalozenie.zdrav_zc1'",
       "(2026 zalozenie.zdrav_zc1): stĺpec konfigurácie je v roku uvedený druhýkrát !"},
      {"(2026, 'dan.rocne_hranica_2', '60349.21'", "(2026, 'dan.rocne_hranica_2', '40349.21'",
       "Dodané zákonné hodnoty miezd, rok 2026: pásma dane nie sú úplné alebo nestúpajú !"},
      {"(2026, 'dan.mesacne_hranica_3'", "(2026, 'dan.mesacne_hranica_4'",
       "Dodané zákonné hodnoty miezd, rok 2026: pásma dane nie sú úplné alebo nestúpajú !"},
  };
  for (const TCase& k : aCases) {
    SCOPED_TRACE(k.sTo);
    TTestClientDatabase::ExpectCreationStops(QStringLiteral("901_"), QString::fromUtf8(k.sFrom),
                                             QString::fromUtf8(k.sTo), QString::fromUtf8(k.sMessage));
  }
}

namespace {

// What the upgrade brings, as text: the table with its keys, the application's
// rights on it and every delivered row.
QString Hodnoty(TSYS_Connection& c) {
  return KatalogTabuliek(c, {QStringLiteral("mzd_zakonne_hodnoty")}) + QStringLiteral("\n--\n") +
         KatalogDotazov(c, {"SELECT has_table_privilege('app', 'ksz.mzd_zakonne_hodnoty', 'SELECT')::text || "
                            "has_table_privilege('app', 'ksz.mzd_zakonne_hodnoty', 'INSERT')::text",
                            "SELECT string_agg(concat_ws('|', rok, kod, hodnota, zdroj), E'\\n' ORDER BY rok, kod) "
                            "FROM ksz.mzd_zakonne_hodnoty"});
}

QString Upgrade(const QString& sFrom = QString(), const QString& sTo = QString()) {
  TSYS_SqlLibrary library(TTestClientDatabase::LibraryFolder());
  library.Load();
  QString s = library.Script(QStringLiteral("upg026425"));
  if (!sFrom.isEmpty()) {
    EXPECT_TRUE(s.contains(sFrom));
    s.replace(sFrom, sTo);
  }
  return s;
}

} // namespace

// A database made before the delivered values gets them as a new one has them; the
// configuration rows it has keep what the firm typed; run again, it changes
// nothing. A faulty file refuses the upgrade with nothing written.
TEST(SYS_ZakonneHodnoty, UpgradeBringsTheValues) {
  TClientSession t;
  const QString sNovy = Hodnoty(t.owner);
  ASSERT_TRUE(sNovy.contains(QStringLiteral("2026|konfig.min_mzda|915.0000|"))) << sNovy.toStdString();
  t.owner.ExecScript(QStringLiteral("DROP TABLE ksz.mzd_zakonne_hodnoty;"
                                    "UPDATE ksz.mzd_konfig_modul SET min_mzda = 900, staro_zl1 = 13 WHERE rok = 2026"));

  try {
    RunOwnerScripts(t.owner, {Upgrade(QStringLiteral("(2026, 'konfig.min_mzda', '915.00'"),
                                      QStringLiteral("(2026, 'konfig.min_mzda', '915,00'"))});
    ADD_FAILURE() << "the faulty file must refuse the upgrade";
  } catch (const EDatabase& e) {
    EXPECT_TRUE(e.Text().contains(QStringLiteral("Dodané zákonné hodnoty miezd, riadok ")) &&
                e.Text().contains(QStringLiteral("(2026 konfig.min_mzda): hodnota nie je nezáporné číslo")))
        << e.Text().toStdString();
  }
  EXPECT_EQ(t.owner.Value(QStringLiteral("SELECT to_regclass('ksz.mzd_zakonne_hodnoty') IS NULL")).toBool(), true);

  for (int i = 0; i < 2; ++i) {
    RunOwnerScripts(t.owner, {Upgrade()});
    EXPECT_EQ(Hodnoty(t.owner), sNovy) << i;
  }
  EXPECT_EQ(t.owner.Value(QStringLiteral("SELECT trim_scale(min_mzda) || '|' || trim_scale(staro_zl1) FROM "
                                         "ksz.mzd_konfig_modul WHERE rok = 2026"))
                .toString(),
            QStringLiteral("900|13"));
}
