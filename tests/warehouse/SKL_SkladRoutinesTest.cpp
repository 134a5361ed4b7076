/*
 * Exercises the stock routines against a database: accounts and surcharges of movements, card
 * values, dates, yearly configuration, and what happens when a query fails. The fixture makes one
 * store, one material group and one material; the tests add kinds, rules, cards and card lines
 * through TSkladData and then call the routines as free functions. Results come back as return
 * values and reference parameters, while error texts gather in the session and are read with
 * Hlasenie. Messages accumulate, so Vycisti has to run before a call whose message is compared on
 * its own.
 */
#include "warehouse/SKL_SkladRoutines.h"

#include "support/ClientSession.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/connection/SYS_ConnectionForm.h"
#include "system/data/session/SYS_ZoznamySedenia.h"
#include "warehouse/SkladData.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Amounts are given as text, so that a value such as 2.3456 does not start out as a binary
// floating-point literal.
Currency C(const char* s) { return Currency(QString::fromLatin1(s)); }

// googletest constructs a new object of this class for each test, so record numbers and messages
// do not carry over. The order of the members matters: data is initialised from session.owner, so
// session has to be declared before it.
class SKL_SkladRoutinesTest : public ::testing::Test {
protected:
  // Built from the bottom up: the group needs its stock account and the material needs its group.
  // The closing Vycisti drops whatever the preparation reported, so a test starts with no
  // messages.
  void SetUp() override {
    nSkladovy = session.Ucet(QStringLiteral("112001"), 2026);
    nSklad = data.Sklad(QStringLiteral("S1"), session.Ucet(QStringLiteral("501002"), 2026),
                        session.Ucet(QStringLiteral("648001"), 2026));
    // The group's surcharges, 3.5 for consumption and 12 for sales, are the last fallback in the
    // surcharge test.
    nSkupina = data.Skupina(QStringLiteral("07"), nSkladovy, QStringLiteral("3.5"), QStringLiteral("12"));
    nMaterial = data.Material(QStringLiteral("070000000123"), nSkupina);
    Vycisti();
  }
  // The messages reported since the last Vycisti, joined.
  QString Hlasenie() const { return session.Messages(); }
  // Two places are emptied, the error object's state and the prompter's list, so that one case's
  // failure cannot show up in the next.
  void Vycisti() {
    SYS_Error->Reset();
    session.prompter.aMessages.clear();
  }

  TClientSession session;
  TSkladData data{session.owner};
  int nSkladovy = 0, nSklad = 0, nSkupina = 0, nMaterial = 0;
};

} // namespace

// The accounts of a line: a receipt debits the group's stock account, an issue
// credits it, the other side is the kind's rule for the group; a kind without a
// rule, or whose rule has no account, names the group and the kind.
TEST_F(SKL_SkladRoutinesTest, AccountsOfAMovementByGroupAndKind) {
  // The first argument of Pohyb is the kind's code, the second its type; the type decides which
  // side the stock account takes.
  const int nPrijem = data.Pohyb(QStringLiteral("01"), QStringLiteral("1"));
  const int nVydaj = data.Pohyb(QStringLiteral("60"), QStringLiteral("6"));
  const int nBezPravidla = data.Pohyb(QStringLiteral("61"), QStringLiteral("6"));
  const int nBezUctu = data.Pohyb(QStringLiteral("62"), QStringLiteral("5"));
  const int nDodavatel = session.Ucet(QStringLiteral("321001"), 2026);
  const int nSpotreba = session.Ucet(QStringLiteral("501001"), 2026);
  data.Pravidlo(nPrijem, nSkupina, nDodavatel);
  data.Pravidlo(nVydaj, nSkupina, nSpotreba);
  // A rule exists here but carries account 0, which has to end in the same refusal as having no
  // rule at all.
  data.Pravidlo(nBezUctu, nSkupina, 0);
  const struct {
    const char* sNazov;
    int nPohyb, nMD, nDAL;
    const char* sSprava;
  } aPripady[] = {
      {"a receipt by kind 01", nPrijem, nSkladovy, nDodavatel, nullptr},
      {"an issue by kind 60", nVydaj, nSpotreba, nSkladovy, nullptr},
      {"kind 61 without a rule", nBezPravidla, 0, 0,
       "Skupinu materiálu \"07\" a druh pohybu \"61\" nie je možné zaúčtovať !"},
      {"kind 62 whose rule has no account", nBezUctu, 0, 0,
       "Skupinu materiálu \"07\" a druh pohybu \"62\" nie je možné zaúčtovať !"},
  };
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sNazov);
    Vycisti();
    // Starting from -1 shows that a refused call really writes 0 to both accounts; a start of 0
    // would hide a call that leaves them alone.
    int nMD = -1, nDAL = -1;
    // A case without a message is one that must succeed, so the expected result is derived from
    // sSprava.
    EXPECT_EQ(GetUctyPohybu(nMaterial, c.nPohyb, nMD, nDAL), c.sSprava == nullptr);
    EXPECT_EQ(nMD, c.nMD);
    EXPECT_EQ(nDAL, c.nDAL);
    EXPECT_EQ(Hlasenie(), c.sSprava ? QString::fromUtf8(c.sSprava) : QString());
  }
}

// A line's accounts come from the code lists the session keeps (materials, groups,
// kinds and their rules): read once, refused again without a trip, and another
// session's move of the material to another group taken at the next document.
TEST_F(SKL_SkladRoutinesTest, AccountsOfAMovementFollowOtherSessionsAtTheNextDocument) {
  const int nPrijem = data.Pohyb(QStringLiteral("01"), QStringLiteral("1"));
  const int nBezPravidla = data.Pohyb(QStringLiteral("61"), QStringLiteral("6"));
  const int nDodavatel = session.Ucet(QStringLiteral("321001"), 2026);
  const int nInySkladovy = session.Ucet(QStringLiteral("112002"), 2026);
  // Group 08 differs from 07 in its stock account but has the same supplier rule. After the
  // material moves, the debit must therefore change from 112001 to 112002 while the credit stays
  // at 321001.
  const int nIna = data.Skupina(QStringLiteral("08"), nInySkladovy);
  data.Pravidlo(nPrijem, nSkupina, nDodavatel);
  data.Pravidlo(nPrijem, nIna, nDodavatel);
  // Trips are counted on the application's connection; the owner's connection plays the other
  // session further down.
  TSYS_Connection& c = SYS_ConnectionForm->SQLConnect;
  // The round trips of one look-up, the accounts and the message.
  const auto ucty = [&](int nPohyb) {
    // Clearing comes before the counter is read, so that the difference covers the look-up alone.
    Vycisti();
    const qint64 nOd = c.Counts().nTrips;
    int nMD = -1, nDAL = -1;
    GetUctyPohybu(nMaterial, nPohyb, nMD, nDAL);
    return QStringLiteral("%1 %2 %3 %4").arg(c.Counts().nTrips - nOd).arg(nMD).arg(nDAL).arg(Hlasenie());
  };
  // Builds its text with the same pattern as ucty, so one comparison covers trips, accounts and
  // message, and a failure prints them side by side.
  const auto ocakavane = [](int nTripy, int nMD, int nDAL, const char* sSprava = "") {
    return QStringLiteral("%1 %2 %3 %4").arg(nTripy).arg(nMD).arg(nDAL).arg(QString::fromUtf8(sSprava));
  };
  const char* sBezPravidla = "Skupinu materiálu \"07\" a druh pohybu \"61\" nie je možné zaúčtovať !";
  // Marks the start of a new document. The first look-up after it checks the lists against the
  // database; later ones in the same document rely on what was read.
  TSYS_ZoznamySedenia::NovyZaznam();
  EXPECT_EQ(ucty(nPrijem), ocakavane(2, nSkladovy, nDodavatel)); // the stamps, the lists
  EXPECT_EQ(ucty(nPrijem), ocakavane(0, nSkladovy, nDodavatel));
  EXPECT_EQ(ucty(nBezPravidla), ocakavane(3, 0, 0, sBezPravidla)); // the lists, the group's and kind's codes
  // The refusal is remembered together with its text: no trip is made, yet the full message is
  // reported again.
  EXPECT_EQ(ucty(nBezPravidla), ocakavane(0, 0, 0, sBezPravidla));

  // Changes the material behind the application's back, with nothing telling it so; the next two
  // look-ups show when the change is noticed.
  session.owner.Exec(QStringLiteral("UPDATE ksz.skl_material SET skp_mat = :g WHERE cislo_subjektu = :m"),
                     {{QStringLiteral("g"), nIna}, {QStringLiteral("m"), nMaterial}});
  EXPECT_EQ(ucty(nPrijem), ocakavane(0, nSkladovy, nDodavatel)) << "the document begun keeps its lists";
  TSYS_ZoznamySedenia::NovyZaznam();
  EXPECT_EQ(ucty(nPrijem), ocakavane(2, nInySkladovy, nDodavatel));
  // The refusal remembered for group 07 must not answer for a material that is now in 08: the
  // message names the new group, and the trips show that it was worked out afresh.
  EXPECT_EQ(ucty(nBezPravidla), ocakavane(2, 0, 0, "Skupinu materiálu \"08\" a druh pohybu \"61\" nie je možné zaúčtovať !"));
}

// The surcharge of a line: the card's consumption surcharge over the material's over
// the group's, the material's sales surcharge over the group's, none for other kinds.
TEST_F(SKL_SkladRoutinesTest, SurchargeOfADocumentLine) {
  const int nSpotreba = data.Pohyb(QStringLiteral("60"), QStringLiteral("6"));
  const int nPredaj = data.Pohyb(QStringLiteral("50"), QStringLiteral("5"));
  const int nPrijem = data.Pohyb(QStringLiteral("01"), QStringLiteral("1"));
  // Has no surcharge of its own, so both of its cases have to fall through to the group.
  const int nBezPrirazky = data.Material(QStringLiteral("070000000001"), nSkupina);
  const int nVlastna = data.Material(QStringLiteral("070000000002"), nSkupina, QStringLiteral("2.5"), QStringLiteral("7"));
  const int nSKartou = data.Material(QStringLiteral("070000000003"), nSkupina, QStringLiteral("2.5"));
  // A card surcharge of 0 counts as not set, otherwise the consumption case would give 0 instead
  // of 3.5.
  data.Karta(nSklad, nBezPrirazky, 2026, QStringLiteral("prirazka"), QStringLiteral("0"));
  // The card's 1.0 is lower than the material's 2.5 and the group's 3.5, so the case proves
  // precedence and not the choice of the highest value.
  data.Karta(nSklad, nSKartou, 2026, QStringLiteral("prirazka"), QStringLiteral("1.0"));
  // This card belongs to 2025. If the year were ignored, its 9 would replace the expected 2.5 in
  // the case of the material's own surcharge.
  data.Karta(nSklad, nVlastna, 2025, QStringLiteral("prirazka"), QStringLiteral("9"));
  const struct {
    const char* sNazov;
    int nPohyb, nMaterial;
    bool bVysledok;
    const char *sSpotreba, *sPredaj; // the sales surcharge starts as 99
  } aPripady[] = {
      {"consumption: card 0, material 0, group 3.5", nSpotreba, nBezPrirazky, true, "3.5", "0"},
      {"consumption: the material's 2.5 over the group's", nSpotreba, nVlastna, true, "2.5", "0"},
      {"consumption: the card's 1.0 over the material's", nSpotreba, nSKartou, true, "1", "0"},
      {"sale: material 0, group 12", nPredaj, nBezPrirazky, true, "0", "12"},
      {"sale: the material's 7", nPredaj, nVlastna, true, "0", "7"},
      {"a receipt: none, the sales surcharge kept", nPrijem, nVlastna, false, "0", "99"},
  };
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sNazov);
    // Both start at values that no surcharge has. For consumption, 5 becomes the surcharge and 99
    // becomes 0; for a receipt the call returns false, 5 becomes 0 and 99 stays.
    Currency nSpot = C("5"), nPred = C("99");
    EXPECT_EQ(GetPrirazkaDokladu(c.nPohyb, c.nMaterial, nSklad, nSpot, nPred), c.bVysledok);
    EXPECT_EQ(nSpot, C(c.sSpotreba));
    EXPECT_EQ(nPred, C(c.sPredaj));
  }
  // Having no surcharge is an ordinary outcome, so even the receipt's false comes without a
  // message.
  EXPECT_EQ(Hlasenie(), QString());
}

// The last purchase price: receipt lines (types 1 to 4) above 0, the highest line
// number whatever its date; a card of another year does not count.
TEST_F(SKL_SkladRoutinesTest, LastReceiptPriceByLineNumber) {
  const int nNakup = data.Pohyb(QStringLiteral("01"), QStringLiteral("1"));
  const int nPrevod = data.Pohyb(QStringLiteral("04"), QStringLiteral("4"));
  const int nVydaj = data.Pohyb(QStringLiteral("60"), QStringLiteral("6"));
  const int nPrecenenie = data.Pohyb(QStringLiteral("90"), QStringLiteral("9"));
  const int nKarta = data.Karta(nSklad, nMaterial, 2026);
  data.Riadok(nKarta, 1, QDate(2026, 3, 1), nNakup, QStringLiteral("1.1111"));
  data.Riadok(nKarta, 2, QDate(2026, 5, 1), nNakup, QStringLiteral("9.9999"));
  data.Riadok(nKarta, 3, QDate(2026, 2, 1), nPrevod, QStringLiteral("2.2222")); // taken: the highest line
  data.Riadok(nKarta, 4, QDate(2026, 6, 1), nNakup, QStringLiteral("0"));
  data.Riadok(nKarta, 5, QDate(2026, 6, 2), nVydaj, QStringLiteral("3.3333"));
  data.Riadok(nKarta, 6, QDate(2026, 6, 3), nPrecenenie, QStringLiteral("4.4444"));
  EXPECT_EQ(GetPoslednaPrijmovaCena(nSklad, nMaterial), C("2.2222"));

  // This material has a priced receipt, but only on a card of 2025, so the result is 0 and no
  // error is reported.
  const int nIny = data.Material(QStringLiteral("070000000009"), nSkupina);
  data.Riadok(data.Karta(nSklad, nIny, 2025), 1, QDate(2025, 3, 1), nNakup, QStringLiteral("5"));
  EXPECT_EQ(GetPoslednaPrijmovaCena(nSklad, nIny), Currency());
  EXPECT_EQ(Hlasenie(), QString());
}

// Each column of the card of the working year; without such a card (one of another
// year only, or another store's) every query gives 0.
TEST_F(SKL_SkladRoutinesTest, CardOfTheWorkingYearOnly) {
  const int nMj = data.Mj(QStringLiteral("ks"));
  // Which rate it is does not matter; the test only needs an existing record number to store and
  // read back.
  const int nSadzba = session.owner.Value(QStringLiteral("SELECT min(cislo_subjektu) FROM ksz.subjekty WHERE zlozka = 700")).toInt();
  // The values passed with this list are matched by position, so a column added here needs its
  // value at the same place in both cards.
  const QString sStlpce = QStringLiteral("mnozstvo, mj, jedn_cena, cena, pred_cena, sadzba_dane");
  const int nKarta = data.Karta(nSklad, nMaterial, 2026, sStlpce,
                                QStringLiteral("7, %1, 2.3456, 16.42, 3.5, %2").arg(nMj).arg(nSadzba));
  const int nIny = data.Material(QStringLiteral("070000000009"), nSkupina);
  // The same values as on the 2026 card: if the year were left out of a query, this case would
  // give them instead of zeros.
  data.Karta(nSklad, nIny, 2025, sStlpce, QStringLiteral("7, %1, 2.3456, 16.42, 3.5, %2").arg(nMj).arg(nSadzba));
  const int nInySklad = data.Sklad(QStringLiteral("S2"));
  // The defaulted comparison covers all seven members, and TStav{} is the state with each of them
  // 0, which is what a missing card must give.
  struct TStav {
    int nKarta, nMj, nSadzba;
    Currency nMnozstvo, nJednCena, nCena, nPredCena;
    bool operator==(const TStav&) const = default;
  };
  // The calls stand in the order of the members, since the braces fill them by position;
  // GetMjKarty and GetSadzbaDaneKarty both give an int, so a swap would still compile.
  const auto Stav = [](int nS, int nM) {
    return TStav{GetCisloKarty(nS, nM),    GetMjKarty(nS, nM),       GetSadzbaDaneKarty(nS, nM), GetMnozstvoKarty(nS, nM),
                 GetJednCenaKarty(nS, nM), GetCenaKarty(nS, nM), GetPredCenaKarty(nS, nM)};
  };
  EXPECT_TRUE(Stav(nSklad, nMaterial) == (TStav{nKarta, nMj, nSadzba, C("7"), C("2.3456"), C("16.42"), C("3.5")}));
  EXPECT_TRUE(Stav(nSklad, nIny) == TStav{});
  // The material does have a card of this year, but in store S1, so zeros here show that the store
  // takes part in the look-up.
  EXPECT_TRUE(Stav(nInySklad, nMaterial) == TStav{});
  EXPECT_EQ(Hlasenie(), QString());
}

// The types of movement kinds: issues are 5 to 8, an empty type is none of them.
TEST_F(SKL_SkladRoutinesTest, MovementTypes) {
  // The groups overlap: type 5 is an issue and a sale at once, while 4 is a receipt but not a
  // purchase, so it answers false to all four questions.
  const struct {
    const char* sTyp;
    bool bVydaj, bPrecenenie, bNakup, bPredaj;
  } aPripady[] = {
      {"1", false, false, true, false}, {"4", false, false, false, false}, {"5", true, false, false, true},
      {"6", true, false, false, false}, {"8", true, false, false, false},  {"9", false, true, false, false},
      {"", false, false, false, false},
  };
  int i = 0;
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sTyp);
    // The counter gives each kind its own code, which mostly differs from the type: the second
    // kind has code 2 and type 4. A routine that read the code in place of the type would fail.
    const int nPohyb = data.Pohyb(QString::number(++i), QString::fromLatin1(c.sTyp));
    EXPECT_EQ(JeVydajovyDruhPohybu(nPohyb), c.bVydaj);
    EXPECT_EQ(JePrecenenie(nPohyb), c.bPrecenenie);
    EXPECT_EQ(JePrijemNakup(nPohyb), c.bNakup);
    EXPECT_EQ(JePredaj(nPohyb), c.bPredaj);
  }
  EXPECT_EQ(Hlasenie(), QString());
}

// The surcharge accounts of the store for a consumption, none for a sale.
TEST_F(SKL_SkladRoutinesTest, SurchargeAccountsOfAConsumption) {
  const int nSpotreba = data.Pohyb(QStringLiteral("60"), QStringLiteral("6"));
  const int nPredaj = data.Pohyb(QStringLiteral("50"), QStringLiteral("5"));
  int nMD = -1, nDAL = -1;
  EXPECT_TRUE(GetUctyPrirazky(nSklad, nSpotreba, nMD, nDAL));
  // The debit is compared with the store's own column; for the credit it is enough that it is set
  // and is another account.
  EXPECT_EQ(nMD, session.owner.Value(QStringLiteral("SELECT ucet_prirazky_md FROM ksz.utvary_hlavicka WHERE cislo_subjektu = %1").arg(nSklad)).toInt());
  EXPECT_GT(nMD, 0);
  EXPECT_NE(nDAL, nMD);
  EXPECT_GT(nDAL, 0);
  // The variables still hold the accounts of the call before, so the zeros below prove that a
  // refusal clears them.
  EXPECT_FALSE(GetUctyPrirazky(nSklad, nPredaj, nMD, nDAL));
  EXPECT_EQ(nMD, 0);
  EXPECT_EQ(nDAL, 0);
}

// A later card line makes a date too early, naming its date and document; a date
// equal to the latest line passes.
TEST_F(SKL_SkladRoutinesTest, DateCheckAgainstTheLatestCardLine) {
  const int nNakup = data.Pohyb(QStringLiteral("01"), QStringLiteral("1"));
  const int nKarta = data.Karta(nSklad, nMaterial, 2026);
  const int nDoklad = data.Zaznam(707, QStringLiteral("PR000012"), QStringLiteral("Príjemka"), 2026);
  data.Riadok(nKarta, 1, QDate(2026, 4, 30), nNakup, QStringLiteral("1"), nDoklad);
  data.Riadok(nKarta, 2, QDate(2026, 4, 10), nNakup, QStringLiteral("1"));
  QDate d;
  QString sDoklad;
  EXPECT_TRUE(KontrolaDatumuKarty(nSklad, nMaterial, QDate(2026, 4, 30), d, sDoklad));
  EXPECT_FALSE(KontrolaDatumuKarty(nSklad, nMaterial, QDate(2026, 4, 15), d, sDoklad));
  EXPECT_EQ(d, QDate(2026, 4, 30));
  EXPECT_EQ(sDoklad, QStringLiteral("PR000012"));
  EXPECT_EQ(Hlasenie(), QString());
}

// The year's configuration by column name: the stored values, nothing for a year
// without a row, and a column the table does not have refused with its name.
TEST_F(SKL_SkladRoutinesTest, YearConfigurationByColumn) {
  // The row of 2026 already exists and is only changed, so these two values are known while the
  // rest keep what the database came with.
  session.AsOwner(QStringLiteral("UPDATE ksz.skl_konfig SET max_rozdiel = 12, cenove_rucne = 'A' WHERE rok = 2026"));
  // With no year given, the working year applies. The name is in capitals although the column was
  // written in lower case, so case must not matter.
  EXPECT_EQ(GetSkladVarN(QStringLiteral("MAX_ROZDIEL")), C("12"));
  EXPECT_EQ(GetSkladVarI(QStringLiteral("MAX_ROZDIEL"), QStringLiteral("2026")), 12);
  EXPECT_EQ(GetSkladVarS(QStringLiteral("CENOVE_RUCNE")), QStringLiteral("A"));
  EXPECT_GT(GetSkladVarI(QStringLiteral("KOD_DPH_V")), 0);
  // A year without a row is no error: the number, the integer and the text each come back empty,
  // and the message list is still empty afterwards.
  EXPECT_EQ(GetSkladVarN(QStringLiteral("MAX_ROZDIEL"), QStringLiteral("2019")), Currency());
  EXPECT_EQ(GetSkladVarI(QStringLiteral("KOD_DPH_V"), QStringLiteral("2019")), 0);
  EXPECT_EQ(GetSkladVarS(QStringLiteral("CENOVE_RUCNE"), QStringLiteral("2019")), QString());
  EXPECT_EQ(Hlasenie(), QString());
  // The name holds a whole second statement. It must be refused as an unknown column, and the
  // count below shows that the table and its row are still there.
  EXPECT_EQ(GetSkladVarS(QStringLiteral("ROZDIEL; DROP TABLE ksz.skl_konfig")), QString());
  EXPECT_TRUE(Hlasenie().startsWith(
      QStringLiteral("Chyba pri načítaní lokálnej premennej skladu \"ROZDIEL; DROP TABLE ksz.skl_konfig\" !\r\rChybové hlásenie:\r")))
      << Hlasenie().toStdString();
  EXPECT_EQ(session.owner.Value(QStringLiteral("SELECT count(*) FROM ksz.skl_konfig WHERE rok = 2026")).toInt(), 1);
  // A flag read as a number is no number: reported, not raised.
  Vycisti();
  // The start of 1 makes the 0 below the work of the call; the column holds the 'A' stored at the
  // top of the test.
  Currency nRucne = C("1");
  EXPECT_NO_THROW(nRucne = GetSkladVarN(QStringLiteral("CENOVE_RUCNE")));
  EXPECT_EQ(nRucne, Currency());
  EXPECT_TRUE(Hlasenie().startsWith(QStringLiteral("Chyba pri načítaní lokálnej premennej skladu \"CENOVE_RUCNE\" !")))
      << Hlasenie().toStdString();
}

// The partner's discount; a missing partner has none.
TEST_F(SKL_SkladRoutinesTest, PartnerDiscount) {
  const int nPartner = data.Zaznam(11, QStringLiteral("P1"), QStringLiteral("Odberateľ"));
  session.AsOwner(QStringLiteral("INSERT INTO ksz.obchodni_partneri (cislo_subjektu, zlava) VALUES (%1, 4.5)").arg(nPartner));
  EXPECT_EQ(GetZlavaPartnera(nPartner), C("4.5"));
  // A number well beyond the one just made stands for a partner that has no row; the discount is
  // then 0, without a message.
  EXPECT_EQ(GetZlavaPartnera(nPartner + 1000), Currency());
  EXPECT_EQ(Hlasenie(), QString());
}

// A failed query never raises: it reports its own text followed by the server's, or
// the server's alone, or nothing where the caller decides, and gives the neutral value.
TEST_F(SKL_SkladRoutinesTest, FailuresAreReportedAndGiveTheNeutralValue) {
  const int nPohyb = data.Pohyb(QStringLiteral("60"), QStringLiteral("6"));
  const int nPartner = data.Zaznam(11, QStringLiteral("P1"), QStringLiteral("Odberateľ"));
  session.AsOwner(QStringLiteral("INSERT INTO ksz.obchodni_partneri (cislo_subjektu, zlava) VALUES (%1, 4.5)").arg(nPartner));
  // The card gets a price and a surcharge other than 0, and the partner a discount, so that a
  // routine that still found its data would not give the neutral value by chance.
  data.Karta(nSklad, nMaterial, 2026, QStringLiteral("cena, prirazka"), QStringLiteral("5, 1"));
  // Renaming the tables makes the queries fail on the server itself. It has to come after the rows
  // above, which are written under the old names.
  session.AsOwner(QStringLiteral("ALTER TABLE ksz.skl_karty_hlavicka RENAME TO skl_karty_inak;"
                                 "ALTER TABLE ksz.skl_druhy_pohybov RENAME TO skl_druhy_inak;"
                                 "ALTER TABLE ksz.obchodni_partneri RENAME TO obchodni_inak"));
  int nMD = -1, nDAL = -1;
  QDate d;
  QString sDoklad;
  Currency nSpot = C("5"), nPred = C("7");
  // The calls are stored as functions and run only in the loop, each after its own Vycisti. For a
  // yes-or-no routine the neutral value is false: the date check refuses 1 January, though the
  // card has no later line.
  const struct {
    const char* sNazov;
    std::function<bool()> fNeutralne; // the call, true when it gave the neutral value
    const char* sSprava;              // the beginning of the message; "" the server's text alone; null none
  } aPripady[] = {
      {"GetCisloKarty", [&] { return GetCisloKarty(nSklad, nMaterial) == 0; }, "Chyba pri načítaní čísla karty ! \r\rChybové hlásenie: "},
      {"GetCenaKarty", [&] { return GetCenaKarty(nSklad, nMaterial) == Currency(); },
       "Chyba pri načítaní celkovej ceny karty ! \r\rChybové hlásenie: "},
      {"GetMnozstvoKarty", [&] { return GetMnozstvoKarty(nSklad, nMaterial) == Currency(); },
       "Chyba pri načítaní množstva karty ! \r\rChybové hlásenie: "},
      {"GetMjKarty", [&] { return GetMjKarty(nSklad, nMaterial) == 0; },
       "Chyba pri načítaní mernej jednotky karty ! \r\rChybové hlásenie: "},
      {"GetSadzbaDaneKarty", [&] { return GetSadzbaDaneKarty(nSklad, nMaterial) == 0; },
       "Chyba pri načítaní sadzby DPH karty ! \r\rChybové hlásenie: "},
      {"GetJednCenaKarty", [&] { return GetJednCenaKarty(nSklad, nMaterial) == Currency(); },
       "Chyba pri načítaní jednotkovej ceny karty ! \r\rChybové hlásenie: "},
      {"GetPredCenaKarty", [&] { return GetPredCenaKarty(nSklad, nMaterial) == Currency(); },
       "Chyba pri načítaní predajnej ceny karty ! \r\rChybové hlásenie: "},
      {"GetPoslednaPrijmovaCena", [&] { return GetPoslednaPrijmovaCena(nSklad, nMaterial) == Currency(); },
       "Chyba pri načítaní jednotkovej ceny posledného príjmového pohybu karty ! \r\rChybové hlásenie: "},
      {"KontrolaDatumuKarty", [&] { return !KontrolaDatumuKarty(nSklad, nMaterial, QDate(2026, 1, 1), d, sDoklad); },
       "Chyba pri načítaní posledného dátumu karty ! \r\rChybové hlásenie: "},
      {"GetUctyPrirazky", [&] { return !GetUctyPrirazky(nSklad, nPohyb, nMD, nDAL) && nMD == 0 && nDAL == 0; },
       "Chyba pri načítaní účtov prirážky ! \r\rChybové hlásenie: "},
      {"GetUctyPohybu", [&] { return !GetUctyPohybu(nMaterial, nPohyb, nMD, nDAL) && nMD == 0 && nDAL == 0; },
       "Chyba pri načítaní účtov pre účtovanie skladového dokladu ! \r\rChybové hlásenie: "},
      {"GetPrirazkaDokladu", [&] { return !GetPrirazkaDokladu(nPohyb, nMaterial, nSklad, nSpot, nPred); },
       "Chyba pri načítaní prirážky pre doklad ! \r\rChybové hlásenie: "},
      {"GetZlavaPartnera", [&] { return GetZlavaPartnera(nPartner) == Currency(); },
       "Chyba pri načítaní zľavy pre partnera ! \r\rChybové hlásenie: "},
      {"JeVydajovyDruhPohybu", [&] { return !JeVydajovyDruhPohybu(nPohyb); }, ""},
      {"JePrecenenie", [&] { return !JePrecenenie(nPohyb); }, nullptr},
      {"JePrijemNakup", [&] { return !JePrijemNakup(nPohyb); }, nullptr},
      {"JePredaj", [&] { return !JePredaj(nPohyb); }, nullptr},
  };
  for (const auto& c : aPripady) {
    SCOPED_TRACE(c.sNazov);
    Vycisti();
    // It starts as false, so a call that throws fails the next check too.
    bool bNeutralne = false;
    EXPECT_NO_THROW(bNeutralne = c.fNeutralne());
    EXPECT_TRUE(bNeutralne);
    const QString sSprava = Hlasenie();
    // Null asks for silence, so the checks of the text below are skipped; an empty string still
    // demands the server's text.
    if (!c.sSprava) {
      EXPECT_EQ(sSprava, QString());
      continue;
    }
    // Any text starts with an empty string, so for JeVydajovyDruhPohybu only the next check
    // decides.
    EXPECT_TRUE(sSprava.startsWith(QString::fromUtf8(c.sSprava))) << sSprava.toStdString();
    // This is PostgreSQL's English wording for a missing table, so the check relies on the server
    // reporting in English.
    EXPECT_TRUE(sSprava.contains(QStringLiteral("does not exist"))) << sSprava.toStdString();
  }
}
