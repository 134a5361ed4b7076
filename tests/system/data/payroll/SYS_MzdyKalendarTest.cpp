#include "support/ClientSession.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/payroll/SYS_MzdyKalendar.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"

#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

// A client with the open year 2026 (payroll month May) and its payroll
// configuration of 40 full-time weekly hours.
class SYS_MzdyKalendar : public ::testing::Test {
protected:
  void SetUp() override {
    SYS_Global->bInitKal = false;
    t.AsOwner(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N');"
                             "INSERT INTO ksz.lokal_param (rok, mzdy_mesiac) VALUES (2026, '5');"
                             "DELETE FROM ksz.mzd_konfig_modul; INSERT INTO ksz.mzd_konfig_modul (rok, tyz_uvazok) VALUES (2026, 40)"));
  }
  void TearDown() override { SYS_Global->bInitKal = false; }

  // The month's record as "days/working days/holidays/types of its days", the
  // types of days it lacks as "-".
  QString Mesiac(int nRok, int nMesiac) {
    QStringList aDni;
    for (int d = 1; d <= 31; ++d)
      aDni << QStringLiteral("coalesce(k.d%1, '-')").arg(d);
    return t.owner
        .Value(QStringLiteral("SELECT k.dnikal || '/' || k.dnipr || '/' || k.dnisv || '/' || %1 FROM ksz.mzd_kalendar k "
                              "JOIN ksz.subjekty s ON s.cislo_subjektu = k.cislo_subjektu WHERE s.rok = :rok AND "
                              "k.mesiac = :mesiac")
                   .arg(aDni.join(QStringLiteral(" || "))),
               {{QStringLiteral("rok"), nRok}, {QStringLiteral("mesiac"), nMesiac}})
        .toString();
  }
  // The record numbers of the year's calendar records, ascending, joined by ",".
  QString Zaznamy(int nRok) {
    return t.owner
        .Value(QStringLiteral("SELECT coalesce(string_agg(k.cislo_subjektu::text, ',' ORDER BY k.cislo_subjektu), '') "
                              "FROM ksz.mzd_kalendar k JOIN ksz.subjekty s ON s.cislo_subjektu = k.cislo_subjektu "
                              "WHERE s.rok = :rok"),
               {{QStringLiteral("rok"), nRok}})
        .toString();
  }
  // Marks day nDen of a month of the year as a holiday on a working day, as the
  // calendar's set-up does: its type "S" and the month's counts moved.
  void Sviatok(int nRok, int nMesiac, int nDen) {
    t.owner.Exec(QStringLiteral("UPDATE ksz.mzd_kalendar k SET d%1 = 'S', dnipr = dnipr - 1, dnisv = dnisv + 1 "
                                "FROM ksz.subjekty s WHERE s.cislo_subjektu = k.cislo_subjektu AND s.rok = :rok "
                                "AND k.mesiac = :mesiac")
                     .arg(nDen),
                 {{QStringLiteral("rok"), nRok}, {QStringLiteral("mesiac"), nMesiac}});
  }
  // Fills year nRok, whose days of rest are not delivered: the standard calendar, and
  // the user told that its holidays are left for him to mark.
  void Nedodany(int nRok) {
    ASSERT_TRUE(VyplnKalend(QString::number(nRok))) << t.Messages().toStdString();
    EXPECT_EQ(t.Messages(), Nedodane(nRok));
    t.prompter.aMessages.clear();
  }
  static QString Nedodane(int nRok) {
    return S("Štátne sviatky a dni pracovného pokoja roku %1 nie sú dodané s programom, v kalendári nie sú označené a "
             "pracovné dni ich zahŕňajú: označte ich vo funkcii Nastavenie kalendára !")
        .arg(nRok);
  }
  void ExpectNoMessage() {
    EXPECT_EQ(t.Messages(), QString());
    t.prompter.aMessages.clear();
  }

  TClientSession t;
};

} // namespace

// A year without its calendar gets twelve months of the standard calendar: Monday
// to Friday "P", the weekend "D", the days a month lacks empty; a delivered day of
// rest on a weekday is a holiday "S" (1 and 6 January 2026), one on a weekend stays
// "D". A year whose days of rest are not delivered has no holidays, and says so.
TEST_F(SYS_MzdyKalendar, FillsAYearWithTheStandardCalendar) {
  for (const char* sRok : {"2025", "2026"})
    ASSERT_TRUE(VyplnKalend(QLatin1String(sRok))) << t.Messages().toStdString();
  ExpectNoMessage();
  Nedodany(2027);
  Nedodany(2028);
  const struct {
    int nRok, nMesiac;
    const char* sMesiac;
  } cases[] = {
      {2027, 1, "31/21/0/PDDPPPPPDDPPPPPDDPPPPPDDPPPPPDD"},
      {2027, 2, "28/20/0/PPPPPDDPPPPPDDPPPPPDDPPPPPDD---"},
      {2027, 4, "30/22/0/PPDDPPPPPDDPPPPPDDPPPPPDDPPPPP-"},
      {2028, 2, "29/21/0/PPPPDDPPPPPDDPPPPPDDPPPPPDDPP--"},
      {2025, 3, "31/21/0/DDPPPPPDDPPPPPDDPPPPPDDPPPPPDDP"},
      {2026, 1, "31/20/2/SPDDPSPPPDDPPPPPDDPPPPPDDPPPPPD"},
      {2026, 4, "30/20/2/PPSDDSPPPPDDPPPPPDDPPPPPDDPPPP-"},
      {2026, 5, "31/20/1/SDDPPPPPDDPPPPPDDPPPPPDDPPPPPDD"},
      {2026, 9, "30/22/0/PPPPDDPPPPPDDPPPPPDDPPPPPDDPPP-"},
      {2026, 12, "31/21/2/PPPPDDPPPPPDDPPPPPDDPPPSSDDPPPP"},
      {2025, 11, "30/20/0/DDPPPPPDDPPPPPDDPPPPPDDPPPPPDD-"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Mesiac(c.nRok, c.nMesiac), QLatin1String(c.sMesiac)) << c.nRok << "/" << c.nMesiac;
  EXPECT_EQ(t.owner.Value(QStringLiteral("SELECT count(*) || '/' || count(DISTINCT k.mesiac) || '/' || sum(k.dnisv) "
                                         "|| '/' || min(s.zlozka) || '/' || max(s.zlozka) FROM ksz.mzd_kalendar k "
                                         "JOIN ksz.subjekty s ON s.cislo_subjektu = k.cislo_subjektu WHERE s.rok = 2027"))
                .toString(),
            QStringLiteral("12/12/0/920/920"));
}

// A year of twelve records is left alone, odd as they may be; one of any other
// number of records is built anew from the standard calendar, what was marked in it
// lost.
TEST_F(SYS_MzdyKalendar, RebuildsAYearWithoutExactlyTwelveRecords) {
  const struct {
    const char* sPrípad;
    const char* sZmena; // on the year 2027 of the standard calendar, a holiday on 1 January marked
    bool bNanovo;
  } cases[] = {
      {"twelve, one odd", "", false},
      {"eleven", "DELETE FROM ksz.subjekty WHERE cislo_subjektu = (SELECT max(k.cislo_subjektu) FROM "
                 "ksz.mzd_kalendar k JOIN ksz.subjekty s USING (cislo_subjektu) WHERE s.rok = 2027)",
       true},
      {"thirteen", "WITH s AS (INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) "
                   "VALUES (920, 2027, 'X', 'X', 0, 0) RETURNING cislo_subjektu) "
                   "INSERT INTO ksz.mzd_kalendar (cislo_subjektu, mesiac, d1, dnikal, dnipr, dnisv) "
                   "SELECT cislo_subjektu, 3, 'D', 31, 0, 0 FROM s",
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sPrípad);
    t.AsOwner(QStringLiteral("DELETE FROM ksz.subjekty WHERE zlozka = 920"));
    Nedodany(2027);
    Sviatok(2027, 1, 1);
    if (*c.sZmena)
      t.AsOwner(QString::fromUtf8(c.sZmena));
    const QString sPred = Zaznamy(2027);
    ASSERT_TRUE(VyplnKalend(QStringLiteral("2027"))) << t.Messages().toStdString();
    EXPECT_EQ(t.Messages(), c.bNanovo ? Nedodane(2027) : QString());
    t.prompter.aMessages.clear();
    EXPECT_EQ(Zaznamy(2027).count(u',') + 1, 12);
    EXPECT_EQ(Zaznamy(2027) != sPred, c.bNanovo);
    EXPECT_EQ(Mesiac(2027, 1), c.bNanovo ? QStringLiteral("31/21/0/PDDPPPPPDDPPPPPDDPPPPPDDPPPPPDD")
                                         : QStringLiteral("31/20/1/SDDPPPPPDDPPPPPDDPPPPPDDPPPPPDD"));
    EXPECT_EQ(t.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.subjekty WHERE zlozka = 920 AND rok = 2027")).toInt(),
              12);
  }
}

// A calendar that cannot be written leaves the year as it was: the records the
// filling deleted come back, and the failure is the filling's.
TEST_F(SYS_MzdyKalendar, AFailedFillingChangesNothing) {
  Nedodany(2027);
  t.AsOwner(QStringLiteral("DELETE FROM ksz.subjekty WHERE cislo_subjektu = (SELECT max(cislo_subjektu) FROM "
                           "ksz.subjekty WHERE zlozka = 920);"
                           "ALTER TABLE ksz.mzd_kalendar ADD CONSTRAINT bez_dna_d CHECK (d1 <> 'D') NOT VALID"));
  const QString sPred = Zaznamy(2027);
  ASSERT_EQ(sPred.count(u',') + 1, 11);
  EXPECT_FALSE(VyplnKalend(QStringLiteral("2027")));
  ASSERT_FALSE(t.MessageTexts().isEmpty());
  EXPECT_TRUE(t.MessageTexts().last().startsWith(S("Chyba pri vyplnení kalendára !\r\rChybové hlásenie:\r")))
      << t.Messages().toStdString();
  EXPECT_EQ(Zaznamy(2027), sPred);
}

// The session holds the calendar of one year: asked again for it, it answers from
// memory; another year, or the flag cleared, reads the records again.
TEST_F(SYS_MzdyKalendar, HoldsTheCalendarOfTheYearAskedFor) {
  ASSERT_TRUE(VyplnKalend(QStringLiteral("2026")));
  Nedodany(2027);
  ASSERT_TRUE(InitKal(QStringLiteral("2026")));
  EXPECT_TRUE(SYS_Global->bInitKal);
  EXPECT_EQ(MzdyKalendar().Rok(), 2026);
  EXPECT_EQ(MzdyKalendar().Mesiac(1).nDniPr, 20);

  Sviatok(2026, 1, 2);
  const TSYS_Connection::TCounts pred = t.module.SQLConnect.Counts();
  ASSERT_TRUE(InitKal(QStringLiteral("2026")));
  EXPECT_EQ(t.module.SQLConnect.Counts().nTrips, pred.nTrips);
  EXPECT_EQ(MzdyKalendar().Mesiac(1).nDniPr, 20);

  ASSERT_TRUE(InitKal(QStringLiteral("2027")));
  EXPECT_EQ(MzdyKalendar().Rok(), 2027);
  EXPECT_EQ(MzdyKalendar().Mesiac(1).nDniPr, 21);
  EXPECT_EQ(MzdyKalendar().Mesiac(2).nDniKal, 28);

  ASSERT_TRUE(InitKal(QStringLiteral("2026")));
  SYS_Global->bInitKal = false;
  ASSERT_TRUE(InitKal(QStringLiteral("2026")));
  EXPECT_EQ(MzdyKalendar().Mesiac(1).nDniPr, 19);
  EXPECT_EQ(MzdyKalendar().Mesiac(1).nDniSv, 3);
  EXPECT_EQ(MzdyKalendar().Mesiac(1).aDni[1], u'S');
  EXPECT_EQ(MzdyKalendar().Mesiac(1).aDni[2], u'D');
  ExpectNoMessage();
}

// A year without its twelve months is no calendar: the failure names it, and the
// session holds none.
TEST_F(SYS_MzdyKalendar, AYearWithoutItsMonthsIsNoCalendar) {
  ASSERT_TRUE(VyplnKalend(QStringLiteral("2026")));
  ASSERT_TRUE(InitKal(QStringLiteral("2026")));
  t.AsOwner(QStringLiteral("DELETE FROM ksz.subjekty WHERE cislo_subjektu = (SELECT max(cislo_subjektu) FROM "
                           "ksz.subjekty WHERE zlozka = 920)"));
  for (const char* sRok : {"2026", "2029"}) {
    SYS_Global->bInitKal = false;
    EXPECT_FALSE(InitKal(QLatin1String(sRok)));
    EXPECT_EQ(t.Messages(), S("Chyba pri inicializácií kalendára !\r\rChybové hlásenie:\rKalendár nie je vyplnený !"));
    EXPECT_FALSE(SYS_Global->bInitKal);
    t.prompter.aMessages.clear();
  }
  // Nor does a contract's fund of a month of that year come out 0 as if it were one.
  TSYS_MzdyKalendar::TFond f;
  f.nDni = 5;
  EXPECT_FALSE(GetPracovnyFond(QDate(2026, 5, 12), QDate(), Currency(40), QStringLiteral("001"), Currency(40), f));
  EXPECT_EQ(f.nDni, Currency());
  EXPECT_EQ(t.Messages(), S("Chyba pri inicializácií kalendára !\r\rChybové hlásenie:\rKalendár nie je vyplnený !"));
}

// The days of the fund between two dates come from the records of their months, in
// one query: a holiday counts, a rest day and a day without a type do not, nor the
// days of a month without a record.
TEST_F(SYS_MzdyKalendar, CountsTheWorkingDaysBetweenTwoDates) {
  ASSERT_TRUE(VyplnKalend(QStringLiteral("2026")));
  Sviatok(2026, 5, 1);
  Sviatok(2026, 5, 8);
  t.AsOwner(QStringLiteral("UPDATE ksz.mzd_kalendar k SET d12 = NULL FROM ksz.subjekty s WHERE s.cislo_subjektu = "
                           "k.cislo_subjektu AND s.rok = 2026 AND k.mesiac = 5"));
  const struct {
    QDate dOd, dDo;
    int nDni;
    qint64 nTripov;
  } cases[] = {
      {QDate(2026, 5, 1), QDate(2026, 5, 1), 1, 1},   // a holiday
      {QDate(2026, 5, 2), QDate(2026, 5, 3), 0, 1},   // a weekend
      {QDate(2026, 5, 11), QDate(2026, 5, 13), 2, 1}, // the 12th without a type
      {QDate(2026, 5, 1), QDate(2026, 5, 31), 20, 1},
      {QDate(2026, 4, 27), QDate(2026, 6, 5), 29, 1}, // three months
      {QDate(2026, 12, 28), QDate(2027, 1, 8), 4, 1}, // 2027 has no calendar
      {QDate(2026, 5, 13), QDate(2026, 5, 12), 0, 0},
  };
  for (const auto& c : cases) {
    const qint64 nPred = t.module.SQLConnect.Counts().nTrips;
    EXPECT_EQ(GetPocetPracovnychDni(c.dOd, c.dDo), c.nDni) << c.dOd.toString(Qt::ISODate).toStdString();
    EXPECT_EQ(t.module.SQLConnect.Counts().nTrips - nPred, c.nTripov) << c.dOd.toString(Qt::ISODate).toStdString();
  }
  ExpectNoMessage();
}

// The fund of a contract in the payroll month: its days of type "P" or "S" from its
// start, clipped to the month, to its end, the whole month's days, and the hours of
// each at the contract's weekly hours (an employment relationship without them: the
// full-time week), in whole half-hours rounded half up.
TEST_F(SYS_MzdyKalendar, CountsTheFundOfAContractInThePayrollMonth) {
  ASSERT_TRUE(VyplnKalend(QStringLiteral("2026")));
  Nedodany(2027);
  Sviatok(2026, 6, 1);
  const QDate dZiadny;
  const struct {
    const char* sMesiac;
    QDate dZac, dKon;
    const char* sUvazok;
    const char* sDruh;
    const char* sFond; // hours/days/month's hours/month's days
  } cases[] = {
      {"5", QDate(2026, 5, 12), dZiadny, "30", "001", "84/14/126/21"},
      {"5", QDate(2026, 5, 12), QDate(2026, 5, 12), "13", "001", "2.5/1/54.5/21"},
      {"5", QDate(2026, 5, 12), QDate(2026, 5, 14), "37.5", "001", "22.5/3/157.5/21"},
      {"5", QDate(2026, 5, 12), QDate(2026, 5, 12), "20", "002", "4/1/84/21"},
      {"5", QDate(2026, 5, 12), QDate(2026, 5, 12), "7", "001", "1.5/1/29.5/21"},
      {"5", QDate(2020, 1, 1), dZiadny, "0", "003", "0/21/0/21"},
      {"5", QDate(2026, 6, 1), dZiadny, "30", "001", "0/0/0/0"},
      {"5", QDate(2020, 1, 1), QDate(2026, 4, 30), "30", "001", "0/0/0/0"},
      {"6", dZiadny, dZiadny, "0", "001", "176/22/176/22"},
      {"6", QDate(2026, 6, 10), dZiadny, "40", "001", "120/15/176/22"},
      {"13", QDate(2026, 3, 1), dZiadny, "40", "001", "168/21/168/21"},
  };
  for (const auto& c : cases) {
    SYS_Global->SetLokalVar(SYS_Global->srMzdyMesiac, QLatin1String(c.sMesiac));
    TSYS_MzdyKalendar::TFond f;
    ASSERT_TRUE(GetPracovnyFond(c.dZac, c.dKon, Currency(QString::fromLatin1(c.sUvazok)), QLatin1String(c.sDruh), Currency(40),
                                f))
        << t.Messages().toStdString();
    const auto cislo = [](const Currency& n) {
      QString s = n.ToNumeric();
      while (s.endsWith(u'0'))
        s.chop(1);
      if (s.endsWith(u'.'))
        s.chop(1);
      return s;
    };
    EXPECT_EQ(QStringList({cislo(f.nHodiny), cislo(f.nDni), cislo(f.nHodinyMesiaca), cislo(f.nDniMesiaca)})
                  .join(u'/'),
              QLatin1String(c.sFond))
        << c.sMesiac << " " << c.dZac.toString(Qt::ISODate).toStdString() << " " << c.sUvazok << " " << c.sDruh;
  }
  ExpectNoMessage();
}

namespace {

// The fixture's employees, each with a contracts record whose lines the fund is
// written into: in the register of year nRok, removed from year nVymaz (0: not).
class SYS_MzdyFond : public SYS_MzdyKalendar {
protected:
  void SetUp() override {
    SYS_MzdyKalendar::SetUp();
    t.AsOwner(QStringLiteral("INSERT INTO ksz.zlozky (cislo_zlozky, nazov, maska, admin, neponukat, "
                             "jednoznacna_referencia) VALUES (913, 'Druh pracovného pomeru', '###', 'A', 'N', 'A') "
                             "ON CONFLICT DO NOTHING"));
    for (const char* s : {"001", "002", "003"})
      aDruhy.insert(QLatin1String(s), Register(913, 2026, QLatin1String(s)));
  }
  int Register(int nZlozka, int nRok, const QString& sRefer) {
    return t.owner
        .Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, rok, refer, nazov, vytvoril, zmenil) VALUES "
                              "(:zlozka, :rok, :refer, :refer, 0, 0) RETURNING cislo_subjektu"),
               {{QStringLiteral("zlozka"), nZlozka}, {QStringLiteral("rok"), nRok}, {QStringLiteral("refer"), sRefer}})
        .toInt();
  }
  // The employee's contracts record.
  int Zamestnanec(const QString& sRefer, int nRok, int nVymaz) {
    const int nPracovnik = Register(902, nRok, sRefer);
    t.owner.Exec(QStringLiteral("INSERT INTO ksz.mzd_zakladne_udaje (cislo_subjektu, priezvisko, rok_vymaz, mz_vyp) "
                                "VALUES (:p, :refer, :vymaz, 'A')"),
                 {{QStringLiteral("p"), nPracovnik}, {QStringLiteral("refer"), sRefer}, {QStringLiteral("vymaz"), nVymaz}});
    const int nZmluvy = Register(924, nRok, sRefer);
    t.owner.Exec(QStringLiteral("INSERT INTO ksz.mzd_zmluvy_hlavicka (cislo_subjektu, pracovnik) VALUES (:z, :p)"),
                 {{QStringLiteral("z"), nZmluvy}, {QStringLiteral("p"), nPracovnik}});
    return nZmluvy;
  }
  void Zmluva(int nZmluvy, int nZmluva, const QDate& dZac, const QDate& dKon, const char* sUvazok, const char* sDruh) {
    t.owner.Exec(QStringLiteral("INSERT INTO ksz.mzd_zmluvy_polozka (cislo_subjektu, riadok, zmluva, zac_ppv, ukon_ppv, "
                                "uvazok, druh_ppv) VALUES (:z, :riadok, :zmluva, :zac, :kon, :uvazok, :druh)"),
                 {{QStringLiteral("z"), nZmluvy},
                  {QStringLiteral("riadok"), nZmluva},
                  {QStringLiteral("zmluva"), nZmluva},
                  {QStringLiteral("zac"), dZac},
                  {QStringLiteral("kon"), dKon},
                  {QStringLiteral("uvazok"), CurrVar(Currency(QString::fromLatin1(sUvazok)))},
                  {QStringLiteral("druh"), aDruhy.value(QLatin1String(sDruh))}});
  }
  // Per employee and line, by code and contract number: "flag hours/days/month's
  // hours/month's days", "-" for a value not written.
  QString Fondy() {
    return t.owner
        .Value(QStringLiteral(
            "SELECT string_agg(s.refer || zp.zmluva || ' ' || z.mz_vyp || ' ' || concat_ws('/', "
            "coalesce(trim_scale(zp.prfohod)::text, '-'), coalesce(trim_scale(zp.prfodni)::text, '-'), "
            "coalesce(trim_scale(zp.mprfohod)::text, '-'), coalesce(trim_scale(zp.mprfodni)::text, '-')), ', ' "
            "ORDER BY s.refer, zp.zmluva) FROM ksz.mzd_zmluvy_polozka zp JOIN ksz.mzd_zmluvy_hlavicka zh ON "
            "zh.cislo_subjektu = zp.cislo_subjektu JOIN ksz.mzd_zakladne_udaje z ON z.cislo_subjektu = zh.pracovnik "
            "JOIN ksz.subjekty s ON s.cislo_subjektu = z.cislo_subjektu"))
        .toString();
  }
  // A, B (removed after the working year) and E are the working year's employees, C
  // (removed in it) and D (from the year after) are not.
  void Zamestnanci() {
    const int nA = Zamestnanec(QStringLiteral("A"), 2026, 0);
    Zmluva(nA, 1, QDate(2020, 1, 1), QDate(), "0", "001");
    Zmluva(nA, 2, QDate(2026, 5, 12), QDate(), "10", "003");
    Zmluva(Zamestnanec(QStringLiteral("B"), 2025, 2027), 1, QDate(2026, 5, 12), QDate(2026, 5, 20), "30", "001");
    Zmluva(Zamestnanec(QStringLiteral("C"), 2024, 2026), 1, QDate(2020, 1, 1), QDate(), "40", "001");
    Zmluva(Zamestnanec(QStringLiteral("D"), 2027, 0), 1, QDate(2020, 1, 1), QDate(), "40", "001");
    Zmluva(Zamestnanec(QStringLiteral("E"), 2026, 0), 1, QDate(2020, 1, 1), QDate(2026, 4, 30), "20", "002");
  }

  QHash<QString, int> aDruhy; // the kinds' record numbers by code
};

const char* const sNezapisane = "A1 A -/-/-/-, A2 A -/-/-/-, B1 A -/-/-/-, C1 A -/-/-/-, D1 A -/-/-/-, E1 A -/-/-/-";

} // namespace

// Every contract line of the working year's employees gets the fund of the payroll
// month, and each of them is to be computed again; an employee removed in the
// working year or registered after it keeps his lines and flag.
TEST_F(SYS_MzdyFond, RecomputesTheFundOfTheWorkingYearsContracts) {
  ASSERT_TRUE(VyplnKalend(QStringLiteral("2026")));
  Zamestnanci();
  ASSERT_EQ(Fondy(), QLatin1String(sNezapisane));
  ASSERT_TRUE(PrepPrFond()) << t.Messages().toStdString();
  ExpectNoMessage();
  EXPECT_EQ(Fondy(), QStringLiteral("A1 N 168/21/168/21, A2 N 28/14/42/21, B1 N 42/7/126/21, C1 A -/-/-/-, "
                                    "D1 A -/-/-/-, E1 N 0/0/0/0"));
}

// Inside a caller's transaction the lines stay locked for it until it ends.
TEST_F(SYS_MzdyFond, KeepsTheLinesLockedUntilTheOutermostTransactionEnds) {
  ASSERT_TRUE(VyplnKalend(QStringLiteral("2026")));
  Zamestnanci();
  ASSERT_TRUE(SYS_ConnectionForm->FBeginTransaction());
  ASSERT_TRUE(PrepPrFond()) << t.Messages().toStdString();
  t.owner.ExecScript(QStringLiteral("SET lock_timeout = '50ms'"));
  const auto zamknute = [&] {
    try {
      t.owner.Exec(QStringLiteral("SELECT 1 FROM ksz.mzd_zmluvy_polozka FOR UPDATE"));
      return false;
    } catch (const EDatabase& e) {
      return e.sSqlState == QLatin1String("55P03");
    }
  };
  EXPECT_TRUE(zamknute());
  ASSERT_TRUE(SYS_ConnectionForm->FEndTransaction());
  EXPECT_FALSE(zamknute());
  EXPECT_EQ(Fondy().left(17), QStringLiteral("A1 N 168/21/168/2"));
}

// A payroll month whose year has no calendar gets no fund, nor does a year without
// its payroll month: the failure says so and no line or flag is written.
TEST_F(SYS_MzdyFond, AMonthWithoutCalendarWritesNothing) {
  ASSERT_TRUE(VyplnKalend(QStringLiteral("2026")));
  Zamestnanci();
  t.AsOwner(QStringLiteral("DELETE FROM ksz.subjekty WHERE cislo_subjektu = (SELECT max(cislo_subjektu) FROM "
                           "ksz.subjekty WHERE zlozka = 920)"));
  for (const char* sMesiac : {"5", "13"}) {
    SYS_Global->SetLokalVar(SYS_Global->srMzdyMesiac, QLatin1String(sMesiac));
    EXPECT_FALSE(PrepPrFond()) << sMesiac;
    EXPECT_EQ(t.Messages(), S("Chyba pri prepočte pracovného fondu !\r\rChybové hlásenie:\rKalendár nie je vyplnený !"));
    t.prompter.aMessages.clear();
    EXPECT_EQ(Fondy(), QLatin1String(sNezapisane));
  }
  SYS_Global->SetLokalVar(SYS_Global->srMzdyMesiac, QString());
  EXPECT_FALSE(PrepPrFond());
  EXPECT_EQ(t.Messages(),
            S("Chyba pri prepočte pracovného fondu !\r\rChybové hlásenie:\rMzdový mesiac roku 2026 nie je zadaný !"));
  EXPECT_EQ(Fondy(), QLatin1String(sNezapisane));
}
