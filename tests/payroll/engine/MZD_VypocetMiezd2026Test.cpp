#include "payroll/engine/FNC_MzdVypocetForm.h"
#include "payroll/engine/MZD_UvazokForm.h"
#include "payroll/engine/MZD_VypocetPrehlad.h"
#include "system/data/payroll/SYS_MzdyRoutines.h"
#include "support/ClientSession.h"
#include "support/MzdyVypocet.h"
#include "support/QStringPrint.h"
#include "support/SecondSession.h"
#include "support/StavKlientaNotify.h"
#include "system/core/runtime/SYS_AuditLog.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/core/runtime/SYS_MainNotify.h"
#include "system/ui/functions/SYS_FunkciaRun.h"

#include <QAction>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }

Currency C(const char* s) { return Currency(QString::fromLatin1(s)); }

// A firm of four employees in May 2026 (31 days), every pay to be computed:
//   00001 a main contract, 19 days and 152 hours of basic wage, 2 days of vacation
//         out of 20, 4 days of sickness and 2 of unpaid leave;
//   00002 a main contract and an agreement (kind 004, no weekly hours) since 1 May;
//   00003 a main contract ending on 12 May;
//   00004 a main contract with a 13th salary of 820.00.
// Each has a line of the last computation's log.
class TFirma {
public:
  TFirma() {
    nZakladna = vstupy.DruhMzdy(S("101"), {{S("hod"), S("A")}, {S("fzd"), S("A")}, {S("fne"), S("A")},
                                           {S("fga"), S("A")}, {S("fdo"), S("A")}, {S("fur"), S("A")},
                                           {S("dza"), S("A")}, {S("ine"), S("A")}, {S("nah"), S("A")}});
    nDovolenka = vstupy.DruhMzdy(S("261"), {{S("hod"), S("A")}, {S("fzd"), S("A")}, {S("fne"), S("A")},
                                            {S("fdo"), S("A")}, {S("dza"), S("A")}});
    n13Plat = vstupy.DruhMzdy(S("105"), {{S("typ_spec"), S("1")}, {S("fzd"), S("A")}, {S("fne"), S("A")},
                                         {S("fga"), S("A")}, {S("fdo"), S("A")}, {S("fur"), S("A")},
                                         {S("dza"), S("A")}});
    for (int i = 1; i <= 4; ++i) {
      z[i] = m.Zamestnanec(QStringLiteral("0000%1").arg(i));
      vstupy.MzdoveUdajeHlavicka(z[i], {{S("zdr_poist"), 1}});
    }
    vstupy.Zmluva(Hlavna(z[1], 1, QDate(2020, 1, 1), QDate()), {{S("dlho_nezam"), S("N")}});
    vstupy.MzdoveUdaje(z[1], 1, {{S("zostatok"), 20}});
    vstupy.Prijem(z[1], 1, 5, nZakladna, C("1400.00"), 19, 152);
    vstupy.Prijem(z[1], 1, 5, nDovolenka, C("150.00"), 2, 16);
    vstupy.DNP(z[1], 5, 1, QDate(2026, 5, 11), QDate(2026, 5, 14), 4, 0, 4);
    vstupy.DNP(z[1], 5, 7, QDate(2026, 5, 18), QDate(2026, 5, 19), 0, 2, 0, 2);

    Hlavna(z[2], 1, QDate(2024, 1, 1), QDate());
    m.Zmluva(z[2], 2, S("004"), QDate(2026, 5, 1));
    m.MzdoveUdaje(z[2], 2, S("A"));
    vstupy.Prijem(z[2], 1, 5, nZakladna, C("1000.00"), 21, 168);
    vstupy.Prijem(z[2], 2, 5, nZakladna, C("300.00"), 3, 24);
    vstupy.Odpracovane(z[2], 2, 5, {5, 6, 20});

    Hlavna(z[3], 1, QDate(2025, 1, 1), QDate(2026, 5, 12));
    vstupy.Prijem(z[3], 1, 5, nZakladna, C("600.00"), 8, 64);

    Hlavna(z[4], 1, QDate(2022, 3, 1), QDate());
    vstupy.Prijem(z[4], 1, 5, nZakladna, C("1200.00"), 21, 168);
    vstupy.Prijem(z[4], 1, 5, n13Plat, C("820.00"));

    for (int i = 1; i <= 4; ++i)
      Chyba(z[i]);
    Nevypocitani();
  }
  // A main contract 001 of 40 weekly hours whose pay is computed.
  int Hlavna(const TMzdyZamestnanci::TZamestnanec& zam, int nZmluva, const QDate& dZac, const QDate& dKon) {
    const int n = m.Zmluva(zam, nZmluva, S("001"), dZac, dKon, 40);
    vstupy.Zmluva(n, {{S("hlavna"), S("A")}});
    m.MzdoveUdaje(zam, nZmluva, S("A"), 0);
    return n;
  }
  // A line of the last computation's log of the employee.
  void Chyba(const TMzdyZamestnanci::TZamestnanec& zam) {
    t.owner.Exec(S("INSERT INTO ksz.mzd_chyba (cislo_subjektu, pracovnik, riadok, text, popis) VALUES (:c, :p, 1, "
                   "'Mzdy', 'Staré')"),
                 {{S("c"), m.Register(912, 2026, QString::number(zam.nPracovnik))}, {S("p"), zam.nPracovnik}});
  }
  void Nevypocitani() { t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = 'N'")); }

  // Runs function 67 as the function mechanism does, the dialog set by fDialog
  // after its initialisation (fPred runs between the initialisation and the run, as
  // another user would); the function log's rows, "Typ|Správa".
  QStringList Spusti(const std::function<void(TFNC_MzdVypocetForm&)>& fDialog = {},
                     const std::function<void()>& fPred = {}) {
    std::unique_ptr<TSYS_PrehladGridForm> p;
    EXPECT_TRUE(CreateFunkcia(931, 67, p, 931)) << t.Messages().toStdString();
    if (!p)
      return {};
    auto* pDialog = dynamic_cast<TFNC_MzdVypocetForm*>(p->frmParam.get());
    EXPECT_NE(pDialog, nullptr);
    if (!pDialog || !pDialog->FInit({}))
      return {S("no dialog")};
    if (fDialog)
      fDialog(*pDialog);
    if (fPred)
      fPred();
    SYS_AuditLog->StartAudit();
    p->FOstatne();
    SYS_AuditLog->StopAudit();
    QStringList a;
    for (const TAuditRow& r : SYS_AuditLog->Rows())
      a << r.sTyp + QLatin1Char('|') + r.sSprava;
    FreeFunkcia(p);
    return a;
  }
  // The contract results of May as "employee/contract:main:weekly hours:days and
  // hours worked:vacation taken and left:insurance days and those without excluded
  // absences:base of average earnings:health and old-age bases", in the order saved.
  QString Vysledky() {
    return t.owner
        .Value(S("SELECT string_agg(concat_ws(':', p.refer || '/' || u.zmluva, u.hlavna, trim_scale(u.uvazok), "
                 "trim_scale(u.d_odp), trim_scale(u.h_odp), trim_scale(u.d_dov), trim_scale(u.z_dov), "
                 "trim_scale(u.d_kal), trim_scale(u.d_kal_bez_pr), trim_scale(u.zak_nah_1), trim_scale(u.zakfond_zdr), "
                 "trim_scale(u.zakfond_sta), u.np || u.typ_zmluvy), ' ' ORDER BY u.cislo_subjektu) "
                 "FROM ksz.mzd_uvazok u JOIN ksz.subjekty s ON s.cislo_subjektu = u.cislo_subjektu "
                 "JOIN ksz.subjekty p ON p.cislo_subjektu = u.pracovnik WHERE u.mesiac = 5 AND s.rok = 2026 "
                 "AND s.zlozka = 930"))
        .toString();
  }
  // The employees' computed-pay flags and the log's lines, "refer:flag" and "refer:text".
  QString Stav() {
    return t.owner
        .Value(S("SELECT (SELECT string_agg(rtrim(s.refer) || ':' || z.mz_vyp, ' ' ORDER BY s.refer) "
                 "FROM ksz.mzd_zakladne_udaje z JOIN ksz.subjekty s USING (cislo_subjektu)) || ' | ' || "
                 "coalesce((SELECT string_agg(rtrim(s.refer) || ':' || c.popis, ' ' ORDER BY s.refer, c.cislo_subjektu) "
                 "FROM ksz.mzd_chyba c JOIN ksz.subjekty s ON s.cislo_subjektu = c.pracovnik), '')"))
        .toString();
  }

  TClientSession t;
  TMzdyZamestnanci m{t, 5};
  TMzdyVypocet vstupy{t, m};
  TStavKlientaNotify notify;
  TMzdyZamestnanci::TZamestnanec z[5];
  int nZakladna = 0, nDovolenka = 0, n13Plat = 0;
  const QString sUspech = S("I|Výpočet miezd bol úspešne vykonaný !");
  const QString sNeuspech = S("E|Výpočet miezd nebol úspešný !");
  // What the firm's May gives, hand-computed: 00001 has 31 days less 4 of sickness
  // and 2 of unpaid leave (without the excluded ones 31 - 2), the 150.00 of vacation
  // in its bases but not in the average; 00002's agreement comes first and works the
  // year's 40 hours; 00003 ends on the 12th; 00004's 13th salary adds 820.00 - 500.00
  // to each fund base.
  const QString sOcakavane = S("00001/1:A:40:19:152:2:18:25:29:1400:1550:1550:NP "
                               "00002/2:N:40:3:24:0:0:31:31:300:300:300:NP "
                               "00002/1:A:40:21:168:0:0:31:31:1000:1000:1000:NP "
                               "00003/1:A:40:8:64:0:0:12:12:600:600:600:NP "
                               "00004/1:A:40:21:168:0:0:31:31:1200:1520:1520:NP");
};

class MZD_VypocetMiezd2026 : public ::testing::Test, public TFirma {};

} // namespace

// Function 67 computes every employee whose pay is not computed: one result per
// contract, the agreement before the main contract, the flags set and the log's old
// lines gone; the dashboard is refreshed. Computed again, the results are the same.
TEST_F(MZD_VypocetMiezd2026, ComputesEveryContractOfTheFirm) {
  const QStringList aLog = Spusti();
  ASSERT_FALSE(aLog.isEmpty());
  EXPECT_EQ(aLog.front(), S("I|Zahájenie výpočtu miezd ..."));
  EXPECT_EQ(aLog.back(), sUspech) << aLog.join(S("\n")).toStdString();
  EXPECT_EQ(Vysledky(), sOcakavane);
  EXPECT_EQ(Stav(), S("00001:A 00002:A 00003:A 00004:A | "));
  EXPECT_EQ(notify.nStavKlienta, 1);

  Nevypocitani();
  EXPECT_EQ(Spusti().back(), sUspech);
  EXPECT_EQ(Vysledky(), sOcakavane);
  EXPECT_EQ(t.owner.Value(S("SELECT count(*) FROM ksz.mzd_uvazok")).toInt(), 5);
  // All again, by the other mode, with nobody left to compute by the first.
  EXPECT_EQ(Spusti([](TFNC_MzdVypocetForm& d) { d.rbtPrepocet->setChecked(true); }).back(), sUspech);
  EXPECT_EQ(Vysledky(), sOcakavane);
  EXPECT_EQ(Spusti().back(), sUspech);
  EXPECT_EQ(Vysledky(), sOcakavane);
  EXPECT_EQ(notify.nStavKlienta, 4);
}

// What is deleted and computed follows the mode and the employee picked: with only
// the pay not computed, an employee computed keeps his log line and his results;
// all again with one employee computes him alone.
TEST_F(MZD_VypocetMiezd2026, TheModeAndTheEmployeeChooseWhomToCompute) {
  t.owner.Exec(S("UPDATE ksz.mzd_zakladne_udaje SET mz_vyp = 'A' WHERE cislo_subjektu = :p"),
               {{S("p"), z[4].nPracovnik}});
  EXPECT_EQ(Spusti().back(), sUspech);
  EXPECT_EQ(Stav(), S("00001:A 00002:A 00003:A 00004:A | 00004:Staré"));
  EXPECT_FALSE(Vysledky().contains(S("00004/")));
  const int n4 = z[4].nPracovnik;
  EXPECT_EQ(Spusti([n4](TFNC_MzdVypocetForm& d) {
              d.rbtPrepocet->setChecked(true);
              d.tblParams.FieldByName(S("PRACOVNIK")).SetAsInteger(n4);
            }).back(),
            sUspech);
  EXPECT_EQ(Stav(), S("00001:A 00002:A 00003:A 00004:A | "));
  EXPECT_EQ(Vysledky(), sOcakavane);
  // A computed employee picked with only the pay not computed: nothing of his goes.
  Chyba(z[4]);
  EXPECT_EQ(Spusti([n4](TFNC_MzdVypocetForm& d) { d.tblParams.FieldByName(S("PRACOVNIK")).SetAsInteger(n4); }).back(),
            sUspech);
  EXPECT_EQ(Stav(), S("00001:A 00002:A 00003:A 00004:A | 00004:Staré"));
  EXPECT_EQ(Vysledky(), sOcakavane);
}

// A contract whose pay is not computed loses its income lines of the month, its
// header stays; with only the pay not computed, one that ended in an earlier month
// keeps them, and all again deletes those too.
TEST_F(MZD_VypocetMiezd2026, IncomeLinesOfContractsNotComputedGo) {
  m.Zmluva(z[3], 2, S("003"), QDate(2026, 1, 1));
  m.MzdoveUdaje(z[3], 2, S("N"));
  m.Zmluva(z[3], 3, S("003"), QDate(2026, 1, 1), QDate(2026, 3, 31));
  m.MzdoveUdaje(z[3], 3, S("N"));
  vstupy.Prijem(z[3], 2, 5, nZakladna, C("50.00"));
  vstupy.Prijem(z[3], 3, 5, nZakladna, C("60.00"));
  vstupy.Prijem(z[3], 2, 4, nZakladna, C("70.00"));
  const auto Prijmy = [&] {
    return t.owner
        .Value(S("SELECT string_agg(h.zmluva || '/' || h.mesiac || ':' || coalesce(trim_scale(p.suma)::text, '-'), ' ' "
                 "ORDER BY h.zmluva, h.mesiac) FROM ksz.mzd_prijem_hlavicka h LEFT JOIN ksz.mzd_prijem_polozka p "
                 "ON p.cislo_subjektu = h.cislo_subjektu WHERE h.pracovnik = :p"),
               {{S("p"), z[3].nPracovnik}})
        .toString();
  };
  EXPECT_EQ(Spusti().back(), sUspech);
  EXPECT_EQ(Prijmy(), S("1/5:600 2/4:70 2/5:- 3/5:60"));
  EXPECT_EQ(Spusti([](TFNC_MzdVypocetForm& d) { d.rbtPrepocet->setChecked(true); }).back(), sUspech);
  EXPECT_EQ(Prijmy(), S("1/5:600 2/4:70 2/5:- 3/5:-"));
  EXPECT_EQ(Vysledky(), sOcakavane);
}

// Bad input stops the run before anything is written, with the reason and the
// failure; the dashboard is refreshed all the same.
TEST(MZD_VypocetMiezd2026Vstupy, RefusesBadInputAndWritesNothing) {
  struct TCase {
    const char* sNazov;
    std::function<void(TFirma&)> fPred, fPocas;
    const char* sChyba;
  } const aCases[] = {
      {"month closed after the dialog opened", {},
       [](TFirma& f) { f.t.owner.Exec(S("UPDATE ksz.lokal_param SET mzdy_mesiac = '6' WHERE rok = 2026")); },
       "Bola vykonaná uzávierka mesiaca, funkciu spustil pravdepodobne iný užívateľ !"},
      {"previous year open",
       [](TFirma& f) { f.t.owner.Exec(S("INSERT INTO ksz.uzavierky (rok, uzavrety, mzdy) VALUES (2025, 'N', 'N')")); },
       {}, "Predchádzajúci rok miezd nie je uzavretý, výpočet miezd nie je povolený !"},
      {"year closed", [](TFirma& f) { f.t.owner.Exec(S("UPDATE ksz.uzavierky SET mzdy = 'A' WHERE rok = 2026")); }, {},
       "Aktuálny rok miezd je uzavretý, výpočet nie je povolený !"},
      {"month 13", [](TFirma& f) { f.t.owner.Exec(S("UPDATE ksz.lokal_param SET mzdy_mesiac = '13' WHERE rok = 2026")); },
       {}, "Posledný mesiac miezd je uzavretý, výpočet nie je povolený !"},
      {"no statutory values",
       [](TFirma& f) {
         f.t.owner.Exec(S("DELETE FROM ksz.mzd_zakonne_hodnoty WHERE rok = 2026 AND kod = 'vypocet.oop_trener'"));
       },
       {}, "Zákonné hodnoty miezd pre rok 2026 nie sú k dispozícii, výpočet nie je povolený !"},
      {"two main contracts",
       [](TFirma& f) { f.vstupy.Zmluva(f.m.Zmluva(f.z[3], 2, S("001"), QDate(2026, 1, 1)), {{S("hlavna"), S("A")}}); },
       {}, "Zamestnanec \"00003 - 00003\" má viac ako jednu zmluvu označenú ako hlavnú !"},
  };
  for (const TCase& c : aCases) {
    SCOPED_TRACE(c.sNazov);
    TFirma f;
    const QString sPred = f.Stav();
    if (c.fPred)
      c.fPred(f);
    const QStringList aLog = f.Spusti({}, c.fPocas ? std::function<void()>([&] { c.fPocas(f); }) : std::function<void()>());
    EXPECT_EQ(aLog.mid(std::max<qsizetype>(aLog.size() - 2, 0)), QStringList({S("E|") + S(c.sChyba), f.sNeuspech}))
        << aLog.join(S("\n")).toStdString();
    EXPECT_EQ(f.Stav(), sPred);
    EXPECT_EQ(f.Vysledky(), QString());
    EXPECT_EQ(f.notify.nStavKlienta, 1);
    EXPECT_EQ(SYS_ConnectionForm->TranCount(), 0);
  }
}

// A failure of the third employee's result save rolls the whole run back: the first
// two keep nothing new, the log lines deleted at its start are back, and the
// dashboard is still told.
TEST_F(MZD_VypocetMiezd2026, AFailedResultSaveLeavesNothingOfTheRun) {
  t.AsOwner(S("CREATE FUNCTION ksz.test_odmietni() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
              "IF NEW.pracovnik = %1 THEN RAISE EXCEPTION 'test: odmietnuté'; END IF; RETURN NEW; END $$;"
              "CREATE TRIGGER test_odmietni BEFORE INSERT ON ksz.mzd_uvazok FOR EACH ROW EXECUTE FUNCTION "
              "ksz.test_odmietni()")
                .arg(z[3].nPracovnik));
  const QString sPred = Stav();
  const QStringList aLog = Spusti();
  EXPECT_EQ(aLog.mid(std::max<qsizetype>(aLog.size() - 2, 0)),
            QStringList({S("E|Chyba pri uložení záznamu do triedy miezd podľa úväzkov !"), sNeuspech}))
      << aLog.join(S("\n")).toStdString();
  EXPECT_EQ(Stav(), sPred);
  EXPECT_EQ(Vysledky(), QString());
  EXPECT_EQ(t.owner.Value(S("SELECT count(*) FROM ksz.subjekty WHERE zlozka = 930")).toInt(), 0);
  EXPECT_EQ(notify.nStavKlienta, 1);
  EXPECT_EQ(SYS_ConnectionForm->TranCount(), 0);
}

// The working years before 2026 have engines of their own, chosen by year and
// payroll month.
TEST_F(MZD_VypocetMiezd2026, EarlierYearsGoToTheirEngines) {
  using V = TMZD_VypocetPrehlad::TVariant;
  const struct {
    int nRok, nMesiac;
    V v;
  } aCases[] = {{2027, 1, V::V2026}, {2026, 13, V::V2026}, {2025, 12, V::V2023}, {2023, 1, V::V2023},
                {2022, 3, V::V2022}, {2022, 13, V::V2022}, {2022, 2, V::V2021}, {2021, 5, V::V2021}};
  for (const auto& c : aCases)
    EXPECT_EQ(TMZD_VypocetPrehlad::Variant(c.nRok, c.nMesiac), c.v) << c.nRok << "/" << c.nMesiac;
}

// Two users: while one computation holds the year, an input saved by another user
// waits for it and leaves its employee to be computed again; a second computation
// waits too, then computes.
TEST_F(MZD_VypocetMiezd2026, ASecondUserWaitsForTheRunningComputation) {
  SYS_ConnectionForm->FBeginTransaction();
  EXPECT_EQ(Spusti().back(), sUspech);
  const int n2 = z[2].nPracovnik;
  {
    TSecondSession vstup(t.db, [n2] {
      SYS_ConnectionForm->RunInTransaction(S("Vstup"), [n2] {
        SYS_Global->GetLokalVar(SYS_Global->srMzdyMesiac);
        SetMzVyp(n2, false);
      });
    });
    EXPECT_TRUE(vstup.WaitsForLock(t.owner));
    SYS_ConnectionForm->FEndTransaction();
  }
  EXPECT_EQ(Stav(), S("00001:A 00002:N 00003:A 00004:A | "));
  EXPECT_EQ(Vysledky(), sOcakavane);

  Nevypocitani();
  SYS_ConnectionForm->FBeginTransaction();
  EXPECT_EQ(Spusti().back(), sUspech);
  std::atomic<bool> bUspech{false};
  {
    TSecondSession druhy(t.db, [&bUspech] {
      TMZD_VypocetMiezd2026().Vypocitaj({5, 0, false});
      bUspech = !SYS_Error->Failed();
    });
    EXPECT_TRUE(druhy.WaitsForLock(t.owner));
    SYS_ConnectionForm->FEndTransaction();
  }
  EXPECT_TRUE(bUspech);
  EXPECT_EQ(Stav(), S("00001:A 00002:A 00003:A 00004:A | "));
  EXPECT_EQ(Vysledky(), sOcakavane);
}

// Each kind of sick leave and absence of the main contract's month takes its days
// from the contract's insurance days: care of a family member, maternity, parental
// allowance, absence and strike besides the sickness and unpaid leave of 00001;
// those that leave insurance out also from the days without excluded absences.
TEST_F(MZD_VypocetMiezd2026, EveryKindOfAbsenceTakesItsDays) {
  vstupy.DNP(z[1], 5, 4, QDate(2026, 5, 4), QDate(2026, 5, 5), 1, 1, 1, 1);
  vstupy.DNP(z[1], 5, 5, QDate(2026, 5, 6), QDate(2026, 5, 6), 1, 0, 1);
  vstupy.DNP(z[1], 5, 6, QDate(2026, 5, 7), QDate(2026, 5, 8), 2, 0, 2);
  vstupy.DNP(z[1], 5, 8, QDate(2026, 5, 20), QDate(2026, 5, 20), 0, 1, 0, 1);
  vstupy.DNP(z[1], 5, 9, QDate(2026, 5, 21), QDate(2026, 5, 21), 0, 1, 0, 1);
  // A line whose kind the computation does not know counts nothing.
  vstupy.DNP(z[1], 5, 12, QDate(2026, 5, 22), QDate(2026, 5, 22), 5, 5, 5, 5);
  EXPECT_EQ(Spusti().back(), sUspech);
  QString sOcakavane1 = sOcakavane;
  sOcakavane1.replace(S("00001/1:A:40:19:152:2:18:25:29:"), S("00001/1:A:40:19:152:2:18:18:25:"));
  EXPECT_EQ(Vysledky(), sOcakavane1);
}

// A contract result opens in its record form only to say that it is not to be
// viewed directly; the form offers neither a new record nor a copy.
TEST_F(MZD_VypocetMiezd2026, AContractResultsFormShowsOnlyTheWarning) {
  EXPECT_EQ(Spusti().back(), sUspech);
  const int nCislo = t.owner.Value(S("SELECT min(cislo_subjektu) FROM ksz.mzd_uvazok")).toInt();
  TMZD_UvazokForm f;
  EXPECT_EQ(f.windowTitle(), S("Vypočítaný mzda podľa úväzkov"));
  EXPECT_FALSE(f.mniNovy->isEnabled());
  EXPECT_FALSE(f.mniKopia->isEnabled());
  ASSERT_TRUE(f.FRetrieve(nCislo)) << t.Messages().toStdString();
  EXPECT_EQ(f.Hlavicka.FieldByName(S("pracovnik")).AsInteger(), z[1].nPracovnik);
  QStringList aTexty;
  for (const QLabel* p : f.findChildren<QLabel*>())
    if (p->font().bold())
      aTexty << p->text();
  EXPECT_TRUE(aTexty.contains(S("Priame prezeranie dát triedy nie je povolené !"))) << aTexty.join(S("|")).toStdString();
}
