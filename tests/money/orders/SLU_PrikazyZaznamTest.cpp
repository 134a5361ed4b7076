/*
 * Tests the order's record without any form: defaults, the checks of payer and payee rows, the
 * total and the data read for export. A test calls Vytvor on the record, then resets it or lets
 * the client's Prikaz make a stored order, and then changes it or adds rows by UlozRiadokPrikazu.
 * Results are checked on three sides: the return value, the rows in the database and the reported
 * messages. Since the messages pile up in the client's prompter, they are cleared before a step
 * whose messages are compared.
 */
#include "money/orders/SLU_PrikazyZaznam.h"

#include "PrikazClient.h"
#include "money/orders/SLU_PrikazData.h"
#include "money/orders/SLU_RiadokPrikazu.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Error.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_RecordRoutines.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

// Names a bank in the table of cases; Banka turns it into the number of the bank's record in the
// client's data.
enum TBanka { Ziadna, Tatra, VUB };

// Ziadna gives 0, which the record takes as no bank: the cases using it expect the message that
// the bank code is required.
int Banka(const TPrikazClient& t, TBanka n) { return n == Tatra ? t.nTatra : n == VUB ? t.nVUB : 0; }

// Forgets the messages and the error state left by the preparation, so that the next comparison
// sees only what the tested call reports.
void NovyBeh(TPrikazClient& t) {
  t.s.prompter.aMessages.clear();
  SYS_Error->Reset();
}

} // namespace

// A payee row appended by a function: its account and bank give the IBAN (SK, the
// check digits, the bank code, the prefix padded to six and the number to ten
// digits), a typed IBAN is kept in capitals without blanks, a row without name is
// the unnamed payee's; a refused row writes nothing, tells why and then that the
// row was not saved. The order's total follows the rows written.
TEST(SLU_PrikazyZaznam, PayeeRowsAreCheckedAndCompleted) {
  TPrikazClient t;
  ASSERT_GT(t.nUcet, 0) << t.s.Messages().toStdString();
  const QString sNesprávny = QStringLiteral("Pre IBAN \"SK9811000000002612345607\" je kód banky \"0200\" pravdepodobne "
                                            "nesprávny ! Kontrolujte prosím údaje !");
  // Closes the messages of every refused row in the table, after the one or two that give the
  // reason.
  const QString sNeulozeny = QStringLiteral("Chyba pri uložení riadku príkazu !");
  // Weighted by 6, 3, 7, 9, 10, 5, 8, 4, 2, 1, the digits of 2612345607 sum to 176, a multiple of
  // 11, while those of 1234567890 give 255 and fail. For 19-2000145399 at bank 0200 the IBAN is
  // SK28, 0200, 000019, 2000145399. The invalid Slovak IBAN differs from the good one only in its
  // check digits, 99 for 98.
  const struct {
    const char* sNazov;
    const char *sPrijemca, *sUcet;
    TBanka nBanka;
    const char *sIBAN, *sVarsym;
    // Written as row number, payee, account, IBAN, bank code and amount. A typed IBAN does not
    // fill in the account, which therefore stays empty between its bars.
    const char* sUlozene; // the stored line; empty: refused
    QStringList aSpravy;  // each message begins with its text
  } aPripady[] = {
      {"account and bank give the IBAN", "Dodávateľ", "2612345607", Tatra, "", "2026001",
       "1|Dodávateľ|2612345607|SK9811000000002612345607|1100|120.50", {}},
      {"the prefix and the number padded", "Dodávateľ", "19-2000145399", VUB, "", "2026001",
       "1|Dodávateľ|19-2000145399|SK2802000000192000145399|0200|120.50", {}},
      {"a typed IBAN in capitals without blanks", "Dodávateľ", "", Tatra, "sk98 1100 0000 0026 1234 5607", "2026001",
       "1|Dodávateľ||SK9811000000002612345607|1100|120.50", {}},
      {"a row without payee name", "  ", "", Tatra, "SK9811000000002612345607", "2026001",
       "1|nezadaný||SK9811000000002612345607|1100|120.50", {}},
      {"a foreign IBAN of a country not checked", "Fornitore", "", Tatra, "NO0086011117947", "2026001",
       "1|Fornitore||NO0086011117947|1100|120.50", {}},
      {"an IBAN without bank", "Dodávateľ", "", Ziadna, "SK9811000000002612345607", "2026001", "",
       {QStringLiteral("Kód banky (kvôli SWIFT/BIC kódu) je povinný údaj !"), sNeulozeny}},
      {"a Slovak IBAN of another bank", "Dodávateľ", "", VUB, "SK9811000000002612345607", "2026001", "",
       {sNesprávny, QStringLiteral("Chyba pri uložení riadku č. \"1\" - pre príjemcu \"Dodávateľ\" prevodného príkazu !"),
        sNeulozeny}},
      {"neither IBAN nor account", "Dodávateľ", "", Tatra, "", "2026001", "",
       {QStringLiteral("IBAN alebo číslo účtu príjemcu je povinný údaj !"), sNeulozeny}},
      {"an account without bank", "Dodávateľ", "2612345607", Ziadna, "", "2026001", "",
       {QStringLiteral("Kód banky je povinný údaj !"), sNeulozeny}},
      {"an account number failing its check digit", "Dodávateľ", "1234567890", Tatra, "", "2026001", "",
       {QStringLiteral("Chybné číslo účtu: 1234567890"), sNeulozeny}},
      {"an invalid Slovak IBAN", "Dodávateľ", "", Tatra, "SK9911000000002612345607", "2026001", "",
       {QStringLiteral("Chybné IBAN číslo účtu: SK9911000000002612345607"), sNeulozeny}},
      {"no variable symbol", "Dodávateľ", "2612345607", Tatra, "", " ", "",
       {QStringLiteral("Variabilný symbol je povinný údaj !"), sNeulozeny}},
  };
  // Each case gets an order of its own, so an accepted row is always number 1 and the total is
  // that row's amount alone.
  for (const auto& c : aPripady) {
    TSLU_PrikazyZaznam z;
    z.Vytvor();
    const int nPrikaz = t.Prikaz(z);
    ASSERT_GT(nPrikaz, 0) << c.sNazov << ": " << t.s.Messages().toStdString();
    NovyBeh(t);
    TSLU_RiadokPrikazu r = TPrikazClient::Riadok();
    r.sNazovPrijemcu = QString::fromUtf8(c.sPrijemca);
    r.sUcetPrijemcu = QString::fromLatin1(c.sUcet);
    r.nKodBankyPrijemcu = Banka(t, c.nBanka);
    r.sIBANPrijemcu = QString::fromLatin1(c.sIBAN);
    r.sVarsym = QString::fromLatin1(c.sVarsym);
    // The first character of sUlozene decides: an empty text means that the row must be refused
    // and, in the next check, that no row is stored.
    EXPECT_EQ(UlozRiadokPrikazu(z, r), *c.sUlozene != 0) << c.sNazov;
    EXPECT_EQ(t.Riadky(nPrikaz), QString::fromUtf8(c.sUlozene)) << c.sNazov;
    const QStringList aSpravy = t.s.MessageTexts();
    // The counts have to agree before the loop, which indexes both lists by the same number; it
    // also catches a message too many.
    ASSERT_EQ(aSpravy.size(), c.aSpravy.size()) << c.sNazov << ": " << t.s.Messages().toStdString();
    for (int i = 0; i < aSpravy.size(); ++i)
      EXPECT_TRUE(aSpravy[i].startsWith(c.aSpravy[i])) << c.sNazov << ": " << aSpravy[i].toStdString();
    // A refused row must leave the total at 0.00, not only the rows untouched. The cast cuts the
    // four stored decimals to two.
    EXPECT_EQ(t.Text(QStringLiteral("SELECT suma_celkom::numeric(19,2)::text FROM ksz.prikazy_hlavicka WHERE "
                                    "cislo_subjektu = :d"),
                     nPrikaz),
              *c.sUlozene ? QStringLiteral("120.50") : QStringLiteral("0.00"))
        << c.sNazov;
  }
}

// A row of no amount or a negative one writes nothing and is no failure; the
// record itself refuses a line without amount.
TEST(SLU_PrikazyZaznam, RowsWithoutPositiveAmountWriteNothing) {
  TPrikazClient t;
  TSLU_PrikazyZaznam z;
  z.Vytvor();
  const int nPrikaz = t.Prikaz(z);
  ASSERT_GT(nPrikaz, 0) << t.s.Messages().toStdString();
  NovyBeh(t);
  TSLU_RiadokPrikazu r = TPrikazClient::Riadok();
  r.sIBANPrijemcu = QStringLiteral("SK9811000000002612345607");
  r.nKodBankyPrijemcu = t.nTatra;
  // The call returns true although nothing is stored, so a caller must not read true as proof of a
  // written row.
  for (const char* s : {"0", "-5"}) {
    r.nSuma = Currency(QString::fromLatin1(s));
    EXPECT_TRUE(UlozRiadokPrikazu(z, r)) << s;
  }
  EXPECT_EQ(t.Riadky(nPrikaz), QString());
  // Skipping such a row is silent as well: neither a reason nor the closing message about an
  // unsaved row appears.
  EXPECT_EQ(t.s.Messages(), QString());
  r.nSuma = Currency();
  // Calls the record directly, past the function that skips such amounts. The record's own check
  // now answers with false and its single message; the closing message about the unsaved row
  // belongs to UlozRiadokPrikazu and is absent here.
  EXPECT_FALSE(z.PridajRiadok(r));
  EXPECT_EQ(t.s.Messages(), QStringLiteral("Suma je povinný údaj !"));
  EXPECT_EQ(t.Riadky(nPrikaz), QString());
}

// A new order: due today, issued on the working date, in the main currency, not
// urgent, underlined, of total 0; in the bank's folder from the default account of
// the main currency, in the payroll's folder from the payroll configuration of the
// working year (empty without one). Saved without lines, its total is 0.
TEST(SLU_PrikazyZaznam, NewOrderDefaults) {
  TPrikazClient t;
  // Configured for 2026 only, with the firm's account 01 but a different bank, seat, number and
  // IBAN, so the expected payer shows which source was used.
  t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.mzd_konfig_prikaz (rok, ucet_banky, banka, pobocka, ucet, iban) "
                                "VALUES (:rok, :u, :b, 'Košice', '2612345607', 'SK9811000000002612345607')"),
                 {{QStringLiteral("rok"), 2026}, {QStringLiteral("u"), t.nUcet}, {QStringLiteral("b"), t.nTatra}});
  // In the payroll's folder the reference is still 01, but number, bank, seat and IBAN are the
  // configuration's own and the last field stays empty. For 2027 all six fields are empty, which
  // leaves just the five bars; the reset succeeds even so.
  const struct {
    const char* sNazov;
    int nZlozka;
    const char* sRok;
    const char* sPlatitel; // ucet_banky|cislo_uctu|kod_banky|sidlo|iban|dorucitel
  } aPripady[] = {
      {"the bank's folder", 49, "2026", "01|2912345609|0200|Bratislava|SK7502000000002912345609|Ján Novák"},
      {"the payroll's folder", 935, "2026", "01|2612345607|1100|Košice|SK9811000000002612345607|"},
      {"the payroll's folder in a year without configuration", 935, "2027", "|||||"},
  };
  for (const auto& c : aPripady) {
    // The working year is global and has to be set before the reset, which looks up the payroll
    // configuration by it.
    SYS_Global->sRok = QString::fromLatin1(c.sRok);
    TSLU_PrikazyZaznam z;
    z.Vytvor();
    ASSERT_TRUE(z.FReset(c.nZlozka)) << c.sNazov << ": " << t.s.Messages().toStdString();
    const auto pole = [&z](const char* s) { return z.Pole(s).AsString().trimmed(); };
    EXPECT_EQ(QStringList({pole("UCET_BANKY_REFER"), pole("CISLO_UCTU"), pole("KOD_BANKY_REFER"), pole("SIDLO"),
                           pole("IBAN"), pole("DORUCITEL")})
                  .join(QLatin1Char('|')),
              QString::fromUtf8(c.sPlatitel))
        << c.sNazov;
    // The two dates have different sources: the due date follows the computer's calendar, the
    // issue date the working date, 15 June 2026.
    EXPECT_EQ(z.Pole("D_SPLATNOSTI").AsDate(), QDate::currentDate()) << c.sNazov;
    EXPECT_EQ(z.Pole("D_VYSTAVENIA").AsDate(), QDate(2026, 6, 15)) << c.sNazov;
    EXPECT_EQ(QStringList({pole("MENA_REFER"), pole("IHNED"), pole("PODCIARKNUT")}).join(QLatin1Char('|')),
              QStringLiteral("EUR|N|A"))
        << c.sNazov;
  }
  // The loop ended with 2027; the order saved next has to belong to 2026 again.
  SYS_Global->sRok = QStringLiteral("2026");
  TSLU_PrikazyZaznam z;
  z.Vytvor();
  const int nPrikaz = t.Prikaz(z);
  ASSERT_GT(nPrikaz, 0) << t.s.Messages().toStdString();
  // A stored order without lines has a total of zero, not null: concat_ws would leave a null out
  // and the text would begin with N.
  EXPECT_EQ(t.Text(QStringLiteral("SELECT concat_ws('|', suma_celkom, ihned, podciarknut) FROM ksz.prikazy_hlavicka "
                                  "WHERE cislo_subjektu = :d"),
                   nPrikaz),
            QStringLiteral("0.0000|N|A"));
}

// The payer's checks in their order; an account and a bank without IBAN give it.
TEST(SLU_PrikazyZaznam, PayerChecks) {
  TPrikazClient t;
  // A case spoils one thing in an order that the reset has filled completely, so the message can
  // be traced to that change. A missing IBAN alone is no fault; it matters only when the account
  // or the bank needed to build it is missing too. A seat of one blank counts as empty.
  const struct {
    const char* sNazov;
    std::function<void(TSLU_PrikazyZaznam&)> fZmena;
    const char* sSprava; // empty: saved
  } aPripady[] = {
      {"no IBAN nor account",
       [](TSLU_PrikazyZaznam& z) {
         z.Pole("IBAN").Clear();
         z.Pole("CISLO_UCTU").Clear();
       },
       "Číslo účtu platiteľa je povinný údaj !"},
      {"an account without bank",
       [](TSLU_PrikazyZaznam& z) {
         z.Pole("IBAN").Clear();
         z.Pole("KOD_BANKY").Clear();
       },
       "Kód banky je povinný údaj !"},
      {"no branch seat", [](TSLU_PrikazyZaznam& z) { z.Pole("SIDLO").SetAsString(QStringLiteral(" ")); },
       "Sídlo pobočky je povinný údaj !"},
      {"no currency", [](TSLU_PrikazyZaznam& z) { z.Pole("MENA").Clear(); }, "Mena príkazu je povinný údaj !"},
      {"no issue date", [](TSLU_PrikazyZaznam& z) { z.Pole("D_VYSTAVENIA").Clear(); },
       "Dátum vystavenia príkazu je povinný údaj !"},
      {"an account and a bank without IBAN", [](TSLU_PrikazyZaznam& z) { z.Pole("IBAN").Clear(); }, ""},
  };
  for (const auto& c : aPripady) {
    TSLU_PrikazyZaznam z;
    z.Vytvor();
    ASSERT_TRUE(z.FReset(TPrikazClient::nZlozka));
    // The change has to come after the reset, which would otherwise fill the payer in again.
    c.fZmena(z);
    NovyBeh(t);
    EXPECT_EQ(z.FUpdate(true), !*c.sSprava) << c.sNazov;
    // Compares the whole text, so the check must stop at the first fault and add no further
    // message.
    EXPECT_EQ(t.s.Messages(), QString::fromUtf8(c.sSprava)) << c.sNazov;
    if (!*c.sSprava) {
      // The cleared IBAN was built again from the account and the bank and equals the one the
      // account itself has.
      EXPECT_EQ(t.Text(QStringLiteral("SELECT iban FROM ksz.prikazy_hlavicka WHERE cislo_subjektu = :d"),
                       z.nCislo_subjektu),
                TPrikazClient::sIBANUctu);
    }
  }
}

// The total is the sum of the stored lines after each save and after a line is
// deleted; the order as the bank files read it has the codes, the BICs and the
// firm's name, its lines in their order.
TEST(SLU_PrikazyZaznam, TotalFollowsTheLinesAndTheExportReadsTheOrder) {
  TPrikazClient t;
  t.s.owner.Exec(QStringLiteral("INSERT INTO ksz.firma (rok, firma_nazov) VALUES (2026, 'Vzorka s.r.o.')"));
  TSLU_PrikazyZaznam z;
  z.Vytvor();
  const int nPrikaz = t.Prikaz(z);
  ASSERT_GT(nPrikaz, 0) << t.s.Messages().toStdString();
  // Reads the total from the database with its four stored decimals, so 120.50 appears as
  // 120.5000.
  const QString sSuma = QStringLiteral("SELECT suma_celkom::text FROM ksz.prikazy_hlavicka WHERE cislo_subjektu = :d");
  TSLU_RiadokPrikazu r = TPrikazClient::Riadok();
  r.sUcetPrijemcu = QStringLiteral("2612345607");
  r.nKodBankyPrijemcu = t.nTatra;
  ASSERT_TRUE(UlozRiadokPrikazu(z, r)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sSuma, nPrikaz), QStringLiteral("120.5000"));
  // The second row keeps the bank and the variable symbol of the first. Its account is cleared
  // because a foreign IBAN takes its place, and 120.50 plus 79.49 gives 199.99.
  r.sNazovPrijemcu = QStringLiteral("Druhý s.r.o.");
  r.nSuma = Currency(QStringLiteral("79.49"));
  r.sUcetPrijemcu.clear();
  r.sIBANPrijemcu = QStringLiteral("AT611904300234573201");
  // The row holds the constant symbol as a record number, looked up here by its code; the export
  // below has to give the code 0308 back.
  r.nKonsym = GetCisloSubjektu(QStringLiteral("0308"), 6);
  ASSERT_TRUE(UlozRiadokPrikazu(z, r)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sSuma, nPrikaz), QStringLiteral("199.9900"));

  // Takes just the order's number and no record object, so it shows what is stored, not what z
  // holds in memory.
  const TSLU_PrikazData d = TSLU_PrikazyZaznam::DataExportu(nPrikaz);
  EXPECT_EQ(QStringList({d.sRefer, d.sCisloUctu, d.sKodBanky, d.sSwift, d.sIBAN, d.sMena, d.sFirmaNazov,
                         d.dVystavenia.toString(Qt::ISODate), d.nSumaCelkom.ToNumeric()})
                .join(QLatin1Char('|')),
            z.Pole("REFER").AsString() +
                QStringLiteral("|2912345609|0200|SUBASKBX|SK7502000000002912345609|EUR|Vzorka s.r.o.|2026-06-15|199.9900"));
  ASSERT_EQ(d.aRiadky.size(), 2);
  QStringList aRiadky;
  // Flattens each line to one text, so that a wrong value and a wrong order of lines both show in
  // a single comparison. The first line has no constant symbol and ends with an empty field.
  for (const TSLU_PrikazRiadok& p : d.aRiadky)
    aRiadky << QStringList({QString::number(p.nRiadok), p.sNazovPrijemcu, p.sUcetPrijemcu, p.sKodBankyPrijemcu,
                            p.sSwiftPrijemcu, p.sIBANPrijemcu, p.nSuma.ToNumeric(), p.sVarsym, p.sKonsym})
                   .join(QLatin1Char('|'));
  EXPECT_EQ(aRiadky, QStringList({QStringLiteral("1|Dodávateľ s.r.o.|2612345607|1100|TATRSKBX|SK9811000000002612345607|"
                                                 "120.5000|2026001|"),
                                  QStringLiteral("2|Druhý s.r.o.||1100|TATRSKBX|AT611904300234573201|79.4900|2026001|0308")}));

  // FDeletePolozka takes no line number and deletes the line the dataset stands on, so Locate has
  // to come first.
  ASSERT_TRUE(z.Polozka.Locate(QStringLiteral("RIADOK"), 1));
  ASSERT_TRUE(z.FDeletePolozka(true)) << t.s.Messages().toStdString();
  EXPECT_EQ(t.Text(sSuma, nPrikaz), QStringLiteral("79.4900"));
  // The remaining line keeps its number 2 after the deletion; that is why the next Locate looks
  // for 2 and not for 1.
  EXPECT_EQ(t.Riadky(nPrikaz), QStringLiteral("2|Druhý s.r.o.||AT611904300234573201|1100|79.49"));
  ASSERT_TRUE(z.Polozka.Locate(QStringLiteral("RIADOK"), 2));
  ASSERT_TRUE(z.FDeletePolozka(true)) << t.s.Messages().toStdString();
  // With the last line gone the total returns to zero instead of becoming null or keeping the old
  // sum.
  EXPECT_EQ(t.Text(sSuma, nPrikaz), QStringLiteral("0.0000"));
}

// A new order saved with its first row: both are written in the one save.
TEST(SLU_PrikazyZaznam, NewOrderSavedWithItsFirstRow) {
  TPrikazClient t;
  TSLU_PrikazyZaznam z;
  z.Vytvor();
  // The order is only reset, not saved, so UlozRiadokPrikazu has to store the header along with
  // the row.
  ASSERT_TRUE(z.FReset(TPrikazClient::nZlozka)) << t.s.Messages().toStdString();
  TSLU_RiadokPrikazu r = TPrikazClient::Riadok();
  r.sIBANPrijemcu = QStringLiteral("SK9811000000002612345607");
  r.nKodBankyPrijemcu = t.nTatra;
  ASSERT_TRUE(UlozRiadokPrikazu(z, r)) << t.s.Messages().toStdString();
  // The order's number is read from the record after the save, and the row has to be found under
  // it.
  EXPECT_EQ(t.Riadky(z.nCislo_subjektu), QStringLiteral("1|Dodávateľ s.r.o.||SK9811000000002612345607|1100|120.50"));
}
