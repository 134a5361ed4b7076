/*
 * Saves fixed-asset cards through a client session against a database and checks the messages
 * shown and the rows left behind. Most tests build a fresh TKarty and call its Uloz, whose
 * optional callback changes fields of the card before it is saved; the stored result is then read
 * back as short joined texts. The switches set through Prepinace decide which month is open and
 * which depreciation counts as computed, so they must be set before the card is created. The last
 * test needs no session, because it calls two static conversions directly.
 */
#include "assets/cards/MAJ_KartyZaznam.h"
#include "assets/KartyKlient.h"

#include "support/QStringPrint.h"
#include "support/SecondSession.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_RecordRoutines.h"

#include <QDate>
#include <atomic>
#include <gtest/gtest.h>

namespace {

QString S(const char* s) { return QString::fromUtf8(s); }
// Amounts come from text, not from a double, so a value such as 139.20 is compared exactly.
Currency C(const char* s) { return Currency(QString::fromLatin1(s)); }

} // namespace

// A new card included after the month's depreciation was computed: one save writes
// the card depreciated for the month, its machine, the inclusion's record and the
// month's depreciation record.
TEST(MAJ_KartyZaznam, NewCardIsIncludedWithItsMachineRecordsAndTheMonthsDepreciation) {
  TKarty t;
  ASSERT_TRUE(t.Uloz()) << t.s.Messages().toStdString();
  // The number is read only after the save has succeeded, since the queries below look the stored
  // card up by it.
  const int n = t.pKarta->nCislo_subjektu;
  // A yearly rate of 16.7 % on 10000.00 is 1670.00, a twelfth of that is 139.17, and the month is
  // booked as 139.20. The last figure is the remainder, 10000.00 - 139.20 = 9860.80.
  EXPECT_EQ(t.Karta(n), S("139.20|139.20|139.20|9860.80|S-17:A"));
  EXPECT_EQ(t.Zaznamy(), S("02:10000.00 10:139.20"));
  EXPECT_TRUE(t.s.Messages().contains(S("Stroj \"S-17\" bol pridaný do číselníka !"))) << t.s.Messages().toStdString();
  // The casts fix the number of decimals, so the comparison does not depend on the scale the
  // columns store. Rate 16.7 and life 6 are a matching pair under the conversion tested at the
  // end.
  EXPECT_EQ(t.Text(S("SELECT concat_ws('|', d_rok, u_rok, u_sadzba::numeric(19,1), u_zivotnost::numeric(19,0), "
                     "d_zivotnost::numeric(19,0), datum_zar) FROM ksz.maj_karty WHERE cislo_subjektu = :k"),
                   n),
            S("1|1|16.7|6|6|2025-05-01"));
}

// A card without a machine number keeps machine -1 and makes none; before the month's
// depreciation it gets only the inclusion's record.
TEST(MAJ_KartyZaznam, CardWithoutMachineBeforeTheMonthsDepreciation) {
  TKarty t;
  // Month 5 with neither the accounting nor the tax depreciation computed; hence no 10: record is
  // expected below and the card keeps its full 10000.00.
  t.Prepinace("5", "N", "N");
  ASSERT_TRUE(t.Uloz([](TMAJ_KartyZaznam& k) { k.Pole("cislo_stroja").SetAsString(QString()); }))
      << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(S("SELECT stroj FROM ksz.maj_karty")), S("-1"));
  EXPECT_EQ(t.Karta(t.pKarta->nCislo_subjektu), S("0.00|0.00|0.00|10000.00"));
  EXPECT_EQ(t.Zaznamy(), S("02:10000.00"));
}

// A failure in the last record of the save leaves nothing of the card: no card, no
// machine, no record.
TEST(MAJ_KartyZaznam, FailureInTheLastRecordLeavesNothing) {
  TKarty t;
  // The constraint refuses only the depreciation movement, so the inclusion's record still passes
  // and the save breaks late. Its name turns up in the database's error text, which lets the test
  // tell this failure from an ordinary check of the card.
  t.s.owner.Exec(S("ALTER TABLE ksz.maj_uctovne_doklady ADD CONSTRAINT bez_odpisu CHECK (maj_pohyb <> %1)")
                     .arg(t.nOdpis));
  EXPECT_FALSE(t.Uloz());
  EXPECT_TRUE(t.s.Messages().contains(S("bez_odpisu"))) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Pocty(), S("0|0|0|0"));
}

// A second card of a machine number already in the list is refused, and so is one
// saved while another user's card of the number waits for its commit.
TEST(MAJ_KartyZaznam, MachineNumberIsUnique) {
  const QString sSprava = S("Stroj č. S-17 už existuje v číselníku !");
  {
    // The inner block ends the first client before the second part builds its own, so the two
    // parts share no card.
    TKarty t;
    ASSERT_TRUE(t.Uloz()) << t.s.Messages().toStdString();
    const QString sPred = t.Pocty();
    // Messages of the first, successful save are dropped, so what is found below comes from the
    // second attempt.
    t.s.prompter.aMessages.clear();
    // Only the inventory number changes, which leaves the machine number as the one value that
    // clashes.
    EXPECT_FALSE(t.Uloz([](TMAJ_KartyZaznam& k) { k.Pole("refer").SetAsString(S("DM0002")); }));
    EXPECT_TRUE(t.s.Messages().contains(sSprava)) << t.s.Messages().toStdString();
    EXPECT_EQ(t.Pocty(), sPred);
  }
  TKarty t;
  // The outer transaction keeps the saved card uncommitted until FEndTransaction, and that is the
  // state the second session has to run into.
  t.s.module.FBeginTransaction();
  ASSERT_TRUE(t.Uloz()) << t.s.Messages().toStdString();
  // Starts as true so that the final EXPECT_FALSE cannot pass merely because the second session
  // never stored a result.
  std::atomic<bool> bDruhy = true;
  TSecondSession druhy(t.s.db, [&] {
    TKarty& k = t;
    auto p = std::make_unique<TMAJ_KartyZaznam>();
    p->Vytvor();
    bDruhy = p->FReset(TMAJ_KartyZaznam::nZlozka);
    p->Pole("nazov").SetAsString(S("Sústruh 2"));
    p->Pole("refer").SetAsString(S("DM0002"));
    // The first element is written as std::pair so that the type of the whole braced list can be
    // deduced from it. The links take the numbers of the first client's folders and groups.
    for (const auto& [sPole, nHodnota] : {std::pair{"odbor", k.nOdbor}, {"utvar", k.nU1}, {"okruh", k.nO1},
                                          {"poh_zar", k.nObstaranie}, {"d_skupina", k.nSkupina2}})
      SetOdkaz(p->Hlavicka, S(sPole), nHodnota);
    p->Pole("datum_zar").SetAsDate(QDate(2025, 5, 1));
    p->Pole("d_sposob").SetAsString(S("R"));
    p->Pole("u_sposob").SetAsString(S("X"));
    p->Pole("d_rok").SetAsInteger(1);
    p->Pole("u_rok").SetAsInteger(1);
    // Lower case on purpose: s-17 must clash with the stored S-17, while the message repeats the
    // number as it was typed.
    p->Pole("cislo_stroja").SetAsString(S("s-17"));
    bDruhy = bDruhy && p->FUpdate(true);
  });
  // Has to come before the commit. It shows that the second save is really blocked on the first
  // one's lock; after the commit there would be nothing left to wait for.
  EXPECT_TRUE(druhy.WaitsForLock(t.s.owner));
  EXPECT_TRUE(t.s.module.FEndTransaction());
  // The result and the messages of the second session may be read only once it has finished.
  druhy.Join();
  EXPECT_FALSE(bDruhy);
  EXPECT_TRUE(t.s.Messages().contains(S("Stroj č. s-17 už existuje v číselníku !"))) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(S("SELECT count(*) FROM ksz.maj_karty")), S("1"));
}

// Each fault of a new card gives the first check's message in the order of the
// checks, and nothing is written.
TEST(MAJ_KartyZaznam, ChecksOfANewCardInOrder) {
  // One fault: fUprav spoils an otherwise valid card, and sSprava is the message that must come
  // first. The TKarty argument is there for cases that need its numbers, such as the group with
  // number nSkupina1.
  struct TPripad {
    const char* sNazov;
    std::function<void(TKarty&, TMAJ_KartyZaznam&)> fUprav;
    const char* sSprava;
  };
  // Builds the edit for a case that only sets one text field. The pointers are captured by value,
  // as the returned lambda outlives this call; they point to literals, which last for the whole
  // run.
  const auto Text = [](const char* sPole, const char* sHodnota) {
    return [=](TKarty&, TMAJ_KartyZaznam& k) { k.Pole(sPole).SetAsString(S(sHodnota)); };
  };
  const auto Suma = [](const char* sPole, const char* sHodnota) {
    return [=](TKarty&, TMAJ_KartyZaznam& k) { k.Pole(sPole).SetAsCurrency(C(sHodnota)); };
  };
  const TPripad aPripady[] = {
      {"name", Text("nazov", ""), "Názov je povinný údaj !"},
      {"inventory number", Text("refer", " "), "Inventárne číslo je povinný údaj !"},
      {"department", [](TKarty&, TMAJ_KartyZaznam& k) { SetOdkaz(k.Hlavicka, S("odbor"), 0); }, "Odbor je povinný údaj !"},
      {"unit", [](TKarty&, TMAJ_KartyZaznam& k) { SetOdkaz(k.Hlavicka, S("utvar"), 0); }, "Útvar je povinný údaj !"},
      {"inclusion month",
       [](TKarty&, TMAJ_KartyZaznam& k) { k.Pole("datum_zar").SetAsDate(QDate(2025, 4, 30)); },
       "Mesiac zaradenia sa musí rovnať aktuálnemu obdobiu majetku !"},
      {"no method", Text("d_sposob", ""), "Spôsob daňového odpisu je povinný údaj !"},
      {"accelerated in group 1",
       [](TKarty& t, TMAJ_KartyZaznam& k) {
         SetOdkaz(k.Hlavicka, S("d_skupina"), t.nSkupina1);
         k.Pole("d_sposob").SetAsString(S("Z"));
         k.Pole("u_sposob").SetAsString(QString()); // the later checks still wait
       },
       "Daňové odpisy - pre odpisovú skupinu 1 nie je povolené nastaviť spôsob odpisovania \"Zrýchlený\" !"},
      {"months without their count",
       [](TKarty&, TMAJ_KartyZaznam& k) {
         k.Pole("d_sposob").SetAsString(S("O"));
         k.ZmenaDanovehoSposobu();
       },
       "Treba uviesť dobu v mesiacoch pre daňový odpis !"},
      {"per cent 1.99",
       [](TKarty&, TMAJ_KartyZaznam& k) {
         k.Pole("d_sposob").SetAsString(S("P"));
         k.ZmenaDanovehoSposobu();
         // One hundredth below the lower limit of 2. The case after it goes one hundredth above
         // 100, and the loop at the end shows that 2 and 100 themselves pass.
         k.Pole("d_zivotnost").SetAsCurrency(C("1.99"));
       },
       "Treba uviesť odpis v % medzi 2 a 100 pre daňový odpis !"},
      {"per cent 100.01",
       [](TKarty&, TMAJ_KartyZaznam& k) {
         k.Pole("d_sposob").SetAsString(S("P"));
         k.Pole("d_zivotnost").SetAsCurrency(C("100.01"));
       },
       "Treba uviesť odpis v % medzi 2 a 100 pre daňový odpis !"},
      {"tax depreciation above the price", Suma("d_opravky", "10000.01"), "Chyba - daňové oprávky > daňová vstupná cena !"},
      {"no accounting method", Text("u_sposob", ""), "Spôsob účtovného odpisu je povinný údaj !"},
      {"rate 0", Suma("u_sadzba", "0"), "Sadzba a doba odpisu je povinný údaj !"},
      {"month above the year", Suma("u_mesacny", "10"), "Chyba - mesačný odpis > odpis od 1.1. !"},
      {"increase in the year of inclusion",
       [](TKarty&, TMAJ_KartyZaznam& k) { k.Pole("zv_datum").SetAsDate(QDate(2025, 5, 20)); },
       "Chyba - rok zaradenia >= rok zvýšenia ceny !"},
  };
  for (const TPripad& p : aPripady) {
    // A client per case, so neither messages nor rows carry over and the counts can be compared
    // with zero.
    TKarty t;
    EXPECT_FALSE(t.Uloz([&](TMAJ_KartyZaznam& k) { p.fUprav(t, k); })) << p.sNazov;
    // Only the first message is compared, which is what proves the order of the checks. With no
    // message at all, value(0) gives an empty text and the comparison fails instead of reading
    // past the end.
    EXPECT_EQ(t.s.MessageTexts().value(0), S(p.sSprava)) << p.sNazov;
    EXPECT_EQ(t.Pocty(), S("0|0|0|0")) << p.sNazov;
  }
  // The bounds of a per cent method pass.
  for (const char* sPercento : {"2", "100"}) {
    TKarty t;
    EXPECT_TRUE(t.Uloz([&](TMAJ_KartyZaznam& k) {
      k.Pole("d_sposob").SetAsString(S("P"));
      k.Pole("d_zivotnost").SetAsCurrency(C(sPercento));
    })) << sPercento << t.s.Messages().toStdString();
  }
}

// No new card once the year's tax depreciation is computed.
TEST(MAJ_KartyZaznam, NoNewCardAfterTheYearsTaxDepreciation) {
  TKarty t;
  t.Prepinace("12", "A", "A");
  TMAJ_KartyZaznam k;
  k.Vytvor();
  // The refusal comes as soon as a new card is started, before any field is filled in, so no save
  // is attempted.
  EXPECT_FALSE(k.FReset(TMAJ_KartyZaznam::nZlozka));
  EXPECT_EQ(t.s.Messages(), S("Daňové odpisy sú už vypočítané, nahrávanie kariet nie je povolené !\r\rV prípade potreby "
                              "nahrávania kariet treba vystornovať daňové odpisy !"));
}

// The accounting rate and the useful life follow each other, rounded up.
TEST(MAJ_KartyZaznam, RateAndUsefulLife) {
  // 100 / 12.5 is exactly 8, 100 / 33.4 = 2.99 goes up to 3 and 100 / 16.7 = 5.99 up to 6. Zero
  // stands for no rate and gives zero, not a division by zero.
  const std::pair<const char*, const char*> aSadzby[] = {{"12.5", "8"}, {"33.4", "3"}, {"16.7", "6"}, {"0", "0"}};
  for (const auto& [sSadzba, sRoky] : aSadzby)
    EXPECT_EQ(TMAJ_KartyZaznam::ZivotnostSadzby(C(sSadzba)), C(sRoky)) << sSadzba;
  // The other direction rounds up to one decimal: 100 / 3 = 33.33 gives 33.4 and 100 / 7 = 14.29
  // gives 14.3, while 100 / 8 = 12.5 stays as it is.
  const std::pair<const char*, const char*> aRoky[] = {{"3", "33.4"}, {"6", "16.7"}, {"7", "14.3"}, {"8", "12.5"},
                                                        {"0", "0"}};
  for (const auto& [sRoky, sSadzba] : aRoky)
    EXPECT_EQ(TMAJ_KartyZaznam::SadzbaZivotnosti(C(sRoky)), C(sSadzba)) << sRoky;
}
