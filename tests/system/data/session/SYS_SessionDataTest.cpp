#include "support/ClientSession.h"
#include "support/SecondSession.h"
#include "support/TestClientDatabase.h"
#include "system/data/client_database/SYS_ClientDatabase.h"
#include "system/data/client_database/SYS_SqlLibrary.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/session/SYS_ParametreSedenia.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/data/session/SYS_SessionRoutines.h"

#include <gtest/gtest.h>
#include <atomic>
#include <functional>
#include <optional>

// Year parameters for years without a row read the nearest lower year, else the
// nearest higher one; closing state of a missing year reads as closed. The same
// inside a save or entry, where they come from the tables read whole.
TEST(SYS_SessionData, StoredParametersByYear) {
  TClientSession t;
  t.AsOwner(QStringLiteral("INSERT INTO ksz.lokal_param (rok, mzdy_mesiac, zaokruhlenie_faktur) VALUES "
                           "(2020, '3', '131'), (2023, '7', '031'), (2026, '12', '122');"
                           "INSERT INTO ksz.uzavierky (rok, uzavrety, krok) VALUES (2026, 'N', '3'), (2024, 'A', '1')"));
  struct {
    const char* sYear;
    const char* sValue;
  } cases[] = {{"2019", "3"}, {"2020", "3"}, {"2021", "3"}, {"2022", "3"}, {"2024", "7"}, {"2027", "12"}, {"2030", "12"}};
  for (const bool bUlozenie : {false, true}) {
    std::optional<TSYS_ParametreSedenia::TPouzitie> pouzitie;
    if (bUlozenie)
      pouzitie.emplace();
    const char* sKde = bUlozenie ? "in a save" : "outside a save";
    for (const auto& c : cases)
      EXPECT_EQ(SYS_Global->GetLokalVar(SYS_Global->srMzdyMesiac, QLatin1String(c.sYear)), QLatin1String(c.sValue))
          << c.sYear << " " << sKde;
    EXPECT_EQ(SYS_Global->GetUzavVar(QStringLiteral("KROK"), 2024), QStringLiteral("1")) << sKde;
    EXPECT_EQ(SYS_Global->GetUzavVar(QStringLiteral("KROK"), 2025), QStringLiteral("99")) << sKde;
    EXPECT_EQ(SYS_Global->GetGlobalVar(SYS_Global->sgHlavnaMena), QStringLiteral("EUR")) << sKde;
    EXPECT_EQ(SYS_Global->GetGlobalVar(QStringLiteral("neexistuje")), QString()) << sKde;
  }
  EXPECT_EQ(SYS_Global->GetLokalVar(QStringLiteral("MZDY_MESIAC")), QStringLiteral("12"));
  SYS_Global->SetLokalVar(SYS_Global->srMzdyMesiac, QStringLiteral("13"), QStringLiteral("2023"));
  EXPECT_EQ(SYS_Global->GetLokalVar(SYS_Global->srMzdyMesiac, QStringLiteral("2025")), QStringLiteral("13"));
  EXPECT_EQ(GetMzdyMesiacOd(), QDate(2026, 12, 1));
  EXPECT_EQ(RoundFaktura(Currency(QStringLiteral("12.01"))).ToNumeric(), QStringLiteral("13.0000"));

  EXPECT_EQ(SYS_Global->GetUzavVar(QStringLiteral("KROK")), QStringLiteral("3"));
  EXPECT_EQ(SYS_Global->GetUzavVar(QStringLiteral("KROK"), 2025), QStringLiteral("99"));
  EXPECT_EQ(SYS_Global->GetUzavVar(QStringLiteral("UZAVRETY"), 2025), QStringLiteral("A"));
  EXPECT_EQ(SYS_Global->GetUzavVar(QStringLiteral("FAKTURY"), 2025), QStringLiteral("N"));
  EXPECT_TRUE(JeRokPocStavu() == false);
  SYS_Global->sRok = QStringLiteral("2020");
  EXPECT_TRUE(JeRokPocStavu());
  EXPECT_TRUE(t.prompter.aMessages.isEmpty());

  // A column that does not exist: the message names it, the result is neutral.
  EXPECT_EQ(SYS_Global->GetLokalVar(QStringLiteral("neexistuje")), QString());
  EXPECT_TRUE(t.Messages().startsWith(QStringLiteral("Chyba pri načítaní lokálnej premennej \"neexistuje\" !")));
  EXPECT_TRUE(SYS_Error->Failed());
}

// Parameters read in a transaction come from the server once; what the session
// itself changes in it, through the accessors or a statement of its own, reads back
// at once, and what another session committed meanwhile is read by the next one.
TEST(SYS_SessionData, ParametersKeptInATransactionFollowTheSessionsChanges) {
  TClientSession t;
  t.AsOwner(QStringLiteral("INSERT INTO ksz.lokal_param (rok, mzdy_mesiac, danove_obdobie) VALUES (2026, '3', '001')"));
  const auto mesiac = [] { return SYS_Global->GetLokalVar(SYS_Global->srMzdyMesiac); };
  const auto obdobie = [] { return SYS_Global->GetLokalVar(SYS_Global->srDanoveObdobie); };
  ASSERT_TRUE(t.module.FBeginTransaction());
  EXPECT_EQ(mesiac(), QStringLiteral("3"));
  EXPECT_EQ(obdobie(), QStringLiteral("001"));
  SYS_Global->SetLokalVar(SYS_Global->srMzdyMesiac, QStringLiteral("4"));
  EXPECT_EQ(mesiac(), QStringLiteral("4"));
  t.module.SQLConnect.Exec(QStringLiteral("UPDATE ksz.lokal_param SET danove_obdobie = '002' WHERE rok = 2026"));
  EXPECT_EQ(obdobie(), QStringLiteral("002"));
  EXPECT_EQ(SYS_Global->GetGlobalVar(SYS_Global->sgDPHRucne), QStringLiteral("00000000000"));
  SYS_Global->SetGlobalVar(SYS_Global->sgDPHRucne, QStringLiteral("10000000000"));
  EXPECT_EQ(SYS_Global->GetGlobalVar(SYS_Global->sgDPHRucne), QStringLiteral("10000000000"));
  EXPECT_TRUE(t.module.FEndTransaction());

  t.AsOwner(QStringLiteral("UPDATE ksz.lokal_param SET mzdy_mesiac = '9' WHERE rok = 2026"));
  ASSERT_TRUE(t.module.FBeginTransaction());
  EXPECT_EQ(mesiac(), QStringLiteral("9"));
  EXPECT_EQ(obdobie(), QStringLiteral("002"));
  EXPECT_TRUE(t.module.FEndTransaction());
  EXPECT_TRUE(t.prompter.aMessages.isEmpty()) << t.Messages().toStdString();
}

// Outside a transaction the parameters of a save or of a line's entry come from what
// the session read before, checked once per save against all parameter rows: what
// another session committed since, while this one typed, is read by the next save;
// what the session writes itself reads back at once; outside a save every read goes
// to the server.
TEST(SYS_SessionData, ParametersKeptForTheSavesFollowEverySession) {
  TClientSession t;
  t.AsOwner(QStringLiteral("INSERT INTO ksz.lokal_param (rok, mzdy_mesiac) VALUES (2026, '3')"));
  TSYS_Connection& c = t.module.SQLConnect;
  QString sMesiac, sMena;
  const auto mesiac = [&sMesiac] { sMesiac = SYS_Global->GetLokalVar(SYS_Global->srMzdyMesiac); };
  const auto mena = [&sMena] { sMena = SYS_Global->GetGlobalVar(SYS_Global->sgHlavnaMena); };
  // The round trips of reads made in one save.
  const auto ulozenie = [&c](const std::function<void()>& fCitania) {
    const TSYS_ParametreSedenia::TPouzitie parametre;
    const qint64 nOd = c.Counts().nTrips;
    fCitania();
    return c.Counts().nTrips - nOd;
  };
  // The parameter tables come whole with the fingerprint, in one trip.
  EXPECT_EQ(ulozenie([&] { mesiac(); mena(); mesiac(); }), 1);
  EXPECT_EQ(sMesiac + sMena, QStringLiteral("3EUR"));
  EXPECT_EQ(ulozenie([&] { mesiac(); mena(); }), 1);
  EXPECT_EQ(sMesiac + sMena, QStringLiteral("3EUR"));

  // The fingerprint, then the tables again.
  t.AsOwner(QStringLiteral("UPDATE ksz.lokal_param SET mzdy_mesiac = '5' WHERE rok = 2026"));
  EXPECT_EQ(ulozenie([&] { mesiac(); mena(); }), 2);
  EXPECT_EQ(sMesiac + sMena, QStringLiteral("5EUR"));
  t.AsOwner(QStringLiteral("UPDATE ksz.global_param SET param_value = 'CZK' WHERE param_name = 'hlavna_mena'"));
  ulozenie([&] { mena(); });
  EXPECT_EQ(sMena, QStringLiteral("CZK"));
  t.AsOwner(QStringLiteral("INSERT INTO ksz.uzavierky (rok, uzavrety, krok) VALUES (2026, 'N', '4')"));
  QString sKrok;
  ulozenie([&] { sKrok = SYS_Global->GetUzavVar(QStringLiteral("KROK")); });
  EXPECT_EQ(sKrok, QStringLiteral("4"));

  ulozenie([&] {
    mesiac();
    SYS_Global->SetLokalVar(SYS_Global->srMzdyMesiac, QStringLiteral("7"));
    mesiac();
  });
  EXPECT_EQ(sMesiac, QStringLiteral("7"));

  t.AsOwner(QStringLiteral("UPDATE ksz.lokal_param SET mzdy_mesiac = '8' WHERE rok = 2026"));
  mesiac();
  EXPECT_EQ(sMesiac, QStringLiteral("8"));
  EXPECT_TRUE(t.prompter.aMessages.isEmpty()) << t.Messages().toStdString();
}

// The fields left in a record window read the parameters from what the session
// keeps, checked once for the record the window began: a record's later fields make
// no trip, what another session commits meanwhile is read at the next record, and
// what the session writes itself reads back at once. Outside a field every read goes
// to the server.
TEST(SYS_SessionData, ParametersOfTheFieldsLeftAreCheckedOncePerRecord) {
  TClientSession t;
  t.AsOwner(QStringLiteral("INSERT INTO ksz.lokal_param (rok, mzdy_mesiac) VALUES (2026, '3')"));
  TSYS_Connection& c = t.module.SQLConnect;
  QString sMesiac;
  const auto mesiac = [&sMesiac] { sMesiac = SYS_Global->GetLokalVar(SYS_Global->srMzdyMesiac); };
  // The round trips of the reads of one field left, and the month it read.
  const auto pole = [&](const std::function<void()>& fCitania) {
    const TSYS_ParametreSedenia::TPoleZaznamu parametre;
    const qint64 nOd = c.Counts().nTrips;
    fCitania();
    return QStringLiteral("%1 %2").arg(c.Counts().nTrips - nOd).arg(sMesiac);
  };
  TSYS_ParametreSedenia::NovyZaznam();
  EXPECT_EQ(pole(mesiac), QStringLiteral("1 3")); // the tables whole with the fingerprint
  EXPECT_EQ(pole([&] { mesiac(); SYS_Global->GetGlobalVar(SYS_Global->sgHlavnaMena); }), QStringLiteral("0 3"));

  t.AsOwner(QStringLiteral("UPDATE ksz.lokal_param SET mzdy_mesiac = '5' WHERE rok = 2026"));
  EXPECT_EQ(pole(mesiac), QStringLiteral("0 3"));
  TSYS_ParametreSedenia::NovyZaznam();
  EXPECT_EQ(pole(mesiac), QStringLiteral("2 5")); // the fingerprint moved: the tables again
  EXPECT_EQ(pole(mesiac), QStringLiteral("0 5"));
  TSYS_ParametreSedenia::NovyZaznam();
  EXPECT_EQ(pole(mesiac), QStringLiteral("1 5")); // the fingerprint alone

  EXPECT_EQ(pole([&] {
              SYS_Global->SetLokalVar(SYS_Global->srMzdyMesiac, QStringLiteral("7"));
              mesiac();
            }).section(QLatin1Char(' '), 1),
            QStringLiteral("7"));
  t.AsOwner(QStringLiteral("UPDATE ksz.lokal_param SET mzdy_mesiac = '8' WHERE rok = 2026"));
  mesiac();
  EXPECT_EQ(sMesiac, QStringLiteral("8"));
  EXPECT_TRUE(t.prompter.aMessages.isEmpty()) << t.Messages().toStdString();
}

TEST(SYS_SessionData, GlobalParametersAndCompany) {
  TClientSession t;
  EXPECT_EQ(SYS_Global->GetGlobalVar(SYS_Global->sgHlavnaMena), QStringLiteral("EUR"));
  // The main currency and the installed modules are the owner's to write.
  t.AsOwner(QStringLiteral("DELETE FROM ksz.global_param WHERE param_name = 'hlavna_mena'"));
  EXPECT_EQ(SYS_Global->GetHlavnaMena(), QStringLiteral("EUR")) << "the edition's currency when none is set";
  SYS_Global->InsertGlobalVar(QStringLiteral("702_MD"), QStringLiteral("  a'b  "));
  EXPECT_EQ(SYS_Global->GetGlobalVar(QStringLiteral("702_MD")), QStringLiteral("a'b"));
  SYS_Global->SetGlobalVar(QStringLiteral("702_MD"), QStringLiteral("1"));
  EXPECT_EQ(SYS_Global->GetGlobalVar(QStringLiteral("702_MD")), QStringLiteral("1"));
  t.AsOwner(QStringLiteral("UPDATE ksz.global_param SET param_value = '1' WHERE param_name = 'sklad_installed'"));
  EXPECT_TRUE(IsSkladInstalled());

  EXPECT_EQ(SYS_Global->GetFirma(), QString());
  EXPECT_FALSE(KontrolaTypuOrganizacie());
  t.AsOwner(QStringLiteral("INSERT INTO ksz.firma (rok, firma_nazov, ulica, cislo, psc, obec, typ_organizacie, fo_meno) "
                           "VALUES (2026, 'Alfa s.r.o.', 'Hlavná', '5', '81101', 'Bratislava', 'FO', 'Ján')"));
  EXPECT_EQ(SYS_Global->GetFirma(), QStringLiteral("Alfa s.r.o., Hlavná 5, 81101 Bratislava"));
  EXPECT_TRUE(SYS_Global->JeFirmaFO());
  t.prompter.aMessages.clear();
  EXPECT_FALSE(KontrolaTypuOrganizacie());
  EXPECT_EQ(t.Messages(), QStringLiteral("Pre typ organizácie \"Fyzická osoba\" treba v okne Konfigurácia -> Firemné -> "
                                         "Údaje o firme vyplniť priezvisko a meno !"));
}

TEST(SYS_SessionData, TranslationsAndDualDisplay) {
  TClientSession t;
  t.AsOwner(QStringLiteral(
      "INSERT INTO ksz.slovnik_hlavicka (cislo_subjektu, vyraz) VALUES (1, 'Faktúra');"
      "INSERT INTO ksz.slovnik_polozka (cislo_subjektu, jazyk, preklad) VALUES (1, 'EN', 'Invoice'), (1, 'DE', '');"
      "INSERT INTO ksz.lokal_param (rok, dual_povolit, dual_kurz) VALUES (2008, 'A', 30.126), (2009, 'A', 30.126), "
      "(2026, 'N', 30.126)"));
  EXPECT_EQ(GetPreklad(QStringLiteral("Faktura"), QStringLiteral("EN")), QStringLiteral("Invoice")) << "accents ignored";
  EXPECT_EQ(GetPreklad(QStringLiteral("faktúra"), QStringLiteral("EN")), QStringLiteral("faktúra")) << "case counts";
  EXPECT_EQ(GetPreklad(QStringLiteral("Faktúra"), QStringLiteral("DE")), QStringLiteral("Faktúra")) << "empty translation";
  EXPECT_EQ(GetPreklad(QStringLiteral("Faktúra"), QStringLiteral("SK")), QStringLiteral("Faktúra"));

  SYS_Global->sRok = QStringLiteral("2008");
  EXPECT_EQ(GetDualSuma(QDate(2008, 12, 15), Currency(30126), QStringLiteral("SKK")), QStringLiteral("* ( 1 000.00 EUR )"));
  EXPECT_EQ(GetDualKurz(QDate(2008, 12, 15), QStringLiteral("SKK")), QStringLiteral("* prepočítané kurzom 1 EUR = 30,1260 SKK"));
  SYS_Global->sRok = QStringLiteral("2009");
  EXPECT_EQ(GetDualSuma(QDate(2009, 1, 2), Currency(100), QStringLiteral("EUR")), QStringLiteral("* ( 3 012.60 SKK )"));
  EXPECT_EQ(GetDualKurz(QDate(2009, 7, 1), QStringLiteral("EUR")), QString()) << "after the last day";
  SYS_Global->sRok = QStringLiteral("2026");
  EXPECT_EQ(GetDualSuma(QDate(2009, 1, 2), Currency(100), QStringLiteral("EUR")), QString()) << "switched off";
}

// The VAT kinds of single-entry books: the kind of the marker valid in the working
// year, the one that ended before it not; 0 without one and after a failure.
TEST(SYS_SessionData, VatKindOfTheYear) {
  TClientSession t;
  const auto druh = [&t](int nZlozka, const char* sDph, int nOd, int nDo, const char* sRefer = "D") {
    const int n = t.owner
                      .Value(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, refer) VALUES (:z, :r) "
                                            "RETURNING cislo_subjektu"),
                             {{QStringLiteral("z"), nZlozka}, {QStringLiteral("r"), QString::fromLatin1(sRefer)}})
                      .toInt();
    t.owner.Exec(QStringLiteral("INSERT INTO ksz.ju_druhpv (cislo_subjektu, dph, platnost_od, platnost_do) "
                                "VALUES (:c, :dph, :od, :do)"),
                 {{QStringLiteral("c"), n}, {QStringLiteral("dph"), QString::fromLatin1(sDph)},
                  {QStringLiteral("od"), nOd}, {QStringLiteral("do"), nDo}});
    return n;
  };
  druh(51, "V", 2020, 2025);
  druh(51, "X", 0, 0);
  const int nVstup = druh(51, "V", 2026, 0);
  const int nVystup = druh(50, "Y", 0, 2026);
  EXPECT_EQ(GetDruhPVPreDPH(QStringLiteral("V")), nVstup);
  EXPECT_EQ(GetDruhPVPreDPH(QStringLiteral("Y")), nVystup);
  // Of two valid kinds the one of the lower code, whatever was made first; of one
  // code the lower number.
  const int nVystupA = druh(50, "Y", 0, 2026, "A");
  druh(50, "Y", 0, 2026, "A");
  EXPECT_EQ(GetDruhPVPreDPH(QStringLiteral("Y")), nVystupA);
  SYS_Global->sRok = QStringLiteral("2027");
  EXPECT_EQ(GetDruhPVPreDPH(QStringLiteral("Y")), 0);
  EXPECT_EQ(GetDruhPVPreDPH(QStringLiteral("V")), nVstup);
  EXPECT_TRUE(t.prompter.aMessages.isEmpty()) << t.Messages().toStdString();

  t.AsOwner(QStringLiteral("ALTER TABLE ksz.ju_druhpv RENAME COLUMN dph TO dph_stary"));
  EXPECT_EQ(GetDruhPVPreDPH(QStringLiteral("V")), 0);
  EXPECT_TRUE(t.Messages().startsWith(
      QStringLiteral("Chyba pri načítaní druhu príjmov a výdavkov pre DPH !\r\rChybové hlásenie:\r")))
      << t.Messages().toStdString();
}

TEST(SYS_SessionData, NextReferenceFromTheMask) {
  TClientSession t;
  t.AsOwner(QStringLiteral(
      "DELETE FROM ksz.subjekty WHERE zlozka BETWEEN 1 AND 8;"    // the test's folders replace delivered ones
      "DELETE FROM ksz.zlozky WHERE cislo_zlozky BETWEEN 1 AND 8;" // with their records
      "DELETE FROM ksz.triedy WHERE cislo_triedy IN (11, 21);"     // and its classes the delivered ones
      "INSERT INTO ksz.triedy (cislo_triedy, podla_obdobia) VALUES (21, 'A'), (11, 'N');"
      "INSERT INTO ksz.zlozky (cislo_zlozky, trieda, maska) VALUES (1, 21, 'FA####'), (2, 21, 'FA####'), (3, 21, 'FA####'),"
      " (4, 21, 'RR####'), (5, 11, 'FR###'), (6, 11, ''), (7, 11, 'ABC'), (8, 21, 'FA####');"
      "INSERT INTO ksz.subjekty (zlozka, rok, refer) VALUES (2, 2026, 'FA0009'), (2, 2026, 'FA0010'),"
      // above them: a code that is not numeric, none, and a higher one of another year
      " (2, 2026, 'FAX001'), (2, 2026, NULL), (2, 2025, 'FA0500'),"
      " (3, 2026, 'FA9'), (3, 2026, 'FA10'), (3, 2026, 'FB0100'), (4, 2025, '250007'), (4, 2026, '260002'),"
      " (6, 2026, 'X77'), (7, 2026, 'ABC12'), (8, 2026, 'FA12.5'), (8, 2025, 'FA0042')"));
  struct {
    int nZlozka;
    const char* sRok;
    const char* sRefer;
  } cases[] = {
      {1, "2026", "FA0001"}, {2, "2026", "FA0011"}, {3, "2026", "FA0010"}, // 9 sorts above 10 as text
      {4, "2026", "260003"}, {4, "2027", "270001"}, {5, "2025", "F5001"},  // a lone R is the year's last digit
      {6, "2026", "1"},      {7, "2026", "0001"},                           // no "#": L + 1 digits, no prefix
      {8, "2026", ""},       {8, "2025", "FA0043"},                         // 12.5 is numeric, but no whole number
      {99, "2026", "1"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GetNextRefer(c.nZlozka, QLatin1String(c.sRok)), QLatin1String(c.sRefer)) << c.nZlozka << "/" << c.sRok;
  EXPECT_TRUE(t.prompter.aMessages.isEmpty());
}

// A read-only session reads its parameters without the row locks it may not take.
TEST(SYS_SessionData, ReadOnlySessionReadsParameters) {
  TClientSession t;
  t.AsOwner(QStringLiteral("INSERT INTO ksz.lokal_param (rok, mzdy_mesiac) VALUES (2026, '4');"
                           "INSERT INTO ksz.uzavierky (rok, uzavrety) VALUES (2026, 'N')"));
  t.db.Connect(t.module.SQLConnect, QStringLiteral("app_read"));
  SYS_Global->bReadOnly = true;
  t.module.FBeginTransaction();
  EXPECT_EQ(SYS_Global->GetGlobalVar(SYS_Global->sgHlavnaMena), QStringLiteral("EUR"));
  EXPECT_EQ(SYS_Global->GetLokalVar(SYS_Global->srMzdyMesiac), QStringLiteral("4"));
  EXPECT_EQ(SYS_Global->GetUzavVar(QStringLiteral("UZAVRETY")), QStringLiteral("N"));
  EXPECT_TRUE(t.module.FEndTransaction());
  SYS_Global->bReadOnly = false;
  EXPECT_TRUE(t.prompter.aMessages.isEmpty()) << t.Messages().toStdString();
}

// A function locking its year takes the rows of ksz.uzavierky and ksz.lokal_param
// for an update in one trip, and with them reads the year's parameters and the
// closings of the years it names, which its checks then read without a trip; another
// session that would change the parameter row waits until the function has ended.
TEST(SYS_SessionData, LockingAYearReadsItsStateWithTheLocks) {
  TClientSession t;
  t.AsOwner(QStringLiteral("INSERT INTO ksz.lokal_param (rok, mzdy_mesiac) VALUES (2026, '4');"
                           "INSERT INTO ksz.uzavierky (rok, uzavrety, mzdy) VALUES (2025, 'A', 'A'), (2026, 'N', 'N')"));
  TSYS_Connection& c = t.module.SQLConnect;
  ASSERT_TRUE(t.module.FBeginTransaction());
  qint64 nOd = c.Counts().nTrips;
  EXPECT_TRUE(SYS_Global->LockRok(QStringLiteral("2026"), {2025, 2026}));
  EXPECT_EQ(c.Counts().nTrips - nOd, 1);
  nOd = c.Counts().nTrips;
  EXPECT_EQ(SYS_Global->GetLokalVar(SYS_Global->srMzdyMesiac), QStringLiteral("4"));
  EXPECT_EQ(SYS_Global->GetUzavVar(QStringLiteral("MZDY"), 2025), QStringLiteral("A"));
  EXPECT_EQ(SYS_Global->GetUzavVar(QStringLiteral("MZDY"), 2026), QStringLiteral("N"));
  EXPECT_EQ(c.Counts().nTrips - nOd, 0);
  std::atomic<bool> bZmenene{false};
  std::optional<TSecondSession> druha;
  druha.emplace(t.db, [&] {
    try {
      SYS_ConnectionForm->SQLConnect.Exec(QStringLiteral("UPDATE ksz.lokal_param SET mzdy_mesiac = '5' WHERE rok = 2026"));
      bZmenene = true;
    } catch (const EKolmar&) {
    }
  });
  const bool bCakala = druha->WaitsForLock(t.owner) && !bZmenene;
  EXPECT_TRUE(t.module.FEndTransaction());
  druha->Join();
  EXPECT_TRUE(bCakala) << "the parameter row was not locked";
  EXPECT_TRUE(bZmenene);
  EXPECT_TRUE(t.prompter.aMessages.isEmpty()) << t.Messages().toStdString();
}

// The code lists of the currencies, rates, constant symbols, the warehouse's lists and
// the wage types have stamps that every change moves, in a new database and in one
// made before they had them, once upgraded (twice: the second run changes nothing).
TEST(SYS_SessionData, CodeListsOfRatesMaterialsAndWageTypesHaveStampsAfterTheUpgrade) {
  TClientSession t;
  const QStringList aZoznamy{QStringLiteral("cudzie_meny"),        QStringLiteral("kurzovy_listok"),
                             QStringLiteral("konstantne_symboly"), QStringLiteral("skl_mj"),
                             QStringLiteral("skl_sadzby_dph"),     QStringLiteral("skl_skupina_materialov"),
                             QStringLiteral("skl_material"),       QStringLiteral("skl_druhy_pohybov"),
                             QStringLiteral("skl_uctovanie_pohybov"), QStringLiteral("mzd_druh_mzdy")};
  // Per list, the stamps moved by a change of every one of its rows (a statement each).
  const auto pohyby = [&] {
    QStringList a;
    for (const QString& sZoznam : aZoznamy) {
      const auto verzia = [&] {
        return t.owner.Value(QStringLiteral("SELECT coalesce((SELECT verzia FROM ksz.verzie_zoznamov WHERE zoznam = :z), -1)"),
                             {{QStringLiteral("z"), sZoznam}})
            .toLongLong();
      };
      const qint64 nPred = verzia();
      t.owner.Exec(QStringLiteral("UPDATE ksz.%1 SET cislo_subjektu = cislo_subjektu").arg(sZoznam));
      a << QStringLiteral("%1 %2").arg(sZoznam).arg(nPred < 0 ? -1 : verzia() - nPred);
    }
    return a.join(QLatin1Char(','));
  };
  QStringList aNove;
  for (const QString& sZoznam : aZoznamy)
    aNove << sZoznam + QStringLiteral(" 1");
  EXPECT_EQ(pohyby(), aNove.join(QLatin1Char(',')));

  QString sPred;
  for (const QString& sZoznam : aZoznamy)
    sPred += QStringLiteral("DROP TRIGGER %1_zoznam ON ksz.%1; DELETE FROM ksz.verzie_zoznamov WHERE zoznam = '%1';")
                 .arg(sZoznam);
  t.AsOwner(sPred);
  ASSERT_NE(pohyby(), aNove.join(QLatin1Char(',')));
  TSYS_SqlLibrary library(TTestClientDatabase::LibraryFolder());
  library.Load();
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    RunOwnerScripts(t.owner, {library.Script(QStringLiteral("upg026516"))});
    EXPECT_EQ(pohyby(), aNove.join(QLatin1Char(',')));
  }
}
