/*
 * Drives the bank account form (class 20, folder 14) and the cash desk form (class 19, folder 21)
 * against a client database and checks what reaches the tables. The table aDruhy describes both
 * kinds, so one test body can run for the two of them. TUctyKlient saves records through the form
 * and reads them back with SQL, past the form's own fields. Each test builds its own client, so a
 * code such as "01" can be used again. Messages pile up in the prompter, so a test that compares
 * them exactly clears the list before each case.
 */
#include "codelists/money/MoneyClient.h"
#include "support/QStringPrint.h"
#include "system/core/runtime/SYS_Global.h"
#include "system/data/records/SYS_RecordRoutines.h"
#include "system/ui/editors/SYS_DBEditors.h"
#include "system/ui/forms/SYS_SubjektForm.h"
#include "system/ui/overview/SYS_PrehladGridForm.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

using TPolia = QList<std::pair<QString, QVariant>>;

// The two kinds of records that own a folder of documents.
struct TDruh {
  const char* sNazov;
  // nTrieda picks the form in CreateTriedaForm; nZlozka is the folder the new record itself goes
  // into, not the one it will own.
  int nTrieda, nZlozka;
  // The table and column names are pasted into SQL as identifiers, so they must be plain valid
  // names. sStlpecZlozky with "_nazov" added is also the form field that shows the folder's name.
  // sMaska holds the code 01, so it fits only records saved under that code.
  const char *sTabulka, *sStlpecZlozky, *sMaska;
  int nModul;
  // Kept as text because the query in Zlozka casts the folder's class to text before joining it.
  const char* sTriedaZlozky; // of the documents in the folder
};
// The order counts: DefaultsClearTheOthers takes entry 0 as accounts and entry 1 as desks, and the
// cases of RequiredFieldsInOrder point here by the same index.
const TDruh aDruhy[] = {
    {"bank account", 20, 14, "ksz.bankove_ucty", "zlozka_bv", "BV01#####", 1, "22"},
    {"cash desk", 19, 21, "ksz.pokladne", "zlozka_pk", "PD01#####", 2, "21"},
};

// An account of Tatra banka (bank code 1100): its national number and its IBAN.
const QString sCislo = QStringLiteral("19-8742637541");
const QString sIban = QStringLiteral("SK3112000000198742637541");

struct TUctyKlient : TMoneyClient {
  // The base class is constructed before this member, so the session is already open when the main
  // currency is read.
  int nEUR = SYS_Global->GetHlavnaMenaID();

  // A record of kind d saved through its form with what a valid one needs and aPolia.
  int Uloz(const TDruh& d, const QString& sRefer, const QString& sNazov, const TPolia& aPolia = {}) {
    // No currency is given, so a plain record keeps the main one that a new form starts with.
    TPolia a{{QStringLiteral("refer"), sRefer}, {QStringLiteral("nazov"), sNazov},
             {QStringLiteral("datum"), QDate(2026, 1, 1)}};
    // A desk must have a place. An account gets a ready IBAN instead, which spares it the account
    // number and bank that the save would otherwise require.
    if (d.nTrieda == 19)
      a << std::pair{QStringLiteral("miesto"), QVariant(QStringLiteral("Nitra"))};
    else
      a << std::pair{QStringLiteral("iban"), QVariant(sIban)};
    // aPolia comes last so that a field named twice ends with the caller's value: {"refer", " "}
    // from a refusal case replaces the "01" set above. The tests expect 0 when the save is
    // refused.
    return t.NovyZaznam(d.nTrieda, d.nZlozka, a + aPolia);
  }
  // The record's folder as "name|mask|class|unique|not offered|module,type".
  QString Zlozka(const TDruh& d, int nCislo) {
    // concat_ws leaves out nulls together with their separator, so a folder without a class would
    // shift the parts after it; the '-' holds its place. Several tree entries would be joined with
    // ';', so the expected single "1,1" also shows that there is just one.
    return Owner(QStringLiteral("SELECT concat_ws('|', z.nazov, z.maska, coalesce(z.trieda::text, '-'), "
                                "z.jednoznacna_referencia, z.neponukat, "
                                "(SELECT string_agg(s.modul || ',' || s.typ, ';') FROM ksz.strom s "
                                " WHERE s.zlozka = z.cislo_zlozky)) "
                                "FROM %1 u JOIN ksz.zlozky z ON z.cislo_zlozky = u.%2 WHERE u.cislo_subjektu = :c")
                     .arg(QString::fromLatin1(d.sTabulka), QString::fromLatin1(d.sStlpecZlozky)),
                 {{QStringLiteral("c"), nCislo}})
        .toString();
  }
  // The cast to text lets one helper read numbers, flags and amounts alike; an amount then carries
  // the column's decimals, as in "100.0000". For a deleted record the tests expect an empty
  // string.
  QString Stlpec(const TDruh& d, int nCislo, const char* sStlpec) {
    return Owner(QStringLiteral("SELECT %1::text FROM %2 WHERE cislo_subjektu = :c")
                     .arg(QString::fromLatin1(sStlpec), QString::fromLatin1(d.sTabulka)),
                 {{QStringLiteral("c"), nCislo}})
        .toString();
  }
};

} // namespace

// A new bank account or cash desk creates its folder, named after it with its
// currency and numbered by its code; an edit renames the folder and gives it the
// record's "not offered" flag; the deletion takes the folder away.
TEST(CIS_UctyPokladne, EachRecordOwnsItsFolder) {
  TUctyKlient c;
  for (const TDruh& d : aDruhy) {
    SCOPED_TRACE(d.sNazov);
    const int nCislo = c.Uloz(d, QStringLiteral("01"), QStringLiteral("Hlavný"));
    ASSERT_GT(nCislo, 0) << c.t.Messages().toStdString();
    // For the account this reads "Hlavný (EUR)|BV01#####|22|A|N|1,1". The first arg call fills %1
    // and %2 together, the second puts the module into the %3 that is left.
    EXPECT_EQ(c.Zlozka(d, nCislo), QStringLiteral("Hlavný (EUR)|%1|%2|A|N|%3,1")
                                       .arg(QString::fromLatin1(d.sMaska), QString::fromLatin1(d.sTriedaZlozky))
                                       .arg(d.nModul));
    // Folders made for records are numbered above 10000. RequiredFieldsInOrder relies on this when
    // it counts such folders to prove that none was left behind.
    EXPECT_GT(c.Stlpec(d, nCislo, d.sStlpecZlozky).toInt(), 10000);

    std::unique_ptr<TSYS_SubjektForm> p;
    ASSERT_TRUE(CreateTriedaForm(d.nTrieda, p));
    ASSERT_TRUE(p->FRetrieve(nCislo));
    EXPECT_EQ(p->Hlavicka.FieldByName(QString::fromLatin1(d.sStlpecZlozky) + QStringLiteral("_nazov")).AsString(),
              QStringLiteral("Hlavný (EUR)"));
    // The code, name, currency and flag all change in one save, so the check below shows that the
    // folder follows each of them.
    p->Hlavicka.Edit();
    p->Hlavicka.FieldByName(QStringLiteral("refer")).SetAsString(QStringLiteral("02"));
    p->Hlavicka.FieldByName(QStringLiteral("nazov")).SetAsString(QStringLiteral("Vedľajší"));
    p->FillLookup(&p->Hlavicka, QStringLiteral("mena"), c.nUSD);
    p->Hlavicka.FieldByName(QStringLiteral("neponukat")).SetAsString(QStringLiteral("A"));
    ASSERT_TRUE(p->FUpdate(true)) << c.t.Messages().toStdString();
    // For the desk this reads "Vedľajší (USD)|PD02#####|21|A|A|2,1": the mask takes the new code
    // 02, while class, module and type stay as they were.
    EXPECT_EQ(c.Zlozka(d, nCislo), QStringLiteral("Vedľajší (USD)|%1|%2|A|A|%3,1")
                                       .arg(QString::fromLatin1(d.sMaska).replace(QStringLiteral("01"), QStringLiteral("02")),
                                            QString::fromLatin1(d.sTriedaZlozky))
                                       .arg(d.nModul));

    // Read before the deletion, because afterwards the row that holds the folder's number is gone.
    const int nZlozka = c.Stlpec(d, nCislo, d.sStlpecZlozky).toInt();
    ASSERT_TRUE(DeleteSubjekt(nCislo)) << c.t.Messages().toStdString();
    // Adds up the folder's own row and its places in the tree; a sum of 0 means both are gone.
    EXPECT_EQ(c.Owner(QStringLiteral("SELECT (SELECT count(*) FROM ksz.zlozky WHERE cislo_zlozky = :z) + "
                                     "(SELECT count(*) FROM ksz.strom WHERE zlozka = :z)"),
                      {{QStringLiteral("z"), nZlozka}})
                  .toInt(),
              0);
    EXPECT_EQ(c.Stlpec(d, nCislo, "cislo_subjektu"), QString());
  }
}

// While documents are filed in its folder a record is not deleted, nor its folder.
TEST(CIS_UctyPokladne, FolderWithDocumentsKeepsTheRecord) {
  TUctyKlient c;
  for (const TDruh& d : aDruhy) {
    SCOPED_TRACE(d.sNazov);
    const int nCislo = c.Uloz(d, QStringLiteral("01"), QStringLiteral("Hlavný"));
    ASSERT_GT(nCislo, 0) << c.t.Messages().toStdString();
    const QString sZlozka = c.Stlpec(d, nCislo, d.sStlpecZlozky);
    // The document is inserted straight into the table, as a filed row in the folder is all that
    // this case needs.
    c.t.owner.Exec(QStringLiteral("INSERT INTO ksz.subjekty (zlozka, refer, nazov) VALUES (:z, 'DOK1', 'Doklad')"),
                   {{QStringLiteral("z"), sZlozka.toInt()}});
    c.t.prompter.aMessages.clear();
    EXPECT_FALSE(DeleteSubjekt(nCislo));
    EXPECT_TRUE(c.t.Messages().contains(QStringLiteral("Zložka \"Hlavný (EUR)\" už obsahuje záznamy, vymazanie nie je "
                                                       "povolené !")))
        << c.t.Messages().toStdString();
    // The record must still point to the same folder, and the count below shows that the folder
    // exists, so the refused deletion has not been half done.
    EXPECT_EQ(c.Stlpec(d, nCislo, d.sStlpecZlozky), sZlozka);
    EXPECT_EQ(c.Owner(QStringLiteral("SELECT count(*) FROM ksz.zlozky WHERE cislo_zlozky = :z"),
                      {{QStringLiteral("z"), sZlozka.toInt()}})
                  .toInt(),
              1);
  }
}

// One default bank account per currency, one default cash desk at all.
TEST(CIS_UctyPokladne, DefaultsClearTheOthers) {
  TUctyKlient c;
  const TDruh& ucty = aDruhy[0];
  const TDruh& pokladne = aDruhy[1];
  const TPolia predvoleny{{QStringLiteral("preddef"), QStringLiteral("A")}};
  const TPolia usd{{QStringLiteral("preddef"), QStringLiteral("A")}, {QStringLiteral("mena"), c.nUSD}};
  // The second EUR default takes the flag from the first, the USD one stands apart, and the last
  // account asks for nothing and so changes nothing. In order of creation this gives N, A, A, N.
  const int nEur1 = c.Uloz(ucty, QStringLiteral("01"), QStringLiteral("EUR 1"), predvoleny);
  const int nUsd = c.Uloz(ucty, QStringLiteral("02"), QStringLiteral("USD"), usd);
  const int nEur2 = c.Uloz(ucty, QStringLiteral("03"), QStringLiteral("EUR 2"), predvoleny);
  const int nEur3 = c.Uloz(ucty, QStringLiteral("04"), QStringLiteral("EUR 3"));
  ASSERT_GT(nEur3, 0) << c.t.Messages().toStdString();
  EXPECT_EQ(c.Stlpec(ucty, nEur1, "preddef") + c.Stlpec(ucty, nUsd, "preddef") + c.Stlpec(ucty, nEur2, "preddef") +
                c.Stlpec(ucty, nEur3, "preddef"),
            QStringLiteral("NAAN"));

  const int nPokl1 = c.Uloz(pokladne, QStringLiteral("01"), QStringLiteral("Pokladňa EUR"), predvoleny);
  // The desks differ in currency and the second still takes the flag from the first, giving "NA";
  // two such accounts would both keep it.
  const int nPokl2 = c.Uloz(pokladne, QStringLiteral("02"), QStringLiteral("Pokladňa USD"), usd);
  ASSERT_GT(nPokl2, 0) << c.t.Messages().toStdString();
  EXPECT_EQ(c.Stlpec(pokladne, nPokl1, "preddef") + c.Stlpec(pokladne, nPokl2, "preddef"), QStringLiteral("NA"));
}

// A new record starts in the main currency with nothing marked; in the main
// currency the opening balance in the record's currency is the home-currency one,
// in another currency it stays as typed.
TEST(CIS_UctyPokladne, NewRecordsAndOpeningBalances) {
  TUctyKlient c;
  ASSERT_GT(c.nEUR, 0);
  for (const TDruh& d : aDruhy) {
    SCOPED_TRACE(d.sNazov);
    std::unique_ptr<TSYS_SubjektForm> p;
    ASSERT_TRUE(CreateTriedaForm(d.nTrieda, p));
    ASSERT_TRUE(p->FReset(d.nZlozka));
    QStringList a;
    for (const char* s : {"preddef", "neponukat", "poc_stav_tm", "poc_stav_cm", "mena", "mena_refer", "mena_nazov"})
      a << p->Hlavicka.FieldByName(QString::fromLatin1(s)).AsString();
    // Only accounts have this field, so it is read, and expected as a trailing "|N", for class 20
    // alone.
    if (d.nTrieda == 20)
      a << p->Hlavicka.FieldByName(QStringLiteral("transakcny_ucet")).AsString();
    EXPECT_EQ(a.join(QLatin1Char('|')), QStringLiteral("N|N|0|0|%1|EUR|Euro").arg(c.nEUR) +
                                            (d.nTrieda == 20 ? QStringLiteral("|N") : QString()));

    // The two amounts differ on purpose, to show which one was kept: the EUR record must end with
    // 100 in poc_stav_cm, the USD record with its own 7.
    const TPolia stav{{QStringLiteral("poc_stav_tm"), CurrVar(Currency(100))},
                      {QStringLiteral("poc_stav_cm"), CurrVar(Currency(7))}};
    const int nEur = c.Uloz(d, QStringLiteral("01"), QStringLiteral("EUR"), stav);
    const int nUsd = c.Uloz(d, QStringLiteral("02"), QStringLiteral("USD"), stav + TPolia{{QStringLiteral("mena"), c.nUSD}});
    ASSERT_GT(nUsd, 0) << c.t.Messages().toStdString();
    EXPECT_EQ(c.Stlpec(d, nEur, "poc_stav_cm"), QStringLiteral("100.0000"));
    EXPECT_EQ(c.Stlpec(d, nUsd, "poc_stav_cm"), QStringLiteral("7.0000"));
  }
}

// What each form refuses, in the order it checks, and that nothing is left behind.
TEST(CIS_UctyPokladne, RequiredFieldsInOrder) {
  TUctyKlient c;
  struct TPripad {
    // Index into aDruhy: 0 for the account, 1 for the desk.
    int nDruh;
    TPolia aPolia;
    const char* sSprava;
  };
  // An invalid QVariant, used to empty the date that Uloz fills in.
  const QVariant bez;
  // Where a row spoils two fields, the message must be that of the one checked first. Together
  // these rows fix the order name, date, currency for accounts and name, place, currency, date for
  // desks. A new check needs a row that pairs it with its neighbour.
  const TPripad aPripady[] = {
      {0, {{"refer", " "}}, "Kód účtu je povinný údaj !"},
      {0, {{"nazov", ""}, {"datum", bez}}, "Názov účtu je povinný údaj !"},
      {0, {{"datum", bez}, {"mena", 0}}, "Dátum otvorenia účtu je povinný údaj !"},
      {0, {{"mena", 0}}, "Mena je povinný údaj !"},
      {1, {{"refer", ""}, {"miesto", ""}}, "Kód pokladne je povinný údaj !"},
      {1, {{"nazov", " "}, {"miesto", ""}}, "Názov pokladne je povinný údaj !"},
      {1, {{"miesto", ""}, {"mena", 0}}, "Miesto pokladne je povinný údaj !"},
      {1, {{"mena", 0}, {"datum", bez}}, "Mena je povinný údaj !"},
      {1, {{"datum", bez}}, "Dátum otvorenia pokladne je povinný údaj !"},
  };
  for (const TPripad& k : aPripady) {
    SCOPED_TRACE(k.sSprava);
    c.t.prompter.aMessages.clear();
    const TDruh& d = aDruhy[k.nDruh];
    EXPECT_EQ(c.Uloz(d, QStringLiteral("01"), QStringLiteral("Hlavný"), k.aPolia), 0);
    // Compares the whole text, so a second message after the first would fail the case too.
    EXPECT_EQ(c.t.Messages(), QString::fromUtf8(k.sSprava));
    // Both tables are counted, so a folder created before the refusal and then left without its
    // record would be found.
    EXPECT_EQ(c.Owner(QStringLiteral("SELECT (SELECT count(*) FROM %1) + (SELECT count(*) FROM ksz.zlozky "
                                     "WHERE cislo_zlozky > 10000)")
                          .arg(QString::fromLatin1(d.sTabulka)))
                  .toInt(),
              0);
  }
}

// Picking a bank, one the client was delivered with, copies its SWIFT code into the
// account; clearing the bank clears it.
TEST(CIS_UctyPokladne, BankGivesItsSwiftCode) {
  TUctyKlient c;
  const int nBanka =
      c.t.owner.Value(QStringLiteral("SELECT cislo_subjektu FROM ksz.subjekty WHERE zlozka = 10 AND refer = '1100'")).toInt();
  ASSERT_GT(nBanka, 0);
  std::unique_ptr<TSYS_SubjektForm> p;
  ASSERT_TRUE(CreateTriedaForm(20, p));
  ASSERT_TRUE(p->FReset(14));
  // The lookup is filled first and the follow-up step is then called by hand, with no picking
  // window opened. The SWIFT code is looked at only after both.
  p->FillLookup(&p->Hlavicka, QStringLiteral("kod_banky"), nBanka);
  p->AfterCiselnik(QStringLiteral("kod_banky"), nBanka);
  EXPECT_EQ(p->Hlavicka.FieldByName(QStringLiteral("swift")).AsString(), QStringLiteral("TATRSKBX"));
  // Number 0 empties the lookup; clearing has its own follow-up step, AfterClearCiselnik.
  p->FillLookup(&p->Hlavicka, QStringLiteral("kod_banky"), 0);
  p->AfterClearCiselnik(QStringLiteral("kod_banky"));
  EXPECT_EQ(p->Hlavicka.FieldByName(QStringLiteral("swift")).AsString(), QString());
}

// The bank form refuses a bank without code or name, blanks counting as nothing.
TEST(CIS_UctyPokladne, BankNeedsCodeAndName) {
  TUctyKlient c;
  struct TPripad {
    const char *sRefer, *sNazov, *sSprava;
  };
  for (const TPripad& k : {TPripad{" ", "Banka", "Kód peňažného ústavu je povinný údaj !"},
                           TPripad{"0900", "  ", "Názov peňažného ústavu je povinný údaj !"}}) {
    c.t.prompter.aMessages.clear();
    EXPECT_EQ(c.t.NovyZaznam(10, 10, {{QStringLiteral("refer"), QString::fromUtf8(k.sRefer)},
                                      {QStringLiteral("nazov"), QString::fromUtf8(k.sNazov)}}),
              0);
    EXPECT_EQ(c.t.Messages(), QString::fromUtf8(k.sSprava));
  }
}

// Single-entry books name no ledger account: its lookup is closed.
TEST(CIS_UctyPokladne, SingleEntryClosesTheLedgerAccount) {
  TUctyKlient c;
  for (bool bJU : {false, true}) {
    // Set before the form is created, so each form is built and reset under the setting it is
    // tested with.
    SYS_Global->SetJU(bJU);
    for (const TDruh& d : aDruhy) {
      std::unique_ptr<TSYS_SubjektForm> p;
      ASSERT_TRUE(CreateTriedaForm(d.nTrieda, p));
      ASSERT_TRUE(p->FReset(d.nZlozka));
      auto* pUcet = p->findChild<TSYS_ButtonEdit*>(QStringLiteral("DBucet_refer"));
      ASSERT_NE(pUcet, nullptr);
      EXPECT_EQ(pUcet->Link().ReadOnly(), bJU) << d.sNazov;
    }
  }
  // SYS_Global is shared by the whole program, so the setting is put back once the loop is done.
  SYS_Global->SetJU(false);
}

// The IBAN on save: typed in groups or in small letters it is stored as one word in
// capitals and checked, and a wrong one refuses the save. Without one, the account
// number and the bank are required and a valid number gives the IBAN; an invalid
// number is a warning and the account is saved without IBAN.
TEST(CIS_UctyPokladne, IbanTypedOrMadeFromTheAccountNumber) {
  TUctyKlient c;
  // The account cases need this bank: its code 1200, the prefix 19 padded to 000019 and the number
  // 8742637541 make up the IBAN's digits after SK31.
  const int nBanka = c.t.NovyZaznam(10, 10, {{QStringLiteral("refer"), QStringLiteral("1200")},
                                            {QStringLiteral("nazov"), QStringLiteral("Slovenská sporiteľňa, a.s.")}});
  ASSERT_GT(nBanka, 0) << c.t.Messages().toStdString();
  struct TPripad {
    const char *sNazov, *sIban, *sCislo;
    bool bBanka;
    // Has three meanings: a text is the IBAN stored, "" means saved without one, and nullptr means
    // no record at all.
    const char* sUlozeny; // nullptr: refused
    const char* sSprava;  // the one message, "" none
  };
  // With an IBAN typed, the number "19-123" passes unchecked. With none, the number decides:
  // weighted by 6, 3, 7, 9, 10, 5, 8, 4, 2, 1, the digits of 8742637541 add up to 275, a multiple
  // of 11, while 8742637542 gives 276 and only brings a warning.
  const TPripad aPripady[] = {
      {"typed in groups", "sk31 1200 0000 1987 4263 7541", "", false, "SK3112000000198742637541", ""},
      {"typed, number not checked", "SK3112000000198742637541", "19-123", false, "SK3112000000198742637541", ""},
      {"wrong check digits", "SK3212000000198742637541", "19-8742637541", true, nullptr, "W:"},
      {"from the number", "", "19-8742637541", true, "SK3112000000198742637541", ""},
      {"invalid number", "", "19-8742637542", true, "", "W:Chybné číslo účtu: "},
      {"no number", " ", " ", true, nullptr, "F:Číslo účtu je povinný údaj !"},
      {"no bank", "", "19-8742637541", false, nullptr, "F:Kód banky je povinný údaj !"},
  };
  for (const TPripad& k : aPripady) {
    SCOPED_TRACE(k.sNazov);
    c.t.prompter.aMessages.clear();
    // Removes the account of the case before, so that code 01 is free again and the last query
    // sees this case's account alone.
    c.t.owner.Exec(QStringLiteral("DELETE FROM ksz.subjekty WHERE zlozka = 14"));
    std::unique_ptr<TSYS_SubjektForm> p;
    ASSERT_TRUE(CreateTriedaForm(20, p));
    ASSERT_TRUE(p->FReset(14));
    // Values go straight into the record, with no editor entered or left, so any change to the
    // IBAN comes from the save.
    for (const auto& [s, v] : TPolia{{QStringLiteral("refer"), QStringLiteral("01")},
                                     {QStringLiteral("nazov"), QStringLiteral("Bežný")},
                                     {QStringLiteral("datum"), QDate(2026, 1, 1)},
                                     {QStringLiteral("iban"), QString::fromUtf8(k.sIban)},
                                     {QStringLiteral("cislo_uctu"), QString::fromUtf8(k.sCislo)}})
      p->Hlavicka.FieldByName(s).SetValue(v);
    if (k.bBanka)
      p->FillLookup(&p->Hlavicka, QStringLiteral("kod_banky"), nBanka);
    const auto zlozky = [&] { return c.Owner(QStringLiteral("SELECT count(*) FROM ksz.zlozky")).toInt(); };
    // Counted afresh for each case, since the table also holds folders that do not belong to these
    // accounts; only the difference made by the save matters.
    const int nZloziek = zlozky();
    EXPECT_EQ(p->FUpdate(true), k.sUlozeny != nullptr);
    EXPECT_EQ(zlozky(), nZloziek + (k.sUlozeny ? 1 : 0));
    const QStringList aSpravy = c.Spravy();
    if (*k.sSprava) {
      // Must stop the test here, because first() may not be called on an empty list.
      ASSERT_EQ(aSpravy.size(), 1) << aSpravy.join(QLatin1Char('|')).toStdString();
      EXPECT_TRUE(aSpravy.first().startsWith(QString::fromUtf8(k.sSprava))) << aSpravy.first().toStdString();
    } else {
      EXPECT_TRUE(aSpravy.isEmpty()) << aSpravy.join(QLatin1Char('|')).toStdString();
    }
    // With no rows string_agg gives null, read as an empty string, and so does an account saved
    // without IBAN. The result of FUpdate and the folder count above tell these two apart.
    EXPECT_EQ(c.Owner(QStringLiteral("SELECT string_agg(coalesce(iban, ''), ',') FROM ksz.bankove_ucty")).toString(),
              k.sUlozeny ? QString::fromUtf8(k.sUlozeny) : QString());
  }
}
